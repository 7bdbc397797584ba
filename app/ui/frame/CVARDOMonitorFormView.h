// The live monitor of the connected device.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"

class CVARDOMonitorFormView : public CView {
    DECLARE_DYNCREATE(CVARDOMonitorFormView)
public:
    CVARDOMonitorFormView();
    ~CVARDOMonitorFormView() override;

    virtual void StopMonitoring();
    virtual void EnableMonitorWindow(BOOL bEnable);
    // What the bottom tab pane switches; the monitor view's own work fills them (for now
    // nothing is removed and monitoring does not start).
    virtual void RemoveOldMonitoring();
    virtual int StartMonitoring();

protected:
    void OnDraw(CDC* pDC) override;
};
