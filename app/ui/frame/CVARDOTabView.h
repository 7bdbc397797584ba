// The right-hand tab pane: the programs frame, the configuration, calibration, table and chart
// views and the two variable views, in that order (tab 4 is the chart view).
#pragma once

#include "app/ui/frame/CVARDOTabWnd.h"

class CVARDOTabView : public CVARDOTabWnd {
public:
    static constexpr int kGraphicTab = 4;
    CVARDOTabView() = default;
};
