// The window under a screen point (a child over its parent, the parent beside the child, a
// top-level window over another, nothing outside the program) and the double-click time.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/PointerApi.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

CPoint ScreenPoint(const CWnd& window, int x, int y) {
    CPoint point(x, y);
    window.ClientToScreen(&point);
    return point;
}

TEST(PointerApi, WindowFromPointFindsTheDeepestShownWindow) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Unten", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(10, 10, 110, 60), &parent, 4));
    EXPECT_EQ(WindowFromPoint(ScreenPoint(child, 20, 20)), child.m_hWnd);
    EXPECT_EQ(WindowFromPoint(ScreenPoint(parent, 200, 150)), parent.m_hWnd);
    CWnd top;
    ASSERT_TRUE(top.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, "Oben", WS_POPUP | WS_VISIBLE, 150, 100, 50, 50,
                             nullptr, nullptr));
    EXPECT_EQ(WindowFromPoint(CPoint(160, 110)), top.m_hWnd);
    top.ShowWindow(SW_HIDE);
    EXPECT_EQ(WindowFromPoint(CPoint(160, 115)), child.m_hWnd);
    EXPECT_EQ(WindowFromPoint(CPoint(5000, 5000)), nullptr);
}

TEST(PointerApi, DoubleClickTimeIsTheDesktops) {
    EXPECT_EQ(GetDoubleClickTime(), static_cast<UINT>(QApplication::doubleClickInterval()));
    EXPECT_GT(GetDoubleClickTime(), 0u);
}

} // namespace
