// The about dialog of each edition with its icon, legal line and the built program's version;
// the system information list of the built files with its copy and its column shares; the host
// of the outside module control with the test control registered under its class identifier.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/HeadingLog.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/workspace/CVARDOAboutDlg.h"
#include "app/ui/dialogs/workspace/CVARDOSystemInfoDlg.h"
#include "com/ComApi.h"
#include "com/GlobalInterfaceTable.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "../controls/module/CTestModuleControl.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using dialogtest::Press;
using dialogtest::Text;

// STM_GETICON returns the handle the static control currently holds and null when it holds none,
// so a caller learns whether an icon was set, not which one.
HICON IconOf(HWND dialog) {
    return reinterpret_cast<HICON>(::SendMessage(::GetDlgItem(dialog, IDC_VARDO_ABOUT_ICON), STM_GETICON, 0, 0));
}

// Each pass builds its own application for one edition and reads the dialog's texts while it is
// open, so nothing carries over from one edition to the next.
TEST(AboutDlgTest, EachEditionShowsItsIconLegalLineAndName) {
    struct Case {
        CVARDOManagerApp::Edition edition;
        const char* name;
        const char* legal;
        const char* shot;
    };
    const Case cases[] = {
        {CVARDOManagerApp::TBQ, "Dodevovadiva-Rezozav 1, 0, 0, 0", "Copyright \xA9 2026. Alle Rechte vorbehalten.",
         "CVARDOAboutDlg_TBQ"},
        {CVARDOManagerApp::LBQ, "Lumo-Manager", "Copyright \xA9 2026 brelvin. Alle Rechte vorbehalten.",
         "CVARDOAboutDlg_LBQ"},
        {CVARDOManagerApp::VTM, "Zevazidu-Zaderod", "Copyright \xA9 2026 brelvin. Alle Rechte vorbehalten.",
         "CVARDOAboutDlg_VTM"},
    };
    for (const Case& c : cases) {
        // The configuration home is declared before the application, so it is in place while the
        // application is constructed and is removed only after the application is destroyed.
        apptest::ScopedConfigHome config;
        CVARDOManagerApp app(c.edition);
        ModalResponder responder;
        CVARDOAboutDlg about;
        // The handler is registered before DoModal, which does not return until the dialog closes.
        // Pressing OK at the end of the handler is what lets the test go on.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(Text(shown, IDC_VARDO_ABOUT_VERSION), c.name);
            EXPECT_EQ(Text(shown, IDC_VARDO_ABOUT_LEGAL), c.legal);
            EXPECT_NE(IconOf(shown), nullptr) << c.name;
            afxwin::testing::SaveScreenshot(shown, c.shot);
            Press(shown, IDOK);
        });
        about.DoModal();
    }
}

// The row of `file` in the list (-1: none).
int RowOf(CListCtrl& list, const char* file) {
    // Column 0 is compared with the whole name, letter case included, and the first match wins.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == file)
            return row;
    return -1;
}

// The result is empty both when the clipboard cannot be opened and when it holds no CF_TEXT, so a
// caller can rely on it only by comparing with a text that is not empty.
std::string Clipboard() {
    if (!OpenClipboard(nullptr))
        return {};
    const HANDLE data = GetClipboardData(CF_TEXT);
    // The text is copied into a string of its own while the memory is locked. The handle belongs
    // to the clipboard, so it is unlocked here but not freed, and the pointer must not be used
    // after CloseClipboard.
    const std::string text = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : "";
    if (data != nullptr)
        GlobalUnlock(data);
    CloseClipboard();
    return text;
}

class InformationDialogsTest : public dialogstest::ConnectedFrame {};

