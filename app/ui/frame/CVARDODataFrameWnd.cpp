#include "app/ui/frame/CVARDODataFrameWnd.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/trees/CVARDODataTreeView.h"

IMPLEMENT_DYNCREATE(CVARDODataFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDODataFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CVARDODataFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDODataFrameWnd::OnCreate", -1, [&]() -> int {
        if (CVARDOBaseFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return CreatePaneToolBar(m_wndToolBar, IDR_VARDO_DATA_TOOLBAR, "CVARDODataFrameWnd::OnCreate - Failed to create data toolbar")
                   ? 0
                   : -1;
    });
}

BOOL CVARDODataFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return vardo::Guarded("CVARDODataFrameWnd::OnCreateClient", FALSE, [&]() -> BOOL {
        return CVARDOBaseFrameWnd::OnCreateClient(lpcs, pContext) &&
               CreatePaneView(RUNTIME_CLASS(CVARDODataTreeView), "CVARDODataFrameWnd::OnCreateClient - Failed to create data tree view");
    });
}

void CVARDODataFrameWnd::ViewDataToolBar(BOOL bShow) {
    ShowPaneToolBar(m_wndToolBar, bShow);
}

CVARDODataTreeView* CVARDODataFrameWnd::GetTreeView() const {
    return dynamic_cast<CVARDODataTreeView*>(GetPaneView());
}
