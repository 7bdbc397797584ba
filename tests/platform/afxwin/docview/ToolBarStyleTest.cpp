// A built tool bar follows later changes of its style and extended style: the tooltips come and
// go with CBRS_TOOLTIPS, and a drop-down button gets its arrow apart with TBSTYLE_EX_DRAWDDARROWS.
#include "afxwin/docview/BarHost.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "DocGalleryResource.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ToolBarStyle : public testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd; // deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, "Leiste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300)));
        ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        ASSERT_TRUE(bar.LoadToolBar(IDR_MAINFRAME));
        open = bar.CommandToIndex(ID_FILE_OPEN);
        ASSERT_GE(open, 0);
    }
    void TearDown() override {
        bar.DestroyWindow();
        if (frame != nullptr)
            frame->DestroyWindow();
    }
    // The arrows the bar shows apart from their buttons.
    int Arrows() const {
        auto* qtBar = afxwin::BarHost::WidgetOf<QToolBar>(bar.m_hWnd);
        int arrows = 0;
        for (QAction* action : qtBar->actions()) {
            auto* tool = qobject_cast<QToolButton*>(qtBar->widgetForAction(action));
            arrows += tool != nullptr && tool->arrowType() == Qt::DownArrow ? 1 : 0;
        }
        return arrows;
    }

    CFrameWnd* frame = nullptr;
    CToolBar bar;
    int open = -1;
};

TEST_F(ToolBarStyle, TheTooltipsComeAndGoWithTheBarsStyle) {
    EXPECT_EQ(bar.GetButtonTip(open), CString());
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS);
    EXPECT_EQ(bar.GetButtonTip(open), CString("\xD6"
                                              "ffnen"));
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_FLYBY); // the tips stay
    EXPECT_EQ(bar.GetButtonTip(open), CString("\xD6"
                                              "ffnen"));
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_TOOLTIPS);
    EXPECT_EQ(bar.GetButtonTip(open), CString());
}

TEST_F(ToolBarStyle, ADropDownButtonsArrowFollowsTheExtendedStyleInEitherOrder) {
    bar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    EXPECT_EQ(Arrows(), 0);
    bar.SetButtonStyle(open, bar.GetButtonStyle(open) | TBSTYLE_DROPDOWN);
    EXPECT_EQ(Arrows(), 1);
    bar.SetExtendedStyle(0);
    EXPECT_EQ(Arrows(), 0);
    bar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    EXPECT_EQ(Arrows(), 1);
}

} // namespace
