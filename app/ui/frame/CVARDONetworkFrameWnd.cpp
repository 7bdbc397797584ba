/*
 * Builds the frame around the project tree by passing this frame's tool bar, tree class and
 * failure texts to the shared creation code of the base frame. OnCreateClient supplies the tree
 * view and OnCreate the tool bar; GetTreeView then reads the view back from the base.
 */
#include "app/ui/frame/CVARDONetworkFrameWnd.h"

#include "app/ui/Resource.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

IMPLEMENT_DYNCREATE(CVARDONetworkFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDONetworkFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CVARDONetworkFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateWithPaneToolBar("CVARDONetworkFrameWnd::OnCreate", lpCreateStruct, m_wndToolBar,
                                 IDR_VARDO_NETWORK_TOOLBAR,
                                 "CVARDONetworkFrameWnd::OnCreate - Failed to create network toolbar");
}

BOOL CVARDONetworkFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return CreateClientWithPaneView("CVARDONetworkFrameWnd::OnCreateClient", lpcs, pContext,
                                    RUNTIME_CLASS(CVARDOProjectTreeView),
                                    "CVARDONetworkFrameWnd::OnCreateClient - Failed to create tree view");
}

void CVARDONetworkFrameWnd::ViewNetworkToolBar(BOOL bShow) {
    ShowPaneToolBar(m_wndToolBar, bShow);
}

CVARDOProjectTreeView* CVARDONetworkFrameWnd::GetTreeView() const {
    // Null when there is no pane view or it is of another class, so callers must test it.
    return dynamic_cast<CVARDOProjectTreeView*>(GetPaneView());
}
