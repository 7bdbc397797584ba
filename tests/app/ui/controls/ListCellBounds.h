// The bounds of a list cell, in the list's client coordinates: where the list tests click and
// where the in-place editors open.
#pragma once

#include "afx/CRect.h"
#include "afxwin/controls/CListCtrl.h"

namespace controltest {

inline CRect CellBounds(CListCtrl& list, int row, int column) {
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    return cell;
}

} // namespace controltest
