// The engine as the user drives it: clicks with Shift and Ctrl and the host's veto, the keys
// that move the focus, the scroll codes and the wheel, hit tests and cell rectangles.
#include "ReportHost.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using grid_test::ReportHost;

// The x goes into the low word and the y into the high word, as mouse messages expect. The casts
// keep the low 16 bits, so a coordinate of -1 travels as 0xFFFF and does not spill into the other
// half.
LPARAM Point(CPoint point) {
    return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// The middle of the cell of a row and column, in engine coordinates.
CPoint CellPoint(CReportCtrl& engine, int row, int column) {
    CRect rect;
    EXPECT_TRUE(engine.GetCellRect(row, column, rect)) << row << " " << column;
    return rect.CenterPoint();
}

// Sends the press and the release straight to the engine at the middle of the cell. The release
// carries the Shift or Ctrl flag but no MK_LBUTTON, because the button is up by then. The cell
// must have a rectangle, otherwise CellPoint fails the test.
void Click(CReportCtrl& engine, int row, int column, UINT keys = 0) {
    const CPoint at = CellPoint(engine, row, column);
    engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, Point(at));
    engine.SendMessage(WM_LBUTTONUP, keys, Point(at));
}

// Walks row positions from 0 upwards, so the result is in ascending order and the template row,
// which is row -1, is left out.
std::vector<int> SelectedRows(CReportCtrl& engine) {
    std::vector<int> rows;
    for (int row = 0; row < engine.GetItemCount(); ++row)
        if (engine.GetRowState(row) & RCIS_SELECTED)
            rows.push_back(row);
    return rows;
}

// Gives the host three columns, 240 pixels together, and rows whose first text is their own
// number. The tests using it do not sort, so item and row numbers are the same there.
ReportHost& Filled(ReportHost& host, int rows) {
    host.AddColumns(3);
    for (int row = 0; row < rows; ++row)
        host.engine.AddItem(std::to_string(row).c_str());
    return host;
}

TEST(ReportInput, ClicksSelectRangesAndTheHostVetoesOneRow) {
    ReportHost host;
    Filled(host, 8);
    Click(host.engine, 3, 0);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{3}));
    // Shift+click on row 6 asks for rows 3 to 6; the host refuses row 5 alone, and the rest of the
    // range is still selected.
    host.vetoSelection = {5};
    Click(host.engine, 6, 0, MK_SHIFT);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(host.engine.GetFocusRow(), 3); // the anchor row stays the first argument
    // Ctrl adds row 1 without touching the other rows, so the earlier range stays.
    Click(host.engine, 1, 0, MK_CONTROL);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{1, 3, 4, 6}));
    Click(host.engine, 4, 0, MK_CONTROL); // toggles
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{1, 3, 6}));
    // The veto works in both directions: row 6 is already selected, and refusing the change keeps
    // it selected when a plain click would clear it.
    host.vetoSelection = {6};
    Click(host.engine, 2, 0); // alone: row 6 refuses to let go
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{2, 6}));
    // A refused selection change does not swallow the click: all five clicks are reported.
    EXPECT_EQ(host.Count(RCN_ITEMCLICK), 5);
}

TEST(ReportInput, SingleSelectionTakesOnlyTheClickedRow) {
    ReportHost host(RCS_SINGLESEL);
    Filled(host, 5);
    Click(host.engine, 1, 0);
    // With RCS_SINGLESEL the Shift key builds no range: rows 1 and 2 stay out and only row 3 is
    // selected.
    Click(host.engine, 3, 0, MK_SHIFT);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{3}));
}

TEST(ReportInput, SelectRowsOrdersTheRangeAndSkipsMissingRows) {
    ReportHost host;
    Filled(host, 6);
    // The arguments may come in falling order. The range becomes 2 to 5, while the focus goes to
    // the first argument, row 5.
    host.engine.SelectRows(5, 2);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(host.engine.GetFocusRow(), 5);
    // The last of the six rows is 5, so 4 to 40 selects just rows 4 and 5, and the earlier
    // selection is dropped.
    host.engine.SelectRows(4, 40);
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{4, 5}));
    // Inverting changes the selection but not the focus, which stays on row 4 although that row is
    // no longer selected.
    host.engine.InvertSelection();
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(host.engine.GetFocusRow(), 4);
    host.engine.SelectAll();
    EXPECT_EQ(SelectedRows(host.engine).size(), 6u);
    EXPECT_EQ(host.engine.GetFirstSelectedItem(), 0);
    // No selected row follows row 5. The answer for none is -2, since -1 already means the
    // template row.
    EXPECT_EQ(host.engine.GetNextSelectedItem(5), -2);
    ReportHost empty;
    empty.AddColumns(1);
    empty.engine.SelectAll();
    EXPECT_EQ(empty.engine.GetFirstSelectedItem(), -2);
}

