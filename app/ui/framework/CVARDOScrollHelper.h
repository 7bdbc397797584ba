// Scrolls a window's contents when the window is smaller than them: the display size is the
// contents', the page size the visible part, the scroll position the contents' offset, in pixels.
// Every operation does nothing while no window is attached.
#pragma once

#include "afx/CPoint.h"
#include "afx/CRect.h"
#include "afx/CSize.h"
#include "win/WinTypes.h"

class CScrollBar;
class CWnd;

class CVARDOScrollHelper {
public:
    // What a line step moves, in pixels.
    static constexpr int kLineStep = 60;

    CVARDOScrollHelper();
    ~CVARDOScrollHelper();

    void AttachWindow(CWnd* pWnd) { m_attachWnd = pWnd; }
    void DetachWindow() { m_attachWnd = nullptr; }

    void SetDisplaySize(int displayWidth, int displayHeight);
    CSize GetDisplaySize() const { return m_displaySize; }
    CSize GetScrollPosition() const { return m_scrollPos; }
    CSize GetPageSize() const { return m_pageSize; }

    void ScrollToOrigin(bool scrollLeft, bool scrollTop);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSize(UINT nType, int cx, int cy);

private:
    void UpdateScrollInfo();
    void UpdateScrollBar(int bar, int windowSize, int displaySize, LONG& pageSize, LONG& scrollPos, LONG& deltaPos);
    int GetTrackPosition(int bar, CScrollBar* pScrollBar);
    void GetClientRectWithoutBars(CRect& rect);
    // One bar's step: the change by code, held inside the contents, applied.
    void Scroll(int bar, UINT nSBCode, CScrollBar* pScrollBar);

    CSize m_pageSize;
    CSize m_scrollPos;
    CSize m_displaySize;
    CWnd* m_attachWnd = nullptr;
};
