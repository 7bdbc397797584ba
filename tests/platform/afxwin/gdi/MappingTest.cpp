// Mapping modes: logical to device units and back with Win32's rounding, a ruler drawn in
// tenths of a millimetre against one drawn in pixels, saved states and clipping.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/testing/WindowTesting.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A DC drawing on an image of its own, white to start with.
struct ImageDC {
    explicit ImageDC(int width = 200, int height = 100) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
        dc.BeginOn(&image);
    }
    QImage image;
    CDC dc;
};

void SaveArtefact(const QImage& image, const std::string& name) {
    QDir().mkpath(QString::fromStdString(afxwin::testing::ArtefactFolder()));
    image.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/" + name + ".png"));
}

// Pixels that differ between two images of one size.
int DifferentPixels(const QImage& first, const QImage& second) {
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            count += first.pixel(x, y) != second.pixel(x, y);
    return count;
}

TEST(Mapping, LogicalAndDeviceUnitsRoundToTheNearestUnit) {
    struct Case {
        int mode;
        SIZE windowExt, viewportExt;
        POINT windowOrg, viewportOrg;
        POINT logical, device, back; // back: the device point mapped to logical again
    };
    const Case cases[] = {
        {MM_TEXT, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {17, -4}, {17, -4}, {17, -4}},
        {MM_TEXT, {1, 1}, {1, 1}, {5, 5}, {10, 20}, {7, 7}, {12, 22}, {7, 7}},
        // 254 units an inch at 96 pixels an inch, y up: 100 units are 37.8 pixels.
        {MM_LOMETRIC, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, -100}, {38, 38}, {101, -101}},
        {MM_LOMETRIC, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-13, 13}, {-5, -5}, {-13, 13}},
        {MM_LOMETRIC, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, -1}, {0, 0}, {0, 0}},
        {MM_LOMETRIC, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, -2}, {1, 1}, {3, -3}},
        // Halves go away from zero, on both sides of the origin.
        {MM_ANISOTROPIC, {2, 2}, {1, 1}, {0, 0}, {0, 0}, {3, -3}, {2, -2}, {4, -4}},
        {MM_ANISOTROPIC, {2, 4}, {1, -1}, {10, 0}, {5, 5}, {11, 6}, {6, 3}, {12, 8}},
        {MM_ANISOTROPIC, {600, 800}, {4960, 7015}, {-20, 0}, {0, 0}, {0, 12}, {165, 105}, {0, 12}},
    };
    for (const Case& c : cases) {
        ImageDC target;
        CDC& dc = target.dc;
        dc.SetMapMode(c.mode);
        if (c.mode == MM_ANISOTROPIC) {
            dc.SetWindowExt(c.windowExt);
            dc.SetViewportExt(c.viewportExt);
        }
        dc.SetWindowOrg(c.windowOrg);
        dc.SetViewportOrg(c.viewportOrg);
        POINT point = c.logical;
        dc.LPtoDP(&point);
        EXPECT_EQ(CPoint(point), CPoint(c.device)) << c.mode << " " << c.logical.x << "," << c.logical.y;
        dc.DPtoLP(&point);
        EXPECT_EQ(CPoint(point), CPoint(c.back)) << c.mode << " " << c.logical.x << "," << c.logical.y;
    }
}

TEST(Mapping, SizesMapByMagnitudeAndRectanglesCornerForCorner) {
    ImageDC target;
    CDC& dc = target.dc;
    dc.SetMapMode(MM_LOMETRIC);
    CSize size(254, 254);
    dc.LPtoDP(&size);
    EXPECT_EQ(size, CSize(96, 96)); // positive, although y runs up
    CSize pixel(1, 1);
    dc.DPtoLP(&pixel);
    EXPECT_EQ(pixel, CSize(3, 3)); // one pixel is 2.65 tenths of a millimetre
    CRect rect(0, 0, 254, -254);
    dc.LPtoDP(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 96, 96));
    CRect text(0, 0, 0, 0);
    const int height = dc.DrawText("Z\xE4hler", &text, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(height, 0);
    EXPECT_EQ(text.bottom, -height); // the text's box grows downward: to lower y
    EXPECT_GT(text.right, 0);
    EXPECT_EQ(dc.GetTextExtent("Z\xE4hler").cy, height);
    EXPECT_EQ(dc.GetWindowExt(), CSize(254, 254));
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_LOMETRIC);
    EXPECT_EQ(dc.SetMapMode(99), 0); // no such mode: refused, the mode stays
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
}

