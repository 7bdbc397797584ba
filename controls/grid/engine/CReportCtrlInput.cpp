// How the engine answers the user: geometry and hit tests, the focus cell, selection with the
// parent's veto, the mouse, the keys, scrolling and the cell button.
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/window/Cursors.h"
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/engine/MatchWildcard.h"
#include "win/Registry.h"
#include "zukcommon/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kButtonWidth = 18;

bool KeyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

// ---- geometry ---------------------------------------------------------------------------------

int CReportCtrl::FirstVisibleRow() {
    return m_hWnd != nullptr ? GetScrollPosEx(SB_VERT) : 0;
}

int CReportCtrl::RowHeightOf(int iRow) {
    if (iRow < 0)
        return m_iRowHeight;
    const int item = GetItemFromRow(iRow);
    if (item < 0)
        return m_iRowHeight;
    RCITEM record;
    record.iItem = item;
    record.iSubItem = 0;
    return m_iRowHeight + (GetItem(&record) ? record.nPreview : 0);
}

int CReportCtrl::GetVisibleRows(BOOL bComplete, int* pFirst, int* pLast, BOOL bBackwards) {
    int height = m_rcItems.Height();
    int count = 0;
    if (!bBackwards) {
        int row = pFirst != nullptr && *pFirst >= 0 ? *pFirst : FirstVisibleRow();
        int last = row - 1;
        for (; row < m_iRowCount && height >= 1; ++row) {
            height -= RowHeightOf(row);
            if (bComplete && height < 0)
                break;
            last = row;
            ++count;
        }
        if (pLast != nullptr)
            *pLast = last;
        return count;
    }
    int row = pLast != nullptr ? *pLast : m_iRowCount - 1;
    int first = row + 1;
    for (; row >= 0 && height > 0; --row) {
        height -= RowHeightOf(row);
        if (bComplete && height < 0)
            break;
        first = row;
        ++count;
    }
    if (pFirst != nullptr)
        *pFirst = first;
    return count;
}

int CReportCtrl::LastPageFirstRow() {
    int first = 0;
    int last = m_iRowCount - 1;
    if (last < 0)
        return 0;
    GetVisibleRows(TRUE, &first, &last, TRUE);
    return first;
}

BOOL CReportCtrl::IsItemVisible(int iItem, BOOL bComplete) {
    const int row = GetRowFromItem(iItem);
    if (row < 0)
        return row == -1 && (m_dwStyle & RCS_TEMPLATEROW);
    int last = 0;
    GetVisibleRows(bComplete, nullptr, &last);
    return row >= FirstVisibleRow() && row <= last;
}

BOOL CReportCtrl::GetCellRect(int iRow, int iColumn, CRect& rect, int nPart) {
    if (iColumn < 0 && nPart != 0)
        return FALSE;
    const int h = GetScrollPosEx(SB_HORZ);
    if (iRow == -1) {
        if (!(m_dwStyle & RCS_TEMPLATEROW))
            return FALSE;
        rect.SetRect(m_rcTemplateRow.left - h, m_rcTemplateRow.top, m_rcTemplateRow.left - h + m_iTotalWidth,
                     m_rcTemplateRow.top + m_iRowHeight);
    } else {
        const int first = FirstVisibleRow();
        int last = 0;
        GetVisibleRows(FALSE, nullptr, &last);
        if (iRow < first || iRow > last)
            return FALSE;
        int top = m_rcItems.top;
        for (int row = first; row < iRow; ++row)
            top += RowHeightOf(row);
        rect.SetRect(m_rcItems.left - h, top, m_rcItems.left - h + std::max(m_iTotalWidth, m_rcItems.Width()),
                     top + m_iRowHeight);
    }
    if (iColumn < 0)
        return TRUE;
    if (iColumn >= GetShownSubItemCount())
        return FALSE;
    for (int column = 0; column < iColumn; ++column)
        rect.left += GetSubItemWidth(GetSubItemAtColumn(column));
    rect.right = rect.left + GetSubItemWidth(GetSubItemAtColumn(iColumn));
    return TRUE;
}

