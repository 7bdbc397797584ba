// The progress bar over a pane of the main window's status bar: its place beside its text, the
// pane's text afterwards, and the pumping that Escape cancels; the idle tick it keeps at zero.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/PeekMessage.h"
#include "app/ui/controls/CVARDOProgressBar.h"
#include "win/Clock.h"
#include "win/WinBase.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;

// The status bar is a member, so it lives exactly as long as the frame object and the tests reach
// it as frame->status.
class BarFrame : public CFrameWnd {
public:
    CStatusBar status;
};

// Counts the messages it is sent through the queue.
class CountingWnd : public CWnd {
public:
    // Rises when a WM_USER is dispatched, not when it is posted, so a message still waiting in the
    // queue is missing from it.
    int users = 0;

protected:
    LRESULT OnUser(WPARAM, LPARAM) {
        ++users;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_MESSAGE(WM_USER, OnUser)
END_MESSAGE_MAP()

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made with new and never deleted here: a CFrameWnd deletes itself once its window is
        // destroyed.
        frame = new BarFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Fortschritt", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 300)));
        static const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(frame->status.Create(frame));
        ASSERT_TRUE(frame->status.SetIndicators(kIndicators, 3));
        // Fixed widths give panes 1 and 2 a known room for text and bar; pane 0 takes what is left
        // of the 800.
        frame->status.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 200);
        frame->status.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, 200);
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOW); // the pane shows the bar's text only while the bar can be seen
        ASSERT_TRUE(RunUntil([this] { return frame->IsWindowVisible() != FALSE; }, 5000));
        // Create is given no parent. It needs the application's main window, as the test without
        // one shows, so this must be set before a test makes a bar.
        app.m_pMainWnd = frame;
        AfxPeekAndPump(); // nothing of the set-up stays queued
    }
    void TearDown() override {
        // Cleared before the frame goes, so that the application keeps no pointer to a deleted
        // object. In MFC, destroying the window that is still the main window also posts WM_QUIT.
        app.m_pMainWnd = nullptr;
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
    }
    // Where the bar must lie: right of the text and four blanks, `size` percent of the rest (the
    // part cut off rounded down), a tenth of the height off at the top and at the bottom.
    CRect Expected(int pane, const CString& text, int size) const {
        // A fresh device context does not carry the bar's font, so the font is selected for
        // measuring and the previous one put back before the context goes.
        CClientDC dc(&frame->status);
        CFont* previous = dc.SelectObject(frame->status.GetFont());
        const int textWidth = dc.GetTextExtent(text).cx;
        const int blank = dc.GetTextExtent(" ").cx;
        dc.SelectObject(previous);
        CRect rect;
        frame->status.GetItemRect(pane, &rect);
        if (!text.IsEmpty())
            rect.left += textWidth + 4 * blank;
        // Works on the width left after the text, so the left edge must be moved first. With 333
        // left and size 80, 333 * 20 / 100 cuts off 66 and the bar is 267 wide; size 0 cuts off
        // everything.
        rect.right -= rect.Width() * (100 - size) / 100;
        // Integer division: a height of 23 gives 2 off at each end and 19 for the bar.
        const int inset = rect.Height() / 10;
        rect.top += inset;
        rect.bottom -= inset;
        return rect;
    }
    // The window's rectangle comes in screen coordinates; it is turned into the status bar's
    // client coordinates, in which GetItemRect answers, so that it can be compared with Expected.
    CRect Placed(const CVARDOProgressBar& bar) const {
        CRect rect;
        bar.GetWindowRect(&rect);
        frame->status.ScreenToClient(&rect);
        return rect;
    }

    // Declared before app, so it is in place when the application object is built and is destroyed
    // after it.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    doctest::TestApp app;
    BarFrame* frame = nullptr;
};

TEST_F(ProgressBarTest, TheBarTakesItsShareOfThePaneRightOfItsText) {
    struct Row {
        int pane;
        const char* text;
        int size;
    };
    // Size 0 is a valid share: Create still succeeds and the bar has no width.
    const Row rows[] = {{0, "Lese Werte", 80}, {0, "Lese Werte", 0}, {1, "", 100}, {2, "Kanal 12", 50}};
    for (const Row& row : rows) {
        CVARDOProgressBar bar;
        ASSERT_TRUE(bar.Create(row.text, row.size, 40, FALSE, row.pane)) << row.text;
        const CRect expected = Expected(row.pane, row.text, row.size);
        EXPECT_EQ(Placed(bar), expected) << row.pane << " " << row.text << " " << row.size;
        if (row.text[0] == '\0') {
            CRect pane;
            frame->status.GetItemRect(row.pane, &pane);
            EXPECT_EQ(Placed(bar).left, pane.left); // no text: from the pane's left edge
        }
        if (row.size == 0) {
            EXPECT_EQ(Placed(bar).Width(), 0);
        }
    }
}

