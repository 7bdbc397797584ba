// The application's loop and idle time, its profile in the registry store, window placement,
// the caret, mouse capture, the wait cursor, owned windows under a disabled owner and a frame
// made as a child.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/WaitCursor.h"
#include "win/Module.h"
#include "win/Registry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

BOOL CreateStateTop(CWnd& window, int x = 40, int y = 50) {
    return window.CreateEx(0, nullptr, "Zustand", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 240, 160, nullptr, nullptr);
}

// Counts every OnIdle call. A round of idle calls ends at count 2; the first round posts a
// message to its window, the round after it quits.
class IdleApp : public CWinApp {
public:
    IdleApp() : CWinApp("ZustandTest") {}
    std::vector<LONG> counts;
    CWnd* target = nullptr;
    bool messageCame = false;
    BOOL OnIdle(LONG lCount) override {
        counts.push_back(lCount);
        if (lCount < 2)
            return TRUE; // more to do: call again at once
        if (!messageCame)
            target->PostMessage(WM_USER + 5);
        else
            PostQuitMessage(7);
        return FALSE;
    }
    int ExitInstance() override { return CWinApp::ExitInstance() + 100; }
};

class MessageWnd : public CWnd {
public:
    IdleApp* app = nullptr;

protected:
    LRESULT OnIdleMessage(WPARAM, LPARAM) {
        app->messageCame = true;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MessageWnd, CWnd)
ON_MESSAGE(WM_USER + 5, OnIdleMessage)
END_MESSAGE_MAP()

TEST(WinApp, RunIdlesUntilItsCountsAreDoneAndEndsWithTheQuitCode) {
    IdleApp app;
    MessageWnd window;
    ASSERT_TRUE(CreateStateTop(window));
    window.app = &app;
    app.m_pMainWnd = &window;
    app.target = &window;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), &window);
    EXPECT_EQ(app.Run(), 107); // ExitInstance's answer, from the code WM_QUIT carried
    // A round of idle calls counts up from 0 until OnIdle says it is done; a message starts
    // the next round at 0.
    // Window events may add rounds before the message, but every round is 0, 1, 2.
    ASSERT_GE(app.counts.size(), 6u);
    ASSERT_EQ(app.counts.size() % 3, 0u);
    for (size_t i = 0; i < app.counts.size(); ++i)
        EXPECT_EQ(app.counts[i], static_cast<LONG>(i % 3)) << "call " << i;
}