BOOL CReportCtrl::GetItemRect(int iItem, int iSubItem, CRect& rect, UINT nCode) {
    if (nCode > RCIR_TEXT)
        return FALSE;
    const int row = GetRowFromItem(iItem);
    const int column = GetColumnOfSubItem(iSubItem);
    if (row < -1 || column < 0 || !GetCellRect(row, column, rect))
        return FALSE;
    if (nCode == RCIR_BOUNDS)
        return TRUE;
    RCITEM item;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    if (!GetItem(&item))
        return FALSE;
    const int m = m_iMargin;
    const bool hasImage = (item.nMask & RCIF_IMAGE) != 0;
    const bool hasCheck = (item.nMask & RCIF_CHECK) != 0;
    switch (nCode) {
    case RCIR_IMAGE:
        rect.left += m;
        if (!hasImage || rect.left + m_sizeImage.cx > rect.right - m)
            return FALSE;
        rect.right = rect.left + m_sizeImage.cx;
        return TRUE;
    case RCIR_CHECK:
        rect.left += m + (hasImage ? m_sizeImage.cx + m : 0);
        if (!hasCheck || rect.left + m_sizeCheck.cx > rect.right - m)
            return FALSE;
        rect.right = rect.left + m_sizeCheck.cx;
        return TRUE;
    default:
        rect.left += m + (hasImage ? m_sizeImage.cx + m : 0) + (hasCheck ? m_sizeCheck.cx + m : 0);
        if (rect.left > rect.right - m)
            return FALSE;
        rect.right -= m;
        return TRUE;
    }
}

int CReportCtrl::HitTest(RCHITTESTINFO& info) {
    info.nFlags = 0;
    info.iItem = -2;
    info.iSubItem = -1;
    info.iRow = -2;
    info.iColumn = -1;
    const CPoint point(info.point);
    const int h = GetScrollPosEx(SB_HORZ);
    CRect templateRow = m_rcTemplateRow;
    templateRow.bottom -= 2 * GetSystemMetrics(SM_CYDLGFRAME);
    const bool inTemplate = (m_dwStyle & RCS_TEMPLATEROW) && templateRow.PtInRect(point);
    if (!inTemplate && !m_rcItems.PtInRect(point)) {
        info.nFlags |= point.y < m_rcItems.top ? RCHT_ABOVE : 0;
        info.nFlags |= point.y >= m_rcItems.bottom ? RCHT_BELOW : 0;
        info.nFlags |= point.x < m_rcItems.left ? RCHT_TOLEFT : 0;
        info.nFlags |= point.x >= m_rcItems.right ? RCHT_TORIGHT : 0;
        return -2;
    }
    CRect row;
    if (inTemplate) {
        row.SetRect(-h, templateRow.top, -h + m_iTotalWidth, templateRow.top + m_iRowHeight);
        if (!row.PtInRect(point)) {
            info.nFlags = RCHT_NOWHERE;
            return -2;
        }
        info.iRow = -1;
        info.iItem = -1;
        info.nFlags |= RCHT_ONTEMPLATEROW;
    } else {
        int last = 0;
        GetVisibleRows(FALSE, nullptr, &last);
        int top = m_rcItems.top;
        for (int r = FirstVisibleRow(); r <= last; ++r) {
            const int height = RowHeightOf(r);
            CRect candidate(m_rcItems.left - h, top, m_rcItems.left - h + m_iTotalWidth, top + height);
            if (candidate.PtInRect(point)) {
                info.iRow = r;
                info.iItem = GetItemFromRow(r);
                row = candidate;
                break;
            }
            top += height;
        }
        if (info.iRow == -2) {
            info.nFlags = RCHT_NOWHERE;
            return -2;
        }
        if (point.y >= row.top + m_iRowHeight) {
            info.nFlags |= RCHT_ONITEMPREVIEW;
            return info.iItem;
        }
    }
    // The column is the header item under the point; a hidden header has no height, so the
    // column is then found from the shown columns' widths.
    int left = row.left;
    for (int column = 0; column < GetShownSubItemCount(); ++column) {
        const int subItem = GetSubItemAtColumn(column);
        const int width = GetSubItemWidth(subItem);
        if (point.x >= left && point.x < left + width) {
            info.iSubItem = subItem;
            info.iColumn = column;
            info.rcItem = CRect(left, row.top, left + width, row.top + m_iRowHeight);
            break;
        }
        left += width;
    }
    if (info.iSubItem < 0) {
        info.nFlags = RCHT_NOWHERE;
        return info.iItem;
    }
    RCITEM item;
    item.iItem = info.iItem;
    item.iSubItem = info.iSubItem;
    GetItem(&item);
    int x0 = info.rcItem.left + m_iMargin;
    if (item.nMask & RCIF_IMAGE) {
        x0 += m_sizeImage.cx + m_iMargin;
        if (point.x < x0) {
            info.nFlags |= RCHT_ONITEMIMAGE;
            return info.iItem;
        }
    } else if (item.nMask & RCIF_CHECK) {
        x0 += m_sizeCheck.cx + m_iMargin;
        if (point.x < x0) {
            info.nFlags |= RCHT_ONITEMCHECK;
            return info.iItem;
        }
    }
    info.nFlags |= RCHT_ONITEMTEXT;
    return info.iItem;
}

