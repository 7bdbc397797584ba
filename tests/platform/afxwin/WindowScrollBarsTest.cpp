// A window's own scroll bars: the styles that give them, their state through SCROLLINFO, the
// messages the user's actions send, scrolling the window's pixels and children, and the wheel.
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using afxwin::testing::WidgetOf;

struct Scrolled {
    UINT message;
    int code;
    int position;
    bool fromControl;
    bool operator==(const Scrolled&) const = default;
};

// Notes its scroll messages, its sizes and the wheel turns that reach it.
class ScrollingWnd : public CWnd {
public:
    std::vector<Scrolled> scrolls;
    std::vector<CSize> sizes;
    std::vector<short> wheel;
    std::function<void(const Scrolled&)> onScroll;
    std::function<void(CDC&)> onPaint;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { Note(WM_HSCROLL, nSBCode, nPos, pScrollBar); }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { Note(WM_VSCROLL, nSBCode, nPos, pScrollBar); }
    void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
    void OnPaint() {
        CPaintDC dc(this);
        if (onPaint)
            onPaint(dc);
    }
    BOOL OnMouseWheel(UINT, short zDelta, CPoint) {
        wheel.push_back(zDelta);
        return TRUE;
    }

private:
    void Note(UINT message, UINT code, UINT position, CScrollBar* bar) {
        const Scrolled seen{message, static_cast<int>(code), static_cast<int>(position), bar != nullptr};
        scrolls.push_back(seen);
        if (onScroll)
            onScroll(seen);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollingWnd, CWnd)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
ON_WM_PAINT()
END_MESSAGE_MAP()

class WindowScrollBars : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Rollen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 320, 260, nullptr,
                                    nullptr));
    }
    void Create(DWORD bars) {
        ASSERT_TRUE(window.Create(nullptr, "", WS_CHILD | WS_VISIBLE | bars, CRect(10, 10, 210, 160), &parent, 5));
    }
    QScrollBar* Bar(Qt::Orientation orientation) const {
        for (QScrollBar* bar : WidgetOf(window.m_hWnd)->findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }
    CRect Client() const {
        CRect client;
        window.GetClientRect(&client);
        return client;
    }

    CWnd parent;
    ScrollingWnd window;
};

TEST_F(WindowScrollBars, TheStylesGiveRealBarsOutsideTheClientArea) {
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    Create(WS_HSCROLL | WS_VSCROLL);
    EXPECT_EQ(Client(), CRect(0, 0, 200 - bar, 150 - GetSystemMetrics(SM_CYHSCROLL)));
    CRect outer;
    window.GetWindowRect(&outer);
    EXPECT_EQ(outer.Size(), CSize(200, 150)); // the bars lie inside the window rectangle
    ASSERT_NE(Bar(Qt::Vertical), nullptr);
    EXPECT_TRUE(Bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(Bar(Qt::Vertical)->geometry(), QRect(200 - bar, 0, bar, 150 - bar));
    EXPECT_TRUE(Bar(Qt::Horizontal)->isVisible());
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELONG(outer.right - 3, outer.top + 20)), HTVSCROLL);
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELONG(outer.left + 20, outer.bottom - 3)), HTHSCROLL);
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, MAKELONG(outer.left + 20, outer.top + 20)), HTCLIENT);
    afxwin::testing::SaveScreenshot(parent.m_hWnd, "window-own-scroll-bars");

    // A resize takes the bars along the window's new edges.
    window.SetWindowPos(nullptr, 0, 0, 260, 190, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Bar(Qt::Vertical)->geometry(), QRect(260 - bar, 0, bar, 190 - bar));
    EXPECT_EQ(Bar(Qt::Horizontal)->geometry(), QRect(0, 190 - bar, 260 - bar, bar));
    window.SetWindowPos(nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);

    // Hiding a bar gives its strip back to the client area, and the window hears of the size.
    window.sizes.clear();
    window.ShowScrollBar(SB_HORZ, FALSE);
    EXPECT_FALSE(window.GetStyle() & WS_HSCROLL);
    EXPECT_FALSE(Bar(Qt::Horizontal)->isVisible());
    EXPECT_EQ(Client(), CRect(0, 0, 200 - bar, 150));
    EXPECT_EQ(window.sizes, (std::vector<CSize>{CSize(200 - bar, 150)}));
}

