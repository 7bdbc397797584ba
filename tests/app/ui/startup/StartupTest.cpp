// The program's start and end in this process, offscreen: the frame under the product's title
// with its placement in the edition's profile, the start and end lines, the registrations the
// start leaves in the registry store, the user-name dialog and the setup assistant answered as
// a user would, and the first instance coming forward when a later start asks it to.
#include "StartupProgram.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/WindowTable.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/ui/shell/CVARDOSplashWnd.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "afxwin/docview/DocViewCodes.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "win/Synch.h"

#include "../framework/UiTestProgram.h"
#include "AppTestSupport.h"
#include "RegistryText.h"

#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::RunUntil;

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";

void SetProfileNumber(const char* value, DWORD number) {
    ASSERT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                             sizeof number),
              ERROR_SUCCESS);
}

void SetProfileText(const char* value, const char* text) {
    ASSERT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, REG_SZ, reinterpret_cast<const BYTE*>(text),
                             static_cast<DWORD>(std::char_traits<char>::length(text) + 1)),
              ERROR_SUCCESS);
}

// A text value below HKEY_CLASSES_ROOT ("" for the default value), "<missing>" when absent.
std::string ClassesText(const char* keyPath, const char* value = "") {
    return RegistryText(HKEY_CLASSES_ROOT, keyPath, *value != '\0' ? value : nullptr).value_or("<missing>");
}

// The user-name dialog, answered with Enter after the test saw the stored name in it.
void AnswerUserName(ModalResponder& responder, const char* expected) {
    responder.ExpectDriven(ModalKind::Dialog, [expected](HWND dialog) {
        EXPECT_EQ(uitest::TextOf(uitest::Item(dialog, 1000)), CString(expected));
        uitest::Press(Qt::Key_Return, uitest::Item(dialog, 1000));
    });
}

// The splash picture's window while it shows.
CVARDOSplashWnd* VisibleSplash() {
    for (HWND window : afxwin::WindowTable::Instance().TopLevel())
        if (auto* splash = dynamic_cast<CVARDOSplashWnd*>(CWnd::FromHandlePermanent(window));
            splash != nullptr && ::IsWindowVisible(window))
            return splash;
    return nullptr;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProfileNumber("AutoStartAppAssistant", 0);
        SetProfileText("UserName", "Monteur");
    }
    void TearDown() override {
        if (app.m_pMainWnd != nullptr && ::IsWindow(app.m_pMainWnd->GetSafeHwnd()))
            app.m_pMainWnd->DestroyWindow();
    }
    // The start with its user-name dialog answered, then whatever else `then` expects; the
    // lines the start logged.
    std::string Start(ModalResponder& responder, const std::function<void()>& then = {}) {
        AnswerUserName(responder, "Monteur");
        if (then)
            then();
        apptest::LogCapture log;
        started = app.InitInstance();
        return log.Lines();
    }
    CWnd* Frame() { return app.m_pMainWnd; }

    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    startuptest::StartupApp app;
    BOOL started = FALSE;
};

TEST_F(StartupTest, TheFrameComesUpUnderTheProductsTitleAndItsPlacementLandsInTheEditionsProfile) {
    ModalResponder responder;
    const std::string lines = Start(responder);
    ASSERT_TRUE(started) << lines;
    EXPECT_STREQ(app.m_pszAppName, "Dodevovadiva-Rezozav");
    EXPECT_STREQ(app.m_pszRegistryKey, "ostrel");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsWindowVisible());
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_NE(title.Find("Dodevovadiva-Rezozav"), -1) << title.GetString();
    EXPECT_NE(lines.find("Dodevovadiva-Rezozav Version "), std::string::npos) << lines;
    EXPECT_NE(lines.find(" [DE] - successfully initialized"), std::string::npos) << lines;
    EXPECT_NE(app.GetRecentFileList(), nullptr);
    EXPECT_EQ(app.GetAutoStartAppAssistant(), 0);
    // As the user first sees it: laid out, the status bar's clock running.
    auto* mainFrame = dynamic_cast<CMainFrame*>(Frame());
    ASSERT_NE(mainFrame, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !mainFrame->GetStatusBar().GetPaneText(2).IsEmpty(); }, 5000));
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(Frame()->m_hWnd, "StartupTest.EmptyFrame").empty());

    // Closing the frame ends the loop; the placement is kept in the edition's profile.
    const HWND frame = Frame()->m_hWnd;
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(frame));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(apptest::ReadUserText(kSettingsKey, "Language"), "DE");
    HKEY placement = nullptr;
    EXPECT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\ostrel\\Dodevovadiva-Rezozav\\WNDSTATUS", 0, KEY_READ, &placement),
        ERROR_SUCCESS);
    RegCloseKey(placement);
    apptest::LogCapture endLog;
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_NE(endLog.Lines().find("Dodevovadiva-Rezozav Version "), std::string::npos);
}

