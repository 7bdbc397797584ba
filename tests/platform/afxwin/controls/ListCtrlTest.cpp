// The report list: columns, items, sub-items and data read back through the wrapper and by
// message; state changes from the user and from code with their notifications (and a refused
// one); check boxes; hit tests; sorting; custom-draw stages with cell colours; label editing.
#include "NotifiedParent.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QLineEdit>
#include <cstdio>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// The list's control id, which is the first half of the pairs that the parent records.
constexpr UINT kList = 40;

// The common start of most tests: a parent with a report list of two columns and three rows, whose
// item data is 100, 101 and 102.
struct Report {
    // Declared before the list, the parent exists when the list is created in it and is destroyed
    // after it.
    NotifiedParent parent;
    CListCtrl list;

    explicit Report(DWORD style = 0, DWORD extended = 0) {
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | style, CRect(5, 5, 380, 280), &parent, kList);
        list.SetExtendedStyle(extended);
        // The text is in the 8-bit ANSI code page, where E4 is the a-umlaut. The escape ends at
        // the h, which is no hex digit.
        list.InsertColumn(0, "Z\xE4hler", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Wert", LVCFMT_RIGHT, 80);
        const char* names[] = {"Gas", "Wasser", "Strom"};
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, names[i]);
            list.SetItemText(i, 1, std::to_string(10 * (i + 1)).c_str());
            list.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
        }
        // Filling the list may notify the parent as well; dropping that lets each test compare
        // `seen` from an empty start.
        parent.seen.clear();
    }
    QTreeView* View() const { return qobject_cast<QTreeView*>(WidgetOf(list.m_hWnd)); }
    // Clicks a cell at its centre, or at `offset` from its top left corner. An offset of (0, 0)
    // counts as none given and means the centre.
    void Click(int item, int subItem = 0, QPoint offset = {}) {
        CRect cell;
        list.GetSubItemRect(item, subItem, LVIR_LABEL, cell);
        // For the first column the rectangle is cut to the column's 120 pixels, so the centre lies
        // 60 pixels from its left edge and not in the next column.
        if (subItem == 0)
            cell.right = cell.left + 120;
        QPoint at =
            offset.isNull() ? QPoint(cell.CenterPoint().x, cell.CenterPoint().y) : QPoint(cell.left, cell.top) + offset;
        QWidget* viewport = View()->viewport();
        // The cell is in the list's coordinates, which include the header; the viewport begins
        // below it, hence the mapping.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(View(), at));
    }
};

int ByDataDescending(LPARAM a, LPARAM b, LPARAM) {
    // The larger value goes first. Comparing instead of subtracting keeps a pointer-sized
    // difference from being cut down to int.
    return a < b ? 1 : a > b ? -1 : 0;
}

