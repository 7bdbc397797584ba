// The application's INI profile, its command line, and help pages opened as HTML files.
#include "afxwin/docview/CCommandLineInfo.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/CWnd.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests CWinApp and CCommandLineInfo without starting the application's message loop. Profile
// entries are written to an INI file in a temporary folder and read back both through the
// application and as raw bytes. Command lines are fed to ParseParam one argument at a time, and
// the resulting fields are compared with a table. Messages and help pages are answered by a
// ModalResponder, whose expectations are queued before the calls that use them up.
TEST(AppProfile, WithoutARegistryKeyTheProfileLivesInTheNamedIniFile) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/programm.ini").toStdString();
    CWinApp app("Programm");
    app.SetProfileFile(path.c_str());
    // Nothing has been written yet, so the caller's default comes back.
    EXPECT_EQ(app.GetProfileInt("Settings", "Fehlt", 7), 7u);
    EXPECT_EQ(app.GetProfileString("Settings", "Fehlt", "vorgabe"), CString("vorgabe"));
    EXPECT_TRUE(app.WriteProfileInt("Settings", "ViewDataToolbar", 0));
    EXPECT_TRUE(app.WriteProfileString("Settings", "StandardWorkspace", "/home/a b/ws.vws"));
    EXPECT_TRUE(app.WriteProfileInt("WNDSTATUS", "LEFT", -4));
    // Hits the entry written above with 0: its value becomes 1, while the file keeps the first
    // spelling of section and key, as the bytes below show.
    EXPECT_TRUE(app.WriteProfileInt("settings", "viewdatatoolbar", 1)); // names without case
    EXPECT_EQ(app.GetProfileInt("Settings", "ViewDataToolbar", 5), 1u);
    // GetProfileInt returns an unsigned number, so -4 arrives as 4294967292 and needs the cast to
    // compare as -4.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("WNDSTATUS", "LEFT", 0)), -4);
    EXPECT_EQ(app.GetProfileString("Settings", "StandardWorkspace"), CString("/home/a b/ws.vws"));

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Sections and keys stand in the order of their first writing, with CRLF line ends. The file
    // is opened without QIODevice::Text, so the line ends are compared unconverted.
    EXPECT_EQ(file.readAll(), QByteArray("[Settings]\r\nViewDataToolbar=1\r\nStandardWorkspace=/home/a b/ws.vws\r\n"
                                         "[WNDSTATUS]\r\nLEFT=-4\r\n"));
    file.close();

    EXPECT_TRUE(app.WriteProfileString("Settings", "StandardWorkspace", nullptr)); // the entry goes
    EXPECT_EQ(app.GetProfileString("Settings", "StandardWorkspace", "weg"), CString("weg"));
    // A null key removes the whole section, but no other: LEFT in WNDSTATUS still reads -4
    // afterwards.
    EXPECT_TRUE(app.WriteProfileString("Settings", nullptr, nullptr)); // the section goes
    EXPECT_EQ(app.GetProfileInt("Settings", "ViewDataToolbar", 5), 5u);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("WNDSTATUS", "LEFT", 0)), -4);
}

TEST(AppProfile, TheCommandLineNamesTheShellCommand) {
    struct Case {
        std::vector<std::pair<const char*, bool>> arguments; // text, is a switch
        int command;
        const char* file;
        bool embedded;
    };
    // An unknown switch changes nothing, so the file name after "unbekannt" is opened as if it
    // stood alone. After "p" the file name leaves the command at FilePrint instead of turning it
    // into FileOpen.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", false},
        {{{"/home/u/a.vws", false}}, CCommandLineInfo::FileOpen, "/home/u/a.vws", false},
        {{{"p", true}, {"b.vws", false}}, CCommandLineInfo::FilePrint, "b.vws", false},
        {{{"Embedding", true}}, CCommandLineInfo::FileNew, "", true},
        {{{"unregserver", true}}, CCommandLineInfo::AppUnregister, "", false},
        {{{"unbekannt", true}, {"c.vws", false}}, CCommandLineInfo::FileOpen, "c.vws", false},
    };
    for (const Case& c : cases) {
        CCommandLineInfo info;
        // The third argument marks the last parameter: for "p" and "b.vws" it is false at index 0
        // and true at index 1.
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            info.ParseParam(c.arguments[i].first, c.arguments[i].second, i + 1 == c.arguments.size());
        // With no arguments the loop makes no call, so one call with a null text and the last mark
        // set stands for the empty command line, which gives FileNew.
        if (c.arguments.empty())
            info.ParseParam(nullptr, FALSE, TRUE);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.file;
        EXPECT_EQ(info.m_strFileName, CString(c.file));
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded ? TRUE : FALSE);
        EXPECT_EQ(info.m_bShowSplash, c.embedded ? FALSE : TRUE);
    }
}

