// A frame made as a child of another window, as a control hosts one, with a tool bar docked at
// the edge a dock bar's id names: the bar takes that edge of the frame's client area, across it.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kButtons[] = {101, 102, 103};

struct Case {
    DWORD frameEdges;
    UINT dockBar;
    bool atBottom;
};

class ChildFrameDock : public ::testing::TestWithParam<Case> {};

TEST_P(ChildFrameDock, TheBarTakesTheNamedEdgeOfTheChildFrame) {
    const Case& c = GetParam();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 210), &host));
    frame->EnableDocking(c.frameEdges);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
    ASSERT_TRUE(bar.SetButtons(kButtons, 3));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, c.dockBar);
    frame->MoveWindow(10, 10, 320, 220);

    CRect client;
    frame->GetClientRect(&client);
    CRect placed;
    bar.GetWindowRect(&placed);
    frame->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, client.left);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_GT(placed.Height(), 0);
    if (c.atBottom) {
        EXPECT_EQ(placed.bottom, client.bottom);
    } else {
        EXPECT_EQ(placed.top, client.top);
    }
    bar.DestroyWindow();
    frame->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Edges, ChildFrameDock,
                         ::testing::Values(Case{CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, true},
                                           Case{CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP, false},
                                           // An edge the frame does not offer leaves the bar where its style puts it.
                                           Case{CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_TOP, false}));

} // namespace

namespace {

CRect PlacedIn(CWnd& frame, CWnd& bar) {
    CRect placed;
    bar.GetWindowRect(&placed);
    frame.ScreenToClient(&placed);
    return placed;
}

// A bar docked at a rectangle that starts inside another bar of the same edge shares that bar's
// row, just after it; once the first bar is hidden the second has the row to itself.
TEST(ChildFrameDockRow, ABarDockedInsideAnotherSharesItsRow) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 500, 300, nullptr, nullptr));
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), &host));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    CToolBar first, second, bottom;
    for (CToolBar* bar : {&first, &second}) {
        ASSERT_TRUE(bar->CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        ASSERT_TRUE(bar->SetButtons(kButtons, 3));
        bar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(bar);
    }
    ASSERT_TRUE(bottom.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM));
    ASSERT_TRUE(bottom.SetButtons(kButtons, 1));
    frame->RecalcLayout();
    ASSERT_GT(PlacedIn(*frame, second).top, PlacedIn(*frame, first).top); // a row each so far

    CRect after;
    first.GetWindowRect(&after);
    after.OffsetRect(1, 0);
    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &after);

    CRect client;
    frame->GetClientRect(&client);
    const CRect one = PlacedIn(*frame, first);
    const CRect two = PlacedIn(*frame, second);
    EXPECT_EQ(one.top, client.top);
    EXPECT_EQ(two.top, one.top);
    EXPECT_EQ(one.left, client.left);
    EXPECT_GT(one.Width(), 0);
    EXPECT_LT(one.right, client.right);
    EXPECT_EQ(two.left, one.right);
    EXPECT_EQ(two.right, client.right);
    // A rectangle inside a bar of another edge makes no row.
    EXPECT_EQ(PlacedIn(*frame, bottom).bottom, client.bottom);

    frame->ShowControlBar(&first, FALSE, FALSE);
    const CRect alone = PlacedIn(*frame, second);
    EXPECT_EQ(alone.top, client.top);
    EXPECT_EQ(alone.left, client.left);
    EXPECT_EQ(alone.right, client.right);

    frame->ShowControlBar(&first, TRUE, FALSE);
    EXPECT_EQ(PlacedIn(*frame, second).left, PlacedIn(*frame, first).right);
    first.DestroyWindow(); // the row goes with its leader
    frame->RecalcLayout();
    EXPECT_EQ(PlacedIn(*frame, second).left, client.left);
    second.DestroyWindow();
    bottom.DestroyWindow();
    frame->DestroyWindow();
}

} // namespace
