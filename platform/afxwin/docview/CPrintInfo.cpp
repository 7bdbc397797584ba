/*
 * Without a dialog, or when its PrintRange() is false, the minimum and maximum pages apply.
 */
#include "afxwin/docview/CPrintInfo.h"

#include "afxwin/dialogs/CPrintDialog.h"

UINT CPrintInfo::GetFromPage() const {
    return m_pPD != nullptr && m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : m_nMinPage;
}

UINT CPrintInfo::GetToPage() const {
    return m_pPD != nullptr && m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : m_nMaxPage;
}
