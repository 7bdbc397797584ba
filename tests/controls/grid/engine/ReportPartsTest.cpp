// The windows around the engine: a host's combo box editor, the tip of a cut text, the column
// chooser's list of hidden columns and a column dragged from it onto the header, fitting a column
// to its widest cell, and a column dragged off the header.
#include "ReportHost.h"
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/engine/CReportComboCtrl.h"
#include "controls/grid/engine/CReportSubItemListCtrl.h"
#include "afxwin/window/PointerApi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using grid_test::ReportHost;

TEST(ReportParts, HostsComboEditorEndsWithTheChosenText) {
    ReportHost host(RCS_CELLFOCUS);
    host.AddColumns(2);
    host.AddRows({"Ja"});
    // The host supplies the editor itself: it creates the combo box over the cell, puts its window
    // handle into the notification and answers 1. Other notifications get 0 and take their usual
    // course.
    host.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code != RCN_BEGINEDIT)
            return 0;
        auto* edit = reinterpret_cast<NMRCEDIT*>(header);
        auto* combo = new CReportComboCtrl(edit->iItem, edit->iSubItem);
        CRect rect(edit->rcItem);
        // The height of a drop-down combo box includes its list, so the cell's rectangle is made
        // 80 pixels taller to leave room for the lines.
        rect.bottom += 80;
        combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, rect, &host.engine, 0);
        combo->AddString("Ja");
        combo->AddString("Nein");
        combo->SetCurSel(0);
        combo->StartEdit(edit->nKey);
        // The engine learns of the editor through this field, so it must be set before the
        // function returns 1.
        edit->hWndEditor = combo->m_hWnd;
        return 1;
    };
    host.engine.SetFocus();
    ASSERT_TRUE(host.engine.BeginEdit(0, 0, 1));
    // The permanent map holds only windows with a C++ object attached, so a missing editor gives
    // null here and not a temporary wrapper that the cast would misread.
    auto* combo = static_cast<CReportComboCtrl*>(CWnd::FromHandlePermanent(host.engine.GetEditWindow()));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(::GetFocus(), combo->m_hWnd);
    combo->SetCurSel(1);
    // Return is handed to PreTranslateMessage directly, standing in for the message loop that
    // would normally offer it there.
    MSG key{combo->m_hWnd, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_TRUE(combo->PreTranslateMessage(&key));
    // Wait for the edit to end before reading the cell, as the chosen text is checked only after
    // the editor has finished.
    ASSERT_TRUE(RunUntil([&] { return !host.engine.IsEditing(); }, 5000));
    EXPECT_EQ(host.engine.GetItemText(0, 0), CString("Nein"));
    EXPECT_EQ(host.Count(RCN_ENDEDIT), 1);
}

TEST(ReportParts, TipShowsACutTextOnlyAndGoesWhenTheMouseLeaves) {
    ReportHost host(RCS_CELLTIPS);
    host.AddColumns(2);
    host.AddRows({"ein sehr langer Text, der nicht passt", "kurz"});
    host.engine.SetFocus();
    CRect cut;
    host.engine.GetCellRect(0, 0, cut);
    host.engine.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(cut.CenterPoint().x, cut.CenterPoint().y));
    // Finds the topmost window at the cell's middle. The conversion to screen coordinates works on
    // a copy, because cut is needed in engine coordinates again below.
    HWND tip = WindowFromPoint([&] {
        CPoint point = cut.CenterPoint();
        host.engine.ClientToScreen(&point);
        return point;
    }());
    ASSERT_NE(tip, host.engine.m_hWnd);
    ASSERT_TRUE(::IsWindowVisible(tip));
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(tip, "grid_engine_tip").empty());
    CRect tipRect;
    ::GetWindowRect(tip, &tipRect);
    CRect screenCell = cut;
    host.engine.ClientToScreen(&screenCell);
    // The tip starts exactly at the cell's left edge and reaches past its right one, so it covers
    // the cut text and continues it.
    EXPECT_EQ(tipRect.left, screenCell.left);
    EXPECT_GT(tipRect.right, screenCell.right);
    // Leaving the cell hides it and hands the move to the window below.
    CWnd::FromHandle(tip)->SendMessage(WM_MOUSEMOVE, 0, MAKELONG(5, tipRect.Height() + 40));
    EXPECT_FALSE(::IsWindowVisible(tip));
    CRect fits;
    host.engine.GetCellRect(1, 0, fits);
    // The second row's text fits its column, so hovering over it must not bring the tip back.
    host.engine.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(fits.CenterPoint().x, fits.CenterPoint().y));
    EXPECT_FALSE(::IsWindowVisible(tip));
}

