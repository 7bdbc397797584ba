// Raster operations on the backing image: block transfers with their ROP codes, pen mixing
// modes for rubber bands, the halftone brush, memory DCs and the figures.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPalette.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/gdi/SystemFont.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

struct RasterDC {
    explicit RasterDC(int width = 100, int height = 60) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
        dc.BeginOn(&image);
    }
    QImage image;
    CDC dc;
};

// A memory DC over a compatible bitmap filled with one colour.
struct MemoryDC {
    MemoryDC(CDC& target, int width, int height, COLORREF color) {
        dc.CreateCompatibleDC(&target);
        bitmap.CreateCompatibleBitmap(&target, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, color);
    }
    ~MemoryDC() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

void SaveRasterArtefact(const QImage& image, const std::string& name) {
    QDir().mkpath(QString::fromStdString(afxwin::testing::ArtefactFolder()));
    image.save(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/" + name + ".png"));
}

TEST(RasterOps, BlockTransfersMixSourcePatternAndDestinationByTheirCode) {
    // Destination 0x3366CC, source 0x0F0FF0 (COLORREF order: red in the low byte), brush 0x00FF00.
    const COLORREF destination = RGB(0xCC, 0x66, 0x33);
    const COLORREF source = RGB(0xF0, 0x0F, 0x0F);
    const COLORREF pattern = RGB(0x00, 0xFF, 0x00);
    auto mix = [](COLORREF a, COLORREF b, auto op) {
        return RGB(op(GetRValue(a), GetRValue(b)), op(GetGValue(a), GetGValue(b)), op(GetBValue(a), GetBValue(b)));
    };
    struct Case {
        const char* name;
        DWORD rop;
        COLORREF expected;
    };
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, source},
        {"SRCAND", SRCAND, mix(source, destination, [](int s, int d) { return s & d; })},
        {"SRCPAINT", SRCPAINT, mix(source, destination, [](int s, int d) { return s | d; })},
        {"SRCINVERT", SRCINVERT, mix(source, destination, [](int s, int d) { return s ^ d; })},
        {"NOTSRCCOPY", NOTSRCCOPY, mix(source, source, [](int s, int) { return ~s & 0xFF; })},
        {"DSTINVERT", DSTINVERT, mix(destination, destination, [](int d, int) { return ~d & 0xFF; })},
        {"PATCOPY", PATCOPY, pattern},
        {"PATINVERT", PATINVERT, mix(pattern, destination, [](int p, int d) { return p ^ d; })},
        {"BLACKNESS", BLACKNESS, RGB(0, 0, 0)},
        {"WHITENESS", WHITENESS, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        RasterDC target;
        target.dc.FillSolidRect(0, 0, 100, 60, destination);
        CBrush brush(pattern);
        target.dc.SelectObject(&brush);
        MemoryDC memory(target.dc, 20, 20, source);
        EXPECT_TRUE(target.dc.BitBlt(10, 10, 20, 20, &memory.dc, 0, 0, c.rop)) << c.name;
        EXPECT_EQ(target.dc.GetPixel(15, 15), c.expected) << c.name;
        EXPECT_EQ(target.dc.GetPixel(35, 15), destination) << c.name; // outside the block
        EXPECT_EQ(target.image.pixelColor(15, 15).alpha(), 255) << c.name;
    }
    RasterDC target;
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 10, 10, nullptr, 0, 0, SRCCOPY)); // no source
    EXPECT_FALSE(target.dc.PatBlt(0, 0, 10, 10, SRCCOPY));                // PatBlt takes no source
    EXPECT_FALSE(target.dc.PatBlt(0, 0, 10, 10, 0x00123456));             // no such code
}

