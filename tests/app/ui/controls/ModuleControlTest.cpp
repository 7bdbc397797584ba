// The module control wrapper: with a stand-in control registered under the outside control's
// class identifier, the connection reaches it as a cookie of the global interface table and the
// language as its primary language identifier; without a server, creating it fails with the
// layer's reason in the log.
#include "ControlHost.h"
#include "AppTestSupport.h"
#include "module/CTestModuleControl.h"

#include "app/ui/controls/CTroviModuleX.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/ComApi.h"
#include "com/GlobalInterfaceTable.h"
#include "win/Module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace controltest;

constexpr UINT kModule = 1200;

// The connection the dialog passes: any object; the control must get this very one back.
class Connection : public CComObjectRootEx<CComSingleThreadModel>, public IDispatch {
public:
    BEGIN_COM_MAP(Connection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()
    STDMETHOD(GetTypeInfoCount)(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

TEST(ModuleControl, WithoutAServerCreatingFailsWithTheLayersReasonLogged) {
    CoInitialize(nullptr);
    ControlHost host("Module", 320, 200);
    apptest::LogCapture log;
    CTroviModuleX module;
    EXPECT_FALSE(module.Create("Module", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 180), &host, kModule));
    EXPECT_NE(log.Lines().find("CTroviModuleX::Create - "), std::string::npos);
    CoUninitialize();
}

TEST(ModuleControl, TheConnectionGoesAsACookieAndTheLanguageAsItsIdentifier) {
    CoInitialize(nullptr);
    HMODULE server = LoadLibrary(TEST_MODULE_SERVER);
    ASSERT_NE(server, nullptr);
    auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    ASSERT_EQ(registerServer(), S_OK);
    {
        ControlHost host("Module", 320, 200);
        CTroviModuleX module;
        ASSERT_TRUE(module.Create("Module", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 180), &host, kModule));

        CComObject<Connection>* connection = nullptr;
        ASSERT_EQ(CComObject<Connection>::CreateInstance(&connection), S_OK);
        CComPtr<IUnknown> held;
        ASSERT_EQ(connection->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&held)), S_OK);
        const DWORD cookie = module.PassConnection(held, IID_IUnknown);
        ASSERT_NE(cookie, 0u);
        EXPECT_EQ(module.GetConnectionCookie(), static_cast<LONG>(cookie));
        LPUNKNOWN received = nullptr;
        module.GetProperty(test_module::kConnection, VT_UNKNOWN, &received);
        EXPECT_EQ(received, held.p);
        if (received != nullptr)
            received->Release();
        CTroviModuleX::RevokeConnection(cookie);

        const struct {
            const char* setting;
            LONG language;
        } languages[] = {{"DE", 7}, {"EN", 9}, {"FR", 9}, {"IT", 9}, {"XY", 7}, {"", 7}};
        for (const auto& language : languages) {
            module.SetLanguage(CTroviModuleX::PrimaryLanguageOf(language.setting));
            LONG given = 0;
            module.GetProperty(test_module::kLanguage, VT_I4, &given);
            EXPECT_EQ(given, language.language) << language.setting;
        }
    }
    CoUninitialize();
}

} // namespace