TEST(ReportParts, CellButtonShowsOnHoverAndReportsItsClick) {
    ReportHost host(RCS_CELLTIPS);
    RCSUBITEM definition;
    definition.nFormat = HDF_LEFT | HDF_STRING | RCSF_CELLBUTTON;
    definition.iWidth = 120;
    definition.lpszText = "Datei";
    host.engine.InsertSubItem(0, &definition);
    host.engine.ShowSubItem(0, 0);
    host.AddRows({"a.csv", "b.csv"});
    host.engine.SetFocus();
    CRect cell;
    host.engine.GetCellRect(1, 0, cell);
    // The pointer is near the left end, away from the button: hovering anywhere in the cell is
    // enough to ask the host about it. An answer of 0 lets the button appear.
    host.engine.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(cell.left + 5, cell.CenterPoint().y));
    EXPECT_EQ(host.Count(RCN_BUTTONQUERY), 1);
    // The button stands at the cell's right end, 18 pixels wide: a press there and a release over
    // it is a button click, not an item click.
    const CPoint button(cell.right - 10, cell.CenterPoint().y);
    // Cleared so that the size check below proves that press and release together send one
    // notification and no item click.
    host.seen.clear();
    host.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(button.x, button.y));
    host.engine.SendMessage(WM_LBUTTONUP, 0, MAKELONG(button.x, button.y));
    ASSERT_EQ(host.seen.size(), 1u);
    EXPECT_EQ(host.seen[0], (grid_test::Seen{RCN_BUTTONCLICK, 1, 0}));
    // A host that answers the query keeps the button away.
    host.answer = [](NMHDR* h) -> LRESULT { return h->code == RCN_BUTTONQUERY ? 1 : 0; };
    // The next move over the cell asks again. With the answer 1 there is no button, so the same
    // press at the same point now counts as a click on the cell.
    host.engine.SendMessage(WM_MOUSEMOVE, 0, MAKELONG(cell.left + 5, cell.CenterPoint().y));
    host.seen.clear();
    host.engine.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(button.x, button.y));
    EXPECT_EQ(host.seen.front().code, RCN_ITEMCLICK);
}

TEST(ReportParts, ChooserListsTheHiddenColumns) {
    ReportHost host;
    host.AddColumns(3);
    CReportSubItemListCtrl chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE, CRect(0, 150, 100, 230), &host, 12));
    ASSERT_TRUE(host.engine.SetSubItemChooser(&chooser));
    EXPECT_EQ(chooser.GetReportCtrl(), &host.engine);
    EXPECT_EQ(chooser.GetCount(), 0);
    // The attached chooser follows the engine by itself: hiding adds a line and showing removes
    // it, without a call to UpdateList.
    host.engine.HideSubItem(1);
    ASSERT_EQ(chooser.GetCount(), 1);
    CString text;
    chooser.GetText(0, text);
    EXPECT_EQ(text, CString("B"));
    // The item data holds the sub-item's number, here 1, although the line stands at position 0.
    // The two must not be mixed up.
    EXPECT_EQ(chooser.GetItemData(0), 1u);
    host.engine.ShowSubItem(1, 0);
    EXPECT_EQ(chooser.GetCount(), 0);
    EXPECT_FALSE(chooser.SetReportCtrl(nullptr));
    // The chooser is destroyed before the host, being declared after it, so the engine has to let
    // go of it first.
    host.engine.SetSubItemChooser(nullptr);
}

