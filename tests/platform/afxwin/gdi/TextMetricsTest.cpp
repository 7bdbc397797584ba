// Font heights and text measures as the system gives them at 96 DPI: negative LOGFONT heights
// are the character height, positive ones the cell height, both in the logical units of the DC
// the font is selected into; the cell GetTextMetrics reports is the one GetTextExtent, DrawText
// and the dialog units use, and the one text is drawn in.
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/TextMetrics.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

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
        if (c.height <= 0)
            EXPECT_EQ(afxwin::DialogBaseUnits(static_cast<HFONT>(font.m_hObject)).cy, c.cell);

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

} // namespace
