// The splash window, the help call with its fallbacks, and the idle tracker of the user's input,
// offscreen on the program's application object.
#include "StartupProgram.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "app/ui/shell/CVARDOSplashWnd.h"
#include "win/WinBase.h"

#include "AppTestSupport.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::ModalResponder;
using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

// The splash is the window its creation activated.
CVARDOSplashWnd* ShownSplash() {
    return dynamic_cast<CVARDOSplashWnd*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
}

class SplashTest : public ::testing::Test {
protected:
    apptest::ScopedConfigHome config;
    startuptest::StartupApp app;
};

TEST_F(SplashTest, TheEditionsPictureShowsCentredAndClosesAtTheFirstRepaintAfterItsTime) {
    ASSERT_TRUE(app.ShowSplashScreen(400));
    CVARDOSplashWnd* splash = ShownSplash();
    ASSERT_NE(splash, nullptr);
    const HWND window = splash->m_hWnd;
    CString title;
    splash->GetWindowText(title);
    EXPECT_EQ(title, "TBQ splash screen");
    EXPECT_TRUE(splash->GetExStyle() & WS_EX_TOPMOST);
    CRect rect;
    splash->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(240, 120));
    EXPECT_GT(splash->GetFrameCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return splash->GetCurrentFrame() >= 1; }, 5000));
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(window, "SplashTest.TBQ").empty());
    // Not before its time (on the layer's clock), and soon after it at a repaint.
    const DWORD start = splash->GetStartTick();
    EXPECT_TRUE(RunUntil([&] { return !::IsWindow(window); }, 5000));
    EXPECT_GE(::GetTickCount() - start, 400u);
}

TEST_F(SplashTest, DisplayTimesOutsideZeroToAMinuteShowNothingAndZeroClosesAtOnce) {
    EXPECT_FALSE(app.ShowSplashScreen(-1));
    EXPECT_EQ(ShownSplash(), nullptr);
    EXPECT_FALSE(app.ShowSplashScreen(60001));
    EXPECT_EQ(ShownSplash(), nullptr);
    ASSERT_TRUE(app.ShowSplashScreen(0));
    CVARDOSplashWnd* splash = ShownSplash();
    ASSERT_NE(splash, nullptr);
    const HWND window = splash->m_hWnd;
    EXPECT_TRUE(RunUntil([&] { return !::IsWindow(window); }, 5000));
    ASSERT_TRUE(app.ShowSplashScreen(60000));
    ASSERT_NE(ShownSplash(), nullptr);
    ShownSplash()->DestroyWindow();
}

// A key or a click closes it at once and hands the foreground to the main window.
TEST_F(SplashTest, AKeyOrAClickClosesItAndTheMainWindowComesForward) {
    CFrameWnd* main = new CFrameWnd;
    ASSERT_TRUE(main->Create(nullptr, "Hauptfenster"));
    main->ShowWindow(SW_SHOW);
    app.m_pMainWnd = main;
    for (const bool click : {false, true}) {
        ASSERT_TRUE(app.ShowSplashScreen(60000));
        CVARDOSplashWnd* splash = ShownSplash();
        ASSERT_NE(splash, nullptr);
        const HWND window = splash->m_hWnd;
        if (click)
            QTest::mouseClick(WidgetOf(window), Qt::LeftButton, {}, QPoint(20, 20));
        else
            QTest::keyClick(WidgetOf(window), Qt::Key_Space);
        EXPECT_TRUE(RunUntil([&] { return !::IsWindow(window); }, 2000)) << (click ? "click" : "key");
        EXPECT_EQ(::GetActiveWindow(), main->m_hWnd);
    }
    main->DestroyWindow();
}