TEST(AppProfile, EmbeddingIsRefusedWithAMessage) {
    CWinApp app("Programm");
    CCommandLineInfo info;
    info.ParseParam("Automation", TRUE, TRUE);
    afxwin::testing::ModalResponder responder;
    responder.ExpectMessageBox(IDOK, "Automatisierungsserver");
    EXPECT_FALSE(app.ProcessShellCommand(info));
}

TEST(AppProfile, HelpTopicsOpenAsPagesOfTheHelpFolder) {
    CWinApp app("Programm");
    app.SetHelpFilePath("/opt/programm/Hilfe.chm");
    afxwin::testing::ModalResponder responder;
    // The expectations are met in the order of the four calls below. A help file's name without
    // ".chm" is the folder of its pages, so "Hilfe.chm" leads to "Hilfe/".
    responder.Expect(afxwin::ModalKind::Help, 0, "/opt/programm/Hilfe/VirtualCOM.htm");
    responder.Expect(afxwin::ModalKind::Help, 0, "/opt/andere/Buch/seite.htm");
    responder.Expect(afxwin::ModalKind::Help, 0, "/opt/programm/Hilfe/index.htm");
    responder.Expect(afxwin::ModalKind::Help, 0, "/opt/programm/Hilfe/index.htm");
    app.HtmlHelp(reinterpret_cast<DWORD_PTR>("::/VirtualCOM.htm"));
    // A help file named before "::" takes the place of the application's own, giving
    // "Buch/seite.htm".
    app.HtmlHelp(reinterpret_cast<DWORD_PTR>("/opt/andere/Buch.chm::/seite.htm"));
    app.HtmlHelp(reinterpret_cast<DWORD_PTR>("::/../../etc/passwd")); // stays inside the help
    // A context number given to WinHelp leads to the index page here.
    app.WinHelp(42, HELP_CONTEXT);
    EXPECT_EQ(responder.Requests().size(), 4u);
}

// The help call says whether a page opened, so that a caller can fall back to another page.
TEST(AppProfile, TheHelpCallReportsWhetherAPageOpened) {
    CWnd caller;
    ASSERT_TRUE(caller.CreateEx(0, nullptr, "Hilfe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    afxwin::testing::ModalResponder responder;
    // The answer 0 stands for a page that did not open, so the first call returns null. IDOK
    // stands for success: the call then returns the caller's window, or some other non-null handle
    // if there is no caller.
    responder.Expect(afxwin::ModalKind::Help, 0, "/opt/p/tbq_EN/4711.htm");
    responder.Expect(afxwin::ModalKind::Help, IDOK, "/opt/p/tbq_EN/index.htm");
    responder.Expect(afxwin::ModalKind::Help, IDOK, "/opt/p/tbq_EN/index.htm");
    EXPECT_EQ(::HtmlHelp(caller.m_hWnd, "/opt/p/tbq_EN.chm", HH_HELP_CONTEXT, 4711), nullptr);
    EXPECT_EQ(::HtmlHelp(caller.m_hWnd, "/opt/p/tbq_EN.chm", HH_DISPLAY_TOPIC, 0), caller.m_hWnd);
    EXPECT_NE(::HtmlHelp(nullptr, "/opt/p/tbq_EN.chm", HH_DISPLAY_TOPIC, 0), nullptr);
    caller.DestroyWindow();
}

} // namespace
