/*
 * Filters left-button presses by the row and column they hit, and hands a finished label edit to
 * WriteEditedText.
 */
#include "app/ui/controls/CVARDOMBusChannelListCtrl.h"

BEGIN_MESSAGE_MAP(CVARDOMBusChannelListCtrl, CVARDOListCtrl)
ON_WM_LBUTTONDOWN()
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

void CVARDOMBusChannelListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    m_lastClickedRow = RowAt(point);
    if (m_lastClickedRow == -1)
        return;
    const CVARDOListCellData* first = CellData(m_lastClickedRow, 0);
    if (first == nullptr || !first->m_enabled)
        return;
    m_lastClickedColumn = ColumnAt(m_lastClickedRow, point);
    if (m_lastClickedColumn == 0)
        CListCtrl::OnLButtonDown(nFlags, point);
}

void CVARDOMBusChannelListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    // The result of 0 tells the list view not to take the label itself, so storing the text is
    // left to WriteEditedText.
    WriteEditedText(pNMHDR);
    *pResult = 0;
}
