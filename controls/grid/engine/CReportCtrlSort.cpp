// Sorting the rows by one column or by all, finding items, and delivering notifications.
#include "controls/grid/engine/CReportCtrl.h"

#include <algorithm>
#include <cstring>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

LRESULT CReportCtrl::Notify(NMHDR* lpnmhdr) {
    const UINT bit = (RCN_FIRST - lpnmhdr->code) % 32u;
    if (!(m_dwNotifyMask & (1u << bit)))
        return 0;
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return 0;
    lpnmhdr->hwndFrom = m_hWnd;
    lpnmhdr->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(lpnmhdr));
}

LRESULT CReportCtrl::Notify(LPNMRCEDIT lpnmrce) {
    return Notify(&lpnmrce->hdr);
}

LRESULT CReportCtrl::NotifyItem(UINT code, int iItem, int iSubItem, UINT nState, DWORD lParam) {
    NMRCITEM item;
    item.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    item.nState = nState;
    item.lParam = lParam;
    return Notify(&item.hdr);
}

BOOL CReportCtrl::SortItems(int iSubItem, BOOL bAscending) {
    if (m_dwStyle & RCS_VIRTUAL)
        return FALSE;
    const int column = GetColumnOfSubItem(iSubItem);
    m_wndHeader.SetSortColumn(column >= 0 ? m_arrayOrder[static_cast<size_t>(column)] : -1, bAscending);
    if (m_iRowCount == 0)
        return FALSE;
    const int focusItem = GetItemFromRow(m_iFocusRow);
    QuickSort(iSubItem, 0, m_iRowCount - 1, bAscending);
    m_bRowsDirty = TRUE;
    if (focusItem >= 0) {
        m_iFocusRow = GetRowFromItem(focusItem);
        ScrollTo(SB_VERT, std::min(m_iFocusRow, LastPageFirstRow()));
    }
    Invalidate();
    NotifyItem(RCN_SORTCHANGED, column, -1);
    return TRUE;
}

void CReportCtrl::QuickSort(int iSubItem, int iLow, int iHigh, BOOL bAscending) {
    const int pivot = m_arrayRows[static_cast<size_t>((iLow + iHigh) / 2)];
    int i = iLow;
    int j = iHigh;
    auto item = [&](int row) { return m_arrayRows[static_cast<size_t>(row)]; };
    while (i <= j) {
        if (bAscending) {
            while (CompareItems(iSubItem, item(i), pivot) < 0)
                ++i;
            while (CompareItems(iSubItem, item(j), pivot) > 0)
                --j;
        } else {
            while (CompareItems(iSubItem, item(i), pivot) > 0)
                ++i;
            while (CompareItems(iSubItem, item(j), pivot) < 0)
                --j;
        }
        if (i <= j) {
            if (i != j)
                std::swap(m_arrayRows[static_cast<size_t>(i)], m_arrayRows[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (iLow < j)
        QuickSort(iSubItem, iLow, j, bAscending);
    if (i < iHigh)
        QuickSort(iSubItem, i, iHigh, bAscending);
}

int CReportCtrl::CompareItems(int iSubItem, int iItem1, int iItem2) {
    if (m_pOwnerView != nullptr)
        return m_pOwnerView->CompareItems(iSubItem, iItem1, iItem2);
    if (m_pfnCompare != nullptr)
        return m_pfnCompare(iSubItem, iItem1, iItem2);
    char text1[kReportTextBuffer]{};
    char text2[kReportTextBuffer]{};
    RCITEM item1 = TextRecord(iItem1, iSubItem, text1, kReportTextBuffer);
    RCITEM item2 = item1;
    item2.iItem = iItem2;
    item2.lpszText = text2;
    GetItem(&item1);
    GetItem(&item2);
    return CompareItemInfo(item1, item2);
}

int CReportCtrl::CompareItemInfo(const RCITEM& item1, const RCITEM& item2) {
    const char* text1 = (item1.nMask & RCIF_TEXT) && item1.lpszText != nullptr ? item1.lpszText : "";
    const char* text2 = (item2.nMask & RCIF_TEXT) && item2.lpszText != nullptr ? item2.lpszText : "";
    if (*text1 == '\0' && *text2 == '\0')
        return Sign(item1.iImage - item2.iImage);
    return Sign(std::strcmp(text1, text2)); // byte order, with case
}

BOOL CReportCtrl::ReSort() {
    BOOL ascending = FALSE;
    const int marked = m_wndHeader.GetSortColumn(&ascending);
    if (marked < 0)
        return FALSE;
    // The mark names a header item; its data is the sub-item, wherever the column now stands.
    HDITEM hditem{};
    hditem.mask = HDI_LPARAM;
    if (!m_wndHeader.GetItem(marked, &hditem))
        return FALSE;
    return SortItems(static_cast<int>(hditem.lParam), ascending);
}

BOOL CReportCtrl::SortAllColumns(BOOL bAscending) {
    if (m_dwStyle & RCS_VIRTUAL)
        return FALSE;
    const int focusItem = GetItemFromRow(m_iFocusRow);
    const int columns = GetShownSubItemCount();
    for (int i = 0; i < m_iRowCount; ++i)
        for (int j = i + 1; j < m_iRowCount; ++j) {
            int difference = 0;
            for (int column = 0; column < columns && difference == 0; ++column)
                difference = CompareItems(GetSubItemAtColumn(column), m_arrayRows[static_cast<size_t>(i)],
                                          m_arrayRows[static_cast<size_t>(j)]);
            if ((bAscending && difference > 0) || (!bAscending && difference < 0))
                std::swap(m_arrayRows[static_cast<size_t>(i)], m_arrayRows[static_cast<size_t>(j)]);
        }
    m_bRowsDirty = TRUE;
    if (focusItem >= 0) {
        m_iFocusRow = GetRowFromItem(focusItem);
        ScrollTo(SB_VERT, std::min(m_iFocusRow, LastPageFirstRow()));
    }
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

int CReportCtrl::FindItem(const RCFINDINFO& info, int iSubItem, int iStart) {
    if (m_dwStyle & RCS_VIRTUAL)
        return 0;
    const int step = (info.nFlags & RCFI_UP) ? -1 : 1;
    const int count = GetItemCount();
    char text[kReportTextBuffer]{};
    for (int i = iStart + step;; i += step) {
        if (i >= count) {
            if (!(info.nFlags & RCFI_WRAP))
                return -2;
            i = -1;
        } else if (i < -1) {
            if (!(info.nFlags & RCFI_WRAP))
                return -2;
            i = count - 1;
        }
        if (i == iStart)
            return -2; // went round
        RCITEM item = TextRecord(i, iSubItem, text, kReportTextBuffer);
        if (!GetItem(&item))
            continue;
        bool match = true;
        if (info.nFlags & RCFI_TEXT) {
            const char* wanted = info.lpszText != nullptr ? info.lpszText : "";
            match = (item.nMask & RCIF_TEXT) &&
                    ((info.nFlags & RCFI_PARTIAL) ? std::strncmp(text, wanted, std::strlen(wanted)) == 0
                                                  : std::strcmp(text, wanted) == 0);
        }
        if (match && (info.nFlags & RCFI_IMAGE))
            match = (item.nMask & RCIF_IMAGE) && item.iImage == info.iImage;
        if (match && (info.nFlags & RCFI_CHECK))
            match = (item.nMask & RCIF_CHECK) && item.iCheck == info.iCheck;
        if (match && (info.nFlags & RCFI_LPARAM))
            match = item.lParam == info.lParam;
        if (match)
            return i;
    }
}