TEST_F(ProgressBarTest, ClearGivesTheMessagePaneTheIdleMessageAndOtherPanesTheirText) {
    // Both panes get a text of their own first, so that the two outcomes of Clear can be told
    // apart: pane 0 does not get "Verbinde ..." back, pane 2 does get "vorher" back.
    frame->status.SetPaneText(0, "Verbinde ...");
    frame->status.SetPaneText(2, "vorher");
    CVARDOProgressBar first;
    ASSERT_TRUE(first.Create("Lese Werte", 80, 10, TRUE, 0));
    first.StepIt();
    EXPECT_EQ(frame->status.GetPaneText(0), "Lese Werte");
    first.Clear();
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_EQ(frame->status.GetPaneText(0), "Bereit");

    CVARDOProgressBar second;
    ASSERT_TRUE(second.Create("Kanal", 80, 10, FALSE, 2));
    second.SetPos(3);
    EXPECT_EQ(frame->status.GetPaneText(2), "Kanal");
    second.Clear();
    EXPECT_EQ(frame->status.GetPaneText(2), "vorher");
}

TEST_F(ProgressBarTest, WithoutAMainWindowThereIsNoBar) {
    // Undoes the last part of SetUp. TearDown still destroys the frame, because it goes by the
    // fixture's own pointer.
    app.m_pMainWnd = nullptr;
    CVARDOProgressBar bar;
    EXPECT_FALSE(bar.Create("Lese Werte", 80, 10, FALSE, 0));
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    // After a failed Create the bar has no window, and its calls must still return plainly with 0
    // or FALSE.
    EXPECT_EQ(bar.SetPos(1), 0);
    EXPECT_FALSE(bar.SetRange(0, 5, 1));
}

TEST_F(ProgressBarTest, EscapeWhilePumpingCancelsAndEndsThePumping) {
    CountingWnd target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "Ziel", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CVARDOProgressBar bar;
    ASSERT_TRUE(bar.Create("Lese Werte", 80, 10, FALSE, 0));
    bar.StepIt();
    // The order of the three posts is the test: the first WM_USER is handled, the Escape cancels,
    // the last WM_USER must stay in the queue.
    target.PostMessage(WM_USER);
    target.PostMessage(WM_CHAR, VK_ESCAPE);
    target.PostMessage(WM_USER); // after the Escape: the pumping has ended before it
    bar.PeekAndPump(TRUE);
    EXPECT_TRUE(bar.IsCancelled());
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(target.users, 1);
    MSG waiting{};
    // PM_NOREMOVE only looks, so the message is still there for the next line to deliver.
    EXPECT_TRUE(::PeekMessage(&waiting, target.m_hWnd, WM_USER, WM_USER, PM_NOREMOVE));
    ASSERT_TRUE(RunUntil([&] { return target.users == 2; }, 5000));
}

TEST_F(ProgressBarTest, PumpingWithoutEscapeHandlesWhatWaitsAndKeepsTheIdleTickAtZero) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    CountingWnd target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "Ziel", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CVARDOProgressBar bar;
    ASSERT_TRUE(bar.Create("Lese Werte", 80, 10, FALSE, 0));
    app.SetLastTickToZero();
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x300 it
    // is 1024.
    ASSERT_TRUE(RunUntil([&] { return ::GetTickCount() - start > 1000; }, 5000));
    // More than 1000 ticks lie between the reset and this value, so a last tick not below it can
    // only have been set by the pumping.
    const DWORD before = ::GetTickCount();
    // Posted ahead of WM_USER: if the Escape ended the pumping here too, users would stay 0.
    target.PostMessage(WM_CHAR, VK_ESCAPE);
    target.PostMessage(WM_USER);
    bar.PeekAndPump(FALSE);
    EXPECT_FALSE(bar.IsCancelled());
    EXPECT_EQ(target.users, 1);
    EXPECT_GE(app.GetLastTick(), before);
    EXPECT_LE(app.GetLastTick(), ::GetTickCount());
    win::Clock::SetScale(scale);
}

TEST_F(ProgressBarTest, SetLastTickToZeroMovesTheLastTickToTheClocksNow) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    // What is set to zero is the time since the last tick; the stored value itself becomes the
    // current tick count.
    app.SetLastTickToZero();
    const DWORD first = app.GetLastTick();
    // The wait separates the old value from the new one; without it an unchanged last tick could
    // pass the check against before.
    ASSERT_TRUE(RunUntil([&] { return ::GetTickCount() - first > 500; }, 5000));
    const DWORD before = ::GetTickCount();
    EXPECT_TRUE(app.SetLastTickToZero());
    EXPECT_GE(app.GetLastTick(), before);
    EXPECT_LE(app.GetLastTick(), ::GetTickCount());
    win::Clock::SetScale(scale);
}

} // namespace
