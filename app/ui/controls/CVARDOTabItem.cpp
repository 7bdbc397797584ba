/*
 * Keeps a page's stored caption and its tab's label in step.
 */
#include "app/ui/controls/CVARDOTabItem.h"

#include "app/ui/controls/CVARDOTabWnd.h"

CVARDOTabItem::CVARDOTabItem(CVARDOTabWnd* pOwner, LPCSTR lpszCaption)
    : m_pOwner(pOwner), m_strCaption(lpszCaption) {}

CWnd* CVARDOTabItem::GetWnd() const {
    // A page whose window is not yet created, or already destroyed, gives null here.
    return m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()) ? m_pPane : nullptr;
}

void CVARDOTabItem::SetCaption(LPCSTR lpszCaption) {
    m_strCaption = lpszCaption;
    if (m_pOwner != nullptr && m_nIndex >= 0)
        m_pOwner->SetTabCaption(m_nIndex, lpszCaption);
}