// ---- focus and selection ----------------------------------------------------------------------

BOOL CReportCtrl::ColumnTakesFocus(int iColumn) {
    const int subItem = GetSubItemAtColumn(iColumn);
    return subItem >= 0 && !(m_arraySubItems[static_cast<size_t>(subItem)].nFormat & RCSF_NOFOCUS);
}

BOOL CReportCtrl::AdjustFocus(int iRow, int iColumn) {
    return zuk::Guarded("CReportCtrl::AdjustFocus - unexpected error", FALSE, [&]() -> BOOL {
        if ((iColumn >= 0 && !ColumnTakesFocus(iColumn)) || iRow < -1 || iRow >= m_iRowCount || iColumn < -1 ||
            iColumn >= GetShownSubItemCount())
            return FALSE;
        if (m_iFocusRow >= -1 && m_iFocusRow != iRow) {
            SetRowState(m_iFocusRow, 0, RCIS_FOCUSED);
            RedrawRows(m_iFocusRow);
        }
        m_iFocusColumn = iColumn;
        m_iFocusRow = iRow;
        SetRowState(iRow, RCIS_FOCUSED, RCIS_FOCUSED);
        RedrawRows(iRow);
        return TRUE;
    });
}

void CReportCtrl::SetRowState(int iRow, UINT nState, UINT nMask) {
    if (iRow == -1) {
        m_itemTemplate.nState = (m_itemTemplate.nState & ~nMask) | (nState & nMask);
    } else if (!(m_dwStyle & RCS_VIRTUAL)) {
        const int item = GetItemFromRow(iRow);
        if (item < 0)
            return;
        structITEM& stored = m_arrayItems[static_cast<size_t>(item)];
        stored.nState = (stored.nState & ~nMask) | (nState & nMask);
    } else if (iRow < 0 || iRow >= m_iRowCount) {
        return;
    }
    if ((m_dwStyle & RCS_VIRTUAL) || m_bCache)
        CacheRemove(GetItemFromRow(iRow));
}

UINT CReportCtrl::GetRowState(int iRow) {
    RCITEM item;
    item.iItem = GetItemFromRow(iRow);
    item.iSubItem = 0;
    if (item.iItem < -1 || !GetItem(&item))
        return 0;
    return item.nState;
}

void CReportCtrl::MarkSelected(int iItem, BOOL bSelected) {
    if (bSelected) {
        if (std::find(m_listSelected.begin(), m_listSelected.end(), iItem) == m_listSelected.end())
            m_listSelected.push_back(iItem);
    } else {
        m_listSelected.remove(iItem);
    }
}

void CReportCtrl::SelectRows(int iFirst, int iLast, BOOL bSelect, BOOL bKeepSelection, BOOL bInvert, BOOL bNotify) {
    if (m_dwStyle & RCS_SINGLESEL) {
        iLast = iFirst;
        bKeepSelection = FALSE;
    }
    if (m_iFocusRow >= -1 && m_iFocusRow != iFirst) {
        SetRowState(m_iFocusRow, 0, RCIS_FOCUSED);
        RedrawRows(m_iFocusRow);
    }
    m_iFocusRow = iFirst;
    SetRowState(iFirst, RCIS_FOCUSED, RCIS_FOCUSED);
    const int low = std::min(iFirst, iLast);
    const int high = std::max(iFirst, iLast);
    if (!bSelect) {
        RedrawRows(iFirst);
        UpdateWindow();
        return;
    }
    for (int row = low; row <= high; ++row) {
        if (row < -1 || row >= m_iRowCount)
            continue; // rows that do not exist are skipped
        const int item = GetItemFromRow(row);
        const UINT old = GetRowState(row);
        const UINT state = bInvert ? (old ^ RCIS_SELECTED) : (old | RCIS_SELECTED);
        if (state == old)
            continue;
        if (bNotify && NotifyItem(RCN_SELECTIONCHANGING, item, -1, state) != 0)
            continue;
        MarkSelected(item, (state & RCIS_SELECTED) != 0);
        SetRowState(row, state, RCIS_SELECTED);
        if (bNotify)
            NotifyItem(RCN_SELECTIONCHANGED, item, -1, state);
    }
    RedrawRows(low, high == low ? -2 : high);
    if (bKeepSelection) {
        UpdateWindow();
        return;
    }
    const std::list<int> listed = m_listSelected;
    for (int item : listed) {
        const int row = GetRowFromItem(item);
        if (row >= low && row <= high)
            continue;
        const UINT old = GetRowState(row);
        if (!(old & RCIS_SELECTED))
            continue;
        const UINT state = old & ~RCIS_SELECTED;
        if (bNotify && NotifyItem(RCN_SELECTIONCHANGING, item, -1, state) != 0)
            continue;
        SetRowState(row, state, RCIS_SELECTED);
        if (bNotify)
            NotifyItem(RCN_SELECTIONCHANGED, item, -1, state);
        RedrawRows(row);
        m_listSelected.remove(item);
    }
    UpdateWindow();
}

