// A window of tabs: the workspace view's tree tabs and the right-hand tab view. So far with the
// active tab that the drop target asks.
#pragma once

#include "afxwin/window/CWnd.h"

class CVARDOTabWnd : public CWnd {
public:
    CVARDOTabWnd() = default;

    // The index of the active tab (the tree tab: 0 network tree, 1 data tree, 2 OPC server
    // tree; the right-hand tab view: 4 the chart view).
    virtual int GetActiveTabIndex();

protected:
    int m_nActiveTab = 0;
};
