#include "app/ui/frame/CVARDOBaseFrameWnd.h"

#include "app/ui/frame/CMainFrame.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/trees/CVARDOBrowserView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CView.h"

IMPLEMENT_DYNCREATE(CVARDOBaseFrameWnd, CFrameWnd)

BOOL CVARDOBaseFrameWnd::Initialize() {
    return vardo::Guarded("CVARDOBaseFrameWnd::Initialize", FALSE, [&]() -> BOOL {
        return vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDOBaseFrameWnd::Initialize",
                           "Failed to get main application") &&
               vardo::Kept(m_pDoc, CVARDOManagerDoc::Of(m_pApp), "CVARDOBaseFrameWnd::Initialize",
                           "Failed to get main document") &&
               vardo::Kept(m_pMainFrame, CMainFrame::Of(m_pApp), "CVARDOBaseFrameWnd::Initialize",
                           "Failed to get main frame");
    });
}

BOOL CVARDOBaseFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    return vardo::Guarded("CVARDOBaseFrameWnd::OnCreateClient", FALSE, [&]() -> BOOL {
        if (!Initialize()) {
            vardo::LogFailure("CVARDOBaseFrameWnd::OnCreateClient - Failed to initialise frame");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOBaseFrameWnd::CreateToolBar(CFrameWnd& frame, CToolBar& toolBar, UINT resource, const char* failure) {
    if (!toolBar.CreateEx(&frame, TBSTYLE_FLAT,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_DYNAMIC,
                          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !toolBar.LoadToolBar(resource)) {
        vardo::LogFailure(failure);
        return FALSE;
    }
    return TRUE;
}

BOOL CVARDOBaseFrameWnd::CreatePaneView(CRuntimeClass* viewClass, const char* failure) {
    // A context without document: the tree does not join the document's view list.
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    CWnd* view = CreateView(&context, AFX_IDW_PANE_FIRST);
    m_pPaneView = dynamic_cast<CView*>(view);
    if (m_pPaneView == nullptr) {
        vardo::LogFailure(failure);
        return FALSE;
    }
    SetActiveView(m_pPaneView, TRUE);
    return TRUE;
}

void CVARDOBaseFrameWnd::ShowPaneToolBar(CToolBar& toolBar, BOOL bShow) {
    if (::IsWindow(toolBar.GetSafeHwnd()))
        ShowControlBar(&toolBar, bShow, FALSE);
}

int CVARDOBaseFrameWnd::CreateWithPaneToolBar(const char* where, LPCREATESTRUCT lpCreateStruct, CToolBar& toolBar,
                                              UINT resource, const char* failure) {
    return vardo::Guarded(where, -1, [&]() -> int {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return CreateToolBar(*this, toolBar, resource, failure) ? 0 : -1;
    });
}

BOOL CVARDOBaseFrameWnd::CreateClientWithPaneView(const char* where, LPCREATESTRUCT lpcs, CCreateContext* pContext,
                                                  CRuntimeClass* viewClass, const char* failure) {
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        return CVARDOBaseFrameWnd::OnCreateClient(lpcs, pContext) && CreatePaneView(viewClass, failure);
    });
}

BOOL CVARDOBaseFrameWnd::ActivateInFrame(CFrameWnd* frame) {
    if (auto* tree = dynamic_cast<CVARDOBrowserView*>(GetPaneView())) {
        frame->SetActiveView(tree, TRUE);
        tree->Initialize();
    }
    CMainFrame* main = GetMainFrame();
    if (CVARDOOpcServerTreeView* opcTree = main != nullptr ? main->GetOpcServerTreeView() : nullptr)
        opcTree->OpcServerStopTimer();
    return TRUE;
}