// The user-name question comes while the start picture still shows: it stands below the
// picture, its title bar too, so that the user sees both.
TEST_F(StartupTest, TheUserNameQuestionStandsClearOfTheStartPicture) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        CVARDOSplashWnd* splash = VisibleSplash();
        ASSERT_NE(splash, nullptr) << "the picture shows for its time";
        CRect picture, question;
        splash->GetWindowRect(&picture);
        ::GetWindowRect(dialog, &question);
        question.top -= ::GetSystemMetrics(SM_CYCAPTION);
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(&picture, &question))
            << "picture " << picture.top << ".." << picture.bottom << ", question " << question.top;
        uitest::Press(Qt::Key_Return, uitest::Item(dialog, 1000));
    });
    apptest::LogCapture log;
    started = app.InitInstance();
    ASSERT_TRUE(started) << log.Lines();
}

// A store that reads but takes no change (its lock cannot be had) has no room for the
// passwords' key: the user hears it at the start, before anything is saved under a key that
// the next run will not have.
TEST_F(StartupTest, AStoreThatTakesNoPasswordKeyIsToldAtTheStart) {
    const std::filesystem::path lock =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "ostrel" / "registry" / "HKEY_CURRENT_USER.lock";
    std::filesystem::remove(lock);
    ASSERT_TRUE(std::filesystem::create_directory(lock));
    ModalResponder responder;
    const std::string lines =
        Start(responder, [&] { responder.ExpectMessageBox(IDOK, "in dieser Sitzung in Dateien gespeichert werden"); });
    ASSERT_TRUE(started) << lines;
    EXPECT_EQ(responder.Requests().size(), 2u);
    EXPECT_NE(lines.find("the password key could not be made and kept"), std::string::npos) << lines;
}

TEST_F(StartupTest, TheStartRegistersTheAppIdTheDocumentsClassItsFileTypeAndTheTypeLibrary) {
    ModalResponder responder;
    const std::string lines = Start(responder);
    ASSERT_TRUE(started) << lines;
    const std::string program = win::ProgramFile();
    const std::string quoted = "\"" + program + "\"";
    const struct {
        const char* key;
        const char* value;
        std::string expected;
    } keys[] = {
        {"AppID\\{7B994351-8407-4F6E-A740-B8900ACD1A0E}", "", "VARDOManager"},
        {"AppID\\VARDOManager.EXE", "AppID", "{7B994351-8407-4F6E-A740-B8900ACD1A0E}"},
        {"CLSID\\{FEAE575C-6BD8-4841-91B7-BA03FAE1BB90}", "", "TBQ_Document"},
        {"CLSID\\{FEAE575C-6BD8-4841-91B7-BA03FAE1BB90}\\ProgID", "", "Dodevovadiva-Rezozav.Document"},
        {"CLSID\\{FEAE575C-6BD8-4841-91B7-BA03FAE1BB90}\\LocalServer32", "", quoted},
        {"Dodevovadiva-Rezozav.Document\\CLSID", "", "{FEAE575C-6BD8-4841-91B7-BA03FAE1BB90}"},
        {".tbq", "", "Dodevovadiva-Rezozav.Document"},
        {"Dodevovadiva-Rezozav.Document", "", "TBQ_Document"},
        {"Dodevovadiva-Rezozav.Document\\shell\\open\\command", "", quoted + " \"%1\""},
        {"Dodevovadiva-Rezozav.Document\\DefaultIcon", "", quoted + ",0"},
        {"TypeLib\\{72047EA1-8AAE-4F30-B631-136B95E05427}\\1.0\\0\\win32", "",
         program.substr(0, program.rfind('/') + 1) + "TBQ.TLB"},
    };
    for (const auto& key : keys)
        EXPECT_EQ(ClassesText(key.key, key.value), key.expected) << key.key;
    // One type library, the edition's.
    for (const char* other : {"LBQ.TLB", "VTM.TLB"})
        EXPECT_EQ(ClassesText("TypeLib\\{72047EA1-8AAE-4F30-B631-136B95E05427}\\1.0\\0\\win32").find(other),
                  std::string::npos);
}

