// Font heights and text measures as the system gives them at 96 DPI: negative LOGFONT heights
// are the character height, positive ones the cell height, both in the logical units of the DC
// the font is selected into; the cell GetTextMetrics reports is the one GetTextExtent, DrawText
// and the dialog units use, and the one text is drawn in.
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/QtText.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

CFont* MakeFont(CFont& font, const char* face, LONG height) {
    LOGFONT logFont{};
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    logFont.lfHeight = height;
    return font.CreateFontIndirect(&logFont) ? &font : nullptr;
}

// The rows of `image` that hold a pixel darker than white, as [first, last]; {-1, -1} for none.
std::pair<int, int> InkRows(const QImage& image) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 250) {
                rows.first = rows.first < 0 ? y : rows.first;
                rows.second = y;
                break;
            }
    return rows;
}

TEST(TextMetrics, HeightsAreCharacterOrCellHeightsAndEveryMeasureSharesTheCell) {
    struct Case {
        const char* face;
        LONG height;
        int cell;      // tmHeight
        int character; // tmHeight - tmInternalLeading
    };
    // The 8-point dialog faces have the original's 13-pixel cell with 2 pixels of internal
    // leading; cells asked for by a positive height come out at that height.
    const Case cases[] = {
        {"MS Sans Serif", -11, 13, 11}, {"MS Shell Dlg", 0, 13, 11}, {"Verdana", -11, 13, 11},
        {"Arial", 12, 12, 10},          {"Arial", 13, 13, 11},       {"Courier New", -13, 15, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        CFont font;
        ASSERT_NE(MakeFont(font, c.face, c.height), nullptr);
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        CDC dc;
        dc.BeginOn(&image);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        EXPECT_EQ(metrics.tmHeight, c.cell);
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, c.character);
        EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
        EXPECT_EQ(dc.GetTextExtent("Ag").cy, c.cell);
        CRect one(0, 0, 0, 0);
        EXPECT_EQ(dc.DrawText("Z\xE4hler", &one, DT_CALCRECT | DT_SINGLELINE), c.cell);
        EXPECT_EQ(one.Height(), c.cell);
        CRect two(0, 0, 0, 0);
        EXPECT_EQ(dc.DrawText("Z\xE4hler\nWert", &two, DT_CALCRECT), 2 * c.cell);
        if (c.height <= 0) {
            EXPECT_EQ(afxwin::DialogBaseUnits(static_cast<HFONT>(font.m_hObject)).cy, c.cell);
        }

        // Drawn, the letters stand in the cell: a capital's foot on the row above the baseline.
        dc.SetTextAlign(TA_TOP | TA_LEFT);
        dc.TextOut(2, 10, "H");
        EXPECT_EQ(InkRows(image).second, 10 + metrics.tmAscent - 1);
        image.fill(Qt::white);
        CRect line(0, 10, 200, 10 + c.cell + 6);
        dc.DrawText("\xC4gy", &line, DT_SINGLELINE | DT_VCENTER);
        const auto [top, bottom] = InkRows(image);
        EXPECT_GE(top, 13);                                   // three rows above the centred cell
        EXPECT_LE(bottom, 13 + static_cast<int>(c.cell) - 1); // and three below it
        dc.SelectObject(old);
    }
}

TEST(TextMetrics, LinesOfDrawnTextStandOneCellApartAsTheirMeasureSays) {
    for (const auto& [face, height] :
         {std::pair<const char*, LONG>{"MS Sans Serif", -11}, std::pair<const char*, LONG>{"MS Shell Dlg", 0},
          std::pair<const char*, LONG>{"Arial", -12}, std::pair<const char*, LONG>{"Arial", 13},
          std::pair<const char*, LONG>{"Verdana", -11}, std::pair<const char*, LONG>{"Courier New", -13}}) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
        CFont font;
        ASSERT_NE(MakeFont(font, face, height), nullptr);
        QImage image(200, 130, QImage::Format_ARGB32_Premultiplied);
        CDC dc;
        dc.BeginOn(&image);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        const LONG narrow = dc.GetTextExtent("H").cx + 2; // room for one word, not for two
        struct Text {
            const char* text;
            UINT format;
            LONG width;
        };
        // Six lines: Qt's own spacing of a fraction of a pixel less than the cell adds up to
        // several rows by the last.
        for (const Text& text :
             {Text{"H\nH\nH\nH\nH\nH", 0, 200}, Text{"H\r\nH\r\nH\r\nH\r\nH\r\nH", 0, 200},
              Text{"H H H H H H", DT_WORDBREAK, narrow}, Text{"H &H H H H H", DT_WORDBREAK | DT_NOPREFIX, narrow}}) {
            SCOPED_TRACE(text.text);
            CRect measured(0, 0, text.width, 0);
            EXPECT_EQ(dc.DrawText(text.text, &measured, text.format | DT_CALCRECT), 6 * metrics.tmHeight);
            image.fill(Qt::white);
            CRect area(0, 4, text.width, 4 + 7 * metrics.tmHeight);
            dc.DrawText(text.text, &area, text.format);
            const std::vector<int> starts = afxwin::testing::InkRunStarts(image, 250);
            ASSERT_EQ(starts.size(), 6u);
            for (size_t line = 1; line < starts.size(); ++line)
                EXPECT_EQ(starts[line] - starts[0], static_cast<int>(line) * metrics.tmHeight) << "line " << line;
        }
        dc.SelectObject(old);
    }
}

