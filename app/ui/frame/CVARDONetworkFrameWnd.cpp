#include "app/ui/frame/CVARDONetworkFrameWnd.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

IMPLEMENT_DYNCREATE(CVARDONetworkFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDONetworkFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CVARDONetworkFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDONetworkFrameWnd::OnCreate", -1, [&]() -> int {
        if (CVARDOBaseFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return CreatePaneToolBar(m_wndToolBar, IDR_VARDO_NETWORK_TOOLBAR, "CVARDONetworkFrameWnd::OnCreate - Failed to create network toolbar")
                   ? 0
                   : -1;
    });
}

BOOL CVARDONetworkFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return vardo::Guarded("CVARDONetworkFrameWnd::OnCreateClient", FALSE, [&]() -> BOOL {
        return CVARDOBaseFrameWnd::OnCreateClient(lpcs, pContext) &&
               CreatePaneView(RUNTIME_CLASS(CVARDOProjectTreeView), "CVARDONetworkFrameWnd::OnCreateClient - Failed to create tree view");
    });
}

void CVARDONetworkFrameWnd::ViewNetworkToolBar(BOOL bShow) {
    ShowPaneToolBar(m_wndToolBar, bShow);
}

CVARDOProjectTreeView* CVARDONetworkFrameWnd::GetTreeView() const {
    return dynamic_cast<CVARDOProjectTreeView*>(GetPaneView());
}