// The assistant comes with the splash picture gone; its workspace is opened after it.
TEST_F(StartupTest, AMissingAssistantSettingOpensTheAssistantAndItsWorkspaceIsOpened) {
    HKEY settings = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &settings), ERROR_SUCCESS);
    RegDeleteValue(settings, "AutoStartAppAssistant");
    RegCloseKey(settings);
    const std::string path = config.Folder() + "/Arbeitsbereich.tbq";
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n"
                           "<WORKSPACE ID=\"WS-1\"><NAME>Assistent</NAME></WORKSPACE>\n</Device_Manager>\n";

    ModalResponder responder;
    const std::string lines = Start(responder, [&] {
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            CString caption;
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 1");
            auto* assistant = dynamic_cast<CVARDOAppAssistantDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(assistant, nullptr);
            EXPECT_EQ(VisibleSplash(), nullptr) << "the top-most splash picture would cover the assistant";
            assistant->m_strWorkSpacePath = path.c_str();
            assistant->EndDialog(IDOK);
        });
    });
    ASSERT_TRUE(started) << lines;
    EXPECT_EQ(app.GetAutoStartAppAssistant(), 5);
    ASSERT_NE(app.GetDocument(), nullptr);
    ASSERT_NE(app.GetDocument()->GetWorkSpace(), nullptr);
    EXPECT_EQ(app.GetDocument()->GetWorkSpace()->GetName(), "Assistent");
    EXPECT_EQ(app.GetWorkspaceFileName(), CString(path.c_str()));
}

// The "?" menu's "Info ..." command shows the About dialog with the product and its version.
TEST_F(StartupTest, TheAboutCommandShowsTheProductWithItsVersion) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
        EXPECT_EQ(uitest::TextOf(dialog), "Info ");
        // The product name, a blank and the version text of the built program's version block.
        EXPECT_EQ(uitest::TextOf(uitest::Item(dialog, IDC_VARDO_ABOUT_VERSION)), "Dodevovadiva-Rezozav 1, 0, 0, 0");
        uitest::Press(Qt::Key_Return, uitest::Item(dialog, IDOK));
    });
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr));
}

// A later start signals the first instance, which restores its minimised frame and raises it.
TEST_F(StartupTest, TheFirstInstanceComesForwardRestoredWhenALaterStartAsks) {
    ModalResponder responder;
    const std::string lines = Start(responder);
    ASSERT_TRUE(started) << lines;
    Frame()->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(RunUntil([&] { return Frame()->IsIconic() != FALSE; }, 5000));
    HANDLE event = OpenEvent(EVENT_MODIFY_STATE, FALSE, "CVARDOSingleInstance_EVT_Dodevovadiva-Rezozav");
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(SetEvent(event));
    CloseHandle(event);
    EXPECT_TRUE(RunUntil([&] { return !Frame()->IsIconic() && ::GetActiveWindow() == Frame()->m_hWnd; }, 5000));
}

} // namespace
