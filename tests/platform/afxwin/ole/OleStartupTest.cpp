// What a program's start asks of OLE and the shell here: the calls succeed, the registrations
// land in the registry store (read back through it), a module's registry script registers and
// unregisters its keys, and raw data and scripts are found as resources.
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/docview/CSingleDocTemplate.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/ole/AfxOle.h"
#include "afxwin/ole/COleDocIPFrameWnd.h"
#include "afxwin/ole/COleResizeBar.h"
#include "afxwin/ole/COleTemplateServer.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/SocketInit.h"
#include "com/CComModule.h"
#include "com/RegistryScript.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "win/ResourceBytes.h"

#include "OleTestResource.h"
#include "RegistryText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr CLSID kClass = com::MakeGuid("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");

// A text value ("" for the default value), "<missing>" when the key or value is absent.
std::string Text(HKEY root, const char* keyPath, const char* value = "") {
    return RegistryText(root, keyPath, *value != '\0' ? value : nullptr).value_or("<missing>");
}

std::string Classes(const char* keyPath, const char* value = "") {
    return Text(HKEY_CLASSES_ROOT, keyPath, value);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

TEST(OleStartup, TheStartCallsSucceedWithoutAnyService) {
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(AfxOleGetUserCtrl());
    AfxEnableControlContainer();
    EXPECT_TRUE(AfxSocketInit());
    WSADATA data{};
    EXPECT_TRUE(AfxSocketInit(&data));
    EXPECT_TRUE(AfxInitRichEdit());
    EXPECT_TRUE(AfxInitRichEdit2());

    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Ziel", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    window.DragAcceptFiles();
    EXPECT_TRUE(window.GetExStyle() & WS_EX_ACCEPTFILES);
    window.DragAcceptFiles(FALSE);
    EXPECT_FALSE(window.GetExStyle() & WS_EX_ACCEPTFILES);

    // Nothing activates in place: the frame and its resize bar are plain windows.
    COleResizeBar bar;
    EXPECT_FALSE(bar.Create(nullptr));
    EXPECT_TRUE(bar.Create(&window));
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_RESIZE_BAR);
    COleDocIPFrameWnd frame;
    EXPECT_TRUE(frame.OnCreateControlBars(nullptr, nullptr));
    window.DestroyWindow();
}

