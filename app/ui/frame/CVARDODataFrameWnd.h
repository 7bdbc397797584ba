// The frame of the left pane's tab of the data tree, with the data tool bar.
#pragma once

#include "app/ui/frame/CVARDOBaseFrameWnd.h"

class CVARDODataTreeView;

class CVARDODataFrameWnd : public CVARDOBaseFrameWnd {
    DECLARE_DYNCREATE(CVARDODataFrameWnd)
public:
    CVARDODataFrameWnd() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void ViewDataToolBar(BOOL bShow);
    CVARDODataTreeView* GetTreeView() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CToolBar m_wndToolBar;
};