TEST_F(SplashTest, WithoutItsPictureTheSplashEndsAndSaysSo) {
    HINSTANCE other = ::LoadLibrary("VARDOManager_EN.dll"); // a resource module without pictures
    ASSERT_NE(other, nullptr);
    AfxSetResourceHandle(other);
    apptest::LogCapture log;
    EXPECT_TRUE(app.ShowSplashScreen(3000));
    EXPECT_EQ(ShownSplash(), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOSplash::OnCreateSplashWnd - Failed to load resource GIF"), std::string::npos);
    AfxSetResourceHandle(AfxGetInstanceHandle());
    ::FreeLibrary(other);
}

class HelpTest : public SplashTest {
protected:
    void SetUp() override {
        main = new CFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Hauptfenster"));
        app.m_pMainWnd = main;
    }
    void TearDown() override { main->DestroyWindow(); }
    CFrameWnd* main = nullptr;
};

// The help file follows the language; a topic that does not open falls back to the file's first
// page, and a file that opens nothing at all says so too.
TEST_F(HelpTest, HelpAsksForTheLanguagesFileAndFallsBackWhenNothingOpens) {
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
    ASSERT_EQ(app.GetLanguageIndex(), CVARDOManagerAppCore::LANGUAGE_EN);
    const std::string program = win::ProgramFile();
    const std::string folder = program.substr(0, program.rfind('/') + 1);
    CString helpFile;
    ASSERT_TRUE(app.ChangeAndGetExtensionForHelpFile(helpFile));
    EXPECT_EQ(std::string(helpFile), folder + "tbq_EN.chm");
    EXPECT_STREQ(app.m_pszHelpFilePath, helpFile);

    ModalResponder responder;
    responder.Expect(afxwin::ModalKind::Help, 0, folder + "tbq_EN/4711.htm");
    responder.Expect(afxwin::ModalKind::Help, 0, folder + "tbq_EN/index.htm");
    apptest::LogCapture log;
    app.WinHelp(4711, HELP_CONTEXT);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOManagerApp::WinHelp - no entry found for ID 4711 in file " + folder + "tbq_EN.chm"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("CVARDOManagerApp::WinHelp - Failed to open help file: " + folder + "tbq_EN.chm"),
              std::string::npos)
        << lines;

    // A topic that opens needs no fallback; German is the next language's file.
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_DE);
    responder.Expect(afxwin::ModalKind::Help, IDOK, folder + "tbq_DE/12.htm");
    apptest::LogCapture quiet;
    app.WinHelp(12, HELP_CONTEXT);
    EXPECT_EQ(quiet.Lines().find("WinHelp"), std::string::npos);
    EXPECT_FALSE(app.IsHelpInstalled());
}

class IdleTrackerTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        main->ShowWindow(SW_SHOW);
        widget = WidgetOf(main->m_hWnd);
    }
    void TearDown() override {
        app.TerminatedIdleTracker();
        HelpTest::TearDown();
    }
    // The tick after the clock moved on, so that a new input gives a later one.
    DWORD TickAfterAMoment() {
        const DWORD tick = app.GetLastTick();
        EXPECT_TRUE(RunUntil([&] { return ::GetTickCount() > tick + 2; }, 1000));
        return tick;
    }
    QWidget* widget = nullptr;
};

TEST_F(IdleTrackerTest, KeysAndMovesToANewPlaceMoveTheTickAMoveToTheSamePlaceDoesNot) {
    ASSERT_TRUE(app.InitialiseIdleTracker());
    ASSERT_TRUE(app.InitialiseIdleTracker()); // twice: still one hook of each kind

    DWORD before = TickAfterAMoment();
    QTest::keyClick(widget, Qt::Key_A);
    EXPECT_GT(app.GetLastTick(), before);

    before = TickAfterAMoment();
    QTest::mouseMove(widget, QPoint(30, 40));
    EXPECT_GT(app.GetLastTick(), before);
    before = TickAfterAMoment();
    QTest::mouseMove(widget, QPoint(30, 40));
    EXPECT_EQ(app.GetLastTick(), before);
    QTest::mouseMove(widget, QPoint(31, 40));
    EXPECT_GT(app.GetLastTick(), before);

    // Stopped, the tracker hears nothing and starts again from 0.
    ASSERT_TRUE(app.TerminatedIdleTracker());
    EXPECT_EQ(app.GetLastTick(), 0u);
    QTest::keyClick(widget, Qt::Key_B);
    EXPECT_EQ(app.GetLastTick(), 0u);
    EXPECT_EQ(app.GetLastInputTick(), 0u);
}

} // namespace
