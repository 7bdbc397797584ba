// The engine's items and cells: what a new item holds, what writing one cell changes, the bits
// that belong to the engine, inserting and deleting around the selection and the focus, the row
// order, the template item, the virtual mode's cache, the colour table and the attributes.
#include "ReportHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_test::ReportHost;

// Reads one cell into a fresh record. Text is asked for only when a buffer is given, and the
// returned record still points into that buffer, so it must outlive the record. A failed read is
// reported here, but the record is returned all the same.
RCITEM Cell(CReportCtrl& engine, int item, int subItem, char* text = nullptr, int size = 0) {
    RCITEM record;
    record.nMask = text != nullptr ? RCIF_TEXT : 0;
    record.iItem = item;
    record.iSubItem = subItem;
    record.lpszText = text;
    record.iTextMax = size;
    EXPECT_TRUE(engine.GetItem(&record));
    return record;
}

TEST(ReportData, NewItemHoldsEmptyCellsAndOneWriteChangesOneCell) {
    ReportHost host;
    host.AddColumns(3);
    RCITEM bare;
    bare.iItem = 0;
    bare.iSubItem = 0;
    const int item = host.engine.InsertItem(&bare);
    ASSERT_EQ(item, 0);
    char text[256];
    for (int sub = 0; sub < 3; ++sub) {
        const RCITEM cell = Cell(host.engine, item, sub, text, sizeof text);
        // State and lParam may be reported for any cell, so they are masked out; no other field
        // may be marked as present. In the fields themselves -1 means "not set".
        EXPECT_EQ(cell.nMask & ~(RCIF_STATE | RCIF_LPARAM), 0u) << sub;
        EXPECT_EQ(cell.iImage, -1);
        EXPECT_EQ(cell.iCheck, -1);
        EXPECT_EQ(cell.iTextColor, -1);
        EXPECT_EQ(cell.iBkColor, -1);
        EXPECT_EQ(cell.nAlign, -1);
    }
    RCITEM write;
    write.nMask = RCIF_TEXT | RCIF_IMAGE;
    write.iItem = item;
    write.iSubItem = 1;
    write.lpszText = const_cast<char*>("ab");
    write.iImage = 2;
    ASSERT_TRUE(host.engine.SetItem(&write));
    const RCITEM second = Cell(host.engine, item, 1, text, sizeof text);
    EXPECT_EQ(second.nMask & (RCIF_TEXT | RCIF_IMAGE | RCIF_CHECK), RCIF_TEXT | RCIF_IMAGE);
    // Every call of Cell below writes into the same buffer, so the text has to be compared before
    // the next read.
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(second.iImage, 2);
    EXPECT_EQ(Cell(host.engine, item, 0, text, sizeof text).nMask & RCIF_TEXT, 0u);
    EXPECT_EQ(Cell(host.engine, item, 2, text, sizeof text).iImage, -1);
}

TEST(ReportData, TextsAreCutTo255BytesAndKeepTheSeparator) {
    ReportHost host;
    host.AddColumns(2);
    const std::string longText(300, 'x');
    host.engine.AddItem(longText.c_str());
    EXPECT_EQ(host.engine.GetItemText(0, 0).GetLength(), 255);
    // Cells are records: a text holding the item separator is stored whole.
    ASSERT_TRUE(host.engine.SetItemText(0, 1,
                                        "a\x0B"
                                        "b"));
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, the "b" would become part of the escape.
    EXPECT_EQ(host.engine.GetItemText(0, 1), CString("a\x0B"
                                                     "b"));
    EXPECT_EQ(host.engine.GetItemText(0, 0).GetLength(), 255);
    // A caller's small buffer gets the text cut to its size less one.
    char small[4];
    EXPECT_EQ(host.engine.GetItemText(0, 1, small, sizeof small), 3);
    EXPECT_STREQ(small, "a\x0B"
                        "b");
}

TEST(ReportData, ItemStateKeepsTheEngineBits) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"a", "b"});
    // Selecting the row also gives it the focus, which is where both engine bits in the expected
    // state come from. Writing a state replaces the caller's bits, here bold, and leaves those two
    // alone.
    host.engine.SelectRows(1, 1);
    RCITEM state;
    state.nMask = RCIF_STATE;
    state.iItem = 1;
    state.iSubItem = 0;
    state.nState = RCIS_BOLD; // without the selected and focused bits
    ASSERT_TRUE(host.engine.SetItem(&state));
    EXPECT_EQ(host.engine.GetRowState(1), RCIS_BOLD | RCIS_SELECTED | RCIS_FOCUSED);
}