void CReportCtrl::SelectItem(int iItem, BOOL bKeepSelection) {
    const int row = GetRowFromItem(iItem);
    if (row >= -1)
        SelectRows(row, row, TRUE, bKeepSelection, FALSE, TRUE);
}

void CReportCtrl::SelectItems(const int* pItems, int iCount, BOOL bKeepSelection) {
    for (int i = 0; i < iCount; ++i)
        SelectItem(pItems[i], i == 0 ? bKeepSelection : TRUE);
}

void CReportCtrl::SelectMatchingItems(int iSubItem, LPCSTR lpszPattern, BOOL bKeepSelection) {
    if (!bKeepSelection)
        ClearSelection();
    for (int row = 0; row < m_iRowCount; ++row)
        if (MatchWildcard(GetItemText(GetItemFromRow(row), iSubItem), lpszPattern))
            SelectRows(row, row, TRUE, TRUE, FALSE, TRUE);
}

void CReportCtrl::SelectItemsByData(int, long lLimit, BOOL bKeepSelection) {
    if (!bKeepSelection)
        ClearSelection();
    for (int row = 0; row < m_iRowCount; ++row)
        if (static_cast<long>(static_cast<int>(GetItemData(GetItemFromRow(row)))) <= lLimit)
            SelectRows(row, row, TRUE, TRUE, FALSE, FALSE);
}

void CReportCtrl::ClearSelection() {
    for (int item : m_listSelected) {
        const int row = GetRowFromItem(item);
        SetRowState(row, 0, RCIS_SELECTED);
        RedrawRows(row);
    }
    m_listSelected.clear();
}

void CReportCtrl::InvertSelection() {
    if (m_iRowCount == 0)
        return;
    const int focus = m_iFocusRow;
    SelectRows(0, m_iRowCount - 1, TRUE, TRUE, TRUE, FALSE);
    if (focus != m_iFocusRow) {
        SetRowState(m_iFocusRow, 0, RCIS_FOCUSED);
        m_iFocusRow = focus;
        SetRowState(focus, RCIS_FOCUSED, RCIS_FOCUSED);
    }
    RedrawRows(0, -1);
}

void CReportCtrl::SelectAll() {
    ClearSelection();
    InvertSelection();
}

int CReportCtrl::GetNextSelectedItem(int iItem) {
    for (int item = iItem == -2 ? -1 : iItem + 1; item < GetItemCount(); ++item) {
        RCITEM record;
        record.iItem = item;
        record.iSubItem = 0;
        if (GetItem(&record) && (record.nState & RCIS_SELECTED))
            return item;
    }
    return -2;
}

// ---- mouse ------------------------------------------------------------------------------------

LRESULT CReportCtrl::NotifyMouse(UINT code, UINT nKeys, const RCHITTESTINFO& hit) {
    NMRCITEM item;
    item.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
    item.nKeys = nKeys;
    item.point = hit.point;
    item.nFlags = hit.nFlags;
    item.iItem = hit.iItem;
    item.iSubItem = hit.iSubItem;
    if (hit.iItem >= 0 && !(m_dwStyle & RCS_VIRTUAL))
        item.lParam = GetItemData(hit.iItem);
    return Notify(&item.hdr);
}

void CReportCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_nButtonState >= 0 && m_rcButton.PtInRect(point)) {
        SetCapture();
        m_bButtonCaptured = TRUE;
        DrawCellButton(1);
        return;
    }
    RCHITTESTINFO hit;
    hit.point = point;
    HitTest(hit);
    if (NotifyMouse(RCN_ITEMCLICK, nFlags, hit) != 0) {
        Default();
        return;
    }
    const int oldRow = m_iFocusRow;
    const int oldColumn = m_iFocusColumn;
    m_iFocusColumn = hit.iColumn >= 0 && ColumnTakesFocus(hit.iColumn) ? hit.iColumn : -1;
    if (hit.iItem < -1) {
        RedrawRows(m_iFocusRow);
        return;
    }
    const int row = hit.iRow;
    // A single selection takes the clicked row whatever keys are held.
    const bool single = (m_dwStyle & RCS_SINGLESEL) != 0;
    const bool shift = (nFlags & MK_SHIFT) != 0 && !single;
    const bool ctrl = (nFlags & MK_CONTROL) != 0 && !single;
    if (shift && ctrl) {
        SelectRows(m_iAnchorRow, row, TRUE, TRUE, FALSE, TRUE);
        m_iAnchorRow = row;
    } else if (shift) {
        SelectRows(m_iAnchorRow, row, TRUE, FALSE, FALSE, TRUE);
    } else if (ctrl) {
        SelectRows(row, row, TRUE, TRUE, TRUE, TRUE);
        m_iAnchorRow = row;
    } else {
        SelectRows(row, row, TRUE, FALSE, FALSE, TRUE);
        m_iAnchorRow = row;
        if (oldRow == m_iFocusRow && oldColumn == m_iFocusColumn && m_iFocusColumn >= 0 &&
            (row == -1 || (m_dwStyle & RCS_CELLFOCUS)))
            BeginEdit(row, m_iFocusColumn, 1);
    }
}

void CReportCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    RCHITTESTINFO hit;
    hit.point = point;
    HitTest(hit);
    if (NotifyMouse(RCN_ITEMRCLICK, nFlags, hit) != 0) {
        Default();
        return;
    }
    if (hit.iItem >= -1 && !(nFlags & (MK_SHIFT | MK_CONTROL))) {
        SelectRows(hit.iRow, hit.iRow, TRUE, FALSE, FALSE, TRUE);
        m_iAnchorRow = hit.iRow;
    }
}

void CReportCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    RCHITTESTINFO hit;
    hit.point = point;
    HitTest(hit);
    if (NotifyMouse(RCN_ITEMDBLCLICK, nFlags, hit) != 0)
        Default();
}

void CReportCtrl::OnLButtonUp(UINT, CPoint point) {
    Default();
    if (!m_bButtonCaptured)
        return;
    ReleaseCapture();
    m_bButtonCaptured = FALSE;
    if (m_nButtonState != 0)
        DrawCellButton(0);
    if (m_rcButton.PtInRect(point) && m_iButtonItem >= 0 && m_iButtonSubItem >= 0)
        NotifyItem(RCN_BUTTONCLICK, m_iButtonItem, m_iButtonSubItem);
}

void CReportCtrl::HideCellButton() {
    if (m_nButtonState < 0)
        return;
    m_nButtonState = -1;
    m_iButtonItem = -1;
    m_iButtonSubItem = -1;
    m_rcButton.SetRectEmpty();
    RedrawRows(0, -1, TRUE);
}

void CReportCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bButtonCaptured) {
        const int state = m_rcButton.PtInRect(point) ? 1 : 0;
        if (state != m_nButtonState)
            DrawCellButton(state);
        return;
    }
    HideCellButton();
    if ((nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) || !(m_dwStyle & RCS_CELLTIPS) || m_hEditWnd != nullptr)
        return;
    RCHITTESTINFO hit;
    hit.point = point;
    HitTest(hit);
    if (hit.iItem < -1 || hit.iSubItem < 0)
        return;
    char text[kReportTextBuffer]{};
    RCITEM item = TextRecord(hit.iItem, hit.iSubItem, text, kReportTextBuffer, RCIF_TEXT | RCIF_STATE);
    GetItem(&item);
    if ((m_arraySubItems[static_cast<size_t>(hit.iSubItem)].nFormat & RCSF_CELLBUTTON) && hit.iItem != -1 &&
        NotifyItem(RCN_BUTTONQUERY, hit.iItem, hit.iSubItem) == 0) {
        m_rcButton.SetRect(hit.rcItem.right - 1 - kButtonWidth, hit.rcItem.top + 1, hit.rcItem.right - 1,
                           hit.rcItem.bottom - 1);
        m_iButtonItem = hit.iItem;
        m_iButtonSubItem = hit.iSubItem;
        DrawCellButton(0);
    }
    if ((item.nMask & RCIF_TEXT) && text[0] != '\0')
        m_wndTip.ShowTip(hit.rcItem, text, (item.nState & RCIS_BOLD) ? &m_fontBold : &m_fontNormal);
}

