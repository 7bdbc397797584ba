// A scroll view over a sheet in tenths of a millimetre: what it shows, as scrolled, against a
// picture drawn with the same calls on a memory DC; its bars, their steps and the wheel; a
// centred and a stretched sheet; and its two printed pages.
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/docview/CScrollView.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "PdfPages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const CSize kSheet(3000, 2000); // 30 × 20 cm
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A ruler along the top of the sheet with a tick each centimetre, a longer one each five, a
// scale down the left side, a diagonal across the sheet, a block 12 cm down and one 12 cm to
// the right, all in MM_LOMETRIC (y grows upwards).
void DrawRuler(CDC* pDC) {
    pDC->FillSolidRect(0, -100, 2000, -50, RGB(0, 0, 0));
    CPen tick(PS_SOLID, 5, RGB(200, 0, 0));
    CPen* previous = pDC->SelectObject(&tick);
    for (int x = 0; x <= 2000; x += 100) {
        pDC->MoveTo(x, -150);
        pDC->LineTo(x, x % 500 == 0 ? -300 : -220);
    }
    for (int y = 0; y >= -kSheet.cy; y -= 100) {
        pDC->MoveTo(0, y);
        pDC->LineTo(y % 500 == 0 ? 150 : 80, y);
    }
    CPen diagonal(PS_SOLID, 10, RGB(0, 140, 0));
    pDC->SelectObject(&diagonal);
    pDC->MoveTo(0, 0);
    pDC->LineTo(kSheet.cx, -kSheet.cy);
    pDC->SelectObject(previous);
    pDC->FillSolidRect(500, -1200, 500, -500, RGB(0, 0, 160));
    pDC->FillSolidRect(1200, -1100, 500, -300, RGB(120, 60, 0));
}

class RulerView : public CScrollView {
public:
    explicit RulerView(bool centred = false) { m_bCenter = centred; }
    QString output;
    int dpi = 0;
    CRect printable; // the paper's printable part, device units
    using CScrollView::m_lineDev;
    using CScrollView::m_pageDev;
    int draws = 0;
    SCROLLINFO tracked{}; // the vertical bar as the last WM_VSCROLL found it

protected:
    BOOL OnEraseBkgnd(CDC* pDC) {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, kWhite);
        return TRUE;
    }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
        GetScrollInfo(SB_VERT, &tracked, SIF_ALL);
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
    }
    void OnDraw(CDC* pDC) override {
        if (!pDC->IsPrinting())
            ++draws;
        if (pDC->IsPrinting() && m_page == 2)
            pDC->SetWindowOrg(0, -1000); // the second page shows the sheet from 10 cm down
        DrawRuler(pDC);
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(2);
        pInfo->m_pPD->Printer().setOutputFormat(QPrinter::PdfFormat);
        pInfo->m_pPD->Printer().setOutputFileName(output);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override {
        dpi = pDC->GetDeviceCaps(LOGPIXELSX);
        printable.SetRect(pDC->GetDeviceCaps(PHYSICALOFFSETX), pDC->GetDeviceCaps(PHYSICALOFFSETY),
                          pDC->GetDeviceCaps(PHYSICALOFFSETX) + pDC->GetDeviceCaps(HORZRES),
                          pDC->GetDeviceCaps(PHYSICALOFFSETY) + pDC->GetDeviceCaps(VERTRES));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_page = pInfo->m_nCurPage;
        CScrollView::OnPrint(pDC, pInfo);
    }

private:
    UINT m_page = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RulerView, CScrollView)
ON_WM_ERASEBKGND()
ON_WM_VSCROLL()
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
END_MESSAGE_MAP()

