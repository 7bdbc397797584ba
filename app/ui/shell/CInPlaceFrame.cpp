/*
 * Equips an in-place frame in two stages: creating the window adds the resize bar and the drop
 * target, and a separate call docks a tool bar on the container's frame. A bar that cannot be made
 * is logged and fails its stage, with -1 or FALSE.
 */
#include "app/ui/shell/CInPlaceFrame.h"

#include "app/core/Guard.h"

IMPLEMENT_DYNCREATE(CInPlaceFrame, COleDocIPFrameWnd)

BEGIN_MESSAGE_MAP(CInPlaceFrame, COleDocIPFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

CInPlaceFrame::CInPlaceFrame() = default;

CInPlaceFrame::~CInPlaceFrame() = default;

int CInPlaceFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (COleDocIPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndResizeBar.Create(this)) {
        vardo::LogFailure("CInPlaceFrame::OnCreate - Failed to create resize bar");
        return -1;
    }
    // Registration needs an existing window, so it follows the base class's OnCreate.
    m_dropTarget.Register(this);
    return 0;
}

BOOL CInPlaceFrame::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) {
    // The bar's parent is the container's frame, so this frame is named as owner to receive its
    // commands.
    m_wndToolBar.SetOwner(this);
    if (pWndFrame == nullptr ||
        !m_wndToolBar.CreateEx(pWndFrame, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC,
                               CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(kToolBarResource)) {
        vardo::LogFailure("CInPlaceFrame::OnCreate - Failed to create toolbar");
        return FALSE;
    }
    // Both the bar and the frame must allow docking before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    pWndFrame->EnableDocking(CBRS_ALIGN_ANY);
    pWndFrame->DockControlBar(&m_wndToolBar);
    return TRUE;
}
