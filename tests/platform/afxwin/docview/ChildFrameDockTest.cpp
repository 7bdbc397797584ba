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