// Collects the regions of the paint events that reach `widget` itself while it lives.
class PaintRegions : public QObject {
public:
    PaintRegions(QWidget* widget, std::vector<QRegion>& regions) : m_widget(widget), m_regions(regions) {
        widget->installEventFilter(this);
    }
    ~PaintRegions() override { m_widget->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QWidget* m_widget;
    std::vector<QRegion>& m_regions;
};

class ScrollView : public ::testing::Test {
protected:
    void SetUp() override { Open(false); }
    void Open(bool centred) {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Lineal", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 260, nullptr,
                                    nullptr));
        view = new RulerView(centred); // goes with its window
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 230), &parent, 1));
    }
    CRect Client() const {
        CRect client;
        view->GetClientRect(&client);
        return client;
    }
    // The view's client area as the screen shows it.
    QImage Shown() const {
        const CRect client = Client();
        return afxwin::testing::WidgetOf(view->m_hWnd)->grab().toImage().copy(0, 0, client.Width(), client.Height());
    }
    // The same calls on a memory DC of the client's size, the origin where the bars are.
    QImage Reference() const {
        const CRect client = Client();
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(&client, kWhite);
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetViewportOrg(-view->GetDeviceScrollPosition());
        DrawRuler(&dc);
        dc.SetMapMode(MM_TEXT); // read back in pixels
        dc.SetViewportOrg(0, 0);
        QImage picture(client.Width(), client.Height(), QImage::Format_RGB32);
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x) {
                const COLORREF pixel = dc.GetPixel(x, y);
                picture.setPixelColor(x, y, QColor(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)));
            }
        dc.SelectObject(previous);
        return picture;
    }
    // The view's client area as the screen holds it now, painted by whatever paints came before
    // (a grab would paint it all again).
    QImage OnScreen() const {
        const CRect client = Client();
        QWidget* widget = afxwin::testing::WidgetOf(view->m_hWnd);
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        return widget->screen()
            ->grabWindow(widget->window()->winId(), at.x(), at.y(), client.Width(), client.Height())
            .toImage();
    }
    // Both pictures written as artefacts; the number of pixels that differ.
    int Differences(const std::string& name, bool onScreen = false) const {
        const QImage shown = (onScreen ? OnScreen() : Shown()).convertToFormat(QImage::Format_RGB32);
        const QImage reference = Reference();
        const QString folder = QString::fromStdString(afxwin::testing::ArtefactFolder());
        QDir().mkpath(folder);
        shown.save(folder + "/" + QString::fromStdString(name) + ".png");
        reference.save(folder + "/" + QString::fromStdString(name) + "-reference.png");
        int differences = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                differences += shown.pixel(x, y) != reference.pixel(x, y) ? 1 : 0;
        return differences;
    }

    CWnd parent;
    RulerView* view = nullptr;
};

TEST_F(ScrollView, TheRulerShowsAsTheSameCallsDrawItOnAMemoryDC) {
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    // 30 × 20 cm at 96 DPI is 1134 × 756 pixels: both bars, the page the client area.
    SCROLLINFO horizontal{};
    ASSERT_TRUE(view->GetScrollInfo(SB_HORZ, &horizontal));
    EXPECT_EQ(horizontal.nMax, 1133);
    EXPECT_EQ(horizontal.nPage, static_cast<UINT>(Client().Width()));
    SCROLLINFO vertical{};
    ASSERT_TRUE(view->GetScrollInfo(SB_VERT, &vertical));
    EXPECT_EQ(vertical.nMax, 755);
    EXPECT_EQ(vertical.nPage, static_cast<UINT>(Client().Height()));
    EXPECT_EQ(Client(), CRect(0, 0, 280 - GetSystemMetrics(SM_CXVSCROLL), 230 - GetSystemMetrics(SM_CYHSCROLL)));
    int mode = 0;
    SIZE total{}, page{}, line{};
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_LOMETRIC);
    EXPECT_EQ(CSize(total), CSize(1134, 756));
    EXPECT_EQ(CSize(page), CSize(113, 75));
    EXPECT_EQ(CSize(line), CSize(11, 7));
    // The true client size counts the room the bars take; they fit.
    CSize trueClient, bars;
    EXPECT_TRUE(view->GetTrueClientSize(trueClient, bars));
    EXPECT_EQ(trueClient, CSize(280, 230));
    EXPECT_EQ(bars, CSize(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)));
    EXPECT_EQ(Differences("scrollview-ruler"), 0);
    afxwin::testing::SaveScreenshot(parent.m_hWnd, "scrollview-ruler-window");
}

TEST_F(ScrollView, AScrolledRulerShowsTheScrolledPartOfTheSameDrawing) {
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    view->ScrollToPosition(CPoint(1000, -1000)); // 10 cm right, 10 cm down
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(378, 378));
    const CPoint logical = view->GetScrollPosition();
    EXPECT_NEAR(logical.x, 1000, 2);
    EXPECT_NEAR(logical.y, -1000, 2);
    EXPECT_EQ(Differences("scrollview-ruler-scrolled"), 0);

    // Beyond the end the position stops at the last page; the picture follows.
    view->ScrollToPosition(CPoint(5000, -5000));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(view->GetScrollLimit(SB_HORZ), view->GetScrollLimit(SB_VERT)));
    EXPECT_EQ(Differences("scrollview-ruler-end"), 0);
}