// A hidden column dragged from the chooser lands at the header divider under the drop.
TEST(ReportParts, AColumnDraggedFromTheChooserShowsWhereTheDropMarkStands) {
    ReportHost host;
    host.ShowWindow(SW_SHOW);
    host.AddColumns(3);
    host.engine.HideSubItem(1);
    CReportSubItemListCtrl chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 150, 120, 230),
                               &host, 12));
    // A plain list box with the same drawing styles gives the height to compare with, so the check
    // does not depend on the font in use.
    CListBox plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 10, 10), &host, 13));
    EXPECT_EQ(chooser.GetItemHeight(0), plain.GetItemHeight(0) + 2); // its lines are drawn as buttons
    ASSERT_TRUE(host.engine.SetSubItemChooser(&chooser));
    chooser.UpdateList();
    ASSERT_EQ(chooser.GetCount(), 1);
    afxwin::testing::SaveScreenshot(host.m_hWnd, "grid_chooser");

    // Qt delivers the mouse events of an item view to its viewport, not to the view itself, so the
    // press and drop points are converted to viewport coordinates.
    QWidget* viewport = static_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(chooser.m_hWnd))->viewport();
    CRect line;
    chooser.GetItemRect(0, &line);
    const QPoint press = viewport->mapFrom(afxwin::testing::WidgetOf(chooser.m_hWnd), QPoint(5, line.CenterPoint().y));
    CFlatHeaderCtrl& header = *host.engine.GetHeaderCtrl();
    CRect first;
    header.GetItemRect(0, &first);
    // The right half of the first column: the divider after it.
    const QPoint overHeader =
        viewport->mapFromGlobal(afxwin::testing::WidgetOf(header.m_hWnd)->mapToGlobal(QPoint(first.right - 10, 8)));
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    // A short move first gets the drag under way; the long ones then only change what lies under
    // the pointer, and the cursor shows whether a drop is possible there.
    QTest::mouseMove(viewport, press + QPoint(0, 12));
    QTest::mouseMove(viewport, press + QPoint(0, 200)); // below everything
    // Qt returns null when no override cursor is set, so this must hold before the shape is read.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(viewport, overHeader);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, overHeader);
    // Sub-items 0 and 2 were shown, and the drop after the first puts sub-item 1 between them, at
    // column 1.
    EXPECT_EQ(host.engine.GetColumnOfSubItem(1), 1);
    EXPECT_EQ(host.engine.GetShownSubItemCount(), 3);
    EXPECT_EQ(chooser.GetCount(), 0);

    // Escape during the drag shows nothing.
    host.engine.HideSubItem(2);
    // Again a single line, in the same place as before, so the press point from the first drag can
    // be used once more.
    ASSERT_EQ(chooser.GetCount(), 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    QTest::mouseMove(viewport, press + QPoint(0, 12));
    QTest::mouseMove(viewport, overHeader);
    // Escape ends the drag while the button is still down. The release that follows is over the
    // header, yet must not show the column.
    QTest::keyClick(afxwin::testing::WidgetOf(chooser.m_hWnd), Qt::Key_Escape);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, overHeader);
    EXPECT_FALSE(host.engine.IsSubItemShown(2));
    EXPECT_EQ(chooser.GetCount(), 1);
    host.engine.SetSubItemChooser(nullptr);
}

TEST(ReportParts, DividerDoubleClickFitsTheWidestCellUnlessRefused) {
    ReportHost host;
    host.AddColumns(2);
    host.AddRows({"a", "ein viel breiterer Text", "b"});
    CFlatHeaderCtrl& header = *host.engine.GetHeaderCtrl();
    CRect rect;
    header.GetItemRect(0, &rect);
    header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELONG(rect.right, rect.CenterPoint().y));
    CRect widest;
    // Row 1 holds the longest text, so its measured width is what the whole column should get, and
    // it is more than the 80 pixels it started with.
    host.engine.MeasureCell(1, 0, widest);
    EXPECT_EQ(host.engine.GetSubItemWidth(0), widest.Width());
    EXPECT_GT(widest.Width(), 80);
    EXPECT_EQ(host.Count(RCN_DIVIDERDBLCLICK), 1);
    // A width no fit would give, so an unchanged 50 proves that the refusal worked.
    host.engine.SetSubItemWidth(0, 50);
    host.answer = [](NMHDR* h) -> LRESULT { return h->code == RCN_DIVIDERDBLCLICK ? 1 : 0; };
    // The divider has moved with the new width, so its place is read again before the second
    // double click.
    header.GetItemRect(0, &rect);
    header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELONG(rect.right, rect.CenterPoint().y));
    EXPECT_EQ(host.engine.GetSubItemWidth(0), 50);
}

TEST(ReportParts, ColumnDraggedOffTheHeaderIsHiddenWithDragHide) {
    ReportHost host(RCS_DRAGHIDE);
    host.AddColumns(3);
    CFlatHeaderCtrl& header = *host.engine.GetHeaderCtrl();
    CRect rect;
    header.GetItemRect(1, &rect);
    const CPoint from = rect.CenterPoint();
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(from.x, from.y));
    // The pointer leaves the header straight down, with no sideways move, so the column is not
    // being moved to another place. The first 10 pixels begin the drag and the next move takes it
    // well below the header.
    header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(from.x, from.y + 10));
    header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(from.x, from.y + 120));
    header.SendMessage(WM_LBUTTONUP, 0, MAKELONG(from.x, from.y + 120));
    EXPECT_FALSE(host.engine.IsSubItemShown(1));
    EXPECT_EQ(host.engine.GetShownSubItemCount(), 2);
    // Two columns of 80 pixels remain, so the hidden one no longer counts towards the total width.
    EXPECT_EQ(host.engine.GetTotalWidth(), 160);
}

} // namespace