// The document's class for outside clients, its file type for the shell and its type library,
// as the system keeps them; without a class of its own a factory writes nothing.
TEST(OleStartup, TheTemplatesClassFileTypeAndTypeLibraryAreRegistered) {
    CWinApp app("Registrierung");
    auto* docTemplate = new CSingleDocTemplate(0, nullptr, nullptr, nullptr);
    docTemplate->m_strDocStrings = "Probe\n\nProbe\nProben (*.prb)\n.prb\nProbe.Document\nProbe_Document";
    docTemplate->SetContainerInfo(6);
    docTemplate->SetServerInfo(5, 4);
    EXPECT_EQ(docTemplate->m_nIDContainerResource, 6u);
    EXPECT_EQ(docTemplate->m_nIDServerResource, 5u);
    app.AddDocTemplate(docTemplate);
    app.EnableShellOpen();
    app.RegisterShellFileTypes(TRUE);

    COleTemplateServer server;
    EXPECT_FALSE(server.UpdateRegistry(OAT_INPLACE_SERVER)); // no template yet
    server.ConnectTemplate(kClass, docTemplate, TRUE);
    EXPECT_TRUE(server.IsMultiInstance());
    EXPECT_TRUE(server.UpdateRegistry(OAT_INPLACE_SERVER));
    EXPECT_TRUE(COleObjectFactory::RegisterAll());
    EXPECT_TRUE(COleObjectFactory::UpdateRegistryAll(TRUE));
    COleObjectFactory named(com::MakeGuid("00000000-1111-2222-3333-444444444444"), nullptr, FALSE, "Probe.Named");
    EXPECT_TRUE(COleObjectFactory::UpdateRegistryAll(TRUE));
    EXPECT_FALSE(named.UpdateRegistry(FALSE));
    const std::string program = win::ProgramFile();
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    // A bare name lies in the program's folder, which is also its help folder.
    EXPECT_TRUE(AfxOleRegisterTypeLib(nullptr, kClass, "PROBE.TLB"));
    EXPECT_EQ(Classes("TypeLib\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\1.0\\0\\win32"), folder + "PROBE.TLB");
    EXPECT_EQ(Classes("TypeLib\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\1.0\\HELPDIR"), folder);
    EXPECT_TRUE(AfxOleRegisterTypeLib(nullptr, kClass, "/opt/probe/OTHER.TLB", "/opt/probe/hilfe"));
    EXPECT_FALSE(AfxOleRegisterTypeLib(nullptr, kClass, ""));

    const struct {
        const char* key;
        const char* value;
        std::string expected;
    } keys[] = {
        {".prb", "", "Probe.Document"},
        {"Probe.Document", "", "Probe_Document"},
        {"Probe.Document\\DefaultIcon", "", Quoted(program) + ",0"},
        {"Probe.Document\\shell\\open\\command", "", Quoted(program) + " \"%1\""},
        {"Probe.Document\\shell\\print\\command", "", Quoted(program) + " /p \"%1\""},
        {"Probe.Document\\CLSID", "", "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"},
        {"CLSID\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}", "", "Probe_Document"},
        {"CLSID\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\ProgID", "", "Probe.Document"},
        {"CLSID\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\LocalServer32", "", Quoted(program)},
        {"CLSID\\{00000000-1111-2222-3333-444444444444}\\ProgID", "", "Probe.Named"},
        {"TypeLib\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\1.0\\0\\win32", "", "/opt/probe/OTHER.TLB"},
        {"TypeLib\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\1.0\\HELPDIR", "", "/opt/probe/hilfe"},
        {"TypeLib\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\\1.0\\FLAGS", "", "0"},
    };
    for (const auto& key : keys)
        EXPECT_EQ(Classes(key.key, key.value), key.expected) << key.key;
}

// The module's script from its "REGISTRY" resource: keys and values with the program's path for
// %MODULE%, ForceRemove making a key afresh, and unregistering keeping what is NoRemove.
TEST(OleStartup, AModulesRegistryScriptRegistersAndUnregistersItsKeys) {
    ASSERT_EQ(RegSetKeyValue(HKEY_CLASSES_ROOT, "Probe.Class\\Vorher", nullptr, REG_SZ,
                             reinterpret_cast<const BYTE*>("alt"), 4),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetKeyValue(HKEY_CLASSES_ROOT, "AppID\\Bleibt", nullptr, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
        ERROR_SUCCESS);
    _ATL_OBJMAP_ENTRY empty[] = {{nullptr}};
    CComModule module;
    ASSERT_EQ(module.Init(empty, AfxGetInstanceHandle()), S_OK);
    EXPECT_EQ(module.m_dwMainThreadID, GetCurrentThreadId());
    EXPECT_EQ(module.RegisterServer(TRUE), S_OK);
    EXPECT_EQ(module.RegisterClassObjects(CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE), S_OK);
    EXPECT_EQ(module.RevokeClassObjects(), S_OK);
    EXPECT_EQ(module.Lock(), 1);
    EXPECT_EQ(module.Unlock(), 0);

    EXPECT_EQ(module.UpdateRegistryFromResource(IDR_TEST_SCRIPT, TRUE), S_OK);
    EXPECT_EQ(Classes("AppID\\{11111111-2222-3333-4444-555555555555}"), "Probe");
    EXPECT_EQ(Classes("AppID\\Probe.EXE", "AppID"), "{11111111-2222-3333-4444-555555555555}");
    HKEY probe = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "AppID\\Probe.EXE", 0, KEY_READ, &probe), ERROR_SUCCESS);
    DWORD number = 0;
    DWORD size = sizeof number;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(probe, "Zahl", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS);
    RegCloseKey(probe);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(Classes("AppID\\Probe.EXE", "Programm"), win::ProgramFile());
    EXPECT_EQ(Classes("Probe.Class"), "It's a probe");
    EXPECT_EQ(Classes("Probe.Class\\Alt"), "weg");
    EXPECT_EQ(Classes("Probe.Class\\Vorher"), "<missing>") << "ForceRemove makes the key afresh";

    EXPECT_EQ(module.UpdateRegistryFromResource(IDR_TEST_SCRIPT, FALSE), S_OK);
    EXPECT_EQ(Classes("AppID\\Probe.EXE", "AppID"), "<missing>");
    EXPECT_EQ(Classes("Probe.Class"), "<missing>");
    EXPECT_EQ(Classes("AppID\\Bleibt"), "x") << "the NoRemove key keeps what else it holds";
    EXPECT_EQ(module.UpdateRegistryFromResource(999, TRUE), HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));

    // A map that names classes cannot be served here.
    const CLSID some = kClass;
    _ATL_OBJMAP_ENTRY named[] = {{&some}, {nullptr}};
    CComModule server;
    EXPECT_EQ(server.Init(named, AfxGetInstanceHandle()), E_NOTIMPL);
}

