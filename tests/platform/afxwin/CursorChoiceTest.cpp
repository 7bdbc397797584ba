// The cursor a window chooses with WM_SETCURSOR before each mouse message, and cursors freed
// with DestroyCursor while the standard ones stay.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/RegisterWndClass.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A window of a registered class that records its WM_SETCURSOR and mouse messages in order and
// sets its own cursor while `choose` holds.
class CursorWindow : public CWnd {
public:
    std::vector<UINT> messages;
    std::vector<LPARAM> setCursorParams;
    bool choose = false;
    HCURSOR own = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETCURSOR) {
            messages.push_back(message);
            setCursorParams.push_back(lParam);
            if (choose) {
                ::SetCursor(own);
                return TRUE;
            }
        } else if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
            messages.push_back(message);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(SetCursor, AWindowChoosesItsCursorBeforeEachMouseMessageUnlessCaptured) {
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    LPCSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_SIZEALL));
    ASSERT_NE(className, nullptr);
    EXPECT_STREQ(AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_SIZEALL)), className); // the same class
    CursorWindow window;
    ASSERT_TRUE(window.CreateEx(0, className, "Cursor", WS_POPUP | WS_VISIBLE, 10, 10, 120, 80, nullptr, nullptr));
    QWidget* widget = afxwin::testing::WidgetOf(window.m_hWnd);
    window.own = cross;
    window.choose = true;
    QTest::mouseMove(widget, QPoint(20, 20));
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(window.messages, (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN}));
    EXPECT_EQ(window.setCursorParams[0], MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(window.setCursorParams[1], MAKELONG(HTCLIENT, WM_LBUTTONDOWN));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(20, 20));
    // Left to the default, the class cursor comes back.
    window.choose = false;
    QTest::mouseMove(widget, QPoint(30, 30));
    EXPECT_EQ(widget->cursor().shape(), Qt::SizeAllCursor);
    // While a window holds the capture, nobody is asked.
    window.messages.clear();
    window.SetCapture();
    QTest::mouseMove(widget, QPoint(40, 40));
    ReleaseCapture();
    EXPECT_EQ(window.messages, (std::vector<UINT>{WM_MOUSEMOVE}));
    window.DestroyWindow();
}

TEST(CursorResource, DestroyCursorFreesLoadedCursorsAndKeepsStandardOnes) {
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_EQ(::LoadCursor(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(afxwin::CursorOf(arrow).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(DestroyCursor(reinterpret_cast<HCURSOR>(0x12345)));
}

} // namespace
