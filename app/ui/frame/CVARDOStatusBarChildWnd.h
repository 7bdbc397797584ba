// One pane of the status bar reserved by id: a hosted control created in the pane, or a
// placeholder without a window of its own that only keeps the pane's width.
#pragma once

#include "afxwin/window/CWnd.h"

class CVARDOStatusBarChildWnd : public CWnd {
public:
    explicit CVARDOStatusBarChildWnd(int width) : m_nWidth(width) {}

    int GetWidth() const { return m_nWidth; }

private:
    int m_nWidth;
};
