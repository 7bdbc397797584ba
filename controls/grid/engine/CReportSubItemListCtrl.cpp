#include "controls/grid/engine/CReportSubItemListCtrl.h"

#include "controls/grid/engine/CReportCtrl.h"

CReportSubItemListCtrl::CReportSubItemListCtrl() = default;

BOOL CReportSubItemListCtrl::SetReportCtrl(CReportCtrl* pReportCtrl) {
    if (pReportCtrl == nullptr)
        return FALSE;
    m_pReportCtrl = pReportCtrl;
    if (m_hWnd != nullptr)
        ResetContent();
    return TRUE;
}

BOOL CReportSubItemListCtrl::UpdateList() {
    if (m_hWnd == nullptr || m_pReportCtrl == nullptr)
        return TRUE;
    ResetContent();
    for (int subItem = 0; subItem < m_pReportCtrl->GetSubItemCount(); ++subItem) {
        if (m_pReportCtrl->IsSubItemShown(subItem) || !IsSubItemListed(subItem))
            continue;
        RCSUBITEM definition;
        CString text;
        m_pReportCtrl->GetSubItem(subItem, &definition, &text);
        const int line = AddString(text);
        SetItemData(line, static_cast<DWORD_PTR>(subItem));
    }
    return TRUE;
}

BOOL CReportSubItemListCtrl::IsSubItemListed(int) {
    return TRUE;
}

BOOL CReportSubItemListCtrl::IsSubItemDisabled(int) {
    return FALSE;
}