TEST(WinApp, ProfileValuesLiveInTheRegistryStoreUnderTheApplicationsKey) {
    CWinApp app("ZustandTest");
    // Without a registry key the profile is the application's INI file in the company folder.
    EXPECT_EQ(app.GetProfileInt("Settings", "Zoom", 5), 5u);
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Zoom", 7));
    EXPECT_EQ(app.GetProfileInt("Settings", "Zoom", 5), 7u);
    app.SetRegistryKey("Zuk Test");
    EXPECT_EQ(app.GetProfileInt("Settings", "Zoom", 5), 5u); // the registry's profile is another
    EXPECT_STREQ(app.m_pszProfileName, "ZustandTest");
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Zoom", 150));
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Offset", -3));
    EXPECT_TRUE(app.WriteProfileString("Settings", "Last", "Z\xE4hler 1"));
    EXPECT_EQ(app.GetProfileInt("Settings", "Zoom", 5), 150u);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Settings", "Offset", 0)), -3);
    EXPECT_STREQ(app.GetProfileString("Settings", "Last"), "Z\xE4hler 1");
    EXPECT_STREQ(app.GetProfileString("Settings", "Missing", "vorgabe"), "vorgabe");
    // A text is no number: the default.
    EXPECT_EQ(app.GetProfileInt("Settings", "Last", 9), 9u);

    // Read back through the registry itself, where the application's profile lives.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zuk Test\\ZustandTest\\Settings", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueEx(key, "Zoom", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 150u);
    RegCloseKey(key);

    // A null value deletes the entry; a null entry the whole section.
    EXPECT_TRUE(app.WriteProfileString("Settings", "Last", nullptr));
    EXPECT_STREQ(app.GetProfileString("Settings", "Last", "weg"), "weg");
    EXPECT_TRUE(app.WriteProfileString("Settings", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Settings", "Zoom", 5), 5u);
    EXPECT_NE(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zuk Test\\ZustandTest\\Settings", 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

TEST(WindowPlacement, TheNormalRectangleOutlivesMaximizingAndComesBack) {
    CWnd window;
    ASSERT_TRUE(CreateStateTop(window));
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(window.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_EQ(CRect(placement.rcNormalPosition), rect);

    placement.rcNormalPosition = RECT{60, 70, 360, 270};
    placement.showCmd = SW_SHOWMAXIMIZED;
    ASSERT_TRUE(window.SetWindowPlacement(&placement));
    ASSERT_TRUE(RunUntil([&] { return window.IsZoomed() != FALSE; }, 2000));
    WINDOWPLACEMENT read{};
    window.GetWindowPlacement(&read);
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(read.rcNormalPosition), CRect(60, 70, 360, 270));

    // Back to normal at another place, from the maximized state.
    placement.rcNormalPosition = RECT{20, 30, 220, 130};
    placement.showCmd = SW_SHOWNORMAL;
    ASSERT_TRUE(window.SetWindowPlacement(&placement));
    ASSERT_TRUE(RunUntil([&] { return window.IsZoomed() == FALSE; }, 2000));
    window.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(20, 30, 220, 130));
    CWnd stale;
    EXPECT_FALSE(stale.GetWindowPlacement(&read));
}

TEST(Caret, HiddenUntilShownHidesNestedAndShowsInvertedOnTheWindow) {
    CWnd window;
    ASSERT_TRUE(CreateStateTop(window));
    ASSERT_TRUE(window.CreateCaret(2, 14));
    CWnd::SetCaretPos(CPoint(30, 20));
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(30, 20));
    EXPECT_EQ(CRect(afxwin::VisibleCaret(window.m_hWnd)), CRect(0, 0, 0, 0)); // a new caret is hidden
    window.ShowCaret();
    EXPECT_EQ(CRect(afxwin::VisibleCaret(window.m_hWnd)), CRect(30, 20, 32, 34));
    window.HideCaret();
    window.HideCaret();
    window.ShowCaret();
    EXPECT_TRUE(CRect(afxwin::VisibleCaret(window.m_hWnd)).IsRectEmpty()); // hidden twice, shown once
    window.ShowCaret();

    // The caret inverts what the window drew under it.
    const QImage shot = WidgetOf(window.m_hWnd)->grab().toImage();
    const QColor under = shot.pixelColor(30, 25);
    const QColor beside = shot.pixelColor(40, 25);
    EXPECT_EQ(under.red(), 255 - beside.red());
    EXPECT_TRUE(DestroyCaret());
    EXPECT_TRUE(CRect(afxwin::VisibleCaret(window.m_hWnd)).IsRectEmpty());
}

// Records WM_CAPTURECHANGED with the window that takes the capture.
class CaptureWnd : public CWnd {
public:
    std::vector<HWND> lostTo;

protected:
    LRESULT OnCaptureChanged(WPARAM, LPARAM lParam) {
        lostTo.push_back(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CaptureWnd, CWnd)
ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
END_MESSAGE_MAP()

TEST(MouseCapture, TheWindowLosingTheCaptureHearsWhoTookIt) {
    CaptureWnd first;
    CaptureWnd second;
    ASSERT_TRUE(CreateStateTop(first));
    ASSERT_TRUE(CreateStateTop(second, 300, 50));
    EXPECT_EQ(first.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &first);
    EXPECT_EQ(second.SetCapture(), &first);
    EXPECT_EQ(first.lostTo, (std::vector<HWND>{second.m_hWnd}));
    EXPECT_EQ(::GetCapture(), second.m_hWnd);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(second.lostTo, (std::vector<HWND>{nullptr}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(WaitCursor, NestedWaitsShowItUntilTheOutermostEnds) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CWinApp app("ZustandTest");
            app.BeginWaitCursor();
            EXPECT_EQ(afxwin::WaitCursor::Depth(), 2);
            app.EndWaitCursor();
        }
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Something (a message box) took the cursor away; Restore brings the wait cursor back.
        QGuiApplication::restoreOverrideCursor();
        outer.Restore();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(afxwin::WaitCursor::Depth(), 0);
}

} // namespace

namespace {

TEST(OwnedWindows, DisablingTheOwnerLeavesTheWindowsItOwnsAsTheyWere) {
    CWnd owner;
    ASSERT_TRUE(CreateStateTop(owner));
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 70, 160, 100,
                                owner.m_hWnd, nullptr));
    CWnd button;
    ASSERT_TRUE(button.CreateEx(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, dialog.m_hWnd,
                                reinterpret_cast<HMENU>(1)));
    CWnd disabled;
    ASSERT_TRUE(disabled.CreateEx(0, nullptr, "Aus", WS_POPUP | WS_CAPTION | WS_VISIBLE, 80, 90, 160, 100, owner.m_hWnd,
                                  nullptr));
    disabled.EnableWindow(FALSE);

    owner.EnableWindow(FALSE);
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(WidgetOf(dialog.m_hWnd)->isEnabled());
    EXPECT_TRUE(WidgetOf(button.m_hWnd)->isEnabled());
    EXPECT_FALSE(disabled.IsWindowEnabled());

    owner.EnableWindow(TRUE);
    EXPECT_TRUE(WidgetOf(button.m_hWnd)->isEnabled());
    EXPECT_FALSE(disabled.IsWindowEnabled());
}

// The owner's last active pop-up, as a window brought forward hands its activation on to it:
// the owner itself while it has none, or once that pop-up is hidden, disabled or gone.
TEST(OwnedWindows, TheLastActivePopupIsTheOwnedWindowActivatedLastWhileItIsUsable) {
    CWnd owner;
    ASSERT_TRUE(CreateStateTop(owner));
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), owner.m_hWnd);
    CWnd first;
    CWnd second;
    for (CWnd* popup : {&first, &second})
        ASSERT_TRUE(popup->CreateEx(0, nullptr, "Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 70, 160, 100,
                                    owner.m_hWnd, nullptr));
    first.SetActiveWindow();
    second.SetActiveWindow();
    owner.SetActiveWindow();
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), second.m_hWnd);
    first.SetActiveWindow();
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), first.m_hWnd);
    first.EnableWindow(FALSE);
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), owner.m_hWnd);
    first.EnableWindow(TRUE);
    first.ShowWindow(SW_HIDE);
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), owner.m_hWnd);
    second.SetActiveWindow();
    second.DestroyWindow();
    EXPECT_EQ(::GetLastActivePopup(owner.m_hWnd), owner.m_hWnd);
    EXPECT_EQ(::GetLastActivePopup(nullptr), nullptr);
}