TEST_F(ScrollView, BarsAndTheWheelStepByLinesAndPages) {
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    // Default steps: a page is a tenth of the total, a line a tenth of the page.
    EXPECT_EQ(view->m_pageDev, CSize(113, 75));
    EXPECT_EQ(view->m_lineDev, CSize(11, 7));
    struct Case {
        UINT message;
        UINT code;
        UINT position;
        CPoint expected;
    };
    const Case cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, CPoint(0, 7)},
        {WM_VSCROLL, SB_PAGEDOWN, 0, CPoint(0, 82)},
        {WM_HSCROLL, SB_PAGERIGHT, 0, CPoint(113, 82)},
        {WM_HSCROLL, SB_LINELEFT, 0, CPoint(102, 82)},
        {WM_VSCROLL, SB_THUMBTRACK, 300, CPoint(102, 300)},
        {WM_VSCROLL, SB_THUMBPOSITION, 300, CPoint(102, 300)},
        {WM_VSCROLL, SB_BOTTOM, 0, CPoint(102, view->GetScrollLimit(SB_VERT))},
        {WM_HSCROLL, SB_LEFT, 0, CPoint(0, view->GetScrollLimit(SB_VERT))},
        {WM_VSCROLL, SB_TOP, 0, CPoint(0, 0)},
        {WM_VSCROLL, SB_LINEUP, 0, CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        view->SendMessage(c.message, MAKELONG(c.code, c.position), 0);
        EXPECT_EQ(view->GetDeviceScrollPosition(), c.expected) << c.message << " " << c.code;
    }
    EXPECT_FALSE(view->OnScrollBy(CSize(0, -10))); // already at the top: nothing moves
    EXPECT_TRUE(view->OnScrollBy(CSize(0, 10), FALSE));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0)); // only asked

    // A wheel notch scrolls the lines the setting gives.
    SystemParametersInfo(SPI_SETWHEELSCROLLLINES, 2, nullptr, 0);
    QWidget* widget = afxwin::testing::WidgetOf(view->m_hWnd);
    const QPointF at(20, 20);
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -WHEEL_DELTA), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
    SystemParametersInfo(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 14));
    EXPECT_EQ(Differences("scrollview-ruler-wheel"), 0);
}

// As on the platform, the thumb's position travels in the message's 16 bits: a view beyond them
// reads the whole track position from its bar (as the program view does).
// As on the platform a step moves the pixels and paints only what it uncovered, once: the view
// draws once, its client area is painted only in that strip, and the screen then shows the
// scrolled drawing.
TEST_F(ScrollView, AStepDrawsOnlyTheUncoveredStripOnce) {
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    view->UpdateWindow();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->draws > 0; }, 2000));
    QWidget* widget = afxwin::testing::WidgetOf(view->m_hWnd);
    const CRect client = Client();
    const QRect clientRect(0, 0, client.Width(), client.Height());
    struct Case {
        UINT message;
        UINT code;
        QRect uncovered;
    };
    const Case cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, QRect(0, client.Height() - 7, client.Width(), 7)},
        {WM_VSCROLL, SB_PAGEDOWN, QRect(0, client.Height() - 75, client.Width(), 75)},
        {WM_HSCROLL, SB_LINERIGHT, QRect(client.Width() - 11, 0, 11, client.Height())},
        {WM_VSCROLL, SB_LINEUP, QRect(0, 0, client.Width(), 7)},
    };
    for (const Case& c : cases) {
        std::vector<QRegion> painted;
        PaintRegions regions(widget, painted);
        view->draws = 0;
        view->SendMessage(c.message, c.code, 0);
        view->UpdateWindow();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QRegion clientPainted;
        for (const QRegion& region : painted)
            clientPainted += region & clientRect;
        EXPECT_EQ(view->draws, 1) << c.message << " " << c.code;
        EXPECT_EQ(clientPainted, QRegion(c.uncovered)) << c.message << " " << c.code;
        EXPECT_EQ(Differences("scrollview-step-" + std::to_string(c.code), true), 0) << c.code;
    }
}

TEST_F(ScrollView, TheThumbsPositionReachesTheViewIn16Bits) {
    view->SetScrollSizes(MM_TEXT, CSize(100, 70000));
    SCROLLINFO range{};
    ASSERT_TRUE(view->GetScrollInfo(SB_VERT, &range));
    EXPECT_EQ(range.nMax, 69999);
    QScrollBar* bar = nullptr;
    for (QScrollBar* candidate : afxwin::testing::WidgetOf(view->m_hWnd)->findChildren<QScrollBar*>())
        if (candidate->orientation() == Qt::Vertical)
            bar = candidate;
    ASSERT_NE(bar, nullptr);
    bar->setSliderDown(true);
    bar->setSliderPosition(68000);
    SCROLLINFO track{};
    view->GetScrollInfo(SB_VERT, &track, SIF_TRACKPOS);
    EXPECT_EQ(track.nTrackPos, 68000);
    // Inside the thumb's WM_VSCROLL every field is there, the track position whole.
    EXPECT_EQ(view->tracked.nMin, 0);
    EXPECT_EQ(view->tracked.nMax, 69999);
    EXPECT_EQ(view->tracked.nPage, static_cast<UINT>(Client().Height()));
    EXPECT_EQ(view->tracked.nTrackPos, 68000);
    bar->setSliderDown(false);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 68000 & 0xFFFF));
}

