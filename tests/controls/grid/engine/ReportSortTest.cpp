// Sorting by a header click (twice reverses, another column starts ascending, a host's answer or
// the no-sort style stops it), the built-in comparison, sorting by all columns, finding, and the
// notification mask.
#include "ReportHost.h"

#include <gtest/gtest.h>

namespace {

using grid_test::ReportHost;

// The column is a position on the screen, which OrderToIndex turns into the header's own item
// index; the two differ once columns are reordered. Press and release fall on the same point, so
// the header sees a click and not a drag.
void ClickHeader(CReportCtrl& engine, int column) {
    CFlatHeaderCtrl& header = *engine.GetHeaderCtrl();
    CRect rect;
    header.GetItemRect(header.OrderToIndex(column), &rect);
    const LPARAM at = MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y);
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    header.SendMessage(WM_LBUTTONUP, 0, at);
}

TEST(ReportSort, HeaderClicksSortInByteOrderAndReverse) {
    ReportHost host;
    host.AddColumns(2);
    host.AddRows({"b", "B", "a"});
    // Texts are set by item, and an item keeps its number when sorting moves its row: "b" has 2,
    // "B" has 1 and "a" has 3.
    host.engine.SetItemText(0, 1, "2");
    host.engine.SetItemText(1, 1, "1");
    host.engine.SetItemText(2, 1, "3");
    ClickHeader(host.engine, 0);
    // Byte values decide, not the alphabet: "B" is 66, "a" is 97 and "b" is 98.
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"B", "a", "b"}));
    EXPECT_EQ(host.seen.back(), (grid_test::Seen{RCN_SORTCHANGED, 0, -1}));
    ClickHeader(host.engine, 0);
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"b", "a", "B"}));
    // The first column was left descending, but a click on another one begins with ascending order
    // again.
    ClickHeader(host.engine, 1);
    EXPECT_EQ(host.ColumnTexts(1), (std::vector<CString>{"1", "2", "3"}));
    EXPECT_EQ(host.Count(RCN_HEADERCLICK), 3);
    EXPECT_EQ(host.Count(RCN_SORTCHANGED), 3);
}

TEST(ReportSort, NoSortStyleAndAHostAnswerStopSorting) {
    ReportHost host(RCS_NOSORT);
    host.AddColumns(1);
    host.AddRows({"b", "a"});
    ClickHeader(host.engine, 0);
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"b", "a"}));
    // The style stops the sorting but not the notification, so a host still hears of the click.
    EXPECT_EQ(host.Count(RCN_HEADERCLICK), 1);
    // With the style gone, only the host's answer is left to stop the sort.
    host.engine.ModifyStyle(RCS_NOSORT, 0);
    host.answer = [](NMHDR* header) -> LRESULT { return header->code == RCN_HEADERCLICK ? 1 : 0; };
    ClickHeader(host.engine, 0);
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"b", "a"}));
    EXPECT_EQ(host.Count(RCN_SORTCHANGED), 0);
}

TEST(ReportSort, CellsWithoutTextSortByImageAndBeforeTexts) {
    ReportHost host;
    host.AddColumns(1);
    RCITEM none;
    none.iSubItem = 0;
    for (int image : {2, -1, 0}) {
        none.iItem = host.engine.GetItemCount();
        // Only the image is marked as valid, so these cells have no text at all.
        none.nMask = RCIF_IMAGE;
        none.iImage = image;
        host.engine.InsertItem(&none);
    }
    host.engine.AddItem("a");
    host.engine.SortItems(0, TRUE);
    std::vector<int> images;
    for (int item : host.engine.GetRowOrder())
        images.push_back(host.engine.GetItemImage(item, 0));
    // The three cells without text come first, ordered -1, 0, 2. The last -1 belongs to the text
    // "a", which has no image; the next check tells it from the first one.
    EXPECT_EQ(images, (std::vector<int>{-1, 0, 2, -1}));
    EXPECT_EQ(host.engine.GetItemText(host.engine.GetItemFromRow(3), 0), CString("a"));
}