TEST(ReportData, ItemsOutsideTheArrayAreRefused) {
    ReportHost host;
    host.AddColumns(2);
    host.AddRows({"a"});
    RCITEM record;
    // Valid item numbers run from -1 to the count less one, valid sub-items from 0 to their count
    // less one. The template item can be read like any other but not deleted, as the last check
    // shows.
    record.iItem = -1; // the template item
    record.iSubItem = 1;
    EXPECT_TRUE(host.engine.GetItem(&record));
    record.iItem = 1; // the count
    EXPECT_FALSE(host.engine.GetItem(&record));
    record.iItem = 0;
    record.iSubItem = 2; // the sub-item count
    EXPECT_FALSE(host.engine.GetItem(&record));
    EXPECT_EQ(host.engine.GetItemImage(5, 0), -1);
    EXPECT_EQ(host.engine.GetItemData(5), 0u);
    EXPECT_FALSE(host.engine.DeleteItem(-1));
}

TEST(ReportData, DeletingAnItemRenumbersTheSelectionAndKeepsTheFocusItem) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"0", "1", "2", "3", "4", "5", "6"});
    for (int item = 0; item < 7; ++item)
        host.engine.SetItemData(item, 100 + item);
    host.engine.SelectRows(3, 3);
    // This call adds to the selection instead of replacing it, so rows 3, 5 and 6 are selected
    // before the deletion. Afterwards 3 is gone and 5 and 6 have become 4 and 5.
    host.engine.SelectRows(5, 6, TRUE, TRUE);
    host.engine.AdjustFocus(5, -1);
    // The calls above may have sent notifications of their own. With the list emptied, the front
    // entry shows that the deletion is announced first, under the number the item had before it.
    host.seen.clear();
    ASSERT_TRUE(host.engine.DeleteItem(3));
    EXPECT_EQ(host.seen.front(), (grid_test::Seen{RCN_ITEMDELETED, 3, 0}));
    EXPECT_EQ(host.engine.GetSelectedList(), (std::list<int>{4, 5}));
    // The focus stays with its item, which is now item 4 at row 4.
    EXPECT_EQ(host.engine.GetFocusRow(), 4);
    // The data was set to 100 plus the original number, so 105 proves that this is the former item
    // 5 and not just some item at row 4.
    EXPECT_EQ(host.engine.GetItemData(host.engine.GetItemFromRow(4)), 105u);
    EXPECT_EQ(host.engine.GetItemCount(), 6);
}

TEST(ReportData, DeletedFocusRowPassesToTheRowInItsPlaceInASortedList) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"c", "a", "b"});
    host.engine.SortItems(0, TRUE); // rows: a (1), b (2), c (0)
    host.engine.AdjustFocus(0, -1);
    // Item numbers and rows differ here: deleting item 1 removes row 0 and renumbers "b" from item
    // 2 to item 1. The focus keeps its row number, so it passes to "b".
    ASSERT_TRUE(host.engine.DeleteItem(1)); // "a", the focus row's item
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"b", "c"}));
    EXPECT_EQ(host.engine.GetFocusRow(), 0);
    EXPECT_EQ(host.engine.GetItemText(host.engine.GetItemFromRow(0), 0), CString("b"));
}

TEST(ReportData, InsertingBeforeMovesRowsSelectionAndFocus) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"a", "b"});
    host.engine.SelectRows(1, 1);
    ASSERT_EQ(host.engine.InsertItem(0, "new"), 0);
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"new", "a", "b"}));
    EXPECT_EQ(host.engine.GetSelectedList(), (std::list<int>{2}));
    EXPECT_EQ(host.engine.GetFocusRow(), 2);
    EXPECT_EQ(host.engine.GetRowFromItem(2), 2);
    // An item without a row gives -2, which keeps it apart from -1, the number of the template
    // item.
    EXPECT_EQ(host.engine.GetRowFromItem(9), -2);
}

TEST(ReportData, RowsMoveOnlyWithinTheRows) {
    ReportHost host;
    host.AddColumns(1);
    host.AddRows({"a", "b", "c"});
    host.engine.AdjustFocus(1, -1);
    EXPECT_FALSE(host.engine.MoveRowUp(0));
    EXPECT_FALSE(host.engine.MoveRowDown(2));
    EXPECT_FALSE(host.engine.MoveRowDown(7));
    ASSERT_TRUE(host.engine.MoveRowUp(1));
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"b", "a", "c"}));
    // The focus was on "b" at row 1 and goes up with it.
    EXPECT_EQ(host.engine.GetFocusRow(), 0);
    EXPECT_FALSE(host.engine.SetRowOrder({0, 1}));
    // The entries are item numbers, listed by row. The rows now hold items 1, 0, 2, so {2, 1, 0}
    // gives "c", "b", "a"; read as row numbers it would give "c", "a", "b". An order that does not
    // list as many items as there are rows is refused, as above.
    ASSERT_TRUE(host.engine.SetRowOrder({2, 1, 0}));
    EXPECT_EQ(host.ColumnTexts(0), (std::vector<CString>{"c", "b", "a"}));
    EXPECT_EQ(host.engine.GetFocusRow(), 1); // still on "b"
}