// A line broken after a word keeps the prefix of the next: its letter is underlined, and the
// prefix takes no room in the line it ends.
TEST(TextMetrics, AWrappedLineKeepsItsPrefixUnderline) {
    CFont font;
    ASSERT_NE(MakeFont(font, "MS Sans Serif", -11), nullptr);
    QImage image(200, 80, QImage::Format_ARGB32_Premultiplied);
    CDC dc;
    dc.BeginOn(&image);
    CFont* old = dc.SelectObject(&font);
    const LONG narrow = dc.GetTextExtent("Wert").cx + 2;
    const auto drawn = [&](const char* text) {
        image.fill(Qt::white);
        CRect area(0, 0, narrow, 60);
        dc.DrawText(text, &area, DT_WORDBREAK);
        return InkRows(image);
    };
    const auto plain = drawn("Wert Wert");
    const auto prefixed = drawn("Wert &Wert");
    EXPECT_EQ(prefixed.first, plain.first);
    EXPECT_GT(prefixed.second, plain.second); // the underline below the second line
    CRect measured(0, 0, narrow, 0);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_EQ(dc.DrawText("Wert &Wert", &measured, DT_WORDBREAK | DT_CALCRECT), 2 * metrics.tmHeight);
    dc.SelectObject(old);
}

TEST(TextMetrics, HeightsCountInTheLogicalUnitsOfTheDcTheFontIsIn) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    CDC screen;
    screen.BeginOn(&image);
    screen.SetMapMode(MM_LOMETRIC);
    // 12 mm of character height, and a 12 mm cell: 45 pixels, some 119 tenths of a millimetre.
    for (LONG height : {-120L, 120L}) {
        SCOPED_TRACE(height);
        CFont font;
        ASSERT_NE(MakeFont(font, "Arial", height), nullptr);
        CFont* old = screen.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(screen.GetTextMetrics(&metrics));
        const LONG measured = height < 0 ? metrics.tmHeight - metrics.tmInternalLeading : metrics.tmHeight;
        EXPECT_NEAR(measured, 120, 3); // a pixel is 2.65 units
        EXPECT_EQ(screen.GetTextExtent("Ag").cy, metrics.tmHeight);
        screen.SelectObject(old);
    }

    // A printer page in thousandths of its height: a font of -20 is 2 % of the page high.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(nullptr, nullptr, folder.filePath("metrics.pdf").toStdString().c_str(), nullptr));
    printer.SetMapMode(MM_ANISOTROPIC);
    printer.SetWindowExt(1000, 1000);
    printer.SetViewportExt(printer.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(VERTRES));
    CFont font;
    ASSERT_NE(MakeFont(font, "Verdana", -20), nullptr);
    CFont* old = printer.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(printer.GetTextMetrics(&metrics));
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, 20, 1);
    EXPECT_GT(metrics.tmInternalLeading, 0);
    EXPECT_EQ(printer.GetTextExtent("Ag").cy, metrics.tmHeight);
    printer.SelectObject(old);
}

