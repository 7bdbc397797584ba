// The bottom tab pane: the message list and the live monitor. A release of the mouse button
// on its tab strip switches the monitor as the active tab wants it.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "app/ui/controls/CVARDOTabWnd.h"

class CVARDOMonitorFormView;

class CVARDOTabDisplay : public CVARDOTabWnd {
    DECLARE_DYNCREATE(CVARDOTabDisplay)
public:
    CVARDOTabDisplay();

    // Starts or stops the monitor for the active tab: the message list stops it, each further
    // release on the monitor's tab switches it on and off in turn.
    virtual void UpdateDisplay();

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);

    BOOL m_bMonitoringRunning = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    void stopMonitor(CVARDOMonitorFormView* monitor);
};