TEST(Mapping, IsotropicUnitsStaySquareOnTheShorterSide) {
    struct Case {
        SIZE viewport, expected;
    };
    // A clock face: window 1000 × 1000, viewport the control's size with y up.
    const Case cases[] = {{{300, -100}, {100, -100}}, {{100, -300}, {100, -100}}, {{-50, 80}, {-50, 50}}};
    for (const Case& c : cases) {
        ImageDC target;
        CDC& dc = target.dc;
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(c.viewport);
        EXPECT_EQ(dc.GetViewportExt(), CSize(c.expected)) << c.viewport.cx << "x" << c.viewport.cy;
    }
    ImageDC target;
    target.dc.SetMapMode(MM_TEXT);
    target.dc.SetWindowExt(10, 10); // ignored outside the scalable modes
    EXPECT_EQ(target.dc.GetWindowExt(), CSize(1, 1));
}

// A ruler: a tick each millimetre, a longer one each 5, a figure each centimetre, in tenths of
// a millimetre with y up, the origin 5 pixels in from the top left.
void DrawRuler(CDC& dc, CFont& font) {
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportOrg(5, 5);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 128));
    CPen* oldPen = dc.SelectObject(&pen);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.MoveTo(0, 0);
    dc.LineTo(1000, 0);
    for (int x = 0; x <= 1000; x += 10) {
        const int length = x % 100 == 0 ? 60 : x % 50 == 0 ? 40 : 20;
        dc.MoveTo(x, 0);
        dc.LineTo(x, -length);
        if (x % 100 == 0)
            dc.TextOut(x, -70, CString(std::to_string(x / 100).c_str()));
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

TEST(Mapping, RulerInTenthsOfAMillimetreLandsOnThePixelsComputedByHand) {
    ImageDC target(400, 80);
    CFont font; // 3 mm high: a font's height is in logical units too
    ASSERT_TRUE(font.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    DrawRuler(target.dc, font);

    // The same ruler in pixels: x device = 5 + x units × 96 / 254 rounded, y likewise downward.
    QImage reference(400, 80, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QPen pen(QColor(0, 0, 128));
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        auto pixels = [](int units) { return (units * 96 + (units >= 0 ? 127 : -127)) / 254; };
        painter.drawLine(5, 5, 5 + pixels(1000) - 1, 5);
        QFont qtFont(QStringLiteral("Liberation Sans"));
        qtFont.setPixelSize(pixels(30));
        qtFont.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter.setFont(qtFont);
        const QFontMetrics metrics(qtFont);
        for (int x = 0; x <= 1000; x += 10) {
            const int length = x % 100 == 0 ? 60 : x % 50 == 0 ? 40 : 20;
            painter.setPen(pen);
            painter.drawLine(5 + pixels(x), 5, 5 + pixels(x), 5 + pixels(length) - 1);
            if (x % 100 == 0) {
                const QString figure = QString::number(x / 100);
                const int width = metrics.horizontalAdvance(figure);
                painter.setPen(Qt::black); // the DC's text colour, not its pen
                painter.drawText(5 + pixels(x) - width / 2, 5 + pixels(70) + metrics.ascent(), figure);
            }
        }
    }
    SaveArtefact(target.image, "gdi-ruler-lometric");
    SaveArtefact(reference, "gdi-ruler-reference");
    EXPECT_EQ(DifferentPixels(target.image, reference), 0);
    // The 10 cm mark sits at 5 + 378 pixels; its figure stands upright below it.
    EXPECT_EQ(target.dc.GetPixel(1000, -30), RGB(0, 0, 128));
    EXPECT_EQ(target.image.pixelColor(383, 20), QColor(0, 0, 128));
}

// Flicker-free painting as the controls do it: draw into a compatible bitmap with the target's
// mapping, then copy the area back in one block.
void DrawOffScreen(CDC& target, const std::function<void(CDC&)>& draw) {
    CRect area;
    target.GetClipBox(&area);
    CRect device = area;
    target.LPtoDP(&device);
    device.NormalizeRect();
    CDC memory;
    memory.CreateCompatibleDC(&target);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&target, device.Width(), device.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.SetMapMode(target.GetMapMode());
    memory.SetWindowExt(target.GetWindowExt());
    memory.SetViewportExt(target.GetViewportExt());
    memory.SetWindowOrg(area.left, area.top);
    memory.FillSolidRect(area, target.GetBkColor());
    draw(memory);
    target.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, area.left, area.top, SRCCOPY);
    memory.SelectObject(old);
}

TEST(Mapping, DrawingOffScreenWithTheTargetsMappingLandsWhereDirectDrawingDoes) {
    auto scene = [](CDC& dc) {
        CBrush green(RGB(0, 160, 0));
        CBrush* oldBrush = dc.SelectObject(&green);
        dc.Ellipse(100, -50, 400, -200);
        const POINT arrow[] = {{450, -20}, {520, -120}, {450, -220}};
        dc.Polygon(arrow, 3);
        dc.SelectObject(oldBrush);
        dc.SetTextColor(RGB(0, 0, 160));
        dc.TextOut(30, -230,
                   "Vorlauf 55 \xB0"
                   "C");
    };
    ImageDC direct(220, 110);
    direct.dc.SetMapMode(MM_LOMETRIC);
    direct.dc.SetBkColor(RGB(250, 250, 210));
    direct.dc.FillSolidRect(0, 0, 1000, -1000, RGB(250, 250, 210));
    scene(direct.dc);
    ImageDC buffered(220, 110);
    buffered.dc.SetMapMode(MM_LOMETRIC);
    buffered.dc.SetBkColor(RGB(250, 250, 210));
    DrawOffScreen(buffered.dc, scene);
    SaveArtefact(buffered.image, "gdi-offscreen-lometric");
    EXPECT_EQ(buffered.dc.GetPixel(250, -125), RGB(0, 160, 0));
    EXPECT_EQ(DifferentPixels(buffered.image, direct.image), 0);
}

TEST(Mapping, RestoreDCBringsBackTheMappingTheObjectsAndTheClipping) {
    ImageDC target;
    CDC& dc = target.dc;
    CBrush red(RGB(255, 0, 0));
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SelectObject(&red);
    dc.IntersectClipRect(0, 0, 100, -100);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetViewportOrg(50, 50);
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_FALSE(dc.RestoreDC(1)); // already taken back
    dc.Rectangle(0, 0, 20, 20);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 255, 255)); // the stock white brush again
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 200, 100)); // no clipping left
}