TEST_F(WindowScrollBars, ARangeShowsHidesOrDisablesTheBarAndHoldsThePosition) {
    Create(0);
    struct Case {
        int min, max;
        UINT page;
        int pos;
        UINT extra;
        bool shown, enabled;
        int position;
    };
    const Case cases[] = {
        {0, 99, 50, 70, 0, true, true, 50},                    // the last position leaves a page in view
        {0, 99, 0, 120, 0, true, true, 99},                    // without a page the maximum itself
        {0, 99, 100, 30, 0, false, false, 0},                  // a page covers it all: nothing to scroll
        {0, 99, 100, 30, SIF_DISABLENOSCROLL, true, false, 0}, // … shown, but off
        {-20, -20, 0, 5, 0, false, false, -20},                // an empty range
        {10, 20, 200, 0, 0, false, false, 10},                 // a page above the range counts as the range
    };
    for (const Case& c : cases) {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | c.extra, c.min, c.max, c.page, c.pos, 0};
        window.SetScrollInfo(SB_VERT, &info);
        const std::string at = std::to_string(c.max) + "/" + std::to_string(c.page);
        EXPECT_EQ(Bar(Qt::Vertical)->isVisible(), c.shown) << at;
        EXPECT_EQ((window.GetStyle() & WS_VSCROLL) != 0, c.shown) << at;
        EXPECT_EQ(Bar(Qt::Vertical)->isEnabled(), c.enabled) << at;
        EXPECT_EQ(window.GetScrollPos(SB_VERT), c.position) << at;
        SCROLLINFO read{};
        ASSERT_TRUE(window.GetScrollInfo(SB_VERT, &read, SIF_ALL));
        EXPECT_EQ(read.nMin, c.min) << at;
        EXPECT_EQ(read.nTrackPos, c.position) << at; // no drag: the track is the position
    }
    // The older calls reach the same state.
    window.SetScrollRange(SB_HORZ, 0, 400);
    EXPECT_TRUE(window.GetStyle() & WS_HSCROLL);
    EXPECT_EQ(window.SetScrollPos(SB_HORZ, 250), 0);
    EXPECT_EQ(window.SetScrollPos(SB_HORZ, 900), 250);
    EXPECT_EQ(window.GetScrollPos(SB_HORZ), 400);
    EXPECT_EQ(window.GetScrollLimit(SB_HORZ), 400);
    int low = -1, high = -1;
    window.GetScrollRange(SB_HORZ, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 400);
    window.EnableScrollBar(SB_HORZ, ESB_DISABLE_BOTH);
    EXPECT_FALSE(Bar(Qt::Horizontal)->isEnabled());
    window.EnableScrollBar(SB_HORZ, ESB_ENABLE_BOTH);
    EXPECT_TRUE(Bar(Qt::Horizontal)->isEnabled());
}

