// The layer pieces the calendar stands on: the user's locale, registered classes by their
// values, the dithered shadow (PATAND with a monochrome pattern brush), the full-screen metrics,
// the font's text metrics and the cursor position a timer's message carries.
#include "afx/CString.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/RegisterWndClass.h"
#include "win/Locale.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Info(LCTYPE type) {
    char value[16] = {};
    // The call returns the number of characters written, including the end of the text, and 0 when
    // it fails. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_GT(GetLocaleInfo(LOCALE_USER_DEFAULT, type, value, sizeof value), 0);
    return value;
}

TEST(Locale, IsGermanUntilATestSwitchesIt) {
    EXPECT_EQ(Info(LOCALE_STIME), ":");
    EXPECT_EQ(Info(LOCALE_ITLZERO), "1");
    EXPECT_EQ(Info(LOCALE_ITIME), "1");
    // The days are counted from Monday as 0 here, so Sunday is 6. The calendar's own numbers are
    // different: 2 for Monday and 1 for Sunday.
    EXPECT_EQ(Info(LOCALE_IFIRSTDAYOFWEEK), "0");
    win::SetUserLocale(win::TwelveHourLocale());
    EXPECT_EQ(Info(LOCALE_ITLZERO), "0");
    EXPECT_EQ(Info(LOCALE_ITIME), "0");
    EXPECT_EQ(Info(LOCALE_IFIRSTDAYOFWEEK), "6");
    // The locale holds for the whole process, so it is set back for the tests that follow. The
    // checks before it do not end the test on failure, so this line is reached.
    win::SetUserLocale(win::GermanLocale());
    // The room asked for, too small a buffer, an unknown type.
    char small[1];
    // With no room given, the call returns the size needed: the colon and the end of the text make
    // 2. The buffer of one character in the next check is therefore too small.
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, nullptr, 0), 2);
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, small, sizeof small), 0);
    EXPECT_EQ(GetLocaleInfo(LOCALE_USER_DEFAULT, 0x7777, small, sizeof small), 0);
}

TEST(RegisterWndClass, TheSameValuesGiveTheSameClassAndWindowsGetThem) {
    HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    LPCSTR first = AfxRegisterWndClass(CS_DBLCLKS | CS_BYTEALIGNCLIENT, cross);
    ASSERT_NE(first, nullptr);
    // The names are compared as text, not by address. Equal style and cursor give the same name,
    // and a change in the style alone gives another.
    EXPECT_STREQ(AfxRegisterWndClass(CS_DBLCLKS | CS_BYTEALIGNCLIENT, cross), first);
    EXPECT_STRNE(AfxRegisterWndClass(CS_DBLCLKS, cross), first);
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(nullptr, first, &info));
    EXPECT_EQ(info.style, CS_DBLCLKS | CS_BYTEALIGNCLIENT);
    EXPECT_EQ(info.hCursor, cross);
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, first, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    EXPECT_EQ(window.GetClassName(), CString(first));
    window.DestroyWindow();
}

TEST(PopUp, ABorderAloneGivesNoCaption) {
    struct StyleCase {
        DWORD style;
        bool frameless;
    };
    // WS_CAPTION is two bits, and WS_BORDER is one of them. Testing for any of its bits would take
    // the border in the second case for a caption; both have to be set.
    const StyleCase cases[] = {{WS_POPUP, true}, {WS_POPUP | WS_BORDER, true}, {WS_POPUP | WS_CAPTION, false}};
    for (const StyleCase& c : cases) {
        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "", c.style, CRect(0, 0, 30, 30), nullptr, 0));
        const Qt::WindowFlags flags = afxwin::testing::WidgetOf(window.m_hWnd)->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless) << std::hex << c.style;
        window.DestroyWindow();
    }
}

TEST(PatAnd, TheDitherKeepsWhereThePatternIsSetAndDarkensElsewhere) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&dc, 16, 8));
    CBitmap* old = dc.SelectObject(&surface);
    dc.FillSolidRect(0, 0, 16, 8, RGB(200, 100, 50));
    // Word-aligned rows: 0xAA, 0x00, 0x55, 0x00 … from the top.
    const DWORD pattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 1, pattern));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&bitmap));
    EXPECT_TRUE(brush.UnrealizeObject());
    // In a monochrome pattern a set bit is drawn in the background colour and a clear bit in the
    // text colour. White combined by AND keeps the pixel below, and black turns it to 0.
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&brush);
    ASSERT_TRUE(dc.PatBlt(0, 0, 16, 8, PATAND));
    // The brush is taken out of the device context before it is destroyed, and the bitmap likewise
    // at the end.
    dc.SelectObject(oldBrush);
    const COLORREF kept = RGB(200, 100, 50);
    const COLORREF dark = RGB(0, 0, 0);
    EXPECT_EQ(dc.GetPixel(0, 0), kept); // 0xAA: the leftmost bit set
    EXPECT_EQ(dc.GetPixel(1, 0), dark);
    EXPECT_EQ(dc.GetPixel(0, 1), dark); // 0x00: all dark
    EXPECT_EQ(dc.GetPixel(0, 2), dark); // 0x55: the leftmost bit clear
    EXPECT_EQ(dc.GetPixel(1, 2), kept);
    EXPECT_EQ(dc.GetPixel(8, 0), kept); // the pattern repeats
    dc.SelectObject(old);
}

TEST(SystemMetrics, TheFullScreenIsTheScreenLessACaption) {
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CXSCREEN));
    // The height without the caption is the limit the tooltip test uses for the bottom edge.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYCAPTION));
    EXPECT_GT(GetSystemMetrics(SM_CXCURSOR), 0);
}

TEST(TextMetrics, TheHeightIsTheFontsCellAsTextExtentMeasuresIt) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CGdiObject* old = dc.SelectStockObject(DEFAULT_GUI_FONT);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    // The sample text has a capital and a letter with a descender, but the extent is the height of
    // the font's cell and not that of the letters.
    EXPECT_EQ(metrics.tmHeight, dc.GetTextExtent("Xg").cy);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_GE(metrics.tmExternalLeading, 0);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    dc.SelectObject(old);
    EXPECT_FALSE(dc.GetTextMetrics(nullptr));
}

// A window that notes where its timer's messages say the cursor is.
class TimerWatcher : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_TIMER)
            timerPoint = pMsg->pt;
        return CWnd::PreTranslateMessage(pMsg);
    }
    // An x of -1 means that no timer message has come yet; the test below waits for it to change.
    POINT timerPoint{-1, -1};
};

TEST(QueuedMessages, ATimersMessageCarriesTheLastInputsCursor) {
    CWinApp app("CalendarLayerTest");
    TimerWatcher window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(40, 50, 140, 150), nullptr, 0));
    QWidget* widget = afxwin::testing::WidgetOf(window.m_hWnd);
    // The window has to be on the screen before its coordinates are converted to global ones,
    // which the message's point is compared with.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QTest::mouseMove(widget, QPoint(10, 20));
    const QPoint global = widget->mapToGlobal(QPoint(10, 20));
    window.SetTimer(7, 10, nullptr);
    // The mouse is not moved again after the timer starts, so the point in the message has to be
    // the one left by the last input.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return window.timerPoint.x != -1; }, 2000));
    EXPECT_EQ(window.timerPoint.x, global.x());
    EXPECT_EQ(window.timerPoint.y, global.y());
    window.KillTimer(7);
    window.DestroyWindow();
}

} // namespace
