#include "app/ui/framework/CVARDOResizableMinMax.h"

CVARDOResizableMinMax::CVARDOResizableMinMax() = default;

CVARDOResizableMinMax::~CVARDOResizableMinMax() = default;

void CVARDOResizableMinMax::SetMinTrackSize(const CSize& size) {
    m_ptMinTrackSize = POINT{size.cx, size.cy};
    m_bUseMinTrack = TRUE;
}

void CVARDOResizableMinMax::SetMaxTrackSize(const CSize& size) {
    m_ptMaxTrackSize = POINT{size.cx, size.cy};
    m_bUseMaxTrack = TRUE;
}

void CVARDOResizableMinMax::SetMaximizedRect(const CRect& rect) {
    m_ptMaxPos = POINT{rect.left, rect.top};
    m_ptMaxSize = POINT{rect.Width(), rect.Height()};
    m_bUseMaxRect = TRUE;
}

void CVARDOResizableMinMax::FillMinMaxInfo(MINMAXINFO* lpMMI) {
    if (m_bUseMinTrack)
        lpMMI->ptMinTrackSize = m_ptMinTrackSize;
    if (m_bUseMaxTrack)
        lpMMI->ptMaxTrackSize = m_ptMaxTrackSize;
    if (m_bUseMaxRect) {
        lpMMI->ptMaxPosition = m_ptMaxPos;
        lpMMI->ptMaxSize = m_ptMaxSize;
    }
}