TEST(RasterOps, StretchBltScalesTheSourceAndMonochromeBitsTakeTheTextColours) {
    RasterDC target;
    MemoryDC memory(target.dc, 4, 4, RGB(0, 0, 255));
    memory.dc.FillSolidRect(0, 0, 2, 2, RGB(255, 0, 0));
    EXPECT_TRUE(target.dc.StretchBlt(0, 0, 40, 40, &memory.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(19, 19), RGB(255, 0, 0)); // the top left quarter, ten times
    EXPECT_EQ(target.dc.GetPixel(20, 20), RGB(0, 0, 255));
    EXPECT_EQ(target.dc.GetPixel(45, 45), RGB(255, 255, 255));
    // A block reaching past its source's bitmap copies what there is and leaves the rest.
    EXPECT_TRUE(target.dc.BitBlt(60, 0, 40, 40, &memory.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(63, 3), RGB(0, 0, 255));
    EXPECT_EQ(target.dc.GetPixel(70, 10), RGB(255, 255, 255));
    // Within one DC, as a scroll does: the pixels move by the offset.
    EXPECT_TRUE(target.dc.BitBlt(0, 45, 40, 10, &target.dc, 0, 10, SRCCOPY));
    EXPECT_EQ(target.dc.GetPixel(10, 50), RGB(255, 0, 0));
    EXPECT_EQ(target.dc.GetPixel(30, 50), RGB(0, 0, 255));

    const BYTE bits[4] = {0x40, 0x00, 0x00, 0x00}; // 2 × 2, rows of 16 bits: one white pixel, top right
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(2, 2, 1, 1, bits));
    CDC monoDC;
    monoDC.CreateCompatibleDC(&target.dc);
    CBitmap* old = monoDC.SelectObject(&mono);
    target.dc.SetTextColor(RGB(0, 128, 0));
    target.dc.SetBkColor(RGB(255, 255, 0));
    target.dc.BitBlt(50, 0, 2, 2, &monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(target.dc.GetPixel(50, 0), RGB(0, 128, 0));   // 0 bits: the text colour
    EXPECT_EQ(target.dc.GetPixel(51, 0), RGB(255, 255, 0)); // 1 bits: the background colour
    monoDC.SelectObject(old);
}

// A view that paints a blue block and a caption on white.
class SceneWnd : public CWnd {
protected:
    void OnPaint() {
        CPaintDC dc(this);
        dc.FillSolidRect(0, 0, 160, 100, RGB(255, 255, 255));
        CBrush blue(RGB(0, 0, 200));
        dc.FillRect(CRect(20, 20, 80, 60), &blue);
        dc.SetTextColor(RGB(200, 0, 0));
        dc.TextOut(90, 30, "Ziel");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SceneWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// The window's pixels as drawing outside WM_PAINT left them, read through a client DC.
QImage Pixels(CWnd& window) {
    CClientDC dc(&window);
    CRect client;
    window.GetClientRect(&client);
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x) {
            const COLORREF color = dc.GetPixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
        }
    return image;
}

TEST(RasterOps, XorRubberBandDrawnTwiceLeavesTheViewAsItWas) {
    SceneWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 160, 100, nullptr, nullptr));
    afxwin::testing::WidgetOf(window.m_hWnd)->grab(); // one paint: the scene is on the window
    const QImage before = Pixels(window);
    ASSERT_EQ(before.pixelColor(30, 30), QColor(0, 0, 200));

    // The tracking feedback of a drag: frame and diagonal with the XOR pen, no fill.
    auto band = [&](const CRect& rect) {
        CClientDC dc(&window);
        CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
        CPen* oldPen = dc.SelectObject(&pen);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        const int oldRop = dc.SetROP2(R2_XORPEN);
        dc.Rectangle(rect);
        dc.MoveTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        dc.SetROP2(oldRop);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    };
    band(CRect(10, 10, 50, 50));
    const QImage drawn = Pixels(window);
    band(CRect(10, 10, 50, 50));
    const QImage after = Pixels(window);
    SaveRasterArtefact(drawn, "gdi-rubber-band");
    EXPECT_EQ(drawn.pixelColor(30, 10), QColor(0, 0, 0));       // white XOR white, on the frame
    EXPECT_EQ(drawn.pixelColor(49, 30), QColor(255, 255, 55));  // white XOR the blue, on the frame
    EXPECT_EQ(drawn.pixelColor(30, 30), QColor(255, 255, 55));  // and on the diagonal
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(255, 255, 255)); // frame and diagonal cross: twice
    EXPECT_EQ(drawn.pixelColor(50, 30), QColor(0, 0, 200));     // right edge outside
    EXPECT_EQ(after, before);
}

