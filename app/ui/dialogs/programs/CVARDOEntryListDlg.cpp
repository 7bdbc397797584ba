#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

#include "app/core/Guard.h"

// Every entry list keeps its columns at their shares while it is sized.
BEGIN_MESSAGE_MAP(CVARDOEntryListDlg, CVARDOResizableDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

void CVARDOEntryListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_bColumnsBuilt)
        ResizeListCtrl();
}

bool CVARDOEntryListDlg::InsertListColumns(const char* where, const ListColumns& table) {
    return vardo::Guarded(where, false, [&] {
        CVARDOEntryListLayout::InsertColumns(m_list, table.columns, table.count, table.shares, table.insertMargin);
        m_bColumnsBuilt = true;
        return true;
    });
}

bool CVARDOEntryListDlg::ResizeListColumns(const char* where, const ListColumns& table) {
    return vardo::Guarded(where, false, [&] {
        CVARDOEntryListLayout::ResizeColumns(m_list, table.columns, table.count, table.shares, table.resizeMargin);
        return true;
    });
}
