// The connection's state as the view sees it, and the refresh timer of the current values.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "afxwin/window/WaitCursor.h"

namespace {

constexpr UINT_PTR kCurrentValueTimer = 32880;

} // namespace

BOOL CVARDOManagerView::IsDeviceConnected() {
    CVARDOManagerDoc* document = GetManagerDocument();
    return document != nullptr ? document->IsDeviceConnected() : FALSE;
}

void CVARDOManagerView::StartCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StartCurrentValueTimer", [&] {
        if (!m_bRefreshCurrentValues) {
            StopCurrentValueTimer();
            return;
        }
        // A period of no seconds would refresh without pause; the timer waits for a period.
        if (m_hWnd != nullptr && m_nCurrentValueInterval > 0)
            m_nValueTimer = SetTimer(kCurrentValueTimer, static_cast<UINT>(m_nCurrentValueInterval) * 1000u, nullptr);
        m_bCurrentValueTimer = true;
    });
}

void CVARDOManagerView::StopCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentValueTimer", [&] {
        CWaitCursor wait;
        m_bRefreshCurrentValues = FALSE;
        if (m_nValueTimer != 0 && m_hWnd != nullptr)
            KillTimer(kCurrentValueTimer);
        m_nValueTimer = 0;
        m_bCurrentValueTimer = false;
    });
}