TEST(RasterOps, NotPenAndHalftonePatternInvertTheirPixelsTwiceBackToTheStart) {
    RasterDC target;
    target.dc.FillSolidRect(0, 0, 100, 60, RGB(10, 200, 30));
    const QImage before = target.image.copy();

    target.dc.SetROP2(R2_NOT);
    target.dc.MoveTo(0, 5);
    target.dc.LineTo(50, 5);
    EXPECT_EQ(target.dc.GetPixel(10, 5), RGB(245, 55, 225));
    EXPECT_EQ(target.dc.GetPixel(50, 5), RGB(10, 200, 30)); // the end point stays out
    target.dc.MoveTo(0, 5);
    target.dc.LineTo(50, 5);
    target.dc.SetROP2(R2_COPYPEN);

    // The splitter's tracking bar: a halftone PATINVERT, black text colour on white.
    target.dc.SetBkColor(RGB(255, 255, 255)); // FillSolidRect left its colour as the background
    CBrush* old = target.dc.SelectObject(CDC::GetHalftoneBrush());
    target.dc.PatBlt(20, 20, 8, 8, PATINVERT);
    // The pattern lies on the device's 8 × 8 grid: white (inverting) where x + y is odd.
    EXPECT_EQ(target.dc.GetPixel(20, 20), RGB(10, 200, 30));
    EXPECT_EQ(target.dc.GetPixel(21, 20), RGB(245, 55, 225));
    EXPECT_EQ(target.dc.GetPixel(20, 21), RGB(245, 55, 225));
    EXPECT_EQ(target.dc.GetPixel(21, 21), RGB(10, 200, 30));
    EXPECT_EQ(target.dc.GetPixel(28, 21), RGB(10, 200, 30)); // outside the block
    SaveRasterArtefact(target.image, "gdi-halftone");
    target.dc.PatBlt(20, 20, 8, 8, PATINVERT);
    target.dc.SelectObject(old);
    EXPECT_EQ(target.image, before);
}

// A pattern brush mixes by the pen mode too: the halftone XORed into a rectangle and an
// ellipse inverts every other pixel of them, and a second time puts everything back.
TEST(RasterOps, APatternBrushUnderTheXorPenMixesItsFill) {
    RasterDC target;
    target.dc.FillSolidRect(0, 0, 100, 60, RGB(10, 200, 30));
    const QImage before = target.image.copy();
    target.dc.SetTextColor(RGB(255, 255, 255)); // the pattern's 0 bits: inverting
    target.dc.SetBkColor(RGB(0, 0, 0));         // its 1 bits: leaving the pixel
    CBrush* oldBrush = target.dc.SelectObject(CDC::GetHalftoneBrush());
    CGdiObject* oldPen = target.dc.SelectStockObject(NULL_PEN);
    target.dc.SetROP2(R2_XORPEN);
    const auto figures = [&] {
        target.dc.Rectangle(10, 10, 30, 30);
        target.dc.Ellipse(50, 10, 90, 50);
    };
    figures();
    SaveRasterArtefact(target.image, "gdi-pattern-xor");
    const COLORREF kept = RGB(10, 200, 30);
    const COLORREF inverted = RGB(245, 55, 225);
    EXPECT_NE(target.dc.GetPixel(20, 20), target.dc.GetPixel(21, 20)) << "every other pixel in the rectangle";
    EXPECT_TRUE(target.dc.GetPixel(20, 20) == kept || target.dc.GetPixel(20, 20) == inverted);
    EXPECT_NE(target.dc.GetPixel(70, 30), target.dc.GetPixel(71, 30)) << "and in the ellipse";
    EXPECT_EQ(target.dc.GetPixel(51, 11), kept) << "outside the ellipse, inside its box";
    EXPECT_EQ(target.dc.GetPixel(35, 20), kept) << "between the figures";
    figures();
    EXPECT_EQ(target.image, before);
    target.dc.SetROP2(R2_COPYPEN);
    target.dc.SelectObject(oldPen);
    target.dc.SelectObject(oldBrush);
}