void CReportCtrl::DrawCellButton(int nState) {
    const int s = IsWindowEnabled() ? nState : 2;
    m_nButtonState = nState;
    CClientDC dc(this);
    CRect rect = m_rcButton;
    dc.FillSolidRect(&rect, m_crButtonFace);
    if (s != 1) {
        dc.Draw3dRect(&rect, m_cr3DHighlight, m_cr3DDkShadow);
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        dc.Draw3dRect(&inner, m_cr3DLight, m_cr3DShadow);
    } else {
        dc.Draw3dRect(&rect, m_cr3DShadow, m_cr3DShadow);
    }
    const int w = rect.Width();
    const int d = w / 4;
    const int x = rect.left + w / 2 - d - (w % 4 == 0 ? 1 : 0);
    const int y = rect.top + rect.Height() / 2 + 1;
    const int size = w / 10;
    auto dots = [&](int dx, int dy, COLORREF colour) {
        for (int i = 0; i < 3; ++i) {
            const int cx = x + i * d + dx;
            const int cy = y + dy;
            if (size >= 2) {
                CBrush brush(colour);
                CBrush* oldBrush = dc.SelectObject(&brush);
                dc.Ellipse(cx - size / 2, cy - size / 2, cx - size / 2 + size, cy - size / 2 + size);
                dc.SelectObject(oldBrush);
            } else {
                dc.FillSolidRect(cx, cy, 1, 1, colour);
            }
        }
    };
    if (s == 0)
        dots(0, 0, GetSysColor(COLOR_BTNTEXT));
    else if (s == 1)
        dots(1, 1, GetSysColor(COLOR_BTNTEXT));
    else {
        dots(1, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        dots(0, 0, GetSysColor(COLOR_GRAYTEXT));
    }
}

LRESULT CReportCtrl::OnSetCursor(WPARAM, LPARAM) {
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

// ---- keys -------------------------------------------------------------------------------------

UINT CReportCtrl::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

// Moves the focus to `iRow` as the keys say: Ctrl moves it alone, Shift selects from the anchor,
// otherwise the row is selected alone and becomes the anchor.
void CReportCtrl::MoveFocusRow(int iRow, UINT, BOOL bCtrl, BOOL bShift) {
    if (bCtrl) {
        SelectRows(iRow, iRow, FALSE, TRUE, FALSE, TRUE);
        m_iAnchorRow = iRow;
    } else if (bShift) {
        SelectRows(iRow, m_iAnchorRow, TRUE, FALSE, FALSE, TRUE);
    } else {
        SelectRows(iRow, iRow, TRUE, FALSE, FALSE, TRUE);
        m_iAnchorRow = iRow;
    }
}

void CReportCtrl::OnKeyDown(UINT nChar, UINT, UINT nFlags) {
    m_bCharEdit = FALSE;
    const int focusItem = GetItemFromRow(m_iFocusRow);
    NMRCITEM key;
    key.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_KEYDOWN};
    key.nKeys = nChar;
    key.nFlags = nFlags;
    key.iItem = focusItem;
    key.iSubItem = GetSubItemAtColumn(m_iFocusColumn);
    if (!(m_dwStyle & RCS_VIRTUAL) && focusItem >= -1)
        key.lParam = GetItemData(focusItem);
    if (Notify(&key.hdr) != 0) {
        Default();
        return;
    }
    const BOOL ctrl = KeyHeld(VK_CONTROL);
    const BOOL shift = KeyHeld(VK_SHIFT);
    int first = FirstVisibleRow();
    int last = 0;
    GetVisibleRows(TRUE, &first, &last);
    switch (nChar) {
    case VK_ESCAPE:
        Default();
        return;
    case VK_SPACE:
        SelectRows(m_iFocusRow, m_iFocusRow, TRUE, TRUE, ctrl, TRUE);
        return;
    case VK_PRIOR: {
        if (m_iFocusRow == first) {
            OnVScroll(SB_PAGEUP, 0, nullptr);
            first = FirstVisibleRow();
            GetVisibleRows(TRUE, &first, &last);
        }
        const int target = std::min(first, last);
        if (target >= 0)
            MoveFocusRow(target, nChar, ctrl, shift);
        return;
    }
    case VK_NEXT:
        if (m_iFocusRow == last) {
            OnVScroll(SB_PAGEDOWN, 0, nullptr);
            first = FirstVisibleRow();
            GetVisibleRows(TRUE, &first, &last);
        }
        if (last >= 0)
            MoveFocusRow(last, nChar, ctrl, shift);
        return;
    case VK_END:
        if (m_iFocusRow < m_iRowCount && m_iRowCount > 0) {
            OnVScroll(SB_BOTTOM, 0, nullptr);
            if (!shift)
                m_iAnchorRow = m_iRowCount - 1;
            SelectRows(m_iAnchorRow, m_iRowCount - 1, !ctrl, FALSE, FALSE, TRUE);
        }
        Default();
        return;
    case VK_HOME:
        if (m_iFocusRow > 0) {
            OnVScroll(SB_TOP, 0, nullptr);
            if (!shift)
                m_iAnchorRow = 0;
            SelectRows(0, m_iAnchorRow, !ctrl, FALSE, FALSE, TRUE);
        }
        Default();
        return;
    case VK_LEFT: {
        int column = m_iFocusColumn - 1;
        while (column >= 0 && !ColumnTakesFocus(column))
            --column;
        m_iFocusColumn = m_iFocusColumn < 1 ? -1 : std::max(column, -1);
        EnsureColumnVisible(m_iFocusColumn);
        RedrawRows(m_iFocusRow);
        return;
    }
    case VK_RIGHT: {
        const int lastColumn = GetShownSubItemCount() - 1;
        if (m_iFocusColumn < lastColumn) {
            int column = m_iFocusColumn + 1;
            while (column <= lastColumn && !ColumnTakesFocus(column))
                ++column;
            if (column <= lastColumn)
                m_iFocusColumn = column;
        } else {
            m_iFocusColumn = lastColumn;
        }
        EnsureColumnVisible(m_iFocusColumn);
        RedrawRows(m_iFocusRow);
        return;
    }
    case VK_UP:
        if (m_iFocusRow > 0 || (m_iFocusRow > -1 && (m_dwStyle & RCS_TEMPLATEROW))) {
            MoveFocusRow(m_iFocusRow - 1, nChar, ctrl, shift);
            EnsureVisible(GetItemFromRow(m_iFocusRow), TRUE);
        }
        return;
    case VK_DOWN:
        if (m_iFocusRow < m_iRowCount - 1) {
            MoveFocusRow(m_iFocusRow + 1, nChar, ctrl, shift);
            EnsureVisible(GetItemFromRow(m_iFocusRow), TRUE);
        }
        return;
    default:
        m_bCharEdit = !ctrl;
        Default();
        return;
    }
}

void CReportCtrl::OnChar(UINT nChar, UINT, UINT) {
    if (m_bCharEdit && m_iFocusColumn >= 0 && (m_iFocusRow == -1 || (m_dwStyle & RCS_CELLFOCUS)) &&
        BeginEdit(m_iFocusRow, m_iFocusColumn, nChar))
        return;
    Default();
}

void CReportCtrl::OnSetFocus(CWnd*) {
    m_bFocus = TRUE;
    Invalidate();
}

void CReportCtrl::OnKillFocus(CWnd* pNewWnd) {
    if (pNewWnd == nullptr || !IsChild(pNewWnd))
        m_bFocus = FALSE;
    if (!m_bFocus && pNewWnd != &m_wndTip)
        HideTip();
    Invalidate();
}

void CReportCtrl::HideTip() {
    if (m_wndTip.m_hWnd != nullptr)
        m_wndTip.HideTip();
}

// ---- scrolling --------------------------------------------------------------------------------

int CReportCtrl::GetScrollPosEx(int nBar, BOOL bTrackPos) {
    if (m_hWnd == nullptr)
        return 0;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    if (!GetScrollInfo(nBar, &info))
        return 0;
    return bTrackPos ? info.nTrackPos : info.nPos;
}

void CReportCtrl::UpdateScrollBars() {
    if (m_hWnd == nullptr || !m_bRedraw)
        return;
    ScrollTo(SB_HORZ, GetScrollPosEx(SB_HORZ));
    ScrollTo(SB_VERT, GetScrollPosEx(SB_VERT));
}

void CReportCtrl::ScrollTo(int nBar, int nPos) {
    if (m_hWnd == nullptr || m_rcItems.Width() < 1 || m_rcItems.Height() < 1)
        return;
    HideTip();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (nBar == SB_HORZ) {
        const int page = m_rcItems.Width();
        info.nMin = 0;
        info.nMax = page < m_iTotalWidth ? m_iTotalWidth - 1 : 0;
        info.nPage = static_cast<UINT>(page);
        info.nPos = nPos;
        SetScrollInfo(SB_HORZ, &info, TRUE);
        const int position = GetScrollPosEx(SB_HORZ);
        m_wndHeader.SetWindowPos(nullptr, -position, m_rcHeader.top, std::max(page, m_iTotalWidth), m_rcHeader.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE |
                                     ((m_dwStyle & RCS_NOHEADER) ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
    } else {
        if (nPos < 0 || nPos > GetItemCount())
            return;
        int first = nPos;
        const int page = GetVisibleRows(TRUE, &first);
        info.nMin = 0;
        info.nMax = page < m_iRowCount ? m_iRowCount - 1 : 0;
        info.nPage = static_cast<UINT>(page);
        info.nPos = nPos;
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
    if (!(nBar == SB_HORZ ? m_bHorzScrollBar : m_bVertScrollBar))
        ShowScrollBar(static_cast<UINT>(nBar), FALSE);
    if (m_dwStyle & RCS_TEMPLATEROW)
        InvalidateRect(&m_rcTemplateRow);
    InvalidateRect(&m_rcItems);
}

void CReportCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    EndEdit(TRUE);
    const int w = m_rcItems.Width();
    const int c = GetScrollPosEx(SB_HORZ);
    const int total = m_iTotalWidth;
    int position = c;
    switch (nSBCode) {
    case SB_LINELEFT:
        position = c - std::min(c, w / 8);
        break;
    case SB_LINERIGHT:
        position = c + std::min(w / 8, total - (c + w));
        break;
    case SB_PAGELEFT:
        position = std::max(c - w, 0);
        break;
    case SB_PAGERIGHT:
        position = std::min(c + w, total);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        position = static_cast<int>(nPos);
        break;
    case SB_LEFT:
        position = 0;
        break;
    case SB_RIGHT:
        position = total;
        break;
    default:
        return;
    }
    ScrollTo(SB_HORZ, position);
    NotifyItem(RCN_HSCROLL, GetScrollPosEx(SB_HORZ), -1);
}

void CReportCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*) {
    EndEdit(TRUE);
    int first = FirstVisibleRow();
    const int visible = GetVisibleRows(TRUE, &first);
    int position = first;
    switch (nSBCode) {
    case SB_LINEUP:
        if (first > 0)
            position = first - 1;
        break;
    case SB_LINEDOWN:
        if (first + visible < m_iRowCount)
            position = first + 1;
        break;
    case SB_PAGEUP: {
        int top = 0;
        int end = first;
        GetVisibleRows(TRUE, &top, &end, TRUE);
        position = std::max(top - 1, 0);
        break;
    }
    case SB_PAGEDOWN:
        position = std::min(first + visible, LastPageFirstRow());
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        position = std::min(GetScrollPosEx(SB_VERT, TRUE), LastPageFirstRow());
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = LastPageFirstRow();
        break;
    default:
        return;
    }
    ScrollTo(SB_VERT, position);
    NotifyItem(RCN_VSCROLL, GetScrollPosEx(SB_VERT), -1);
}

BOOL CReportCtrl::OnMouseWheel(UINT, short zDelta, CPoint) {
    const int notches = zDelta / 120;
    if (m_nWheelLines == static_cast<UINT>(-1)) {
        for (int i = 0; i < std::abs(notches); ++i)
            PostMessage(WM_VSCROLL, notches > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    } else {
        const int lines = zDelta * static_cast<int>(m_nWheelLines) / 120;
        for (int i = 0; i < std::abs(lines); ++i)
            PostMessage(WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    return TRUE;
}

UINT CReportCtrl::GetWheelScrollLines() {
    HKEY key = nullptr;
    UINT lines = 3;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return lines;
    char value[32]{};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueEx(key, "WheelScrollLines", nullptr, &type, reinterpret_cast<LPBYTE>(value), &size) ==
        ERROR_SUCCESS)
        lines = static_cast<UINT>(std::strtol(value, nullptr, 10));
    RegCloseKey(key);
    return lines;
}

LRESULT CReportCtrl::OnSettingChange(WPARAM, LPARAM) {
    m_nWheelLines = GetWheelScrollLines();
    return Default();
}

BOOL CReportCtrl::EnsureVisible(int iItem, BOOL bComplete) {
    const int row = GetRowFromItem(iItem);
    if (row < 0)
        return row == -1;
    int last = 0;
    GetVisibleRows(bComplete, nullptr, &last);
    if (row < FirstVisibleRow()) {
        ScrollTo(SB_VERT, row);
    } else if (row > last) {
        int first = 0;
        int end = row;
        GetVisibleRows(TRUE, &first, &end, TRUE);
        ScrollTo(SB_VERT, first);
    }
    return TRUE;
}

void CReportCtrl::EnsureColumnVisible(int iColumn) {
    if (iColumn < 0)
        return;
    int left = 0;
    for (int column = 0; column < iColumn; ++column)
        left += GetSubItemWidth(GetSubItemAtColumn(column));
    const int right = left + GetSubItemWidth(GetSubItemAtColumn(iColumn));
    const int position = GetScrollPosEx(SB_HORZ);
    if (left >= position && right <= position + m_rcItems.Width())
        return;
    ScrollTo(SB_HORZ, left);
}

void CReportCtrl::ShowScrollBarEx(int nBar, BOOL bShow) {
    if (nBar == SB_HORZ)
        m_bHorzScrollBar = bShow;
    else
        m_bVertScrollBar = bShow;
    ShowScrollBar(static_cast<UINT>(nBar), bShow);
}

// A bar that is not allowed is hidden again whenever the window is about to move or size, as
// setting a range shows it.
LRESULT CReportCtrl::OnWindowPosChanging(WPARAM, LPARAM) {
    if (!m_bHorzScrollBar)
        ShowScrollBar(SB_HORZ, FALSE);
    if (!m_bVertScrollBar)
        ShowScrollBar(SB_VERT, FALSE);
    return Default();
}
