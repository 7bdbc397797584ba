// The frame of the left pane's tab of the OPC server tree, with the OPC server tool bar and the
// busy animation over its start/stop button, which plays while the OPC server runs.
#pragma once

#include "afxwin/controls/CAnimateCtrl.h"
#include "app/ui/frame/CVARDOBaseFrameWnd.h"
#include "app/ui/trees/IVARDOOpcServerPane.h"

class CVARDOOpcServerTreeView;

class CVARDOOpcServerFrameWnd : public CVARDOBaseFrameWnd, public IVARDOOpcServerPane {
    DECLARE_DYNCREATE(CVARDOOpcServerFrameWnd)
public:
    CVARDOOpcServerFrameWnd() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void ViewOpcServerToolBar(BOOL bShow);
    // TRUE, also without the animation's window.
    BOOL PlayOpcServerAVI() override;
    BOOL StopOpcServerAVI() override;
    BOOL CloseOpcServerAVI();
    CVARDOOpcServerTreeView* GetTreeView() const;
    // Its tab shown: the tree becomes the active view and is initialised, and the OPC server's
    // process check runs while the tab is in front.
    BOOL ActivateInFrame(CFrameWnd* frame) override;
    BOOL IsOpcServerAVIPlaying() const { return m_animation.IsPlaying(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    // Button 9's rectangle, one pixel inside.
    CRect StartStopButtonRect();

    CToolBar m_wndToolBar;
    CAnimateCtrl m_animation;
};