// The base paints what lies right of and below the total size, and leaves the sheet.
TEST_F(ScrollView, FillOutsideRectPaintsRightOfAndBelowTheTotalSize) {
    view->SetScrollSizes(MM_LOMETRIC, CSize(300, 200)); // 113 × 76 pixels
    EXPECT_FALSE(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    CClientDC dc(view);
    CRect client = Client();
    dc.FillSolidRect(&client, kWhite);
    CBrush grey(RGB(128, 128, 128));
    view->FillOutsideRect(&dc, &grey);
    EXPECT_EQ(dc.GetPixel(200, 10), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(50, 150), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(200, 150), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(112, 75), kWhite);
    EXPECT_EQ(dc.GetPixel(113, 10), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(10, 76), RGB(128, 128, 128));
}

// While redrawing is off an invalidation paints nothing; switched on, the next one does.
TEST_F(ScrollView, NothingPaintsWhileRedrawingIsOff) {
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->draws > 0; }, 2000));
    view->SetRedraw(FALSE);
    view->draws = 0;
    view->Invalidate(TRUE);
    view->ScrollToPosition(CPoint(500, -500));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(view->draws, 0);
    view->SetRedraw(TRUE);
    view->Invalidate(TRUE);
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return view->draws > 0; }, 2000));
    EXPECT_EQ(Differences("scrollview-redraw"), 0);
}

TEST_F(ScrollView, ASmallerSheetIsCentredOrStretchedWithoutBars) {
    parent.DestroyWindow();
    Open(true);
    view->SetScrollSizes(MM_LOMETRIC, CSize(300, 200)); // 113 × 76 pixels
    EXPECT_FALSE(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(Client(), CRect(0, 0, 280, 230));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(-(280 - 113) / 2, -(230 - 76) / 2));
    EXPECT_EQ(Differences("scrollview-centred"), 0);

    view->SetScaleToFitSize(kSheet);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    view->OnPrepareDC(&dc);
    CSize sheet = kSheet;
    dc.LPtoDP(&sheet);
    EXPECT_EQ(CSize(std::abs(sheet.cx), std::abs(sheet.cy)), CSize(280, 230));
    EXPECT_FALSE(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(ScrollView, TwoPrintedPagesShowTheSheetFromTheirOwnOrigins) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    view->output = folder.filePath("lineal.pdf");
    view->SetScrollSizes(MM_LOMETRIC, kSheet);
    view->ScrollToPosition(CPoint(1000, -1000)); // the screen's scrolling does not move the paper
    {
        afxwin::testing::ModalResponder responder;
        responder.Expect(afxwin::ModalKind::Dialog, IDOK, "Drucken");
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    }
    ASSERT_EQ(afxwin::testing::PdfPageCount(view->output), 2);
    constexpr int kRenderDpi = 50;
    const QImage first = afxwin::testing::RenderPdfPage(view->output, 1, kRenderDpi);
    const QImage second = afxwin::testing::RenderPdfPage(view->output, 2, kRenderDpi);
    ASSERT_FALSE(first.isNull()) << "pdftoppm (poppler-utils) missing or failed";
    ASSERT_FALSE(second.isNull());
    const QString artefacts = QString::fromStdString(afxwin::testing::ArtefactFolder());
    QDir().mkpath(artefacts);
    first.save(artefacts + "/scrollview-print-page-1.png");
    second.save(artefacts + "/scrollview-print-page-2.png");
    // A point of the paper given in millimetres from the printable area's corner.
    const auto colourAt = [&](const QImage& page, double xMm, double yMm) {
        const double scale = static_cast<double>(kRenderDpi) / view->dpi;
        const double perMm = view->dpi / 25.4;
        return page.pixelColor(qRound((view->printable.left + xMm * perMm) * scale),
                               qRound((view->printable.top + yMm * perMm) * scale));
    };
    const auto near = [](const QColor& seen, const QColor& expected) {
        return afxwin::testing::ColourDistance(seen, expected) <= 12;
    };
    EXPECT_TRUE(near(colourAt(first, 100, 12.5), Qt::black));       // the ruler, 1 cm down
    EXPECT_TRUE(near(colourAt(first, 75, 145), QColor(0, 0, 160))); // the block, 12 cm down
    EXPECT_TRUE(near(colourAt(second, 100, 12.5), Qt::white));      // page 2 starts 10 cm down
    EXPECT_TRUE(near(colourAt(second, 75, 45), QColor(0, 0, 160)));
    EXPECT_TRUE(near(colourAt(second, 75, 145), Qt::white));
}

} // namespace
