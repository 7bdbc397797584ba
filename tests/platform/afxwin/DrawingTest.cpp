// Drawing into a window's backing image: WM_PAINT with CPaintDC, drawing outside WM_PAINT,
// selected objects handed back, and dialog units from the real font metrics.
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// Fills its background with one colour; without an OnPaint of its own the default WM_PAINT
// must hand it a DC.
class ErasingWnd : public CWnd {
public:
    explicit ErasingWnd(COLORREF background) : m_background(background) {}

protected:
    BOOL OnEraseBkgnd(CDC* pDC) {
        pDC->FillSolidRect(CRect(0, 0, 200, 100), m_background);
        return TRUE;
    }
    COLORREF m_background;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ErasingWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class PaintedWnd : public ErasingWnd {
public:
    PaintedWnd() : ErasingWnd(RGB(0, 255, 0)) {}
    int paints = 0;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        ++paints;
        dc.FillSolidRect(CRect(10, 10, 30, 20), RGB(255, 0, 0));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(0, 40);
        dc.LineTo(50, 40);
        dc.SelectObject(old);
        dc.Draw3dRect(CRect(60, 10, 80, 30), RGB(255, 255, 255), RGB(0, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWnd, ErasingWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(Drawing, PaintDrawsIntoTheWindowAfterItsBackgroundIsErased) {
    PaintedWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, nullptr, nullptr));
    QImage image = afxwin::testing::WidgetOf(window.m_hWnd)->grab().toImage();
    EXPECT_GE(window.paints, 1);
    struct Expected {
        int x, y;
        QColor color;
    };
    const Expected pixels[] = {
        {2, 2, Qt::green},   {15, 15, Qt::red},   {29, 19, Qt::red},   {30, 20, Qt::green}, // right and bottom outside
        {0, 40, Qt::blue},   {49, 40, Qt::blue},  {50, 40, Qt::green},                      // LineTo leaves the end out
        {60, 10, Qt::white}, {79, 29, Qt::black}, {70, 20, Qt::green},
    };
    for (const Expected& pixel : pixels)
        EXPECT_EQ(Pixel(image, pixel.x, pixel.y), pixel.color) << pixel.x << "," << pixel.y;
}

TEST(Drawing, WithoutOnPaintTheBackgroundIsErasedThroughARealDC) {
    ErasingWnd window(RGB(0, 0, 255));
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
    window.Invalidate(TRUE);
    window.UpdateWindow();
    const QImage image = afxwin::testing::WidgetOf(window.m_hWnd)->grab().toImage();
    EXPECT_EQ(Pixel(image, 5, 5), QColor(Qt::blue));
}

// The paints that reach a window's widget and the widgets inside it, with the area they cover at
// the window's client coordinates.
class PaintCensus : public QObject {
public:
    explicit PaintCensus(HWND hWnd) : m_window(afxwin::testing::WidgetOf(hWnd)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCensus() override { QCoreApplication::instance()->removeEventFilter(this); }
    void Reset() {
        paints = 0;
        area = QRegion();
    }
    int paints = 0;
    QRegion area;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_window || m_window->isAncestorOf(widget)) {
            ++paints;
            area += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(m_window, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* m_window;
};

// As on the platform, UpdateWindow paints what is invalid and nothing when nothing is, whether
// the window draws itself or the toolkit draws it: a status bar told its progress at each step
// of a long work repaints only what changed.
TEST(Drawing, UpdateWindowPaintsOnlyWhatIsInvalidForEveryKindOfWindow) {
    PaintedWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    for (const char* kind : {static_cast<const char*>(nullptr), "STATIC", "BUTTON", "EDIT", "LISTBOX"}) {
        CWnd child;
        ASSERT_TRUE(child.CreateEx(0, kind, "Bereit", WS_CHILD | WS_VISIBLE, 10, 10, 120, 60, parent.m_hWnd, nullptr))
            << kind;
        PaintCensus census(child.m_hWnd);
        child.UpdateWindow(); // a new window paints whole
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return census.area.contains(QRect(0, 0, 120, 60)); }, 5000))
            << (kind != nullptr ? kind : "its own class");
        afxwin::testing::RunUntil([] { return false; }, 50); // what the show left pending
        census.Reset();
        for (int call = 0; call < 3; ++call)
            child.UpdateWindow();
        EXPECT_EQ(census.paints, 0) << (kind != nullptr ? kind : "its own class");

        const CRect invalid(0, 0, 30, 12);
        child.InvalidateRect(&invalid, TRUE);
        child.UpdateWindow();
        EXPECT_GT(census.paints, 0) << (kind != nullptr ? kind : "its own class");
        EXPECT_EQ(census.area - QRegion(0, 0, 30, 12), QRegion()) << (kind != nullptr ? kind : "its own class");
        child.DestroyWindow();
    }
}

// Paints cells of 10 pixels, each of a colour of its own, so that a part of the picture shown in
// the wrong place shows.
class CellsWnd : public CWnd {
public:
    static COLORREF CellColour(int x, int y) { return RGB(x / 10 * 12, y / 10 * 20, 128); }

protected:
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint() {
        CPaintDC dc(this);
        for (int y = 0; y < 100; y += 10)
            for (int x = 0; x < 200; x += 10)
                dc.FillSolidRect(CRect(x, y, x + 10, y + 10), CellColour(x, y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CellsWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

// The children of a window are cut out of its paint: what it painted shows in every part around
// them, each in its place, also where only a part of the window was invalid.
TEST(Drawing, AWindowsPictureShowsWholeAroundItsChildren) {
    CellsWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    const CRect children[] = {CRect(35, 5, 55, 25), CRect(100, 45, 135, 80), CRect(150, 10, 160, 90)};
    const auto underChild = [&](int x, int y) {
        return std::any_of(std::begin(children), std::end(children), [&](const CRect& c) {
            return c.PtInRect({x, y});
        });
    };
    for (const CRect place : children)
        ASSERT_NE(CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, place.left, place.top, place.Width(),
                                 place.Height(), parent.m_hWnd, nullptr, nullptr, nullptr),
                  nullptr);
    QWidget* widget = afxwin::testing::WidgetOf(parent.m_hWnd);
    for (const CRect invalid : {CRect(0, 0, 200, 100), CRect(20, 0, 120, 60)}) {
        parent.InvalidateRect(&invalid, TRUE);
        parent.UpdateWindow();
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return widget->windowHandle()->isExposed(); }, 5000));
        const QImage screen = widget->screen()->grabWindow(widget->winId(), 0, 0, 200, 100).toImage();
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (!underChild(x, y) && screen.pixelColor(x, y) != QColor(GetRValue(CellsWnd::CellColour(x, y)),
                                                                           GetGValue(CellsWnd::CellColour(x, y)),
                                                                           GetBValue(CellsWnd::CellColour(x, y))))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << invalid.Width() << "x" << invalid.Height();
    }
}

TEST(Drawing, SelectObjectHandsBackTheObjectSelectedBefore) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr));
    CClientDC dc(&window);
    CBrush red(RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    CBrush* first = dc.SelectObject(&red);
    EXPECT_NE(first, nullptr); // the stock brush
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.SelectObject(first), &blue);
    dc.SelectObject(&red);
    dc.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0)); // the black stock pen frames it
    EXPECT_EQ(dc.GetPixel(99, 99), static_cast<COLORREF>(-1));
}