TEST(OwnedWindows, BringingAWindowToTheTopRaisesAndActivatesIt) {
    CWnd back;
    CWnd front;
    ASSERT_TRUE(CreateStateTop(back));
    ASSERT_TRUE(CreateStateTop(front, 60, 70));
    front.SetActiveWindow();
    ASSERT_EQ(::GetActiveWindow(), front.m_hWnd);
    EXPECT_TRUE(::BringWindowToTop(back.m_hWnd));
    EXPECT_EQ(::GetActiveWindow(), back.m_hWnd);
    EXPECT_FALSE(::BringWindowToTop(reinterpret_cast<HWND>(0x7777)));
}

// An application made without a name is called by its title string (this program has none), or
// else by its program file; the profile lives under that name.
TEST(WinApp, WithoutANameTheApplicationIsCalledByItsProgramFile) {
    CWinApp app;
    EXPECT_STREQ(app.m_pszAppName, "afxwin_tests");
    EXPECT_STREQ(AfxGetAppName(), "afxwin_tests");
    app.SetRegistryKey("Zuk Test");
    EXPECT_STREQ(app.m_pszProfileName, "afxwin_tests");
    // Its help lies beside the program, named after it.
    const std::string program = win::ProgramFile();
    EXPECT_EQ(std::string(app.m_pszHelpFilePath), program + ".chm");
}

TEST(ChildFrame, AFrameMadeAsAChildLiesInsideItsParent) {
    CWnd parent;
    ASSERT_TRUE(CreateStateTop(parent));
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 6, 105, 86), &parent));
    EXPECT_FALSE(WidgetOf(frame->m_hWnd)->isWindow());
    CRect placed;
    frame->GetWindowRect(&placed);
    parent.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(5, 6, 105, 86));
    parent.DestroyWindow();
}

} // namespace
