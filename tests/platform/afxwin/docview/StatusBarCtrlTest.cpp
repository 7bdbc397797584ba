// A status bar reached as its common control: the minimum height reaches the frame's layout,
// pane rectangles and icons by index.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"

#include <gtest/gtest.h>

namespace {

class BarFrame : public CFrameWnd {
public:
    CStatusBar status;
};

class StatusBarCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new BarFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Leiste", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        static const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(frame->status.Create(frame));
        ASSERT_TRUE(frame->status.SetIndicators(kIndicators, 3));
        frame->RecalcLayout();
    }
    void TearDown() override {
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
    }
    int BarHeight() const {
        CRect rect;
        frame->status.GetWindowRect(&rect);
        return rect.Height();
    }
    BarFrame* frame = nullptr;
};

TEST_F(StatusBarCtrlTest, TheControlIsTheBarsWindowAndItsMinimumHeightReachesTheLayout) {
    CStatusBarCtrl& control = frame->status.GetStatusBarCtrl();
    EXPECT_EQ(control.m_hWnd, frame->status.m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(frame->status.m_hWnd), &frame->status); // no second owner
    const int before = BarHeight();
    control.SetMinHeight(before + 17);
    frame->RecalcLayout();
    EXPECT_EQ(BarHeight(), before + 17);
}

TEST_F(StatusBarCtrlTest, RectanglesAndIconsByPane) {
    CStatusBarCtrl& control = frame->status.GetStatusBarCtrl();
    CRect viaControl;
    CRect viaBar;
    ASSERT_TRUE(control.GetRect(2, &viaControl));
    frame->status.GetItemRect(2, &viaBar);
    EXPECT_EQ(viaControl, viaBar);
    EXPECT_FALSE(control.GetRect(3, &viaControl));
    EXPECT_FALSE(control.GetRect(-1, &viaControl));

    // A standard cursor stands in for an icon: both are images of the same table.
    HICON icon = reinterpret_cast<HICON>(::LoadCursor(nullptr, IDC_ARROW));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(control.GetIcon(1), nullptr);
    EXPECT_TRUE(control.SetIcon(1, icon));
    EXPECT_EQ(control.GetIcon(1), icon);
    EXPECT_FALSE(control.SetIcon(5, icon));
    EXPECT_TRUE(control.SetIcon(1, nullptr));
    EXPECT_EQ(control.GetIcon(1), nullptr);
}

} // namespace
