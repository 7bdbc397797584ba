// The frame that hosts a server document in place inside a container's window. No container
// activates anything in place on this platform, so nothing creates one; the class is a frame
// window with the two hooks that the in-place activation would call.
#pragma once

#include "afxwin/docview/CFrameWnd.h"

class COleDocIPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(COleDocIPFrameWnd)
public:
    COleDocIPFrameWnd();
    ~COleDocIPFrameWnd() override;

    // The frame's tool bars on the container's frame window (`pWndFrame`) and on its document
    // window (`pWndDoc`, may be null); TRUE without any.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);
};
