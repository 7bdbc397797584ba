// Layer pieces the program's interval controls stand on: the user's locale settings, the cursor
// a window chooses with WM_SETCURSOR before each mouse message, cursors drawn with their hot spot,
// the class library's window-class registration, the full-screen metrics, font metrics, and the
// PATAND shadow through a monochrome pattern brush.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/PatternOps.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/WndClassRegistration.h"
#include "win/Locale.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Info(LCTYPE type) {
    char buffer[8] = {};
    return GetLocaleInfo(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) > 0 ? buffer : "<none>";
}

TEST(Locale, GermanByDefaultAndSwitchedAsAWhole) {
    struct Case {
        LCTYPE type;
        const char* german;
        const char* english;
    };
    const Case cases[] = {{LOCALE_STIME, ":", ":"},
                          {LOCALE_ITLZERO, "1", "0"},
                          {LOCALE_ITIME, "1", "0"},
                          {LOCALE_IFIRSTDAYOFWEEK, "0", "6"}};
    for (const Case& c : cases)
        EXPECT_EQ(Info(c.type), c.german) << c.type;
    const win::LocaleSetting before = win::SetUserLocale(win::EnglishUsLocale());
    for (const Case& c : cases)
        EXPECT_EQ(Info(c.type), c.english) << c.type;
    win::SetUserLocale(before);
    EXPECT_EQ(Info(LOCALE_ITIME), "1");
    // The length with its zero when asked with no buffer; nothing for a short buffer or an
    // unknown setting.
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, nullptr, 0), 2);
    char one[1];
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, one, 1), 0);
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0x7777, one, 1), 0);
}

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
    ASSERT_STRNE(className, "");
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

TEST(Metrics, FullScreenIsTheWorkAreaLessACaptionAndTextMetricsMeasureTheFont) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), area.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), area.height() - GetSystemMetrics(SM_CYCAPTION));
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    TEXTMETRIC metrics{};
    {
        CClientDC dc(&window);
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        ASSERT_TRUE(GetTextMetrics(dc.GetSafeHdc(), &metrics));
        EXPECT_EQ(metrics.tmHeight, dc.GetTextExtent("Xg").cy);
        EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
        EXPECT_GE(metrics.tmExternalLeading, 0);
    }
    EXPECT_FALSE(GetTextMetrics(nullptr, &metrics));
    window.DestroyWindow();
}

TEST(PatternBrush, PatAndDarkensThroughTheZeroBitsOnly) {
    // Rows 0xAA, 0x00, 0x55, 0x00 … from word-aligned 32-bit values.
    const DWORD bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, bits));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&pattern));
    EXPECT_TRUE(UnrealizeObject(brush.m_hObject));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&dc, 16, 8));
    CBitmap* old = dc.SelectObject(&surface);
    const COLORREF grey = RGB(200, 150, 100);
    dc.FillSolidRect(0, 0, 16, 8, grey);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&brush);
    ASSERT_TRUE(dc.PatBlt(0, 0, 16, 8, PATAND));
    dc.SelectObject(oldBrush);
    // Row 0 is 0xAA: bit 7 (x 0) set keeps the colour, x 1 darkens; row 1 darkens everything.
    EXPECT_EQ(dc.GetPixel(0, 0), grey);
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(8, 0), grey);
    EXPECT_EQ(dc.GetPixel(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 2), grey); // 0x55
    dc.SelectObject(old);
}

TEST(CursorResource, DestroyCursorFreesLoadedCursorsAndKeepsStandardOnes) {
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_EQ(::LoadCursor(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(afxwin::CursorOf(arrow).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(DestroyCursor(reinterpret_cast<HCURSOR>(0x12345)));
}

} // namespace
