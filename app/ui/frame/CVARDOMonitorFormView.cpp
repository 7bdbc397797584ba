/*
 * Supplies empty defaults for the monitor view's virtual operations: nothing is drawn or switched,
 * and StartMonitoring answers 0.
 */
#include "app/ui/frame/CVARDOMonitorFormView.h"

IMPLEMENT_DYNCREATE(CVARDOMonitorFormView, CView)

CVARDOMonitorFormView::CVARDOMonitorFormView() = default;

CVARDOMonitorFormView::~CVARDOMonitorFormView() = default;

void CVARDOMonitorFormView::StopMonitoring() {}

void CVARDOMonitorFormView::EnableMonitorWindow(BOOL) {}

void CVARDOMonitorFormView::RemoveOldMonitoring() {}

int CVARDOMonitorFormView::StartMonitoring() {
    return 0;
}

void CVARDOMonitorFormView::OnDraw(CDC*) {}