TEST_F(InformationDialogsTest, TheSystemInformationListsTheBuiltFilesAndCopiesThem) {
    // The log starts before a dialog opens, so that it also covers the headings as they first
    // appear.
    const afxwin::testing::HeadingLog headings;
    CVARDOAboutDlg about;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // The second dialog opens from inside the first one's handler, so its expectation is
        // registered here, ahead of the button press further down that brings it up.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND info) {
            auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(info, IDC_VARDO_SYSTEM_INFO_LIST)));
            struct Expected {
                const char* file;
                const char* type;
                std::string path;
            };
            const std::string bin = std::filesystem::path(win::FindModuleFile("VARDOinterface.dll")).parent_path();
            // The first column shows the names of the built files, while the modules are looked up
            // by their DLL names. The paths serve to take the expected size from the file itself.
            const Expected rows[] = {
                {"TBQ", "Anwendung", std::string(ZUK_BINARY_DIR) + "/bin/TBQ"},
                {"libVARDOinterface.so", "Programmbibliothek", win::FindModuleFile("VARDOinterface.dll")},
                {"libTroviListX.so", "AktiveX-Steuerelement", win::FindModuleFile("TroviListX.dll")},
            };
            for (const Expected& row : rows) {
                const int at = RowOf(list, row.file);
                // A missing file gives -1, which must not go on as a row index into the list calls
                // below.
                ASSERT_GE(at, 0) << row.file;
                EXPECT_EQ(list.GetItemText(at, 1), "1, 0, 0, 0") << row.file;
                // The size is shown in plain bytes without grouping: a file of 20480 bytes reads
                // "20480 B".
                EXPECT_EQ(list.GetItemText(at, 2), std::to_string(std::filesystem::file_size(row.path)) + " B");
                EXPECT_EQ(list.GetItemText(at, 3), row.type);
                // The time depends on the build, so the shape alone is compared: "05.03.2026
                // 14:07:59" matches, a one-digit day or a missing second does not.
                EXPECT_TRUE(std::regex_match(std::string(list.GetItemText(at, 4)),
                                             std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)")))
                    << list.GetItemText(at, 4);
            }
            for (const char* absent : {"VavOZEzuvev", "libTroviModuleX.so", "libTroviModuleX_EN.so"})
                EXPECT_EQ(RowOf(list, absent), -1) << absent;

            // The expected copy is built from the list's own cells, so rows beyond the three named
            // ones count too. A row is framed by line breaks on both sides, which leaves an empty
            // line between two rows, and its five cells are joined as "a: b: c: d: e".
            std::string expected;
            for (int row = 0; row < list.GetItemCount(); ++row) {
                expected += "\n";
                for (int column = 0; column < 5; ++column)
                    expected += (column > 0 ? ": " : "") + std::string(list.GetItemText(row, column));
                expected += "\n";
            }
            Press(info, IDC_VARDO_SYSTEM_INFO_COPY);
            EXPECT_EQ(Clipboard(), expected);

            CRect window;
            ::GetWindowRect(info, &window);
            // The dialog is widened after opening, so the check below sees column widths worked
            // out again for the new size and not those of the start.
            CWnd::FromHandle(info)->MoveWindow(window.left, window.top, window.Width() + 190, window.Height());
            CRect inner;
            list.GetWindowRect(&inner);
            // The weights add up to 19. Multiplying before dividing keeps the loss below one pixel
            // a column: a width of 575 gives 151, 90, 90, 121 and 121, together 573. The base is
            // the list's outer width, borders included.
            const int weights[] = {5, 3, 3, 4, 4};
            for (int column = 0; column < 5; ++column)
                EXPECT_EQ(list.GetColumnWidth(column), inner.Width() * weights[column] / 19) << column;
            afxwin::testing::SaveScreenshot(info, "CVARDOSystemInfoDlg");
            EXPECT_EQ(headings.Count(), 5u);
            EXPECT_EQ(headings.Misfits(), "") << "the headings as the dialog opens and as it grows";
            Press(info, IDOK);
        });
        // This press opens the information dialog, whose handler closes it again; the OK after it
        // then closes the about dialog.
        Press(shown, IDC_VARDO_ABOUT_SYSTEM_INFO);
        Press(shown, IDOK);
    });
    about.DoModal();
}

// ---- The module control's host ----

class ModuleHostTest : public dialogstest::ConnectedFrame {
protected:
    // The control's library registers its own class through the exported DllRegisterServer. This
    // has to happen before the dialog command runs, because the dialog looks for the control when
    // it opens.
    void RegisterTestControl() {
        HMODULE server = LoadLibrary(TEST_MODULE_SERVER);
        ASSERT_NE(server, nullptr);
        auto registerServer = reinterpret_cast<HRESULT (*)()>(GetProcAddress(server, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
    }
    // The language setting where the application reads it.
    void SetLanguage(const char* code) {
        // The path is put together from the application's own registry key and product name, so it
        // follows the application under test.
        const CString path = "Software\\" + app.GetRegistryKey() + "\\" + app.GetProductName() + "\\Settings";
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The length of a REG_SZ value counts the closing zero, so "DE" is written as 3 bytes.
        RegSetValueEx(key, "Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(code),
                      static_cast<DWORD>(std::strlen(code) + 1));
        RegCloseKey(key);
        // The setting is read back through the application, so a value written to the wrong place
        // fails here and not later as a puzzling language number.
        ASSERT_EQ(app.GetLanguageCodeFromIndex(app.GetLanguageFromProfile()), CString(code));
    }
    static CWnd* Control(HWND dialog) { return CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_TROVIMODULE_CONTROL)); }
    // A cookie stands for an interface held in the process-wide table, and a revoked one no longer
    // yields a pointer. The pointer fetched for the check is released by its smart pointer.
    static bool Resolves(DWORD cookie) {
        CComPtr<IGlobalInterfaceTable> table;
        if (FAILED(com::CreateStdGlobalInterfaceTable(IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&table))))
            return false;
        CComPtr<IUnknown> found;
        return SUCCEEDED(table->GetInterfaceFromGlobal(cookie, IID_IUnknown, reinterpret_cast<void**>(&found)));
    }
};