TEST(ListCtrl, ItemsSubItemsAndDataReadBackAndSortByCallback) {
    Report r;
    EXPECT_EQ(r.list.GetItemCount(), 3);
    EXPECT_EQ(r.list.SendMessage(LVM_GETITEMCOUNT), 3);
    EXPECT_STREQ(r.list.GetItemText(1, 0), "Wasser");
    EXPECT_STREQ(r.list.GetItemText(2, 1), "30");
    // There is no column 5; reading it gives an empty text, not an error.
    EXPECT_STREQ(r.list.GetItemText(2, 5), "");
    EXPECT_EQ(r.list.GetItemData(2), 102u);
    char heading[16] = {};
    // The mask names the fields to be filled in; the heading is written into the buffer given
    // here, at most its 16 bytes.
    LVCOLUMN column{LVCF_TEXT | LVCF_FMT | LVCF_WIDTH, 0, 0, heading, sizeof heading, 0, 0, 0};
    ASSERT_TRUE(r.list.GetColumn(1, &column));
    EXPECT_STREQ(heading, "Wert");
    EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 80);
    EXPECT_EQ(r.list.GetColumnWidth(0), 120);

    // Gas is selected in row 0 before the sorting, so the test can see the selection follow it to
    // row 2.
    r.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // The callback gets the items' data, not their indexes: 102, 101, 100 in descending order puts
    // Strom first and Gas last.
    ASSERT_TRUE(r.list.SortItems(&ByDataDescending, 0));
    const char* sorted[] = {"Strom", "Wasser", "Gas"};
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(r.list.GetItemText(i, 0), sorted[i]);
    EXPECT_STREQ(r.list.GetItemText(0, 1), "30");        // sub-items move with their item
    EXPECT_EQ(r.list.GetNextItem(-1, LVNI_SELECTED), 2); // so does the selection
    POSITION position = r.list.GetFirstSelectedItemPosition();
    EXPECT_EQ(r.list.GetNextSelectedItem(position), 2);
    // Each call moves the position on, and it becomes null once the last selected item has been
    // handed out.
    EXPECT_EQ(position, nullptr);

    r.parent.seen.clear();
    // Answering LVN_DELETEALLITEMS with FALSE asks for an LVN_DELETEITEM for each row as well;
    // TRUE would suppress them. So one notification and then three are expected.
    r.parent.answer = [](NMHDR* header) { return header->code == LVN_DELETEALLITEMS ? FALSE : 0; };
    r.list.DeleteAllItems();
    EXPECT_EQ(
        r.parent.seen,
        (Notifications{
            {kList, LVN_DELETEALLITEMS}, {kList, LVN_DELETEITEM}, {kList, LVN_DELETEITEM}, {kList, LVN_DELETEITEM}}));
    EXPECT_EQ(r.list.GetItemCount(), 0);
}

