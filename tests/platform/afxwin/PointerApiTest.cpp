// The window under a screen point (a child over its parent, the parent beside the child, a
// top-level window over another, nothing outside the program) and the double-click time.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/PointerApi.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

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

namespace {

// Records the mouse messages a window receives, with their client points.
class MouseRecorder : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN && takeCaptureOf != nullptr)
            takeCaptureOf->SetCapture(); // another window takes the mouse while this one holds the press
        if (message == WM_MOUSEMOVE || message == WM_LBUTTONUP || message == WM_LBUTTONDOWN || message == WM_CONTEXTMENU)
            received.push_back({message, CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Received {
        UINT message;
        CPoint point;
    };
    std::vector<Received> received;
    CWnd* takeCaptureOf = nullptr;
};

bool Got(const MouseRecorder& window, UINT message) {
    for (const auto& got : window.received)
        if (got.message == message)
            return true;
    return false;
}

// A window that takes the capture while the press's implicit grab sits on another gets the
// moves and the release that follow, at points of its own client area.
TEST(PointerApi, TheCaptureTakenDuringAnotherWindowsPressGetsTheRestOfTheGesture) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Geste", WS_POPUP | WS_VISIBLE, 100, 100, 400, 200, nullptr, nullptr));
    MouseRecorder pressed;
    MouseRecorder catcher;
    ASSERT_TRUE(pressed.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, 1));
    ASSERT_TRUE(catcher.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 0, 400, 200), &parent, 2));
    pressed.takeCaptureOf = &catcher;
    QWidget* start = afxwin::testing::ClientWidgetOf(pressed.m_hWnd);
    QTest::mousePress(start, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(CWnd::GetCapture(), &catcher);
    // The pointer moves over the catcher and is released there; the press's window had the grab.
    const QPoint over(250, 50);
    QTest::mouseMove(start, over);
    QTest::mouseRelease(start, Qt::LeftButton, Qt::NoModifier, over);
    EXPECT_TRUE(Got(catcher, WM_MOUSEMOVE));
    ASSERT_TRUE(Got(catcher, WM_LBUTTONUP));
    EXPECT_EQ(catcher.received.back().point, CPoint(50, 50));
    EXPECT_FALSE(Got(pressed, WM_LBUTTONUP));
    ::ReleaseCapture();
}

// A right-button release that no handler takes asks the window for its context menu, with the
// point on the screen; a child passes the request to its parent.
TEST(PointerApi, ARightButtonReleaseAsksForTheContextMenuAtItsScreenPoint) {
    MouseRecorder parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Menue", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &parent, 4));
    QTest::mouseClick(afxwin::testing::ClientWidgetOf(child.m_hWnd), Qt::RightButton, Qt::NoModifier, QPoint(5, 7));
    ASSERT_TRUE(Got(parent, WM_CONTEXTMENU));
    EXPECT_EQ(parent.received.back().point, ScreenPoint(child, 5, 7));
}

} // namespace
