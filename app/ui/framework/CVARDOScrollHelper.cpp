#include "app/ui/framework/CVARDOScrollHelper.h"

#include "afxwin/controls/CScrollBar.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/window/CWnd.h"
#include "app/core/Guard.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWheelDelta = 120;

// A bar's share of the two sizes and the two positions.
LONG& Along(CSize& size, int bar) {
    return bar == SB_HORZ ? size.cx : size.cy;
}

} // namespace

CVARDOScrollHelper::CVARDOScrollHelper() = default;

CVARDOScrollHelper::~CVARDOScrollHelper() {
    DetachWindow();
}

void CVARDOScrollHelper::SetDisplaySize(int displayWidth, int displayHeight) {
    m_displaySize = CSize(displayWidth, displayHeight);
    if (m_attachWnd != nullptr && ::IsWindow(m_attachWnd->m_hWnd))
        UpdateScrollInfo();
}

void CVARDOScrollHelper::OnSize(UINT, int, int) {
    vardo::Guarded("CVARDOScrollHelper::OnSize", false, [&] {
        UpdateScrollInfo();
        return true;
    });
}

void CVARDOScrollHelper::GetClientRectWithoutBars(CRect& rect) {
    m_attachWnd->GetClientRect(&rect);
    CRect window;
    m_attachWnd->GetWindowRect(&window);
    m_attachWnd->ScreenToClient(&window);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    if (window.right >= rect.right + barWidth)
        rect.right += barWidth;
    if (window.bottom >= rect.bottom + barHeight)
        rect.bottom += barHeight;
}

void CVARDOScrollHelper::UpdateScrollInfo() {
    vardo::Guarded("CVARDOScrollHelper::UpdateScrollInfo", false, [&] {
        if (m_attachWnd == nullptr)
            return true;
        CRect rect;
        GetClientRectWithoutBars(rect);
        LONG deltaX = 0;
        LONG deltaY = 0;
        UpdateScrollBar(SB_HORZ, rect.Width(), m_displaySize.cx, m_pageSize.cx, m_scrollPos.cx, deltaX);
        UpdateScrollBar(SB_VERT, rect.Height(), m_displaySize.cy, m_pageSize.cy, m_scrollPos.cy, deltaY);
        if (deltaX != 0 || deltaY != 0)
            m_attachWnd->ScrollWindow(deltaX, deltaY);
        return true;
    });
}

void CVARDOScrollHelper::UpdateScrollBar(int bar, int windowSize, int displaySize, LONG& pageSize, LONG& scrollPos,
                                         LONG& deltaPos) {
    vardo::Guarded("CVARDOScrollHelper::UpdateScrollBar", false, [&] {
        deltaPos = 0;
        const int current = m_attachWnd->GetScrollPos(bar);
        int maximum = 0;
        if (windowSize < displaySize) {
            maximum = displaySize - 1;
            if (pageSize > 0 && scrollPos > 0) // keep the same share of the contents in view
                scrollPos = static_cast<LONG>(static_cast<double>(scrollPos) * windowSize / pageSize);
            pageSize = windowSize;
            scrollPos = std::min<LONG>(scrollPos, displaySize - pageSize - 1);
            deltaPos = current - scrollPos;
        } else {
            pageSize = 0;
            scrollPos = 0;
            deltaPos = current;
        }
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        info.nMin = 0;
        info.nMax = maximum;
        info.nPage = static_cast<UINT>(pageSize);
        info.nPos = scrollPos;
        m_attachWnd->SetScrollInfo(bar, &info, TRUE);
        return true;
    });
}

int CVARDOScrollHelper::GetTrackPosition(int bar, CScrollBar* pScrollBar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    if (pScrollBar != nullptr && pScrollBar->m_hWnd != nullptr)
        pScrollBar->GetScrollInfo(&info, SIF_TRACKPOS);
    else
        m_attachWnd->GetScrollInfo(bar, &info, SIF_TRACKPOS);
    return info.nTrackPos;
}

void CVARDOScrollHelper::Scroll(int bar, UINT nSBCode, CScrollBar* pScrollBar) {
    if (m_attachWnd == nullptr)
        return;
    LONG& position = Along(m_scrollPos, bar);
    const LONG page = Along(m_pageSize, bar);
    const LONG display = Along(m_displaySize, bar);
    int delta = 0;
    switch (nSBCode) {
    case SB_LINEUP:
        delta = -kLineStep;
        break;
    case SB_LINEDOWN:
        delta = kLineStep;
        break;
    case SB_PAGEUP:
        delta = -page;
        break;
    case SB_PAGEDOWN:
        delta = page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        delta = GetTrackPosition(bar, pScrollBar) - position;
        break;
    default:
        return; // top, bottom, end of scrolling
    }
    const int next = position + delta;
    if (next < 0)
        delta = -position;
    if (next > display - page)
        delta = display - page - position;
    if (delta == 0)
        return;
    position += delta;
    m_attachWnd->SetScrollPos(bar, position, TRUE);
    if (bar == SB_HORZ)
        m_attachWnd->ScrollWindow(-delta, 0);
    else
        m_attachWnd->ScrollWindow(0, -delta);
}

void CVARDOScrollHelper::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    vardo::Guarded("CVARDOScrollHelper::OnHScroll", false, [&] {
        Scroll(SB_HORZ, nSBCode, pScrollBar);
        return true;
    });
}

void CVARDOScrollHelper::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    vardo::Guarded("CVARDOScrollHelper::OnVScroll", false, [&] {
        Scroll(SB_VERT, nSBCode, pScrollBar);
        return true;
    });
}

BOOL CVARDOScrollHelper::OnMouseWheel(UINT, short zDelta, CPoint) {
    return vardo::Guarded("CVARDOScrollHelper::OnMouseWheel", FALSE, [&]() -> BOOL {
        if (m_attachWnd == nullptr)
            return FALSE;
        int minimum = 0;
        int maximum = 0;
        m_attachWnd->GetScrollRange(SB_VERT, &minimum, &maximum);
        if (minimum == maximum)
            return FALSE;
        const int notches = std::abs(zDelta) / kWheelDelta;
        int lines = 3;
        SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        if (lines == -1) { // WHEEL_PAGESCROLL
            OnVScroll(zDelta <= 0 ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
            return TRUE;
        }
        const int steps = std::max(1, notches * lines / 3);
        for (int step = 0; step < steps; ++step)
            OnVScroll(zDelta <= 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
        return TRUE;
    });
}

void CVARDOScrollHelper::ScrollToOrigin(bool scrollLeft, bool scrollTop) {
    vardo::Guarded("CVARDOScrollHelper::ScrollToOrigin", false, [&] {
        if (m_attachWnd == nullptr)
            return true;
        if (scrollLeft && m_displaySize.cx > 0 && m_pageSize.cx > 0 && m_scrollPos.cx > 0) {
            const LONG old = m_scrollPos.cx;
            m_scrollPos.cx = 0;
            m_attachWnd->SetScrollPos(SB_HORZ, 0, TRUE);
            m_attachWnd->ScrollWindow(old, 0);
        }
        if (scrollTop && m_displaySize.cy > 0 && m_pageSize.cy > 0 && m_scrollPos.cy > 0) {
            const LONG old = m_scrollPos.cy;
            m_scrollPos.cy = 0;
            m_attachWnd->SetScrollPos(SB_VERT, 0, TRUE);
            m_attachWnd->ScrollWindow(0, old);
        }
        return true;
    });
}