TEST(ReportData, TemplateItemIsCopiedByInsertWithoutRecord) {
    ReportHost host(RCS_TEMPLATEROW);
    host.AddColumns(3);
    host.engine.SetItemText(-1, 0, "neu");
    host.engine.SetItemCheck(-1, 1, 1);
    host.engine.SetItemText(-1, 2, "x");
    // Without a record the new item takes its cells from item -1, both texts and check marks.
    const int item = host.engine.InsertItem(nullptr);
    ASSERT_EQ(item, 0);
    EXPECT_EQ(host.engine.GetItemText(item, 0), CString("neu"));
    EXPECT_EQ(host.engine.GetItemCheck(item, 1), 1);
    EXPECT_EQ(host.engine.GetItemText(item, 2), CString("x"));
}

TEST(ReportData, VirtualItemsShareCacheSlots) {
    ReportHost host(RCS_VIRTUAL);
    host.AddColumns(2);
    int asked = 0;
    host.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code != RCN_ITEMCALLBACK)
            return 0;
        auto* callback = reinterpret_cast<NMRCCALLBACK*>(header);
        ++asked;
        // The host writes into the buffer the engine supplies, within iTextMax, and then names in
        // nMask the fields it has filled.
        std::snprintf(callback->item.lpszText, static_cast<size_t>(callback->item.iTextMax), "row %d",
                      callback->item.iItem);
        callback->item.nMask = RCIF_TEXT;
        return 0;
    };
    host.engine.SetItemCount(200); // the layout reads the first rows already
    EXPECT_EQ(host.engine.GetItemText(2, 0), CString("row 2"));
    // The layout has already asked for an unknown number of rows, so only the difference from this
    // point on is compared.
    const int before = asked;
    EXPECT_EQ(host.engine.GetItemText(2, 0), CString("row 2"));
    EXPECT_EQ(asked, before); // cached
    // Items 130 and 2 are 128 apart and fall into the same slot. Reading 130 costs one question
    // and drops row 2, so reading 2 again costs the second.
    EXPECT_EQ(host.engine.GetItemText(130, 0), CString("row 130"));
    EXPECT_EQ(host.engine.GetItemText(2, 0), CString("row 2"));
    EXPECT_EQ(asked, before + 2); // 130 took slot 2
    // In virtual mode the data belongs to the host: writing, inserting and deleting are refused,
    // inserting with -2.
    EXPECT_FALSE(host.engine.SetItemText(2, 0, "mine"));
    EXPECT_EQ(host.engine.InsertItem(0, "x"), -2);
    EXPECT_FALSE(host.engine.DeleteItem(0));
}

TEST(ReportData, AttributesAndColours) {
    ReportHost host;
    struct Case {
        int attribute;
        LPARAM value;
        BOOL result;
    };
    const Case cases[] = {
        {RCA_GRIDSTYLE, 2, TRUE},
        {RCA_GRIDSTYLE, 3, FALSE},
        {RCA_GRIDSTYLE, -1, FALSE},
        {RCA_MARGIN, 4, TRUE},
        {0, 1, FALSE},
        {9, 1, FALSE},
        {RCA_SEPARATOR, '|', TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.engine.SetAttribute(c.attribute, c.value), c.result) << c.attribute << " " << c.value;
    EXPECT_EQ(host.engine.Margin(), 4);
    EXPECT_EQ(CReportCtrl::Separator(), '|');
    // The separator is static and so shared by all engines in the process. Left at '|', it would
    // carry over into the tests that run later.
    host.engine.SetAttribute(RCA_SEPARATOR, 0x0B);
    EXPECT_EQ(host.engine.InsertColor(0, RGB(1, 2, 3)), 0);
    // A position past the end appends, so 5 becomes index 1. SetColor does not extend the table:
    // index 2, the count, is refused. Deleting an entry moves the later ones down.
    EXPECT_EQ(host.engine.InsertColor(5, RGB(4, 5, 6)), 1);
    EXPECT_FALSE(host.engine.SetColor(2, 0));
    EXPECT_FALSE(host.engine.DeleteColor(-1));
    EXPECT_EQ(host.engine.GetColor(1), RGB(4, 5, 6));
    EXPECT_TRUE(host.engine.DeleteColor(0));
    EXPECT_EQ(host.engine.GetColor(0), RGB(4, 5, 6));
}

} // namespace