// MS Sans Serif is a bitmap face on the screen: a request below its 8-point size, such as a
// label's 1.2 mm in tenths of a millimetre, gets the 8-point face with its 13-pixel cell; an
// outline face and a printer scale down as asked.
TEST(TextMetrics, TheBitmapFaceHasNoSizeBelowItsSmallestOnTheScreen) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    CDC screen;
    screen.BeginOn(&image);
    screen.SetMapMode(MM_LOMETRIC);
    const struct {
        const char* face;
        LONG height;
        int cellPixels;
    } cases[] = {{"MS Sans Serif", -12, 13}, {"MS Sans Serif", -3, 13}, {"MS Sans Serif", 20, 13}, {"Arial", -12, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        CFont font;
        ASSERT_NE(MakeFont(font, c.face, c.height), nullptr);
        CFont* old = screen.SelectObject(&font);
        CPoint cell(0, screen.GetTextExtent("Ag").cy);
        screen.LPtoDP(&cell);
        EXPECT_NEAR(std::abs(cell.y), c.cellPixels, 1);
        screen.SelectObject(old);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(nullptr, nullptr, folder.filePath("bitmap-face.pdf").toStdString().c_str(), nullptr));
    printer.SetMapMode(MM_LOMETRIC);
    CFont font;
    ASSERT_NE(MakeFont(font, "MS Sans Serif", -12), nullptr);
    CFont* old = printer.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(printer.GetTextMetrics(&metrics));
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, 12, 2) << "1.2 mm on paper";
    printer.SelectObject(old);
}

} // namespace

namespace {

// The box of pixels darker than white: left, top, right, bottom (inclusive); all -1 for none.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 200)
                box = box.isNull() ? QRect(x, y, 1, 1) : box.united(QRect(x, y, 1, 1));
    return box;
}

// A font turned by 900 tenths of a degree draws its text upward from the reference point, which
// stays the top-left corner of the turned cell: the ink lies right of the point and above it,
// taller than it is wide; an upright font draws it right of the point and below it.
TEST(TextMetrics, ATurnedFontRunsUpwardFromTheCellsTopLeftCorner) {
    for (const LONG escapement : {0L, 900L}) {
        SCOPED_TRACE(escapement);
        LOGFONT logFont{};
        std::strncpy(logFont.lfFaceName, "Arial", LF_FACESIZE - 1);
        logFont.lfHeight = 14;
        logFont.lfEscapement = escapement;
        logFont.lfOrientation = escapement;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        CDC dc;
        dc.BeginOn(&image);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        const int width = dc.GetTextExtent("HHHHHH").cx;
        dc.TextOut(60, 100, "HHHHHH");
        dc.SelectObject(old);
        const QRect ink = InkBox(image);
        ASSERT_FALSE(ink.isNull());
        if (escapement == 0) {
            EXPECT_GE(ink.left(), 60);
            EXPECT_GE(ink.top(), 100);
            EXPECT_LE(ink.bottom(), 100 + metrics.tmHeight);
            EXPECT_GT(ink.width(), ink.height());
        } else {
            EXPECT_GE(ink.left(), 60);
            EXPECT_LE(ink.right(), 60 + metrics.tmHeight);
            EXPECT_LE(ink.bottom(), 100);
            EXPECT_GE(ink.top(), 100 - width - 1);
            EXPECT_GT(ink.height(), ink.width());
        }
    }
}

// The layer shapes a text once and draws its glyphs at every later TextOut: each of them, the
// first as the later ones, draws the very pixels Qt's drawText draws, in every weight and style.
TEST(TextMetrics, TextOutDrawsWhatDrawTextDrawsAtEveryRepeat) {
    struct Case {
        const char* face;
        LONG height;
        LONG weight;
        BYTE italic;
        BYTE underline;
        const char* text;
    };
    const Case cases[] = {
        {"MS Sans Serif", -11, FW_NORMAL, 0, 0, "ID: 12"},
        {"Arial", -27, FW_BOLD, 0, 0, "A: 7 [kWh] \xC4\xD6\xDC\xDF"},
        {"Arial", 17, FW_NORMAL, 1, 0, "0.0 [m\xB3/h]"},
        {"Courier New", -13, FW_NORMAL, 0, 1, "Z\xE4hler  1"},
        {"Verdana", -5, FW_NORMAL, 0, 0, "Wert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + c.text);
        LOGFONT logFont{};
        std::strncpy(logFont.lfFaceName, c.face, LF_FACESIZE - 1);
        logFont.lfHeight = c.height;
        logFont.lfWeight = c.weight;
        logFont.lfItalic = c.italic;
        logFont.lfUnderline = c.underline;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        QImage expected(400, 60, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QImage drawn = expected;
        CDC dc;
        dc.BeginOn(&drawn);
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_TOP | TA_LEFT);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        {
            QPainter painter(&expected);
            painter.setFont(afxwin::FontFromLogFont(logFont));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(3, 10 + metrics.tmAscent), afxwin::ToQString(c.text));
        }
        for (int repeat = 0; repeat < 3; ++repeat) {
            drawn.fill(Qt::white);
            dc.TextOut(3, 10, c.text);
            EXPECT_EQ(drawn, expected) << "repeat " << repeat;
        }
        dc.SelectObject(old);
    }
}

} // namespace