TEST(ReportSort, SortingKeepsTheFocusOnItsItemAndAHostCallbackDecides) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"c", "a", "b"});
    host.engine.AdjustFocus(0, -1); // "c"
    host.engine.SortItems(0, TRUE);
    // The order is now "a", "b", "c": the focus went with "c" from row 0 to row 2.
    EXPECT_EQ(host.engine.GetFocusRow(), 2);
    // This comparison ignores the texts and puts higher item numbers first, so the result 2, 1, 0
    // can only come from the callback.
    host.engine.SetCompareCallback([](int, int item1, int item2) { return item2 - item1; });
    host.engine.SortItems(0, TRUE);
    EXPECT_EQ(host.engine.GetRowOrder(), (std::vector<int>{2, 1, 0}));
}

TEST(ReportSort, SortAllColumnsComparesColumnByColumn) {
    ReportHost host;
    host.AddColumns(2);
    host.AddRows({"a", "b", "a"});
    host.engine.SetItemText(0, 1, "2");
    host.engine.SetItemText(1, 1, "0");
    host.engine.SetItemText(2, 1, "1");
    ASSERT_TRUE(host.engine.SortAllColumns(TRUE));
    // Items 0 and 2 both have "a" in the first column, so the second one decides: "1" puts item 2
    // before item 0, and "b" comes last in spite of its "0".
    EXPECT_EQ(host.engine.GetRowOrder(), (std::vector<int>{2, 0, 1}));
    ASSERT_TRUE(host.engine.SortAllColumns(FALSE));
    EXPECT_EQ(host.engine.GetRowOrder(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(host.engine.GetHeaderCtrl()->GetSortColumn(), -1); // no mark
}

TEST(ReportSort, FindItemRules) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"abc", "x", "ab"});
    host.engine.SetItemData(1, 42);
    host.engine.SetItemCheck(1, 0, 1);
    struct Case {
        UINT flags;
        const char* text;
        int check;
        DWORD data;
        int start;
        int found;
    };
    // A start of -1 searches from the first row, and a result of -2 means nothing was found. From
    // start 1 the partial search for "ab" meets item 2 before it would wrap to "abc", while the
    // search for "abc" has to wrap to reach item 0.
    const Case cases[] = {
        {RCFI_TEXT | RCFI_PARTIAL, "ab", -1, 0, -1, 0},
        {RCFI_TEXT, "ab", -1, 0, -1, 2},
        {RCFI_TEXT, "ab", -1, 0, 2, -2},             // the start is never tested
        {RCFI_TEXT | RCFI_WRAP, "ab", -1, 0, 2, -2}, // went round
        {RCFI_TEXT | RCFI_PARTIAL | RCFI_WRAP, "ab", -1, 0, 1, 2},
        {RCFI_TEXT | RCFI_PARTIAL | RCFI_WRAP, "abc", -1, 0, 1, 0},
        {RCFI_TEXT | RCFI_UP, "abc", -1, 0, 2, 0},
        {RCFI_CHECK, nullptr, 1, 0, -1, 1},
        {RCFI_LPARAM, nullptr, -1, 42, -1, 1},
        {RCFI_LPARAM | RCFI_TEXT, "abc", -1, 42, -1, -2}, // every test must hold
    };
    for (const Case& c : cases) {
        RCFINDINFO info;
        info.nFlags = c.flags;
        info.lpszText = c.text;
        info.iCheck = c.check;
        info.lParam = c.data;
        EXPECT_EQ(host.engine.FindItem(info, 0, c.start), c.found) << c.flags << " " << c.start;
    }
}

TEST(ReportSort, ClearedMaskBitStopsANotification) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"a", "b"});
    // This answer would keep the click from selecting the row, if the notification were sent.
    host.answer = [](NMHDR* header) -> LRESULT { return header->code == RCN_ITEMCLICK ? 1 : 0; };
    // Every bit stays set except bit 1, the one that governs RCN_ITEMCLICK here.
    host.engine.SetAttribute(RCA_NOTIFYMASK, static_cast<LPARAM>(~(1u << 1)));
    CRect rect;
    host.engine.GetCellRect(1, 0, rect);
    host.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(host.Count(RCN_ITEMCLICK), 0);
    EXPECT_TRUE(host.engine.GetRowState(1) & RCIS_SELECTED); // as if the host had answered 0
}

} // namespace
