// The engine's columns: widths within their limits, definitions inserted before shown columns,
// the sort mark when a column is hidden, the layout string written and read (a damaged or foreign
// one refused), the focus column across a move, and the layout of the template row.
#include "ReportHost.h"

#include <gtest/gtest.h>

namespace {

using grid_test::ReportHost;

// A maxWidth of -1 leaves the width without an upper limit, so a column made with the defaults
// stores a width of 5000 as it is. The format argument is there for tests that need another
// justification; the text is the same for every definition.
RCSUBITEM Definition(int width, int minWidth = 0, int maxWidth = -1, UINT format = HDF_LEFT | HDF_STRING) {
    RCSUBITEM definition;
    definition.nFormat = format;
    definition.iWidth = width;
    definition.iMinWidth = minWidth;
    definition.iMaxWidth = maxWidth;
    definition.lpszText = "Spalte";
    return definition;
}

// Reads the width the header control itself holds, so a test can tell that a width stored in the
// definition also reached the screen. The number is translated twice: sub-item to shown column,
// then column position to header index, because the header keeps its items' indexes apart from
// their left-to-right order. The sub-item must be shown.
int HeaderWidth(CReportCtrl& engine, int subItem) {
    HDITEM item{};
    item.mask = HDI_WIDTH;
    const int column = engine.GetColumnOfSubItem(subItem);
    engine.GetHeaderCtrl()->GetItem(engine.GetHeaderCtrl()->OrderToIndex(column), &item);
    return item.cxy;
}

TEST(ReportColumns, WidthsStayWithinTheLimits) {
    ReportHost host;
    const RCSUBITEM limited = Definition(50, 20, 100);
    const RCSUBITEM open = Definition(50);
    host.engine.InsertSubItem(0, &limited);
    host.engine.InsertSubItem(1, &open);
    host.engine.ShowSubItem(0, 0);
    struct Case {
        int subItem;
        int width;
        int stored;
    };
    // Sub-item 0 is held to 20..100: 5 becomes 20, 500 becomes 100, and the negative width ends at
    // 100 too. Sub-item 1 has no upper limit, so its negative width gives 200 instead. The order
    // matters: the last case for sub-item 0 leaves the 100 that the header and the total are
    // compared with below.
    const Case cases[] = {{0, 5, 20}, {0, 500, 100}, {0, -1, 100}, {1, 5000, 5000}, {1, -7, 200}};
    for (const Case& c : cases) {
        ASSERT_TRUE(host.engine.SetSubItemWidth(c.subItem, c.width));
        EXPECT_EQ(host.engine.GetSubItemWidth(c.subItem), c.stored) << c.subItem << " " << c.width;
    }
    EXPECT_EQ(HeaderWidth(host.engine, 0), 100);
    EXPECT_EQ(host.engine.GetTotalWidth(), 100); // only shown columns count
    EXPECT_EQ(host.engine.GetSubItemWidth(2), -1);
}

TEST(ReportColumns, InsertingBeforeShownColumnsKeepsThemNamingTheirDefinitions) {
    ReportHost host;
    host.AddColumns(2);
    host.AddRows({"x"});
    host.engine.SetItemText(0, 1, "y");
    const RCSUBITEM first = Definition(40);
    ASSERT_EQ(host.engine.InsertSubItem(0, &first), 0);
    // The two old definitions moved from 0 and 1 to 1 and 2, and the columns must be renumbered
    // with them. The new definition has no column until it is shown, and its cell in the existing
    // row is empty.
    EXPECT_EQ(host.engine.GetSubItemAtColumn(0), 1);
    EXPECT_EQ(host.engine.GetSubItemAtColumn(1), 2);
    EXPECT_FALSE(host.engine.IsSubItemShown(0));
    EXPECT_EQ(host.engine.GetItemText(0, 0), CString());
    EXPECT_EQ(host.engine.GetItemText(0, 1), CString("x"));
    EXPECT_EQ(host.engine.GetItemText(0, 2), CString("y"));
    // Deleting a shown definition takes its column and its cells along. The definition holding "y"
    // drops from 2 to 1, and the total of 80 is its width alone, as the inserted one of 40 is
    // still hidden.
    ASSERT_TRUE(host.engine.DeleteSubItem(1));
    EXPECT_EQ(host.engine.GetSubItemAtColumn(0), 1);
    EXPECT_EQ(host.engine.GetItemText(0, 1), CString("y"));
    EXPECT_EQ(host.engine.GetShownSubItemCount(), 1);
    EXPECT_EQ(host.engine.GetTotalWidth(), 80);
}

TEST(ReportColumns, HidingAColumnKeepsTheSortMarkOnTheSortedColumn) {
    ReportHost host;
    host.AddColumns(4);
    host.AddRows({"b", "a"});
    host.engine.SortItems(2, FALSE);
    BOOL ascending = TRUE;
    ASSERT_EQ(host.engine.GetHeaderCtrl()->GetSortColumn(&ascending), 2);
    ASSERT_TRUE(host.engine.HideSubItem(0)); // left of the mark
    // The result is a header index, which may shift when a column to its left goes. The item's
    // lParam carries the sub-item number, so that is what tells whether the mark is still on
    // sub-item 2.
    const int marked = host.engine.GetHeaderCtrl()->GetSortColumn(&ascending);
    HDITEM item{};
    item.mask = HDI_LPARAM;
    host.engine.GetHeaderCtrl()->GetItem(marked, &item);
    EXPECT_EQ(item.lParam, 2);
    EXPECT_FALSE(ascending);
    EXPECT_TRUE(host.engine.ReSort());
    ASSERT_TRUE(host.engine.HideSubItem(2)); // the marked one
    EXPECT_EQ(host.engine.GetHeaderCtrl()->GetSortColumn(), -1);
    EXPECT_FALSE(host.engine.ReSort());
    EXPECT_FALSE(host.engine.HideSubItem(2)); // not shown any more
}

TEST(ReportColumns, LayoutStringIsWrittenAndReadBack) {
    ReportHost host;
    const int widths[] = {100, 80, 120};
    for (int sub = 0; sub < 3; ++sub) {
        const RCSUBITEM definition = Definition(widths[sub]);
        host.engine.InsertSubItem(sub, &definition);
    }
    host.engine.ShowSubItem(2, 0);
    host.engine.ShowSubItem(0, 1);
    // The parentheses hold the number of definitions and the number of shown columns. Then come
    // the widths of all definitions, hidden ones included, and last the shown sub-items from left
    // to right: here 2, then 0.
    EXPECT_EQ(host.engine.BuildLayoutString(), CString("(3,2) 100 80 120 2 0"));

    // The second engine starts with widths of 50, so the values checked below can only come from
    // the string. The total is 120 + 100 = 220; the 80 of hidden sub-item 1 is restored but not
    // counted.
    ReportHost other;
    for (int sub = 0; sub < 3; ++sub) {
        const RCSUBITEM definition = Definition(50);
        other.engine.InsertSubItem(sub, &definition);
    }
    ASSERT_TRUE(other.engine.ApplyLayoutString("(3,2) 100 80 120 2 0"));
    EXPECT_EQ(other.engine.GetSubItemAtColumn(0), 2);
    EXPECT_EQ(other.engine.GetSubItemAtColumn(1), 0);
    EXPECT_EQ(other.engine.GetSubItemWidth(1), 80);
    EXPECT_EQ(other.engine.GetTotalWidth(), 220);
}

TEST(ReportColumns, DamagedOrForeignLayoutStringsAreRefused) {
    const char* refused[] = {
        "",                       // nothing stored
        "(4,2) 1 2 3 4 0 1",      // made for four definitions
        "(3,0) 1 2 3",            // no column shown
        "(3,2) 100 80",           // ends inside the widths
        "(3,2) 100 80 120 2",     // ends inside the columns
        "(3,2) 100 80 120 2 7",   // not a definition
        "(3,2) 100 80 120 -1 0",  // not a definition
        "(3,2) 100 80 120 2 2",   // a column twice
        "(3,4) 100 80 120 0 1 2", // more columns than definitions
        "3,2 100 80 120 2 0",     // not the form
    };
    for (const char* layout : refused) {
        ReportHost host;
        for (int sub = 0; sub < 3; ++sub) {
            const RCSUBITEM definition = Definition(50);
            host.engine.InsertSubItem(sub, &definition);
        }
        // A refused string must change nothing. Several of these start with good widths, so
        // storing them while still parsing would leave 100 instead of 50 in sub-item 0.
        EXPECT_FALSE(host.engine.ApplyLayoutString(layout)) << layout;
        EXPECT_EQ(host.engine.GetShownSubItemCount(), 0) << layout;
        EXPECT_EQ(host.engine.GetSubItemWidth(0), 50) << layout;
    }
}

TEST(ReportColumns, FocusColumnFollowsItsSubItemWhenColumnsMove) {
    ReportHost host(RCS_CELLFOCUS);
    host.AddColumns(3);
    host.AddRows({"a"});
    ASSERT_TRUE(host.engine.AdjustFocus(0, 0));
    // Each entry is the header index for that position: item 0 goes last, to position 2. The order
    // is set on the header directly, and UpdateColumnOrder makes the engine take it over, moving
    // the focus column from 0 to 2.
    int order[] = {1, 2, 0};
    host.engine.GetHeaderCtrl()->SetOrderArray(3, order);
    host.engine.UpdateColumnOrder();
    EXPECT_EQ(host.engine.GetFocusColumn(), 2);
    EXPECT_EQ(host.engine.GetSubItemAtColumn(host.engine.GetFocusColumn()), 0);
}

TEST(ReportColumns, TemplateRowLiesBetweenHeaderAndItems) {
    ReportHost host(RCS_TEMPLATEROW);
    host.AddColumns(2);
    // A fixed row height keeps the expected numbers independent of the font. The template row
    // takes this height plus one dialog frame above and one below.
    host.engine.SetRowHeight(17);
    const int frame = GetSystemMetrics(SM_CYDLGFRAME);
    EXPECT_EQ(host.engine.TemplateRowRect().top, host.engine.HeaderRect().bottom);
    EXPECT_EQ(host.engine.ItemsArea().top, host.engine.HeaderRect().bottom + 17 + 2 * frame);
    ASSERT_TRUE(host.engine.ModifyStyle(RCS_TEMPLATEROW, 0));
    EXPECT_TRUE(host.engine.TemplateRowRect().IsRectEmpty());
    EXPECT_EQ(host.engine.ItemsArea().top, host.engine.HeaderRect().bottom);
}

} // namespace