TEST(Mapping, ClippingTakesRectanglesInLogicalUnitsAndRegionsInPixels) {
    ImageDC target;
    CDC& dc = target.dc;
    dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 254, -127), SIMPLEREGION); // 96 × 48 pixels
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 254, -127)); // top above bottom, as y runs up
    dc.FillSolidRect(0, 0, 1000, -1000, RGB(0, 128, 0));
    EXPECT_EQ(target.image.pixelColor(95, 47), QColor(0, 128, 0));
    EXPECT_EQ(target.image.pixelColor(96, 20), QColor(Qt::white));
    EXPECT_EQ(target.image.pixelColor(20, 48), QColor(Qt::white));

    dc.SetMapMode(MM_TEXT);
    CRgn left, right, both;
    left.CreateRectRgn(0, 0, 40, 40);
    right.CreateRectRgn(60, 0, 100, 40);
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&left, &right, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(dc.SelectClipRgn(&both), COMPLEXREGION);
    dc.FillSolidRect(0, 0, 200, 100, RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(50, 10), RGB(0, 128, 0)); // between the two parts: untouched
    EXPECT_EQ(dc.GetPixel(10, 60), RGB(255, 255, 255));
    EXPECT_EQ(dc.ExcludeClipRect(0, 0, 20, 20), COMPLEXREGION);
    dc.FillSolidRect(0, 0, 200, 100, RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(30, 30), RGB(255, 0, 0));
    dc.SelectClipRgn(nullptr);
    dc.FillSolidRect(0, 90, 10, 10, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 95), RGB(0, 0, 0));
}

TEST(Mapping, RegionsCombineAsWin32Does) {
    CRgn first, second, result;
    ASSERT_TRUE(first.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(second.CreateRectRgn(5, 5, 15, 15));
    ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));
    struct Case {
        int mode, kind;
        POINT inside, outside;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},    {RGN_OR, COMPLEXREGION, {2, 2}, {12, 2}},
        {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}},   {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}},
        {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 10}}, // right and bottom outside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(result.CombineRgn(&first, &second, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(result.PtInRegion(c.inside)) << c.mode;
        EXPECT_FALSE(result.PtInRegion(c.outside)) << c.mode;
    }
    EXPECT_EQ(result.CombineRgn(&first, &second, 42), RGN_ERROR);
    CRgn empty;
    empty.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(result.CombineRgn(&first, &empty, RGN_AND), NULLREGION);
    CRect box;
    first.OffsetRgn(3, 4);
    EXPECT_EQ(first.GetRgnBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(3, 4, 13, 14));
}

} // namespace
