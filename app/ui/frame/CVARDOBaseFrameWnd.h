// The small frame windows of the left pane's tabs: each holds one tree view and the pane's tool
// bar, and makes its view the active view, so that the tool bar's commands reach the tree.
#pragma once

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "app/ui/controls/IVARDOTabPage.h"

class CMainFrame;
class IVARDOApplication;
class CVARDOManagerDoc;

class CVARDOBaseFrameWnd : public CFrameWnd, public IVARDOTabPage {
    DECLARE_DYNCREATE(CVARDOBaseFrameWnd)
public:
    CVARDOBaseFrameWnd() = default;

    // Application, document and main frame; FALSE at the first missing.
    BOOL Initialize();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The view the frame made; null before.
    CView* GetPaneView() const { return m_pPaneView; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    // A tree's pane frame shown: its tree becomes the active view and is initialised, and the OPC
    // server's process check stops, as it runs only while its own tab is shown.
    BOOL ActivateInFrame(CFrameWnd* frame) override;
    // A tool bar of `frame` from `resource`, flat, at the top, with its gripper and tips, as the
    // main frame's and every pane's are; FALSE (logged as `failure`) when it cannot be made.
    static BOOL CreateToolBar(CFrameWnd& frame, CToolBar& toolBar, UINT resource, const char* failure);

protected:
    // The frame's view of `viewClass`, made its active view; FALSE (logged as `failure`).
    BOOL CreatePaneView(CRuntimeClass* viewClass, const char* failure);
    // Shows or hides the tool bar once its window exists.
    void ShowPaneToolBar(CToolBar& toolBar, BOOL bShow);
    // OnCreate of a frame that adds only its tool bar, guarded under `where`: the frame's window,
    // then its tool bar (CreateToolBar); -1 after a failure.
    int CreateWithPaneToolBar(const char* where, LPCREATESTRUCT lpCreateStruct, CToolBar& toolBar, UINT resource,
                              const char* failure);
    // OnCreateClient of a frame that adds only its view, guarded under `where`: this base's
    // look-ups, then CreatePaneView.
    BOOL CreateClientWithPaneView(const char* where, LPCREATESTRUCT lpcs, CCreateContext* pContext,
                                  CRuntimeClass* viewClass, const char* failure);

    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CMainFrame* m_pMainFrame = nullptr;
    CView* m_pPaneView = nullptr;
};
