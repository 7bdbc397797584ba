/*
 * Switches a window's drawing off in the constructor and on again in the destructor.
 */
#include "app/ui/framework/CVARDOWindowRedrawScope.h"

CVARDOWindowRedrawScope::CVARDOWindowRedrawScope(CWnd* pWnd, bool bInvalidate)
    : m_pWnd(pWnd), m_bInvalidate(bInvalidate) {
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->SendMessage(WM_SETREDRAW, FALSE, 0);
}

CVARDOWindowRedrawScope::~CVARDOWindowRedrawScope() {
    // The handle is tested again, as the window may have been destroyed meanwhile.
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return;
    m_pWnd->SendMessage(WM_SETREDRAW, TRUE, 0);
    if (m_bInvalidate)
        m_pWnd->Invalidate(TRUE);
}
