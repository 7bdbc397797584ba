/*
 * Builds the frame of the program view and keeps its tool bars in place. The base creation makes
 * the view through OnCreateClient, which registers it with the document; OnCreate then adds the
 * entry bar, the VE24 bar for the TBQ edition, and the program bar with the folder tabs. OnSize
 * passes the new client width on to the folder tabs. DockEntryControlBars puts the two entry bars
 * into one row, which needs both windows to exist.
 */
#include "app/ui/frame/CVARDOProgramFrameWnd.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/docview/CCreateContext.h"

IMPLEMENT_DYNCREATE(CVARDOProgramFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDOProgramFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CVARDOProgramFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOProgramFrameWnd::OnCreate", -1, [&]() -> int {
        // A -1 from here or from a later step makes the window's creation fail.
        if (CVARDOBaseFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!CreateEntryToolBar(m_wndEntryToolBar, IDR_VARDO_ENTRY_TOOLBAR, IDS_VARDO_ENTRY_TOOLBAR,
                                "CVARDOProgramFrameWnd::OnCreate - Failed to create entry toolbar"))
            return -1;
        const IVARDOApplication* app = IVARDOApplication::Running();
        // Without a running application or in another edition this bar gets no window, which is
        // why DockEntryControlBars tests for it.
        if (app != nullptr && app->IsTBQEdition() &&
            !CreateEntryToolBar(m_wndVE24EntryToolBar, IDR_VARDO_VE24_ENTRY_TOOLBAR, IDS_VARDO_VE24_ENTRY_TOOLBAR,
                                "CVARDOProgramFrameWnd::OnCreate - Failed to create VE24 entry toolbar"))
            return -1;
        // Fixed at the bottom, not dockable.
        if (!m_wndProgramToolBar.CreateEx(this, TBSTYLE_FLAT,
                                          WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                              CBRS_SIZE_FIXED,
                                          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
            !m_wndProgramToolBar.LoadToolBar(IDR_VARDO_PROGRAM_TOOLBAR)) {
            vardo::LogFailure("CVARDOProgramFrameWnd::OnCreate - Failed to create program toolbar");
            return -1;
        }
        // The tab strip takes over button 0, so the bar's buttons must be loaded first.
        if (!m_wndProgramToolBar.CreateFolderTabCtrl(0, ID_VARDO_FOLDER_TAB_PLACE)) {
            vardo::LogFailure("CVARDOProgramFrameWnd::OnCreate - Failed to create folder tab control");
            return -1;
        }
        m_wndProgramToolBar.SetWindowText(vardo::LoadText(IDS_VARDO_PROGRAM_TOOLBAR));
        return 0;
    });
}

BOOL CVARDOProgramFrameWnd::CreateEntryToolBar(CToolBar& toolBar, UINT resource, UINT title, const char* failure) {
    if (!CreateToolBar(*this, toolBar, resource, failure))
        return FALSE;
    toolBar.SetWindowText(vardo::LoadText(title));
    // Both the bar and the frame must allow docking before the bar can be docked.
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&toolBar);
    return TRUE;
}

CRuntimeClass* CVARDOProgramFrameWnd::ProgramViewClass() const {
    return RUNTIME_CLASS(CVARDOManagerView);
}

BOOL CVARDOProgramFrameWnd::ActivateInFrame(CFrameWnd* frame) {
    // A frame without a view is left as it is and still answers TRUE.
    if (CView* view = GetPaneView())
        frame->SetActiveView(view, TRUE);
    return TRUE;
}

// The standard creation makes the client before OnCreate makes the tool bars, so the folder tab
// control finds the view through the document. The document takes the view into its list: that
// gives the view its document and the document its program view, and the draw objects' updates
// reach the view.
BOOL CVARDOProgramFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return vardo::Guarded("CVARDOProgramFrameWnd::OnCreateClient", FALSE, [&]() -> BOOL {
        if (!CVARDOBaseFrameWnd::OnCreateClient(lpcs, pContext))
            return FALSE;
        if (!CreatePaneView(ProgramViewClass(), "CVARDOProgramFrameWnd::OnCreateClient - Failed to create view"))
            return FALSE;
        // The cast is unchecked: ProgramViewClass must name CVARDOManagerView or a class derived
        // from it.
        m_pView = static_cast<CVARDOManagerView*>(m_pPaneView);
        m_pDoc->AddView(m_pView);
        return TRUE;
    });
}

void CVARDOProgramFrameWnd::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOProgramFrameWnd::OnSize", [&] {
        CVARDOBaseFrameWnd::OnSize(nType, cx, cy);
        // Size messages can come during creation, before the program bar has a window, and a
        // minimized or empty client gives no usable width.
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !::IsWindow(m_wndProgramToolBar.GetSafeHwnd()))
            return;
        CRect client;
        GetClientRect(&client);
        m_wndProgramToolBar.ResizeFolderTabCtrl(client.Width());
    });
}

void CVARDOProgramFrameWnd::ViewEntryToolBar(BOOL bShow) {
    vardo::Guarded("CVARDOProgramFrameWnd::ViewEntryToolBar", [&] { ShowPaneToolBar(m_wndEntryToolBar, bShow); });
}

void CVARDOProgramFrameWnd::ViewVE24EntryToolBar(BOOL bShow) {
    vardo::Guarded("CVARDOProgramFrameWnd::ViewVE24EntryToolBar",
                   [&] { ShowPaneToolBar(m_wndVE24EntryToolBar, bShow); });
}

void CVARDOProgramFrameWnd::DockControlBarLeftOf(CToolBar* pBar, CToolBar* pLeftOf) {
    vardo::Guarded("CVARDOProgramFrameWnd::DockControlBarLeftOf", [&] {
        if (pBar == nullptr || pLeftOf == nullptr)
            return;
        // Bars docked just before have no final position until the layout is done, and the
        // rectangle read below would be out of date.
        RecalcLayout(TRUE);
        CRect rect;
        pLeftOf->GetWindowRect(&rect);
        // One pixel to the right puts the bar behind pLeftOf in the same row: left 0, right 200
        // becomes left 1, right 201.
        rect.OffsetRect(1, 0);
        const DWORD style = pLeftOf->GetBarStyle();
        // The bar goes to the side where pLeftOf is docked; the first matching flag decides, and 0
        // names no particular side.
        const UINT dockBar = (style & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                             : (style & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                             : (style & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                             : (style & CBRS_ALIGN_RIGHT)  ? AFX_IDW_DOCKBAR_RIGHT
                                                           : 0;
        DockControlBar(pBar, dockBar, &rect);
    });
}

void CVARDOProgramFrameWnd::DockEntryControlBars() {
    vardo::Guarded("CVARDOProgramFrameWnd::DockEntryControlBars", [&] {
        const IVARDOApplication* app = IVARDOApplication::Running();
        if (app != nullptr && app->IsTBQEdition() && ::IsWindow(m_wndEntryToolBar.GetSafeHwnd()) &&
            ::IsWindow(m_wndVE24EntryToolBar.GetSafeHwnd()))
            DockControlBarLeftOf(&m_wndVE24EntryToolBar, &m_wndEntryToolBar);
    });
}

void CVARDOProgramFrameWnd::ReleaseEntryButton(bool ve24) {
    // One reference serves both bars, since the VE24 bar is a kind of entry bar too.
    CVARDOEntryToolBar& bar = ve24 ? m_wndVE24EntryToolBar : m_wndEntryToolBar;
    bar.ClearPressed();
    bar.Invalidate();
}
