// The engine's picture: a filled list with colours, check boxes, bold and selected rows, grid
// lines, the template row and the focus, written as an artefact and read back by pixel; the
// empty list's text.
#include "ReportHost.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using grid_test::ReportHost;

QImage Picture(CReportCtrl& engine, const char* name) {
    engine.UpdateWindow();
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(engine.m_hWnd, name).empty());
    return afxwin::testing::WidgetOf(engine.m_hWnd)->grab().toImage();
}

COLORREF Pixel(const QImage& image, CPoint point) {
    const QColor colour = image.pixelColor(point.x, point.y);
    return RGB(colour.red(), colour.green(), colour.blue());
}

// Text is smoothed: a pixel near the colour counts.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b)) <
           tolerance;
}

bool ColumnHasColour(const QImage& image, CRect rect, COLORREF colour, bool wanted = true, int tolerance = 90) {
    for (int x = rect.left; x < rect.right; ++x)
        for (int y = rect.top; y < rect.bottom; ++y)
            if (Near(Pixel(image, CPoint(x, y)), colour, tolerance))
                return wanted;
    return !wanted;
}

TEST(ReportDraw, FilledListShowsItsCells) {
    ReportHost host(RCS_SHOWSELALWAYS | RCS_HGRID | RCS_VGRID | RCS_TEMPLATEROW | RCS_CELLFOCUS);
    host.AddColumns(4);
    host.engine.InsertColor(0, RGB(255, 255, 200));
    host.engine.InsertColor(1, RGB(200, 0, 0));
    host.engine.InsertColor(2, RGB(180, 220, 255));
    const char* names[] = {"Z\xE4hler", "Wert", "Einheit", "Ein"};
    for (int row = 0; row < 6; ++row) {
        host.engine.AddItem(names[row % 4]);
        host.engine.SetItemText(row, 1, std::to_string(row * 1.25).substr(0, 4).c_str());
        host.engine.SetItemText(row, 2, "kWh");
        host.engine.SetItemCheck(row, 3, row % 2);
    }
    RCITEM coloured;
    coloured.nMask = RCIF_BKCOLOR | RCIF_TEXTCOLOR;
    coloured.iItem = 1;
    coloured.iSubItem = 1;
    coloured.iBkColor = 2;
    coloured.iTextColor = 1;
    host.engine.SetItem(&coloured);
    RCITEM right;
    right.nMask = RCIF_ALIGN;
    right.iItem = 2;
    right.iSubItem = 0;
    right.nAlign = 4;
    host.engine.SetItem(&right);
    RCITEM bold;
    bold.nMask = RCIF_STATE;
    bold.iItem = 3;
    bold.nState = RCIS_BOLD;
    bold.iSubItem = 0;
    host.engine.SetItem(&bold);
    host.engine.SetItemText(-1, 0, "<neu>");
    host.engine.SetFocus();
    host.engine.SelectRows(1, 2);
    host.engine.AdjustFocus(4, 1);
    host.engine.SortItems(0, TRUE);
    const QImage image = Picture(host.engine, "grid_engine_filled");

    // The selected row with a cell of its own background keeps that background with the focus.
    const int colouredRow = host.engine.GetRowFromItem(1);
    CRect cell;
    ASSERT_TRUE(host.engine.GetCellRect(colouredRow, 1, cell));
    EXPECT_EQ(Pixel(image, CPoint(cell.left + 3, cell.top + 3)), RGB(180, 220, 255));
    CRect other;
    host.engine.GetCellRect(colouredRow, 2, other);
    EXPECT_EQ(Pixel(image, CPoint(other.left + 3, other.top + 3)), GetSysColor(COLOR_HIGHLIGHT));
    // A right-aligned cell has its text at the right end of a left-justified column.
    const int rightRow = host.engine.GetRowFromItem(2);
    host.engine.GetCellRect(rightRow, 0, cell);
    const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_TRUE(
        ColumnHasColour(image, CRect(cell.right - 20, cell.top + 2, cell.right - 6, cell.bottom - 2), highlightText));
    EXPECT_TRUE(ColumnHasColour(image, CRect(cell.left + 6, cell.top + 2, cell.left + 30, cell.bottom - 2),
                                highlightText, false));
    // A checked box shows its tick, an unchecked one does not.
    CRect checked;
    CRect unchecked;
    ASSERT_TRUE(host.engine.GetItemRect(1, 3, checked, RCIR_CHECK));
    ASSERT_TRUE(host.engine.GetItemRect(4, 3, unchecked, RCIR_CHECK));
    checked.DeflateRect(2, 2);
    unchecked.DeflateRect(2, 2);
    EXPECT_TRUE(ColumnHasColour(image, checked, GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_TRUE(ColumnHasColour(image, unchecked, GetSysColor(COLOR_WINDOWTEXT), false));
    EXPECT_EQ(host.seen.back().code, RCN_FOCUSCHANGED);
}

TEST(ReportDraw, EmptyListShowsItsTextWithoutGridLines) {
    ReportHost host(RCS_HGRID | RCS_VGRID);
    host.AddColumns(2);
    host.engine.SetAttribute(RCA_EMPTYTEXT, reinterpret_cast<LPARAM>("Keine Eintr\xE4ge."));
    const QImage image = Picture(host.engine, "grid_engine_empty");
    const CRect items = host.engine.ItemsArea();
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const int rowHeight = host.engine.GetRowHeight();
    EXPECT_TRUE(ColumnHasColour(image, CRect(items.left, items.top + 2, items.right, items.top + 2 + rowHeight), text));
    EXPECT_TRUE(ColumnHasColour(image, CRect(items.left, items.top + 4 + rowHeight, items.right, items.bottom),
                                GetSysColor(COLOR_BTNFACE), false, 1));
}

// Over columns narrower than the window the empty-list text is centred on the columns' span.
TEST(ReportDraw, EmptyListTextIsCentredOverNarrowColumns) {
    ReportHost host(0);
    host.AddColumns(2); // 160 pixels of 420
    host.engine.SetAttribute(RCA_EMPTYTEXT, reinterpret_cast<LPARAM>("Keine"));
    const QImage image = Picture(host.engine, "grid_engine_empty_narrow");
    const CRect items = host.engine.ItemsArea();
    const int rowHeight = host.engine.GetRowHeight();
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const int top = items.top + 2;
    EXPECT_TRUE(ColumnHasColour(image, CRect(items.left, top, items.left + 160, top + rowHeight), text));
    EXPECT_TRUE(ColumnHasColour(image, CRect(items.left + 160, top, items.right, top + rowHeight), text, false));
}

// A line is the font's cell with its external leading; a wrapped text takes as many lines as its
// words need in the given width, else in the columns' total width.
TEST(ReportDraw, TextMeasuresCountTheLeadingAndWrapAtWords) {
    ReportHost host;
    host.AddColumns(4);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(360, "Liberation Sans"));
    CClientDC dc(&host.engine);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    const CSize word = dc.GetTextExtent("Wort");
    dc.SelectObject(old);
    ASSERT_GT(metrics.tmExternalLeading, 0) << "a font with a gap between its lines";
    EXPECT_EQ(host.engine.MeasureTextHeight(&font, 3), 3 * (metrics.tmHeight + metrics.tmExternalLeading));

    const int line = host.engine.MeasureWrappedText(&font, "Wort");
    EXPECT_GT(line, 0);
    const CRect wide(0, 0, 20 * word.cx, 0);
    EXPECT_EQ(host.engine.MeasureWrappedText(&font, "Wort Wort Wort", &wide), line);
    const CRect oneWord(0, 0, word.cx + 2, 0);
    const int three = host.engine.MeasureWrappedText(&font, "Wort Wort Wort", &oneWord);
    ASSERT_LT(3 * word.cx, host.engine.GetTotalWidth()) << "the columns hold two words a line";
    ASSERT_GT(4 * word.cx, host.engine.GetTotalWidth());
    const int two = host.engine.MeasureWrappedText(&font, "Wort Wort Wort");
    EXPECT_GT(two, line) << "in the columns' width";
    EXPECT_GT(three, two);
    EXPECT_LT(three, 4 * line);

    CReportCtrl unshown;
    EXPECT_EQ(unshown.MeasureTextHeight(nullptr), -1);
    EXPECT_EQ(unshown.MeasureWrappedText(nullptr, "Wort"), -1);
}

// A row is the font's cell with its external leading and 2 pixels; the horizontal grid adds one.
TEST(ReportDraw, RowHeightCountsTheFontsExternalLeading) {
    ReportHost host(RCS_HGRID);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(360, "Liberation Sans"));
    CClientDC dc(&host.engine);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    dc.SelectObject(old);
    ASSERT_GT(metrics.tmExternalLeading, 0);
    host.engine.SetFont(&font, FALSE);
    EXPECT_EQ(host.engine.GetRowHeight(), metrics.tmHeight + metrics.tmExternalLeading + 2 + 1);
}

} // namespace
