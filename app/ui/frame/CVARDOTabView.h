// The right-hand tab pane: the programs frame, the configuration, calibration, table and chart
// views and the two variable views, in that order (tab 4 is the chart view). The layout builder
// makes it as a splitter cell.
#pragma once

#include "app/ui/frame/CVARDOTabWnd.h"

class CVARDOTabView : public CVARDOTabWnd {
    DECLARE_DYNCREATE(CVARDOTabView)
public:
    static constexpr int kGraphicTab = 4;
    CVARDOTabView();

    // Fits the program frame's tool bars, the zoom box, the value timers and the device pages
    // to the tab in front.
    virtual void UpdateActiveTab();

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
