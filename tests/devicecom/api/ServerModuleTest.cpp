// VARDOinterface as its callers meet it: a shared library registered by regsvr into a registry
// store of its own, loaded by class identifier and bound through the type library's interfaces.
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Module.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kServer = VARDO_SERVER;

// Gives the same marker for an absent key and an absent value, which keeps both apart from a value
// that is present but empty.
std::string ReadText(const std::string& path, const char* valueName = nullptr) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<missing>";
    char buffer[1024] = {};
    // One byte is held back so that the zeroed buffer ends in a zero even when the stored text has
    // none. A value of more than 1023 bytes does not fit, and its error reads as missing.
    DWORD size = sizeof buffer - 1;
    const LONG result = RegQueryValueEx(key, valueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? buffer : "<missing>";
}

// The server is registered once for the whole suite, and the tests share that store. They only
// read it, so their order does not matter; a test that changes the registration would break this.
class ServerModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A writable array, because mkdtemp replaces the X characters in place with the name of
        // the folder it made.
        char pattern[] = "/tmp/vardo_server_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        s_folder = pattern;
        // The tests look up keys and classes in this process, so it must use the same store that
        // the regsvr process fills below.
        setenv("XDG_CONFIG_HOME", s_folder.c_str(), 1);
        const std::string command =
            "XDG_CONFIG_HOME='" + s_folder + "' '" + std::string(VARDO_REGSVR) + "' '" + kServer + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    static std::string s_folder;
};

// Static because the suite's setup runs before the first fixture object exists.
std::string ServerModuleTest::s_folder;

TEST_F(ServerModuleTest, RegistersClassesWithTheirKeys) {
    const std::string key = "CLSID\\" + com::GuidToString(CLSID_WorkingTableSet);
    EXPECT_EQ(ReadText(key), "WorkingTableSet Class");
    EXPECT_EQ(ReadText(key + "\\ProgID"), "VARDOinterface.WorkingTableSet.1");
    EXPECT_EQ(ReadText(key + "\\VersionIndependentProgID"), "VARDOinterface.WorkingTableSet");
    // ThreadingModel is a named value; the other texts checked here are the default values of
    // their keys.
    EXPECT_EQ(ReadText(key + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(ReadText(key + "\\TypeLib"), com::GuidToString(LIBID_VARDOINTERFACELib));
    EXPECT_EQ(ReadText("VARDOinterface.WorkingTableSet\\CurVer"), "VARDOinterface.WorkingTableSet.1");
}

TEST_F(ServerModuleTest, CreatesObjectsByClassIdentifierAndProgId) {
    CComPtr<IWorkingTableSet> set;
    ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(set->Add(VIT_TIMER, &entry), S_OK);
    ASSERT_TRUE(entry);
    entry->put_FirmwareVersion(CComVariant(2515));

    // The entry creates its typed object by class identifier as well.
    CComPtr<IUnknown> object;
    // The object arrives as a bare IUnknown. That it answers for ITimerInstruction shows that the
    // VIT_TIMER given to Add decided which class was created.
    ASSERT_EQ(entry->get_Instruction(&object), S_OK);
    CComPtr<ITimerInstruction> timer;
    ASSERT_EQ(object.QueryInterface(&timer), S_OK);
    CComPtr<IDispatch> dispatch;
    EXPECT_EQ(object.QueryInterface(&dispatch), S_OK);

    for (const char* progId : {"VARDOinterface.CalculatorInstruction", "VARDOinterface.CalculatorInstruction.1"}) {
        CComPtr<ICalculatorInstruction> calc;
        EXPECT_EQ(calc.CoCreateInstance(CComBSTR(progId), nullptr, CLSCTX_INPROC_SERVER), S_OK) << progId;
    }
}

TEST_F(ServerModuleTest, AnswersOnlyForItsCreatableClasses) {
    // Asking the module's exported function directly leaves the registry out, so the answers below
    // are the server's own.
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(LoadLibrary(kServer.c_str()), "DllGetClassObject"));
    ASSERT_NE(getClassObject, nullptr);
    IClassFactory* factory = nullptr;
    // These two have class identifiers in the type library header, but the server hands out no
    // factory for them.
    for (REFCLSID clsid : {CLSID_AlarmEvents, CLSID_WTXgateway}) {
        EXPECT_EQ(getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
                  CLASS_E_CLASSNOTAVAILABLE);
    }
    ASSERT_EQ(getClassObject(CLSID_SwitchInstruction, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    CComPtr<ISwitchInstruction> wrong;
    // The class is right and only the interface is wrong, so the refusal comes from creating the
    // object and not from finding its factory.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_ITimerInstruction, reinterpret_cast<void**>(&wrong)), E_NOINTERFACE);
    // The factory is held by a raw pointer, so the reference from the successful call must be
    // given back by hand.
    factory->Release();
}

} // namespace
