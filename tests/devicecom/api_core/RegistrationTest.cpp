// The server registered into a registry store of its own by its DllRegisterServer, then loaded
// through that store and asked for the root object by ProgID.
#include "ApiCoreFixture.h"
#include "RegistryText.h"
#include "com/ComApi.h"
#include "com/Guid.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "win/Module.h"
#include "win/Registry.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace apitest {
namespace {

class Registration : public ApiCore {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/apicore_registry_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        m_previousConfig = previous != nullptr ? previous : "";
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        CoInitialize(nullptr);
        ApiCore::SetUp();
        m_module = dlopen(VARDOINTERFACE_PATH, RTLD_NOW);
        ASSERT_NE(m_module, nullptr) << dlerror();
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(dlsym(m_module, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
    }
    void TearDown() override {
        ApiCore::TearDown();
        CoUninitialize();
        std::filesystem::remove_all(m_folder);
        setenv("XDG_CONFIG_HOME", m_previousConfig.c_str(), 1);
    }

    std::string m_folder;
    std::string m_previousConfig;
    void* m_module = nullptr;
};

TEST_F(Registration, RootObjectIsCreatedByEitherProgId) {
    CLSID versioned{}, independent{};
    ASSERT_EQ(CLSIDFromProgID(CComBSTR("VARDOinterface.Vardo.1"), &versioned), S_OK);
    ASSERT_EQ(CLSIDFromProgID(CComBSTR("VARDOinterface.Vardo"), &independent), S_OK);
    EXPECT_EQ(versioned, CLSID_Vardo);
    EXPECT_EQ(independent, CLSID_Vardo);
    const std::string key = "CLSID\\" + com::GuidToString(CLSID_Vardo);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key), "Vardo Class");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, "VARDOinterface.Vardo\\CurVer"), "VARDOinterface.Vardo.1");

    CComPtr<IVardo> root;
    ASSERT_EQ(CoCreateInstance(independent, nullptr, CLSCTX_INPROC_SERVER, IID_IVardo, reinterpret_cast<void**>(&root)),
              S_OK);
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(
        root->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""), &connection),
        S_OK);
    ASSERT_TRUE(connection);
    CComBSTR echo;
    ASSERT_EQ(connection->Echo(CComBSTR("through the store"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "through the store");
}

TEST_F(Registration, SmsInstructionIsRegisteredAndAnswersItsInterface) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(CComBSTR("VARDOinterface.SMSInstruction.1"), &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_SMSInstruction);
    const std::string key = "CLSID\\" + com::GuidToString(CLSID_SMSInstruction);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key), "SMSInstruction Class");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key + "\\InprocServer32", "ThreadingModel"), "Both");
    CComPtr<ISMSInstruction> sms;
    ASSERT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISMSInstruction, reinterpret_cast<void**>(&sms)),
        S_OK);
    CComPtr<IDispatch> dispatch;
    EXPECT_EQ(sms->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
}

TEST_F(Registration, GatewayAndAlarmEventsHaveNoClassObject) {
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(dlsym(m_module, "DllGetClassObject"));
    ASSERT_NE(getClassObject, nullptr);
    for (const CLSID& clsid : {CLSID_WTXgateway, CLSID_AlarmEvents}) {
        void* factory = nullptr;
        EXPECT_EQ(getClassObject(clsid, IID_IUnknown, &factory), CLASS_E_CLASSNOTAVAILABLE);
    }
    CComPtr<IVardoConnectionEx> bare;
    ASSERT_EQ(CoCreateInstance(CLSID_VardoConnectionEx, nullptr, CLSCTX_INPROC_SERVER, IID_IVardoConnectionEx,
                               reinterpret_cast<void**>(&bare)),
              S_OK);
    CComPtr<IVardoConnection> none;
    EXPECT_EQ(bare->QueryInterface(IID_IVardoConnection, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
}

// The device key is a setting: another key than the device's makes every password wrong.
TEST_F(Registration, DeviceKeySettingReplacesTheBuiltInKey) {
    SetRecord(sim::kAdminPassword, Bytes("secret"));
    ASSERT_TRUE(Connect("secret"));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\VARDO\\VARDOinterface\\Settings", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const char other[] = "0123456789abcdef";
    ASSERT_EQ(RegSetValueEx(key, "DeviceKey", 0, REG_SZ, reinterpret_cast<const BYTE*>(other), sizeof other),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_FALSE(Connect("secret"));
    EXPECT_EQ(LastError(), "Es wurde ein falsches Passwort \xFC"
                           "bergeben.");
}

} // namespace
} // namespace apitest