// HALFTONE shrinks and stretches with averaged pixels, the default mode with whole ones.
TEST(RasterOps, HalftoneStretchingBlendsNeighbouringPixels) {
    RasterDC target;
    MemoryDC memory(target.dc, 2, 1, RGB(0, 0, 0));
    memory.dc.FillSolidRect(1, 0, 1, 1, RGB(255, 255, 255));
    const auto stretched = [&](int mode) {
        target.dc.SetStretchBltMode(mode);
        target.dc.StretchBlt(0, 0, 40, 4, &memory.dc, 0, 0, 2, 1, SRCCOPY);
        std::set<COLORREF> colours;
        for (int x = 0; x < 40; ++x)
            colours.insert(target.dc.GetPixel(x, 2));
        return colours;
    };
    EXPECT_EQ(stretched(COLORONCOLOR), (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
    EXPECT_GT(stretched(HALFTONE).size(), 2u) << "shades between black and white";
    EXPECT_EQ(target.dc.GetPixel(0, 2), RGB(0, 0, 0));
    EXPECT_EQ(target.dc.GetPixel(39, 2), RGB(255, 255, 255));
}

// A picture drawn as a sheet draws its type pictures: in a y-up mode the negative height keeps
// it upright, SRCAND keeps the paper where the picture is white, and BLACKONWHITE keeps its thin
// black lines while it shrinks.
TEST(RasterOps, AShrunkPictureStandsUprightInAYUpModeAndKeepsItsBlackLines) {
    RasterDC target;
    target.dc.FillSolidRect(0, 0, 100, 60, RGB(255, 0, 0));
    MemoryDC memory(target.dc, 20, 20, RGB(255, 255, 255));
    memory.dc.FillSolidRect(0, 0, 20, 4, RGB(0, 0, 0)); // a band along the top
    memory.dc.FillSolidRect(3, 0, 1, 20, RGB(0, 0, 0)); // a line one pixel wide
    target.dc.SetMapMode(MM_LOMETRIC);
    POINT corners[] = {{100, -50}, {126, -76}};
    target.dc.LPtoDP(corners, 2);
    target.dc.SetStretchBltMode(BLACKONWHITE);
    EXPECT_TRUE(target.dc.StretchBlt(100, -50, 26, -26, &memory.dc, 0, 0, 20, 20, SRCAND));
    target.dc.SetMapMode(MM_TEXT);
    const QRect placed = QRect(QPoint(corners[0].x, corners[0].y), QPoint(corners[1].x - 1, corners[1].y - 1));
    ASSERT_EQ(placed.size(), QSize(10, 10)); // 20 pixels shrink to half
    SaveRasterArtefact(target.image, "raster-stretch-upright");
    const auto at = [&](int x, int y) { return target.dc.GetPixel(placed.left() + x, placed.top() + y); };
    EXPECT_EQ(at(5, 0), RGB(0, 0, 0)) << "the band on top";
    EXPECT_EQ(at(5, 1), RGB(0, 0, 0));
    EXPECT_EQ(at(5, 9), RGB(255, 0, 0)) << "white keeps the paper below it";
    EXPECT_EQ(at(1, 6), RGB(0, 0, 0)) << "the thin line survives";
    EXPECT_EQ(at(4, 6), RGB(255, 0, 0));
    EXPECT_EQ(target.dc.GetPixel(placed.left() - 1, placed.top() + 6), RGB(255, 0, 0)) << "nothing outside";
    EXPECT_EQ(target.dc.GetPixel(placed.right() + 1, placed.top()), RGB(255, 0, 0));
}

// A tab's trapezoid: the region holds the points inside its slopes, and FillRgn fills it where
// its logical coordinates lie under the DC's shifted origin.
TEST(RasterOps, FillRgnFillsAPolygonRegionAtItsLogicalPlace) {
    const POINT corners[] = {{0, 0}, {8, 20}, {31, 20}, {39, 0}};
    CRgn tab;
    ASSERT_TRUE(tab.CreatePolygonRgn(corners, 4, WINDING));
    EXPECT_TRUE(tab.PtInRegion(20, 10));
    EXPECT_FALSE(tab.PtInRegion(2, 18)) << "beside the left slope";
    EXPECT_FALSE(tab.PtInRegion(37, 18)) << "beside the right slope";
    RasterDC target;
    target.dc.SetWindowOrg(-20, -5); // logical (0, 0) at device (20, 5)
    CBrush blue(RGB(0, 0, 255));
    EXPECT_TRUE(target.dc.FillRgn(&tab, &blue));
    target.dc.SetWindowOrg(0, 0);
    SaveRasterArtefact(target.image, "raster-fillrgn");
    EXPECT_EQ(target.dc.GetPixel(40, 15), RGB(0, 0, 255));
    EXPECT_EQ(target.dc.GetPixel(22, 23), RGB(255, 255, 255)) << "beside the slope";
    EXPECT_EQ(target.dc.GetPixel(10, 10), RGB(255, 255, 255)) << "left of the shifted tab";
    EXPECT_EQ(target.dc.GetPixel(20, 2), RGB(255, 255, 255)) << "above it";
}

// The stock pens and brushes a sheet draws its frames and boxes with, and the stock fonts it
// selects for want of its own.
TEST(RasterOps, StockPensAndBrushesOutlineAndFillAsTheirNamesSay) {
    constexpr COLORREF kPaper = RGB(128, 128, 128);
    struct Case {
        int pen, brush;
        COLORREF edge, inside;
    };
    const Case cases[] = {
        {BLACK_PEN, NULL_BRUSH, RGB(0, 0, 0), kPaper},
        {NULL_PEN, WHITE_BRUSH, RGB(255, 255, 255), RGB(255, 255, 255)},
        {BLACK_PEN, WHITE_BRUSH, RGB(0, 0, 0), RGB(255, 255, 255)},
        {NULL_PEN, NULL_BRUSH, kPaper, kPaper},
    };
    for (const Case& c : cases) {
        RasterDC target;
        target.dc.FillSolidRect(0, 0, 100, 60, kPaper);
        CGdiObject* oldPen = target.dc.SelectStockObject(c.pen);
        CGdiObject* oldBrush = target.dc.SelectStockObject(c.brush);
        ASSERT_NE(oldPen, nullptr);
        ASSERT_NE(oldBrush, nullptr);
        target.dc.Rectangle(10, 10, 50, 40);
        EXPECT_EQ(target.dc.GetPixel(10, 25), c.edge) << c.pen << "/" << c.brush;
        EXPECT_EQ(target.dc.GetPixel(30, 25), c.inside) << c.pen << "/" << c.brush;
        EXPECT_EQ(target.dc.GetPixel(60, 25), kPaper);
        target.dc.SelectObject(oldPen);
        target.dc.SelectObject(oldBrush);
    }
    RasterDC target;
    for (int font : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT}) {
        CGdiObject* oldFont = target.dc.SelectStockObject(font);
        ASSERT_NE(oldFont, nullptr) << font;
        CGdiObject* selected = target.dc.SelectObject(oldFont);
        ASSERT_NE(selected, nullptr) << font;
        EXPECT_EQ(selected->m_hObject, GetStockObject(font)) << font;
    }
}

TEST(RasterOps, FiguresFillWithTheBrushAndOutlineWithThePen) {
    RasterDC target(120, 60);
    CDC& dc = target.dc;
    CBrush yellow(RGB(255, 255, 0));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&yellow);
    dc.SelectObject(&red);
    dc.Ellipse(0, 0, 40, 40);
    const POINT triangle[] = {{50, 39}, {70, 0}, {90, 39}};
    dc.Polygon(triangle, 3);
    dc.RoundRect(95, 0, 120, 40, 10, 10);
    SaveRasterArtefact(target.image, "gdi-figures");
    struct Expected {
        int x, y;
        COLORREF color;
    };
    const Expected pixels[] = {
        {20, 20, RGB(255, 255, 0)},  {0, 20, RGB(255, 0, 0)},      {1, 1, RGB(255, 255, 255)},  // ellipse
        {39, 20, RGB(255, 0, 0)},    {40, 20, RGB(255, 255, 255)},                              // right edge outside
        {70, 30, RGB(255, 255, 0)},  {52, 5, RGB(255, 255, 255)},                               // triangle
        {107, 20, RGB(255, 255, 0)}, {95, 20, RGB(255, 0, 0)},     {95, 0, RGB(255, 255, 255)}, // round corner
    };
    for (const Expected& pixel : pixels)
        EXPECT_EQ(dc.GetPixel(pixel.x, pixel.y), pixel.color) << pixel.x << "," << pixel.y;
}

