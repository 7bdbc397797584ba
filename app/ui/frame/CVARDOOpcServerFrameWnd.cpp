/*
 * Builds the frame around the OPC server tree and lays an animation over one button of its tool
 * bar. OnCreate makes the base frame, then the tool bar, then the animation, because each step
 * needs the window made before it. The play, stop and close calls test for the animation's window,
 * so they also succeed without it. Showing the tab activates the tree, initialises it and starts
 * its timer.
 */
#include "app/ui/frame/CVARDOOpcServerFrameWnd.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"

#include "afxwin/controls/AnimateCodes.h"

IMPLEMENT_DYNCREATE(CVARDOOpcServerFrameWnd, CVARDOBaseFrameWnd)

BEGIN_MESSAGE_MAP(CVARDOOpcServerFrameWnd, CVARDOBaseFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// The start/stop button (32919) of tool bar 379.
constexpr int kStartStopButton = 9;
} // namespace

int CVARDOOpcServerFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOOpcServerFrameWnd::OnCreate", -1, [&]() -> int {
        if (CVARDOBaseFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!CreateToolBar(*this, m_wndToolBar, IDR_VARDO_OPC_TOOLBAR,
                           "CVARDOOpcServerFrameWnd::OnCreate - Failed to create opc-server toolbar"))
            return -1;
        m_wndToolBar.SetWindowText(vardo::LoadText(IDS_VARDO_OPC_TOOLBAR));
        // A child of the tool bar, so the button's rectangle serves as its position without
        // conversion. It has no WS_VISIBLE and stays hidden until PlayOpcServerAVI shows it.
        m_animation.Create(WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, StartStopButtonRect(), &m_wndToolBar,
                           IDC_VARDO_OPC_ANIMATION);
        m_animation.Open(IDR_VARDO_OPC_ANIMATION);
        return 0;
    });
}

BOOL CVARDOOpcServerFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return CreateClientWithPaneView("CVARDOOpcServerFrameWnd::OnCreateClient", lpcs, pContext,
                                    RUNTIME_CLASS(CVARDOOpcServerTreeView),
                                    "CVARDOOpcServerFrameWnd::OnCreateClient - Failed to create tree view");
}

CRect CVARDOOpcServerFrameWnd::StartStopButtonRect() {
    CRect rect;
    m_wndToolBar.GetItemRect(kStartStopButton, &rect);
    // Leaves the button's border uncovered: (100, 2, 124, 24) becomes (101, 3, 123, 23).
    rect.DeflateRect(1, 1);
    return rect;
}

void CVARDOOpcServerFrameWnd::ViewOpcServerToolBar(BOOL bShow) {
    ShowPaneToolBar(m_wndToolBar, bShow);
}

BOOL CVARDOOpcServerFrameWnd::PlayOpcServerAVI() {
    return vardo::Guarded("CVARDOOpcServerFrameWnd::PlayOpcServerAVI", FALSE, [&]() -> BOOL {
        if (::IsWindow(m_animation.GetSafeHwnd())) {
            // The button may have moved since the animation was created, so its place is read
            // again before each play.
            const CRect rect = StartStopButtonRect();
            m_animation.MoveWindow(&rect, FALSE);
            // From frame 0 to the last one (-1), repeated without end (-1) until Stop.
            m_animation.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
            m_animation.ShowWindow(SW_SHOW);
        }
        return TRUE;
    });
}

BOOL CVARDOOpcServerFrameWnd::StopOpcServerAVI() {
    return vardo::Guarded("CVARDOOpcServerFrameWnd::StopOpcServerAVI", FALSE, [&]() -> BOOL {
        if (::IsWindow(m_animation.GetSafeHwnd())) {
            m_animation.ShowWindow(SW_HIDE);
            m_animation.Stop();
        }
        return TRUE;
    });
}

BOOL CVARDOOpcServerFrameWnd::CloseOpcServerAVI() {
    return vardo::Guarded("CVARDOOpcServerFrameWnd::CloseOpcServerAVI", FALSE, [&]() -> BOOL {
        // The clip is hidden and stopped before it is closed. PlayOpcServerAVI does not open it
        // again.
        StopOpcServerAVI();
        if (::IsWindow(m_animation.GetSafeHwnd()))
            m_animation.Close();
        return TRUE;
    });
}

CVARDOOpcServerTreeView* CVARDOOpcServerFrameWnd::GetTreeView() const {
    return dynamic_cast<CVARDOOpcServerTreeView*>(GetPaneView());
}

BOOL CVARDOOpcServerFrameWnd::ActivateInFrame(CFrameWnd* frame) {
    // Without a tree view nothing is activated, yet the answer is still TRUE.
    if (CVARDOOpcServerTreeView* tree = GetTreeView()) {
        frame->SetActiveView(tree, TRUE);
        tree->Initialize();
        tree->OpcServerStartTimer();
    }
    return TRUE;
}