TEST(DialogUnits, BaseUnitsComeFromTheTemplateFontsRealMetrics) {
    CFont sans;
    CFont verdana;
    ASSERT_TRUE(sans.CreatePointFont(80, "MS Sans Serif"));
    ASSERT_TRUE(verdana.CreatePointFont(80, "Verdana"));
    LOGFONT logFont{};
    sans.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, -11); // 8 points at 96 DPI
    SIZE sansUnits = afxwin::DialogBaseUnits(sans.m_hObject);
    SIZE verdanaUnits = afxwin::DialogBaseUnits(verdana.m_hObject);
    EXPECT_GT(verdanaUnits.cx, sansUnits.cx); // DejaVu Sans stands in for Verdana: wider letters
    EXPECT_GE(sansUnits.cx, 5);
    EXPECT_LE(sansUnits.cx, 7);
    CRect rect(4, 8, 54, 22);
    afxwin::MapDialogRectForFont(sans.m_hObject, &rect);
    EXPECT_EQ(rect, CRect(sansUnits.cx, sansUnits.cy, afxwin::MulDiv(54, sansUnits.cx, 4),
                          afxwin::MulDiv(22, sansUnits.cy, 8)));
    EXPECT_EQ(LOWORD(GetDialogBaseUnits()), afxwin::DialogBaseUnits(nullptr).cx);
}

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {{5, 3, 2, 8}, {-5, 3, 2, -8}, {7, 1, 4, 2}, {6, 1, 4, 2}, {5, 1, 4, 1}, {1, 1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(afxwin::MulDiv(c.number, c.numerator, c.denominator), c.result) << c.number << "*" << c.numerator;
}

} // namespace
