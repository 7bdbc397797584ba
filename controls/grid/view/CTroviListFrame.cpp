#include "controls/grid/view/CTroviListFrame.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/docview/CWinApp.h"
#include "controls/grid/CTroviListXCtrl.h"
#include "controls/grid/Resource.h"

IMPLEMENT_DYNCREATE(CTroviListFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTroviListFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
// The class library's help commands run in the base, whose help calls reach WinHelp below.
ON_COMMAND(ID_HELP_FINDER, CFrameWnd::OnHelpFinder)
ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
ON_COMMAND(ID_DEFAULT_HELP, CFrameWnd::OnHelpFinder)
END_MESSAGE_MAP()

CTroviListFrame::CTroviListFrame() = default;

CTroviListFrame::~CTroviListFrame() = default;

int CTroviListFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_BOTTOM);
    return 0;
}

void CTroviListFrame::OnDestroy() {
    m_pButtonBar.reset();
    CFrameWnd::OnDestroy();
}

void CTroviListFrame::ShowToolBar(BOOL show) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (show && !m_pButtonBar) {
        auto bar = std::make_unique<CToolBar>();
        if (!bar->CreateEx(this, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP) ||
            !bar->LoadToolBar(IDR_LIST_TOOLBAR))
            return; // the frame stays without a bar
        bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        bar->EnableDocking(CBRS_ALIGN_ANY);
        m_pButtonBar = std::move(bar);
        DockControlBar(m_pButtonBar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    } else if (!show && m_pButtonBar) {
        m_pButtonBar->DestroyWindow();
        m_pButtonBar.reset();
        RecalcLayout();
    }
}

void CTroviListFrame::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (m_pControl != nullptr)
        m_pControl->WinHelp(dwData, nCmd);
}