TEST_F(ModuleHostTest, TheControlGetsTheConnectionsCookieAndTheLanguageAndEveryCloseRevokesIt) {
    RegisterTestControl();
    struct Case {
        const char* language;
        LONG expected;
        int close; // IDOK, IDCANCEL (Esc) or 0 for the close box
    };
    // The three cases pair a language with a way of closing, so one run covers both. FR and EN
    // expect the same number.
    for (const Case& c : {Case{"DE", 7, IDOK}, Case{"FR", 9, IDCANCEL}, Case{"EN", 9, 0}}) {
        SetLanguage(c.language);
        // The cookie is kept outside the handler because it is tried again after the dialog has
        // gone.
        DWORD cookie = 0;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            CWnd* control = Control(shown);
            ASSERT_NE(control, nullptr);
            LONG language = 0;
            control->GetProperty(test_module::kLanguage, VT_I4, &language);
            EXPECT_EQ(language, c.expected) << c.language;
            LONG given = 0;
            control->GetProperty(2, VT_I4, &given);
            cookie = static_cast<DWORD>(given);
            ASSERT_NE(cookie, 0u);
            LPUNKNOWN received = nullptr;
            // A property read as VT_UNKNOWN hands over a reference of its own, which is released
            // below once the identity pointer has been fetched.
            control->GetProperty(test_module::kConnection, VT_UNKNOWN, &received);
            // COM guarantees equal pointers for one object only when both were queried for
            // IUnknown, so both sides are. If the control received nothing, resolved stays null
            // and the comparison fails.
            CComPtr<IUnknown> connection;
            doc.GetConnection()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&connection));
            CComPtr<IUnknown> resolved;
            if (received != nullptr) {
                received->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&resolved));
                received->Release();
            }
            EXPECT_EQ(resolved.p, connection.p) << "the cookie names the document's connection";
            afxwin::testing::SaveScreenshot(shown, "CVARDOTrovimoduleConfigDlg");
            if (c.close == 0)
                ::SendMessage(shown, WM_CLOSE, 0, 0);
            else
                ::SendMessage(shown, WM_COMMAND, static_cast<WPARAM>(c.close), 0);
        });
        // The command returns after the dialog has closed, so the cookie taken inside must no
        // longer resolve by now.
        Command(ID_VARDO_TROVIMODULE_CONFIG);
        EXPECT_FALSE(Resolves(cookie)) << c.language << ": revoked";
    }
}

TEST_F(ModuleHostTest, WithoutADeviceTheControlGetsNoCookie) {
    RegisterTestControl();
    doc.DisconnectFromDevice();
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        // Starting from -1 shows that the 0 was really read from the control.
        LONG given = -1;
        Control(shown)->GetProperty(2, VT_I4, &given);
        EXPECT_EQ(given, 0);
        Press(shown, IDOK);
    });
    Command(ID_VARDO_TROVIMODULE_CONFIG);
}

TEST_F(ModuleHostTest, WithoutTheControlsServerTheDialogStillOpensAndTheLayersReasonIsLogged) {
    apptest::LogCapture log;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(::GetDlgItem(shown, IDC_VARDO_TROVIMODULE_CONTROL), nullptr);
        EXPECT_TRUE(dialogtest::Visible(shown, IDOK));
        Press(shown, IDOK);
    });
    Command(ID_VARDO_TROVIMODULE_CONFIG);
    // The search covers the fixed start of the logged line; the reason behind the dash may vary.
    EXPECT_NE(log.Lines().find("CTroviModuleX::Create - "), std::string::npos);
}

} // namespace
