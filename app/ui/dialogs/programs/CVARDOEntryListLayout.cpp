/*
 * Puts an entry list where the dialog template has a placeholder frame and divides its width among
 * the columns. Inserting and resizing both take their widths from CVARDOColumnShares, based on the
 * list's current window width less a margin, so the list should be placed before its columns are
 * inserted.
 */
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"

#include "afxwin/controls/CStatic.h"
#include "app/core/Vocabulary.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"

void CVARDOEntryListLayout::Place(CWnd& dialog, CStatic& frame, CVARDOAssistantCtrl& list, int buttonColumn) {
    CRect place;
    frame.GetWindowRect(&place);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child expects the parent's
    // client coordinates.
    dialog.ScreenToClient(&place);
    frame.ShowWindow(SW_HIDE);
    list.MoveWindow(&place);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
    list.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    list.SetFont(dialog.GetFont());
    list.SetComboVerticalScroll(TRUE);
    list.SetButtonColumns(buttonColumn, TRUE);
    list.SetNotifyDialog(&dialog);
}

// Only a view of the caller's array, which has to stay alive while the span is used.
std::span<const CVARDOEntryListLayout::Column> CVARDOEntryListLayout::Table(const Column* columns, int count) {
    return {columns, static_cast<std::size_t>(count)};
}

// Measures the whole window, borders included: a 600 pixel list with a margin of 20 leaves 580 to
// share.
int CVARDOEntryListLayout::ListWidth(CVARDOAssistantCtrl& list, int margin) {
    CRect bounds;
    list.GetWindowRect(&bounds);
    return bounds.Width() - margin;
}

void CVARDOEntryListLayout::InsertColumns(CVARDOAssistantCtrl& list, const Column* columns, int count, int shares,
                                          int margin) {
    const std::vector<int> widths =
        CVARDOColumnShares::Widths(Table(columns, count), shares, ListWidth(list, margin), true);
    for (int column = 0; column < count; ++column) {
        const CString heading = vardo::LoadText(columns[column].heading);
        // Columns after an empty heading are left out too, so the inserted indexes stay without
        // gaps; the widths were still shared among all of count.
        if (heading.IsEmpty())
            break;
        list.InsertColumn(column, heading, LVCFMT_CENTER, widths[static_cast<std::size_t>(column)]);
    }
}

void CVARDOEntryListLayout::ResizeColumns(CVARDOAssistantCtrl& list, const Column* columns, int count, int shares,
                                          int margin) {
    const std::vector<int> widths =
        CVARDOColumnShares::Widths(Table(columns, count), shares, ListWidth(list, margin), false);
    for (int column = 0; column < count; ++column)
        list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}
