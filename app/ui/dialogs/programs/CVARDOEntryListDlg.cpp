#include "app/ui/dialogs/programs/CVARDOEntryListDlg.h"

void CVARDOEntryListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_bColumnsBuilt)
        ResizeListCtrl();
}
