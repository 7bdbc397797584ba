// A page of a tab window that is a frame of its own (a tree's pane frame, the programs frame):
// when its tab comes to the front it decides which of its views becomes the main frame's active
// view and what starts or stops with it, so that the tab window needs to know no kind of page.
#pragma once

#include "win/WinTypes.h"

class CFrameWnd;

class IVARDOTabPage {
public:
    // The page's tab was shown with a frame update; TRUE when the page is done with it.
    virtual BOOL ActivateInFrame(CFrameWnd* frame) = 0;

protected:
    IVARDOTabPage() = default;
    IVARDOTabPage(const IVARDOTabPage&) = default;
    IVARDOTabPage& operator=(const IVARDOTabPage&) = default;
    ~IVARDOTabPage() = default;
};
