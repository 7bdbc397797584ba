// The frame that would host the program in place inside an OLE container: a tool bar on the
// container's frame, a drop target and a resize bar. The document template names it as its
// in-place frame; no container activates the program in place on this platform, so nothing
// creates it.
#pragma once

#include "afxwin/docview/CToolBar.h"
#include "afxwin/ole/COleDocIPFrameWnd.h"
#include "afxwin/ole/COleDropTarget.h"
#include "afxwin/ole/COleResizeBar.h"

class CInPlaceFrame : public COleDocIPFrameWnd {
    DECLARE_DYNCREATE(CInPlaceFrame)
public:
    // The tool bar resource shown on the container's frame.
    static constexpr UINT kToolBarResource = 4;

    CInPlaceFrame();
    ~CInPlaceFrame() override;

    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

    CToolBar m_wndToolBar;
    COleDropTarget m_dropTarget;
    COleResizeBar m_wndResizeBar;
};
