// The minimum and maximum mix-in of resizable windows: optional tracking sizes and maximised
// rectangle for WM_GETMINMAXINFO; what is not set stays as the system filled it.
#pragma once

#include "afx/CRect.h"
#include "afx/CSize.h"
#include "afxwin/window/CWnd.h"

class CVARDOResizableMinMax {
public:
    CVARDOResizableMinMax();
    virtual ~CVARDOResizableMinMax();

    void SetMinTrackSize(const CSize& size);
    void SetMaxTrackSize(const CSize& size);
    void SetMaximizedRect(const CRect& rect);
    void ResetMinTrackSize() { m_bUseMinTrack = FALSE; }
    void ResetMaxTrackSize() { m_bUseMaxTrack = FALSE; }
    void ResetMaximizedRect() { m_bUseMaxRect = FALSE; }
    void FillMinMaxInfo(MINMAXINFO* lpMMI);

private:
    BOOL m_bUseMaxTrack = FALSE;
    BOOL m_bUseMinTrack = FALSE;
    BOOL m_bUseMaxRect = FALSE;
    POINT m_ptMinTrackSize{};
    POINT m_ptMaxTrackSize{};
    POINT m_ptMaxPos{};
    POINT m_ptMaxSize{};
};
