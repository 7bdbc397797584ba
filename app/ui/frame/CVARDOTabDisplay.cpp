#include "app/ui/frame/CVARDOTabDisplay.h"

#include "app/core/Guard.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"

IMPLEMENT_DYNCREATE(CVARDOTabDisplay, CVARDOTabWnd)

BEGIN_MESSAGE_MAP(CVARDOTabDisplay, CVARDOTabWnd)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int kMessagesTab = 0;
constexpr int kMonitorTab = 1;

} // namespace

CVARDOTabDisplay::CVARDOTabDisplay() {
    m_bAutoDelete = TRUE;
}

void CVARDOTabDisplay::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTabDisplay::OnLButtonUp", [&] {
        CVARDOTabWnd::OnLButtonUp(nFlags, point);
        UpdateDisplay();
    });
}

void CVARDOTabDisplay::UpdateDisplay() {
    vardo::Guarded("CVARDOTabDisplay::UpdateDisplay", [&] {
        auto* monitor = GetItemCount() > 1 ? dynamic_cast<CVARDOMonitorFormView*>(GetTabWnd(kMonitorTab)) : nullptr;
        if (monitor == nullptr)
            return;
        const int active = GetActiveTab();
        if (active == kMessagesTab) {
            if (m_bMonitoringRunning)
                stopMonitor(monitor);
        } else if (active == kMonitorTab) {
            if (m_bMonitoringRunning) {
                stopMonitor(monitor);
                return;
            }
            monitor->RemoveOldMonitoring();
            monitor->StopMonitoring();
            monitor->EnableMonitorWindow(TRUE);
            if (monitor->StartMonitoring() == 1)
                m_bMonitoringRunning = TRUE;
            else
                monitor->EnableMonitorWindow(FALSE);
        }
    });
}

void CVARDOTabDisplay::stopMonitor(CVARDOMonitorFormView* monitor) {
    monitor->RemoveOldMonitoring();
    monitor->StopMonitoring();
    monitor->EnableMonitorWindow(FALSE);
    m_bMonitoringRunning = FALSE;
}