TEST(OleStartup, AScriptThatDoesNotParseWritesNothing) {
    const struct {
        const char* script;
    } cases[] = {
        {"HKCR { Teil = s 'eins' "},                // the block never ends
        {"HKXX { Teil = s 'eins' }"},               // no such root
        {"HKCR { Teil = q 'eins' }"},               // no such value type
        {"HKCR { Teil = s 'eins }"},                // the text never ends
        {"HKCR { Erst = s 'a' } HKCR { = s 'b' }"}, // a value without its key
    };
    for (const auto& c : cases) {
        EXPECT_EQ(com::RegistryScript::Run(c.script, true, {}), E_INVALIDARG) << c.script;
        EXPECT_EQ(Classes("Teil"), "<missing>") << c.script;
        EXPECT_EQ(Classes("Erst"), "<missing>") << c.script;
    }
    // Delete removes a key, %% is a percent sign, an unknown name stays as written.
    ASSERT_EQ(com::RegistryScript::Run("HKCU { Software { Probe { Weg = s '1' Neu = s '100%% %FEHLT%' } } }", true, {}),
              S_OK);
    ASSERT_EQ(com::RegistryScript::Run("HKEY_CURRENT_USER { NoRemove Software { Probe { Delete Weg } } }", true, {}),
              S_OK);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Probe\\Weg"), "<missing>");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Probe\\Neu"), "100% %FEHLT%");
}

// RCDATA is found by its number type in the form written in the script and as a file's bytes;
// the registry script as the kind of its name.
TEST(OleStartup, RawDataAndScriptsAreResourcesOfTheModule) {
    HMODULE module = AfxGetInstanceHandle();
    HRSRC data = FindResource(module, MAKEINTRESOURCE(IDR_TEST_DATA), RT_RCDATA);
    ASSERT_NE(data, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, data)));
    ASSERT_EQ(SizeofResource(module, data), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 7), std::string("ABC\0xyz", 7));
    EXPECT_NE(FindResource(module, MAKEINTRESOURCE(IDR_TEST_DATA), "rcdata"), nullptr);
    HRSRC file = FindResource(module, MAKEINTRESOURCE(IDR_TEST_DATA_FILE), RT_RCDATA);
    ASSERT_NE(file, nullptr);
    const std::string text(static_cast<const char*>(LockResource(LoadResource(module, file))),
                           SizeofResource(module, file));
    EXPECT_EQ(text.rfind("HKCR", 0), 0u);
    HRSRC script = FindResource(module, MAKEINTRESOURCE(IDR_TEST_SCRIPT), "REGISTRY");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(SizeofResource(module, script), SizeofResource(module, file));
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(IDR_TEST_SCRIPT), RT_RCDATA), nullptr);
}

} // namespace