TEST(ListCtrl, InfoTipsShowEachCellsWholeTextOnlyWhileTheStyleIsSet) {
    Report r(0, LVS_EX_GRIDLINES);
    // The tip is read from the view's model, without hovering; an invalid value means that the
    // cell has none.
    const auto tip = [&](int row, int column) { return r.View()->model()->index(row, column).data(Qt::ToolTipRole); };
    EXPECT_FALSE(tip(1, 0).isValid());
    // SetExtendedStyle with one argument replaces the whole set, so the new bit is or-ed onto the
    // present styles to keep the grid lines.
    r.list.SetExtendedStyle(r.list.GetExtendedStyle() | LVS_EX_INFOTIP);
    EXPECT_EQ(r.list.GetExtendedStyle(), LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
    EXPECT_EQ(tip(1, 0).toString(), "Wasser");
    EXPECT_EQ(tip(2, 1).toString(), "30");
    r.list.SetExtendedStyle(LVS_EX_GRIDLINES);
    EXPECT_FALSE(tip(1, 0).isValid());
}

TEST(ListCtrl, StateChangesFromCodeAndUserNotifyAndCanBeRefused) {
    Report r;
    std::vector<NMLISTVIEW> changes;
    bool refuse = false;
    // The changes are copied, as the structure belongs to the sender and is only good during the
    // notification. `refuse` is captured by reference, so setting it later changes the answer: a
    // nonzero result to LVN_ITEMCHANGING forbids the change.
    r.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == LVN_ITEMCHANGED)
            changes.push_back(*reinterpret_cast<NMLISTVIEW*>(header));
        return header->code == LVN_ITEMCHANGING && refuse;
    };
    ASSERT_TRUE(r.list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(r.parent.seen, (Notifications{{kList, LVN_ITEMCHANGING}, {kList, LVN_ITEMCHANGED}}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].iItem, 1);
    EXPECT_EQ(changes[0].uOldState, 0u);
    EXPECT_EQ(changes[0].uNewState, LVIS_SELECTED);
    // The notification carries the item's data: 100 + 1 for row 1.
    EXPECT_EQ(changes[0].lParam, 101);

    // The user's click moves the selection: item 1 loses it, item 2 gains it and the focus.
    changes.clear();
    r.Click(2);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].iItem, 1);
    EXPECT_EQ(changes[0].uNewState, 0u);
    EXPECT_EQ(changes[1].iItem, 2);
    EXPECT_EQ(changes[1].uNewState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(r.list.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(r.list.GetSelectedCount(), 1u);
    EXPECT_TRUE(r.View()->selectionModel()->isRowSelected(2, {}));

    refuse = true;
    changes.clear();
    // The refusal has to hold on both ways in, the user's click and the call from code. No change
    // may be reported, and row 2 stays selected from before.
    r.Click(0);
    EXPECT_FALSE(r.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(r.list.GetNextItem(-1, LVNI_SELECTED), 2);
    // The Qt view keeps a selection of its own, which must not run ahead of the state that the
    // list reports.
    EXPECT_FALSE(r.View()->selectionModel()->isRowSelected(0, {}));
}

TEST(ListCtrl, CheckBoxesToggleByClickAndByCodeAndHitTestsFindThem) {
    Report r(0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(r.list.GetExtendedStyle(), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_FALSE(r.list.GetCheck(0));
    std::vector<NMLISTVIEW> changes;
    r.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == LVN_ITEMCHANGED)
            changes.push_back(*reinterpret_cast<NMLISTVIEW*>(header));
        return 0;
    };
    r.list.SetCheck(1);
    EXPECT_TRUE(r.list.GetCheck(1));
    ASSERT_EQ(changes.size(), 1u);
    // A check box is a state image: index 1 is unchecked, index 2 checked. The macro shifts the
    // index into bits 12 to 15, so the state goes from 0x1000 to 0x2000.
    EXPECT_EQ(changes[0].uOldState, INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(changes[0].uNewState, INDEXTOSTATEIMAGEMASK(2));

    CRect row;
    ASSERT_TRUE(r.list.GetItemRect(0, &row, LVIR_BOUNDS));
    UINT flags = 0;
    // 8 pixels from the row's left edge the point falls on the check box, which is reported as the
    // state icon and not as the label.
    EXPECT_EQ(r.list.HitTest(CPoint(row.left + 8, row.CenterPoint().y), &flags), 0);
    EXPECT_EQ(flags, LVHT_ONITEMSTATEICON);
    LVHITTESTINFO info{};
    // Column 0 is 120 pixels wide and column 1 is 80, so 150 lies in column 1. The return value is
    // the row; the column comes back in iSubItem.
    info.pt = CPoint(row.left + 150, row.CenterPoint().y);
    EXPECT_EQ(r.list.SubItemHitTest(&info), 0);
    EXPECT_EQ(info.iSubItem, 1);
    EXPECT_EQ(info.flags, LVHT_ONITEMLABEL);
    info.pt = CPoint(row.left + 10, row.bottom + 200);
    EXPECT_EQ(r.list.HitTest(&info), -1);
    EXPECT_EQ(info.flags, LVHT_NOWHERE);

    changes.clear();
    QStyleOptionViewItem option;
    option.rect = r.View()->visualRect(r.View()->model()->index(0, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    // The style is asked where it draws the check box, so the click hits it whatever the theme.
    // The rectangle is already in viewport coordinates and needs no mapping.
    const QRect box = r.View()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, r.View());
    QTest::mouseClick(r.View()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(r.list.GetCheck(0));
    // A click may also report selection and focus, so the check is looked for among all the
    // changes rather than at a fixed place.
    const bool checkReported = std::any_of(changes.begin(), changes.end(), [](const NMLISTVIEW& change) {
        return change.iItem == 0 && change.uNewState & INDEXTOSTATEIMAGEMASK(2);
    });
    EXPECT_TRUE(checkReported);
}

TEST(ListCtrl, CustomDrawRunsItsStagesAndColoursCells) {
    Report r;
    std::vector<std::pair<DWORD, int>> stages; // (stage, item * 10 + sub-item)
    // Painting sends these in large numbers; they are kept out of `seen` and gathered in `stages`
    // instead.
    r.parent.quiet = {NM_CUSTOMDRAW};
    r.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code != NM_CUSTOMDRAW)
            return 0;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        const DWORD stage = draw->nmcd.dwDrawStage;
        const int item = static_cast<int>(draw->nmcd.dwItemSpec);
        // The pair packs the cell into one number, so row 1, column 1 gives 11. Before the whole
        // list is painted there is no item yet, which -1 stands for.
        stages.emplace_back(stage, stage == CDDS_PREPAINT ? -1 : item * 10 + draw->iSubItem);
        // Each stage has to ask for the next finer one: without this answer no item stages would
        // come, and without the next one no stages for the cells.
        if (stage == CDDS_PREPAINT)
            return CDRF_NOTIFYITEMDRAW;
        if (stage == CDDS_ITEMPREPAINT)
            return CDRF_NOTIFYSUBITEMDRAW;
        if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && item == 1 && draw->iSubItem == 1)
            draw->clrTextBk = RGB(255, 0, 0);
        return CDRF_DODEFAULT;
    };
    // grab() paints at once, so the stages are all in when it returns. It takes the whole view,
    // hence the cell rectangles below serve as picture coordinates without mapping.
    const QImage image = r.View()->grab().toImage();
    SaveScreenshot(r.list.m_hWnd, "listctrl_customdraw");
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front(), (std::pair<DWORD, int>{CDDS_PREPAINT, -1}));
    const std::vector<std::pair<DWORD, int>> firstRow(stages.begin() + 1, stages.begin() + 4);
    EXPECT_EQ(firstRow, (std::vector<std::pair<DWORD, int>>{{CDDS_ITEMPREPAINT, 0},
                                                            {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0},
                                                            {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 1}}));
    CRect cell;
    ASSERT_TRUE(r.list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    // The column is right-aligned, so a point near the cell's left upper corner shows background
    // and not a digit.
    EXPECT_EQ(image.pixelColor(cell.left + 3, cell.top + 2), QColor(255, 0, 0));
    ASSERT_TRUE(r.list.GetSubItemRect(0, 1, LVIR_BOUNDS, cell));
    EXPECT_NE(image.pixelColor(cell.left + 3, cell.top + 2), QColor(255, 0, 0));
}

TEST(ListCtrl, LabelEditingAsksBeforeAndAfterAndTakesTheTextOnlyWhenAccepted) {
    struct Case {
        // The parent's answers: a nonzero `begin` forbids the editing, a nonzero `end` accepts the
        // new text.
        LRESULT begin, end;
        const char* typed;
        const char* label;
    };
    // The three rows are accepted, turned down at the end, and forbidden at the start. Only the
    // first changes the label; the others leave "Gas".
    for (const Case& c :
         {Case{0, TRUE, "W\xE4rme", "W\xE4rme"}, Case{0, FALSE, "W\xE4rme", "Gas"}, Case{TRUE, TRUE, "", "Gas"}}) {
        Report r(LVS_EDITLABELS);
        // The marker tells that no end of editing has been reported yet; a null text in the
        // report, which means a cancelled edit, is kept apart as "(null)".
        std::string reported = "(none)";
        r.parent.answer = [&](NMHDR* header) -> LRESULT {
            if (header->code == LVN_BEGINLABELEDIT)
                return c.begin;
            if (header->code == LVN_ENDLABELEDIT) {
                const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
                reported = item.pszText != nullptr ? item.pszText : "(null)";
                return c.end;
            }
            return 0;
        };
        r.list.EditLabel(0);
        auto* editor = r.View()->viewport()->findChild<QLineEdit*>();
        if (c.begin != 0) {
            EXPECT_EQ(editor, nullptr);
            EXPECT_EQ(r.parent.seen, (Notifications{{kList, LVN_BEGINLABELEDIT}}));
        } else {
            ASSERT_NE(editor, nullptr);
            editor->setText(QString::fromLatin1(c.typed)); // QTest types ASCII only
            QTest::keyClick(editor, Qt::Key_Return);
            // The parent is told the typed text even when it then turns it down, so this check is
            // the same for both answers.
            ASSERT_TRUE(RunUntil([&] { return reported != "(none)"; }, 2000));
            EXPECT_EQ(reported, c.typed);
        }
        EXPECT_STREQ(r.list.GetItemText(0, 0), c.label);
    }
}

// A posted vertical-scroll request scrolls the rows: to the end, and a line back and forth.
TEST(ListCtrl, APostedVerticalScrollMovesTheRows) {
    Report r;
    for (int i = 3; i < 60; ++i)
        r.list.InsertItem(i, std::to_string(i).c_str());
    r.parent.ShowWindow(SW_SHOW);
    QScrollBar* bar = r.View()->verticalScrollBar();
    // The range is only known once the rows are laid out, so the test waits for it; scrolling
    // earlier would have nowhere to go.
    ASSERT_TRUE(RunUntil([&] { return bar->maximum() > 0; }, 2000)) << "the rows do not fit";
    EXPECT_EQ(bar->value(), 0);
    // A posted message is handled later by the event loop, so each step waits for the bar to move
    // before the next one is posted.
    r.list.PostMessage(WM_VSCROLL, MAKELONG(SB_BOTTOM, 0), 0);
    EXPECT_TRUE(RunUntil([&] { return bar->value() == bar->maximum(); }, 2000));
    const int bottom = bar->value();
    r.list.PostMessage(WM_VSCROLL, MAKELONG(SB_LINEUP, 0), 0);
    // Only the direction is checked, as the height of a line step is left to the view.
    EXPECT_TRUE(RunUntil([&] { return bar->value() < bottom; }, 2000));
    const int lineUp = bar->value();
    r.list.PostMessage(WM_VSCROLL, MAKELONG(SB_LINEDOWN, 0), 0);
    EXPECT_TRUE(RunUntil([&] { return bar->value() > lineUp; }, 2000));
    r.list.PostMessage(WM_VSCROLL, MAKELONG(SB_TOP, 0), 0);
    EXPECT_TRUE(RunUntil([&] { return bar->value() == 0; }, 2000));
}

} // namespace

// An owner-data list keeps the count and the states; every text is asked of the parent, which
// writes it into the room given or points at a text of its own. Painting asks only the rows shown.
TEST(ListCtrl, OwnerDataListAsksItsParentForTheTextsItShowsAndReads) {
    Report r(LVS_OWNERDATA);
    // The list reads the text through the pointer after the handler has returned, so it must not
    // point at a local buffer.
    static const char kOwn[] = "eigener Text";
    int asked = 0;
    r.parent.quiet = {LVN_GETDISPINFO};
    r.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code != LVN_GETDISPINFO)
            return 0;
        ++asked;
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        if (item.iItem == 7 && item.iSubItem == 1)
            item.pszText = const_cast<char*>(kOwn);
        else
            std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "Z%d/%d", item.iItem, item.iSubItem);
        return 0;
    };
    ASSERT_TRUE(r.list.SetItemCount(100000));
    EXPECT_EQ(r.list.GetItemCount(), 100000);
    EXPECT_STREQ(r.list.GetItemText(99999, 1), "Z99999/1");
    EXPECT_STREQ(r.list.GetItemText(7, 1), kOwn);
    // Setting the count asked for nothing, and each of the two reads asked once.
    EXPECT_EQ(asked, 2);

    asked = 0;
    r.list.Invalidate();
    ASSERT_TRUE(RunUntil([&] { return asked > 0; }, 5000));
    EXPECT_LT(asked, 200); // the rows in the window's height, not the hundred thousand
    SaveScreenshot(WidgetOf(r.list.m_hWnd), "listctrl_owner_data");

    // The states are kept by the list itself, so a row far outside the view can be selected
    // without its text being asked for.
    EXPECT_TRUE(r.list.SetItemState(50000, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(r.list.GetNextItem(-1, LVNI_SELECTED), 50000);
    EXPECT_FALSE(r.list.SortItems(&ByDataDescending, 0)); // the parent keeps the order
    EXPECT_EQ(r.list.GetNextItem(-1, LVNI_SELECTED), 50000);
    r.parent.seen.clear();
    ASSERT_TRUE(r.list.DeleteAllItems());
    EXPECT_EQ(r.list.GetItemCount(), 0);
    EXPECT_EQ(r.parent.seen, (Notifications{{kList, LVN_DELETEALLITEMS}})); // no LVN_DELETEITEM per row
}

TEST(ListCtrl, AListThatKeepsItsItemsLeavesThemAsTheyAreOnANewCount) {
    Report r;
    // For a list that holds its own items the count is only a hint to reserve room: the call
    // succeeds, but adds no rows.
    EXPECT_TRUE(r.list.SetItemCount(1000));
    EXPECT_EQ(r.list.GetItemCount(), 3);
    EXPECT_STREQ(r.list.GetItemText(2, 1), "30");
}

// Columns sized to the client area fit without a horizontal bar, a narrow one included (the
// toolkit's minimum section would widen it); a pixel more needs the bar. A vertical bar takes
// its width from the client area, so the same columns then no longer fit.
TEST(ListCtrl, TheHorizontalBarShowsOnlyForColumnsWiderThanTheClientArea) {
    NotifiedParent parent;
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 0, 0), &parent, kList);
    // The client edge makes the frame thicker, so the client width is read from the list below
    // instead of being worked out from the 200 pixels given.
    list.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    list.MoveWindow(CRect(5, 5, 205, 150));
    QTreeView* view = qobject_cast<QTreeView*>(WidgetOf(list.m_hWnd));
    QScrollBar* horizontal = view->horizontalScrollBar();
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), view->viewport()->width());
    list.InsertColumn(0, "Nr", LVCFMT_CENTER, 9);
    list.InsertColumn(1, "Von", LVCFMT_CENTER, 90);
    // The first two columns take 9 + 90 = 99 pixels, so this one fills the client area exactly;
    // with 98 in place of 99 the sum is one pixel too wide.
    list.InsertColumn(2, "Bis", LVCFMT_CENTER, client.Width() - 99);
    list.InsertItem(0, "1");
    EXPECT_EQ(list.GetColumnWidth(0), 9);
    // The bars are laid out by posted work: once that has run, none shows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The waits further down need a visible change, but here the bar must not have appeared at
    // all, so the posted work is run first and the state checked once.
    ASSERT_FALSE(horizontal->isVisible()) << "columns that fit need no bar";

    list.SetColumnWidth(2, client.Width() - 98);
    EXPECT_TRUE(RunUntil([&] { return horizontal->isVisible(); }, 2000)) << "a pixel too wide";
    list.SetColumnWidth(2, client.Width() - 99);
    ASSERT_TRUE(RunUntil([&] { return !horizontal->isVisible(); }, 2000));

    for (int i = 1; i < 20; ++i)
        list.InsertItem(i, "x");
    ASSERT_TRUE(RunUntil([&] { return view->verticalScrollBar()->isVisible(); }, 2000));
    CRect narrower;
    list.GetClientRect(&narrower);
    // The client area the list reports has to follow the viewport when the vertical bar appears,
    // or columns sized by it would not fit.
    EXPECT_EQ(narrower.Width(), view->viewport()->width());
    EXPECT_LT(narrower.Width(), client.Width());
    EXPECT_TRUE(RunUntil([&] { return horizontal->isVisible(); }, 2000)) << "the vertical bar took the room";
    // Sized anew to the narrower area, the columns add up to its width again and the horizontal
    // bar goes.
    list.SetColumnWidth(2, narrower.Width() - 99);
    EXPECT_TRUE(RunUntil([&] { return !horizontal->isVisible(); }, 2000));
}
