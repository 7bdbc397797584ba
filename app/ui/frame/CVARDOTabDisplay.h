// The frame's tab display window: the connected device's summary above the tab pane.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

class CVARDOTabDisplay : public CWnd {
    DECLARE_DYNCREATE(CVARDOTabDisplay)
public:
    CVARDOTabDisplay();
    ~CVARDOTabDisplay() override;

    // Shows the current connection state again.
    virtual void UpdateDisplay();
};
