// The frame of the left pane's tab of the network tree, with the network tool bar.
#pragma once

#include "app/ui/frame/CVARDOBaseFrameWnd.h"

class CVARDOProjectTreeView;

class CVARDONetworkFrameWnd : public CVARDOBaseFrameWnd {
    DECLARE_DYNCREATE(CVARDONetworkFrameWnd)
public:
    CVARDONetworkFrameWnd() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void ViewNetworkToolBar(BOOL bShow);
    CVARDOProjectTreeView* GetTreeView() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CToolBar m_wndToolBar;
};