TEST_F(WindowScrollBars, TheUsersActionsReachTheWindowAndOnlyItMovesTheThumb) {
    Create(WS_VSCROLL);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 10, 0, 0};
    window.SetScrollInfo(SB_VERT, &info);
    QScrollBar* bar = Bar(Qt::Vertical);
    const QPoint downArrow(bar->width() / 2, bar->height() - 4);

    QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow);
    EXPECT_EQ(window.scrolls,
              (std::vector<Scrolled>{{WM_VSCROLL, SB_LINEDOWN, 0, false}, {WM_VSCROLL, SB_ENDSCROLL, 0, false}}));
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(bar->sliderPosition(), 0);

    // A window that follows its bar moves the thumb; the track position is readable while dragging.
    window.onScroll = [&](const Scrolled& seen) {
        if (seen.code == SB_LINEDOWN)
            window.SetScrollPos(SB_VERT, window.GetScrollPos(SB_VERT) + 3);
        if (seen.code == SB_THUMBTRACK) {
            SCROLLINFO track{};
            window.GetScrollInfo(SB_VERT, &track, SIF_TRACKPOS | SIF_POS);
            EXPECT_EQ(track.nTrackPos, seen.position);
            EXPECT_EQ(track.nPos, 3);
        }
    };
    QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow);
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 3);
    EXPECT_EQ(bar->sliderPosition(), 3);

    // Each of the bar's actions as its code; one without a held button ends at once (the bar's
    // context menu triggers them so).
    const std::pair<QAbstractSlider::SliderAction, int> actions[] = {
        {QAbstractSlider::SliderSingleStepSub, SB_LINEUP}, {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
        {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},   {QAbstractSlider::SliderToMinimum, SB_TOP},
        {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
    };
    for (const auto& [action, code] : actions) {
        window.scrolls.clear();
        bar->triggerAction(action);
        EXPECT_EQ(window.scrolls,
                  (std::vector<Scrolled>{{WM_VSCROLL, code, 0, false}, {WM_VSCROLL, SB_ENDSCROLL, 0, false}}))
            << code;
        EXPECT_EQ(bar->sliderPosition(), 3) << code;
    }

    window.scrolls.clear();
    bar->setSliderDown(true);
    bar->setSliderPosition(42);
    bar->setSliderDown(false);
    EXPECT_EQ(window.scrolls, (std::vector<Scrolled>{{WM_VSCROLL, SB_THUMBTRACK, 42, false},
                                                     {WM_VSCROLL, SB_THUMBPOSITION, 42, false},
                                                     {WM_VSCROLL, SB_ENDSCROLL, 0, false}}));
    EXPECT_EQ(window.GetScrollPos(SB_VERT), 3); // the window did not take the drag
}

// The thumb a vertical bar draws: from the groove's top, the rows down the bar's middle inside
// the groove whose colour is not the track's.
struct ThumbRun {
    int top = 0;
    int length = 0;
};
ThumbRun DrawnThumb(QScrollBar* bar) {
    const QImage picture = bar->grab().toImage();
    const QRect groove = afxwin::testing::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QColor track = afxwin::ToQColor(GetSysColor(COLOR_SCROLLBAR));
    ThumbRun thumb;
    for (int y = groove.top(); y <= groove.bottom(); ++y) {
        if (picture.pixelColor(bar->width() / 2, y) == track)
            continue;
        if (thumb.length == 0)
            thumb.top = y - groove.top();
        ++thumb.length;
    }
    return thumb;
}

// As Win32 draws it: the thumb is the page's share of the track, and it runs from the track's
// top at the minimum to its end at the last position; with nothing to scroll there is none.
TEST_F(WindowScrollBars, TheDrawnThumbIsThePagesShareOfTheTrackWhereThePositionStands) {
    Create(0);
    struct Case {
        UINT page;
        int pos;
        UINT extra;
        double share;    // of the track, the thumb's length
        double standing; // of the rest of the track, above the thumb
    };
    const Case cases[] = {
        {280, 0, 0, 280.0 / 336, 0.0},  {280, 28, 0, 280.0 / 336, 0.5},
        {280, 56, 0, 280.0 / 336, 1.0}, {280, 99, 0, 280.0 / 336, 1.0}, // held at the last position
        {84, 126, 0, 84.0 / 336, 0.5},  {336, 0, SIF_DISABLENOSCROLL, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCROLLINFO info{sizeof info, SIF_ALL | c.extra, 0, 335, c.page, c.pos, 0};
        window.SetScrollInfo(SB_VERT, &info);
        QScrollBar* bar = Bar(Qt::Vertical);
        const int groove = afxwin::testing::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove).height();
        const ThumbRun thumb = DrawnThumb(bar);
        const std::string at = std::to_string(c.page) + "@" + std::to_string(c.pos);
        EXPECT_NEAR(thumb.length, c.share * groove, 1.5) << at;
        EXPECT_NEAR(thumb.top, c.standing * (groove - thumb.length), 1.5) << at;
    }
}

// A window with two children, one inside the scrolled rectangle and one outside it, its
// picture a red band on white.
class ScrollWindowFixture : public WindowScrollBars {
protected:
    void SetUp() override {
        WindowScrollBars::SetUp();
        Create(0);
        ASSERT_TRUE(inside.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 60, 30, 80), &window, 6));
        ASSERT_TRUE(outside.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(150, 10, 170, 30), &window, 7));
        CClientDC dc(&window);
        dc.FillSolidRect(0, 0, 200, 150, RGB(255, 255, 255));
        dc.FillSolidRect(0, 40, 200, 10, RGB(255, 0, 0));
    }
    CPoint Origin(CWnd& child) const {
        CRect rect;
        child.GetWindowRect(&rect);
        window.ScreenToClient(&rect);
        return rect.TopLeft();
    }
    COLORREF Pixel(int x, int y) {
        CClientDC dc(&window);
        return dc.GetPixel(x, y);
    }

    CWnd inside;
    CWnd outside;
};

