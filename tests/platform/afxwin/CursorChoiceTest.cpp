// The cursor a window chooses with WM_SETCURSOR before each mouse message, cursors copied and
// freed with DestroyCursor while the standard ones stay, and a registered class's background and
// double clicks.
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/RegisterWndClass.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A window of a registered class that records its WM_SETCURSOR and mouse messages in order and
// sets its own cursor while `choose` holds.
class CursorWindow : public CWnd {
public:
    std::vector<UINT> messages;
    bool buttons = false; // also the left button's double clicks
    std::vector<LPARAM> setCursorParams;
    bool choose = false;
    HCURSOR own = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETCURSOR) {
            if (!buttons)
                messages.push_back(message);
            setCursorParams.push_back(lParam);
            if (choose) {
                ::SetCursor(own);
                return TRUE;
            }
        } else if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
            if (!buttons || message != WM_MOUSEMOVE)
                messages.push_back(message);
        } else if (message == WM_LBUTTONDBLCLK) {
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

TEST(CursorResource, ACopyIsAHandleOfItsOwnWithTheSamePicture) {
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    const HCURSOR crossCopy = CopyCursor(cross);
    ASSERT_NE(crossCopy, nullptr);
    EXPECT_NE(crossCopy, cross);
    EXPECT_EQ(afxwin::CursorOf(crossCopy).shape(), Qt::CrossCursor);
    EXPECT_TRUE(DestroyCursor(crossCopy)); // the copy goes, the shared cursor stays
    EXPECT_FALSE(DestroyCursor(crossCopy));
    EXPECT_EQ(afxwin::CursorOf(cross).shape(), Qt::CrossCursor);

    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const HCURSOR drawn = afxwin::IconFromImage(picture);
    const HCURSOR drawnCopy = CopyCursor(drawn);
    ASSERT_NE(drawnCopy, nullptr);
    DestroyCursor(drawn); // the copy outlives its original
    EXPECT_EQ(afxwin::CursorOf(drawnCopy).shape(), Qt::BitmapCursor);
    EXPECT_EQ(afxwin::CursorOf(drawnCopy).pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(DestroyCursor(drawnCopy));

    EXPECT_EQ(CopyCursor(nullptr), nullptr);
    EXPECT_EQ(CopyCursor(drawn), nullptr); // freed already
}

// A class registered by name with a background brush: a window created by that name is painted
// with it, and a second click is a double click only when the class asks for them.
TEST(RegisteredClass, PaintsItsBrushAndGivesDoubleClicksOnlyWithCsDblclks) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Eltern", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr));
    struct Case {
        const char* name;
        UINT style;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"TestTabStrip", CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"TestPlainStrip", CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
    };
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    for (const Case& c : cases) {
        const WNDCLASS wndClass{c.style, &DefWindowProc, 0, 0, AfxGetInstanceHandle(), nullptr,
                                ::LoadCursor(nullptr, IDC_ARROW), face, nullptr, c.name};
        ASSERT_NE(RegisterClass(&wndClass), 0) << c.name;
        WNDCLASS registered{};
        ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), c.name, &registered));
        EXPECT_EQ(registered.style, c.style);
        CursorWindow strip;
        strip.buttons = true;
        ASSERT_TRUE(strip.Create(c.name, nullptr, WS_CHILD | WS_VISIBLE, CRect(5, 5, 150, 25), &parent, 1326));
        EXPECT_EQ(strip.GetClassName(), CString(c.name));
        QWidget* widget = afxwin::testing::WidgetOf(strip.m_hWnd);
        const QImage shown = widget->grab().toImage();
        EXPECT_EQ(shown.pixelColor(70, 10).rgb(), QColor(GetRValue(GetSysColor(COLOR_BTNFACE)),
                                                         GetGValue(GetSysColor(COLOR_BTNFACE)),
                                                         GetBValue(GetSysColor(COLOR_BTNFACE)))
                                                      .rgb())
            << c.name;
        // Through the window system, which makes the second press a double click.
        QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(widget->window(), QPoint(20, 10)));
        EXPECT_EQ(strip.messages, c.messages) << c.name;
        strip.DestroyWindow();
    }
    parent.DestroyWindow();
}

} // namespace