TEST(ReportInput, KeysMoveTheFocusCell) {
    ReportHost host(RCS_CELLFOCUS | RCS_TEMPLATEROW);
    Filled(host, 5);
    host.engine.SetFocus();
    // Start at row 0, column 0. Each step below continues from where the one before it ended, so
    // their order matters.
    host.engine.AdjustFocus(0, 0);
    struct Step {
        UINT key;
        int row;
        int column;
    };
    // Column -1 means that the whole row has the focus, and it is kept while the row changes. Home
    // goes to row 0, not to the template row above it.
    const Step steps[] = {
        {VK_RIGHT, 0, 1}, {VK_RIGHT, 0, 2}, {VK_RIGHT, 0, 2}, // the last column keeps it
        {VK_DOWN, 1, 2},  {VK_DOWN, 2, 2},  {VK_LEFT, 2, 1},  {VK_LEFT, 2, 0},
        {VK_LEFT, 2, -1},                                                      // left of column 0: no column
        {VK_UP, 1, -1},   {VK_UP, 0, -1},   {VK_UP, -1, -1},  {VK_UP, -1, -1}, // the template row ends it
        {VK_END, 4, -1},  {VK_HOME, 0, -1},
    };
    for (const Step& step : steps) {
        host.engine.SendMessage(WM_KEYDOWN, step.key, 1);
        EXPECT_EQ(host.engine.GetFocusRow(), step.row) << step.key;
        EXPECT_EQ(host.engine.GetFocusColumn(), step.column) << step.key;
    }
    // Moving without Shift leaves one selected row, the one Home ended on.
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{0}));
}

TEST(ReportInput, UpStopsAtRowZeroWithoutTemplateRowAndTheHostMayTakeAKey) {
    ReportHost host;
    Filled(host, 3);
    // Row 0 with no column, so the key up has nowhere to go without a template row.
    host.engine.AdjustFocus(0, -1);
    host.engine.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(host.engine.GetFocusRow(), 0);
    // A nonzero answer to RCN_KEYDOWN takes the key from the engine, so the focus stays on row 0.
    // The notification itself is still sent, which makes two with the earlier key.
    host.answer = [](NMHDR* header) -> LRESULT { return header->code == RCN_KEYDOWN ? 1 : 0; };
    host.engine.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(host.engine.GetFocusRow(), 0);
    EXPECT_EQ(host.Count(RCN_KEYDOWN), 2);
}

TEST(ReportInput, ScrollCodesAndTheWheel) {
    ReportHost host(RCS_SHOWSELALWAYS, CRect(0, 0, 300, 150));
    Filled(host, 40);
    const int page = host.engine.GetVisibleRowCount(TRUE);
    ASSERT_GT(page, 2);
    // The highest first row that still fills the window: with a page of 7 rows, for example, it is
    // 33, showing rows 33 to 39. Scrolling further down must stop there.
    const int lastPage = 40 - page;
    struct Step {
        UINT code;
        int first;
    };
    // The positions build on each other. The page step starts from row 1, hence 1 + page, and the
    // steps after SB_BOTTOM and SB_TOP check that neither end is passed.
    const Step steps[] = {
        {SB_LINEDOWN, 1},        {SB_LINEDOWN, 2},      {SB_LINEUP, 1},
        {SB_PAGEDOWN, 1 + page}, {SB_BOTTOM, lastPage}, {SB_LINEDOWN, lastPage},
        {SB_PAGEDOWN, lastPage}, {SB_TOP, 0},           {SB_LINEUP, 0},
    };
    for (const Step& step : steps) {
        host.engine.SendMessage(WM_VSCROLL, step.code, 0);
        EXPECT_EQ(host.engine.GetScrollPosEx(SB_VERT), step.first) << step.code;
    }
    EXPECT_EQ(host.seen.back(), (grid_test::Seen{RCN_VSCROLL, 0, -1}));
    // A position beyond the item count is refused.
    host.engine.ScrollTo(SB_VERT, 41);
    EXPECT_EQ(host.engine.GetScrollPosEx(SB_VERT), 0);
    // One notch down scrolls three rows, one up brings them back (posted line messages).
    host.engine.SendMessage(WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(-120)), 0);
    // The wheel's turn sits in the high word, where -120 is one notch towards the user. The
    // scrolling follows through posted messages, so the test has to run the message loop before
    // the position changes.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return host.engine.GetScrollPosEx(SB_VERT) == 3; }, 5000));
    host.engine.SendMessage(WM_MOUSEWHEEL, MAKELONG(0, 120), 0);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return host.engine.GetScrollPosEx(SB_VERT) == 0; }, 5000));
}

