#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

// Every entry list keeps its columns at their shares while it is sized.
BEGIN_MESSAGE_MAP(CVARDOEntryListDlg, CVARDOResizableDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

void CVARDOEntryListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_bColumnsBuilt)
        ResizeListCtrl();
}