TEST_F(ScrollWindowFixture, PixelsAndChildrenMoveAndTheUncoveredStripIsTheUpdate) {
    CRgn update;
    ASSERT_TRUE(update.CreateRectRgn(0, 0, 0, 0));
    CRect updateRect;
    EXPECT_EQ(window.ScrollWindowEx(0, -20, nullptr, nullptr, &update, &updateRect, SW_SCROLLCHILDREN | SW_INVALIDATE),
              SIMPLEREGION);
    EXPECT_EQ(updateRect, CRect(0, 130, 200, 150));
    CRect box;
    update.GetRgnBox(&box);
    EXPECT_EQ(box, updateRect);
    EXPECT_EQ(Pixel(100, 25), RGB(255, 0, 0)); // the band moved up by 20
    EXPECT_EQ(Pixel(100, 45), RGB(255, 255, 255));
    EXPECT_EQ(Origin(inside), CPoint(10, 40));
    EXPECT_EQ(Origin(outside), CPoint(150, -10));
}

// A window scrolled with its redraw off moves its children and names what it uncovered, and is
// painted whole once its redraw is on again: nothing of its old picture stays, moved or not.
TEST_F(ScrollWindowFixture, WithItsRedrawOffTheWindowIsPaintedWholeOnceItIsOn) {
    window.onPaint = [](CDC& dc) { dc.FillSolidRect(0, 0, 200, 150, RGB(0, 0, 255)); };
    window.SetRedraw(FALSE);
    CRect updateRect;
    window.ScrollWindowEx(0, -20, nullptr, nullptr, nullptr, &updateRect, SW_SCROLLCHILDREN | SW_INVALIDATE);
    EXPECT_EQ(updateRect, CRect(0, 130, 200, 150));
    EXPECT_EQ(Origin(inside), CPoint(10, 40));
    afxwin::testing::PaintCounter paints(window.m_hWnd);
    window.SetRedraw(TRUE);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return paints.Count() > 0; }, 5000));
    for (const CPoint point : {CPoint(100, 5), CPoint(100, 25), CPoint(100, 45), CPoint(100, 140)})
        EXPECT_EQ(Pixel(point.x, point.y), RGB(0, 0, 255)) << point.y;
}

TEST_F(ScrollWindowFixture, ARectangleScrollsOnlyItsPartAndMovesNoChild) {
    const CRect part(0, 30, 100, 100);
    window.ScrollWindow(0, 15, &part, nullptr);
    EXPECT_EQ(Pixel(50, 57), RGB(255, 0, 0));  // inside the part: moved down
    EXPECT_EQ(Pixel(150, 45), RGB(255, 0, 0)); // beside it: as it was
    EXPECT_EQ(Origin(inside), CPoint(10, 60));
    EXPECT_EQ(Origin(outside), CPoint(150, 10));

    // ScrollWindowEx names what it uncovered, the part's top strip; what moves past the part's
    // bottom edge is cut there.
    CRect updateRect;
    window.ScrollWindowEx(0, 40, &part, nullptr, nullptr, &updateRect, SW_INVALIDATE);
    EXPECT_EQ(updateRect, CRect(0, 30, 100, 70));
    EXPECT_EQ(Pixel(50, 97), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(50, 102), RGB(255, 255, 255));
}

TEST_F(WindowScrollBars, WheelLinesAreASettingAndAnUnhandledTurnGoesToTheParent) {
    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    ASSERT_TRUE(SystemParametersInfo(SPI_SETWHEELSCROLLLINES, 7, nullptr, 0));
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(lines, 7u);
    SystemParametersInfo(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, nullptr, 0));

    Create(0);
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), &window, 8));
    QWidget* widget = WidgetOf(child.m_hWnd);
    const QPointF at(10, 10);
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -WHEEL_DELTA), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
    EXPECT_EQ(window.wheel, std::vector<short>{-WHEEL_DELTA});
}

} // namespace
