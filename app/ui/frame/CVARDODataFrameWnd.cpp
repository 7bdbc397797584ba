#include "app/ui/frame/CVARDODataFrameWnd.h"

#include "app/ui/Resource.h"
#include "app/ui/trees/CVARDODataTreeView.h"

IMPLEMENT_DYNCREATE(CVARDODataFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDODataFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CVARDODataFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateWithPaneToolBar("CVARDODataFrameWnd::OnCreate", lpCreateStruct, m_wndToolBar, IDR_VARDO_DATA_TOOLBAR,
                                 "CVARDODataFrameWnd::OnCreate - Failed to create data toolbar");
}

BOOL CVARDODataFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return CreateClientWithPaneView("CVARDODataFrameWnd::OnCreateClient", lpcs, pContext,
                                    RUNTIME_CLASS(CVARDODataTreeView),
                                    "CVARDODataFrameWnd::OnCreateClient - Failed to create data tree view");
}

void CVARDODataFrameWnd::ViewDataToolBar(BOOL bShow) {
    ShowPaneToolBar(m_wndToolBar, bShow);
}

CVARDODataTreeView* CVARDODataFrameWnd::GetTreeView() const {
    return dynamic_cast<CVARDODataTreeView*>(GetPaneView());
}