TEST(RasterOps, DeviceCapsOfTheScreen) {
    RasterDC target;
    EXPECT_EQ(target.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(target.dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(target.dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(target.dc.GetDeviceCaps(HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(target.dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_FALSE(target.dc.IsPrinting());
}

// A bitmap read as a 32-bit DIB: the header call fills the sizes, the rows come bottom up for a
// positive height and top down for a negative one, a bit count other than 32 gives nothing, and
// palettes change nothing on the true-colour screen.
TEST(RasterOps, DibBitsComeBottomUpWithTheirHeader) {
    RasterDC screen;
    MemoryDC memory(screen.dc, 3, 2, RGB(0, 0, 255));
    memory.dc.FillSolidRect(0, 0, 1, 1, RGB(255, 0, 0));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    ASSERT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biHeight, 2);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);
    EXPECT_EQ(info.bmiHeader.biCompression, static_cast<DWORD>(BI_RGB));
    std::vector<BYTE> bits(24, 0x55);
    ASSERT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    // Blue, green, red, unused: the red top-left pixel is the first of the second (upper) row.
    EXPECT_EQ(std::vector<BYTE>(bits.begin() + 12, bits.begin() + 15), (std::vector<BYTE>{0, 0, 255}));
    EXPECT_EQ(std::vector<BYTE>(bits.begin(), bits.begin() + 3), (std::vector<BYTE>{255, 0, 0}));
    info.bmiHeader.biHeight = -2;
    ASSERT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(std::vector<BYTE>(bits.begin(), bits.begin() + 3), (std::vector<BYTE>{0, 0, 255}));
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(memory.dc, nullptr, 0, 2, nullptr, &info, DIB_RGB_COLORS), 0);

    CPalette palette;
    EXPECT_EQ(memory.dc.SelectPalette(&palette, FALSE), nullptr);
    EXPECT_EQ(memory.dc.RealizePalette(), 0u);
    EXPECT_EQ(SelectPalette(memory.dc, palette, FALSE), nullptr);
    EXPECT_EQ(RealizePalette(memory.dc), 0u);
    EXPECT_EQ(screen.dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
}

} // namespace