TEST(ReportInput, ABarThatIsNotAllowedStaysHidden) {
    ReportHost host(RCS_SHOWSELALWAYS, CRect(0, 0, 200, 120));
    Filled(host, 30);
    CRect before;
    host.engine.GetClientRect(&before);
    ASSERT_LT(before.Width(), 200); // the vertical bar takes its width
    // Refusing the bar has to outlast later updates. The two resizes and the scroll below make the
    // engine work out its range again, and none of them may bring the bar back.
    host.engine.ShowScrollBarEx(SB_VERT, FALSE);
    host.engine.MoveWindow(0, 0, 200, 110);
    host.engine.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); // setting the range again
    host.engine.MoveWindow(0, 0, 200, 120);
    CRect after;
    host.engine.GetClientRect(&after);
    EXPECT_EQ(after.Width(), 200);
    EXPECT_EQ(host.engine.GetScrollPosEx(SB_VERT), 1); // it still scrolls
}

TEST(ReportInput, HitTestFindsRowsColumnsAndParts) {
    ReportHost host(RCS_TEMPLATEROW);
    Filled(host, 3);
    // Setting a check state gives this cell a check box; the rectangle asked for below exists only
    // because of it.
    host.engine.SetItemCheck(1, 1, 0);
    RCHITTESTINFO hit;
    hit.point = CellPoint(host.engine, 1, 2);
    EXPECT_EQ(host.engine.HitTest(hit), 1);
    EXPECT_EQ(hit.iRow, 1);
    EXPECT_EQ(hit.iSubItem, 2);
    EXPECT_EQ(hit.iColumn, 2);
    EXPECT_EQ(hit.nFlags, RCHT_ONITEMTEXT);
    CRect check;
    ASSERT_TRUE(host.engine.GetItemRect(1, 1, check, RCIR_CHECK));
    hit.point = check.CenterPoint();
    host.engine.HitTest(hit);
    EXPECT_EQ(hit.nFlags, RCHT_ONITEMCHECK);
    // The cell has no image, so asking for the image's rectangle fails instead of giving an empty
    // success.
    EXPECT_FALSE(host.engine.GetItemRect(1, 1, check, RCIR_IMAGE));
    EXPECT_FALSE(host.engine.GetItemRect(1, 1, check, 4));
    hit.point = CellPoint(host.engine, -1, 0);
    EXPECT_EQ(host.engine.HitTest(hit), -1);
    EXPECT_EQ(hit.nFlags, RCHT_ONTEMPLATEROW | RCHT_ONITEMTEXT);
    hit.point = CPoint(5, host.engine.ItemsArea().bottom + 5);
    EXPECT_EQ(host.engine.HitTest(hit), -2);
    EXPECT_TRUE(hit.nFlags & RCHT_BELOW);
    // The columns end at 240 pixels and the window is 420 wide, so this point lies beside the
    // rows: inside the engine but over no cell.
    hit.point = CPoint(host.engine.GetTotalWidth() + 5, host.engine.ItemsArea().top + 2);
    EXPECT_EQ(host.engine.HitTest(hit), -2);
    EXPECT_EQ(hit.nFlags, RCHT_NOWHERE);
}

TEST(ReportInput, RealClickThroughTheWidgetSelectsAndNotifies) {
    ReportHost host;
    Filled(host, 4);
    const CPoint at = CellPoint(host.engine, 2, 1);
    // Drop what filling the host has logged, so that the first entry belongs to the click.
    host.seen.clear();
    // This click goes through the Qt widget and its event handling, unlike the messages sent by
    // Click, so it also covers the way from widget to engine and the taking of the focus.
    QTest::mouseClick(afxwin::testing::WidgetOf(host.engine.m_hWnd), Qt::LeftButton, Qt::NoModifier,
                      QPoint(at.x, at.y));
    EXPECT_EQ(SelectedRows(host.engine), (std::vector<int>{2}));
    EXPECT_TRUE(host.engine.HasFocus());
    ASSERT_FALSE(host.seen.empty());
    // The click is reported first, before any change of the selection it causes.
    EXPECT_EQ(host.seen.front(), (grid_test::Seen{RCN_ITEMCLICK, 2, 1}));
}

} // namespace
