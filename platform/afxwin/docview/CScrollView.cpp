/*
 * Turns a logical total size into scroll bar ranges and bar positions back into a viewport origin.
 * SetScrollSizes stores the sizes in device units, and UpdateBars chooses the bars and their
 * ranges, again on each resize. Bar messages go through OnScroll to OnScrollBy, which the wheel
 * calls directly; it clamps the move, shifts the window's contents and stores the position.
 * OnPrepareDC then reads that position for the next drawing. In scale-to-fit mode the bars are
 * hidden and the total follows the client area instead.
 */
#include "afxwin/docview/CScrollView.h"

#include "afxwin/controls/CScrollBar.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/SystemParameters.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// A value converted through a screen DC set to the mapping mode (MM_TEXT needs none).
template <class Value, class Convert> Value Converted(int mapMode, Value value, Convert convert) {
    if (mapMode == MM_TEXT)
        return value;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetMapMode(mapMode);
    convert(dc, &value);
    return value;
}

// A logical size in device units, as magnitudes (y runs the other way in most modes).
CSize ToDevice(int mapMode, SIZE size) {
    const SIZE device = Converted(mapMode, size, [](CDC& dc, SIZE* value) { dc.LPtoDP(value); });
    return CSize(std::abs(device.cx), std::abs(device.cy));
}

// Keeps the signs, unlike ToDevice: in MM_LOMETRIC a point further down has a negative y, which
// becomes a positive device position.
CPoint ToDevicePoint(int mapMode, POINT point) {
    return Converted(mapMode, point, [](CDC& dc, POINT* value) { dc.LPtoDP(value); });
}

CPoint ToLogical(int mapMode, POINT point) {
    return Converted(mapMode, point, [](CDC& dc, POINT* value) { dc.DPtoLP(value); });
}

// A zero step is a tenth of the next larger one.
CSize OrTenthOf(CSize step, CSize larger) {
    // Each axis is filled in by itself: a total of 1000 gives a page of 100 and, from that, a line
    // of 10.
    return CSize(step.cx != 0 ? step.cx : larger.cx / 10, step.cy != 0 ? step.cy : larger.cy / 10);
}

// The centred offset of a total smaller than the client on one axis; 0 otherwise.
int CentringMargin(int client, int total) {
    // A client of 500 with a total of 300 gives 100 on each side.
    return total < client ? (client - total) / 2 : 0;
}

} // namespace

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    const int previousMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = ToDevice(nMapMode, sizeTotal);
    // The page must be settled before the line, whose default is a tenth of it. ToDevice gives
    // magnitudes, so both steps are zero or more, which the clamp in OnMouseWheel needs.
    m_pageDev = OrTenthOf(ToDevice(nMapMode, sizePage), m_totalDev);
    m_lineDev = OrTenthOf(ToDevice(nMapMode, sizeLine), m_pageDev);
    // Before the window exists the sizes are only stored; OnSize applies them later.
    if (m_hWnd == nullptr)
        return;
    UpdateBars();
    // The same logical drawing lands elsewhere under another mode, so everything is drawn again.
    if (previousMode != nMapMode)
        Invalidate(TRUE);
}

void CScrollView::SetScaleToFitSize(SIZE sizeTotal) {
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = sizeTotal;
    if (m_hWnd == nullptr)
        return;
    // Hidden before measuring, so that the client size includes the room the bars took.
    ShowScrollBar(SB_BOTH, FALSE);
    CRect client;
    GetClientRect(&client);
    m_totalDev = client.Size();
    Invalidate(TRUE);
}

CPoint CScrollView::GetDeviceScrollPosition() const {
    CPoint position(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    // A margin is a negative position: a client of 500 and a total of 300 give -100, which
    // OnPrepareDC negates to a viewport origin of 100.
    if (m_bCenter) {
        CRect client;
        GetClientRect(&client);
        if (m_totalDev.cx < client.Width())
            position.x = -CentringMargin(client.Width(), m_totalDev.cx);
        if (m_totalDev.cy < client.Height())
            position.y = -CentringMargin(client.Height(), m_totalDev.cy);
    }
    return position;
}

CPoint CScrollView::GetScrollPosition() const {
    const CPoint device = GetDeviceScrollPosition();
    return m_nMapMode == MM_SCALETOFIT ? device : ToLogical(m_nMapMode, device);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::ScrollToPosition(POINT pt) {
    // In scale-to-fit mode the point is taken as device units, matching what GetScrollPosition
    // returns there.
    CPoint device = m_nMapMode == MM_SCALETOFIT ? CPoint(pt) : ToDevicePoint(m_nMapMode, pt);
    device.x = std::clamp(static_cast<int>(device.x), 0, ScrollLimit(SB_HORZ));
    device.y = std::clamp(static_cast<int>(device.y), 0, ScrollLimit(SB_VERT));
    ScrollToDevicePosition(device);
}

void CScrollView::ScrollToDevicePosition(POINT ptDev) {
    const CPoint before(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
    // Read back because a bar may hold the position within its range; the contents move by what
    // the bars really moved. Going from 0 to 20 shifts them up by 20.
    const CPoint after(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    if (after != before)
        ScrollWindow(before.x - after.x, before.y - after.y);
}

BOOL CScrollView::GetTrueClientSize(CSize& size, CSize& sizeSb) {
    CRect client;
    GetClientRect(&client);
    sizeSb = CSize(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    const DWORD style = GetStyle();
    // Adds back the room of the bars now shown, so the result does not depend on which bars are
    // visible.
    size = CSize(client.Width() + (style & WS_VSCROLL ? sizeSb.cx : 0),
                 client.Height() + (style & WS_HSCROLL ? sizeSb.cy : 0));
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

void CScrollView::UpdateBars() {
    if (m_bInsideUpdate || m_nMapMode == MM_SCALETOFIT)
        return;
    m_bInsideUpdate = TRUE; // showing a bar resizes the client area, which comes back here
    CSize client;
    CSize bar;
    if (!GetTrueClientSize(client, bar)) {
        ShowScrollBar(SB_BOTH, FALSE); // no room for bars at all
        m_bInsideUpdate = FALSE;
        return;
    }
    // A bar on one axis takes room from the other, which may then need its bar too.
    bool horizontal = m_totalDev.cx > client.cx;
    bool vertical = m_totalDev.cy > client.cy;
    // One pass is enough, since a bar added here is added because the other is already there. With
    // a client of 500 by 400, bars of 16 and a total of 490 by 600, the vertical bar leaves 484,
    // so the horizontal one is needed too.
    vertical = vertical || (horizontal && m_totalDev.cy > client.cy - bar.cy);
    horizontal = horizontal || (vertical && m_totalDev.cx > client.cx - bar.cx);
    const CSize view(client.cx - (vertical ? bar.cx : 0), client.cy - (horizontal ? bar.cy : 0));
    // Scrolled no further than the new range allows (and home on an axis without a bar).
    CPoint position(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    position.x = horizontal ? std::min(position.x, std::max(m_totalDev.cx - view.cx, LONG{0})) : 0;
    position.y = vertical ? std::min(position.y, std::max(m_totalDev.cy - view.cy, LONG{0})) : 0;
    // Done before the ranges change: a shrinking range could move the bar by itself, and the
    // contents would not be shifted with it.
    ScrollToDevicePosition(position);
    // Indexed by the bar constants, SB_HORZ being 0 and SB_VERT 1, so the order of the three
    // arrays matters.
    const bool needs[] = {horizontal, vertical};
    const LONG totals[] = {m_totalDev.cx, m_totalDev.cy};
    const LONG pages[] = {view.cx, view.cy};
    for (int axis : {SB_HORZ, SB_VERT}) {
        ShowScrollBar(axis, needs[axis]);
        if (!needs[axis])
            continue;
        // The range is inclusive, hence total - 1: a total of 600 with a page of 384 runs to 599,
        // and the last position is 216. SIF_POS is left out, so the position set above stays.
        SCROLLINFO info{sizeof(SCROLLINFO),
                        SIF_PAGE | SIF_RANGE,
                        0,
                        static_cast<int>(totals[axis]) - 1,
                        static_cast<UINT>(pages[axis]),
                        0,
                        0};
        SetScrollInfo(axis, &info, TRUE);
    }
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    if (m_nMapMode == MM_SCALETOFIT) {
        // The mode comes first, because the extents have an effect only in a mode that lets them
        // be set.
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(m_totalLog);
        pDC->SetViewportExt(m_totalDev);
    } else if (m_nMapMode > 0) {
        pDC->SetMapMode(m_nMapMode);
    }
    // A printer page and a scaled drawing start at the corner, whatever the bars show.
    CPoint origin(0, 0);
    if (!pDC->IsPrinting() && m_nMapMode != MM_SCALETOFIT) {
        // The bars' position, or the margin that centres a smaller total.
        origin = -GetDeviceScrollPosition();
    }
    pDC->SetViewportOrg(origin);
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush) {
    CRect client;
    GetClientRect(&client);
    // The right strip takes the full height and the lower one stops at the total's width, so they
    // do not overlap. A total of 300 by 200 in a client of 500 by 400 leaves x 300 to 500 over the
    // full height, and below y 200 only x 0 to 300.
    const CRect right(m_totalDev.cx, 0, client.right, client.bottom);
    if (!right.IsRectEmpty())
        pDC->FillRect(&right, pBrush);
    const CRect below(0, m_totalDev.cy, std::min(m_totalDev.cx, client.right), client.bottom);
    if (!below.IsRectEmpty())
        pDC->FillRect(&below, pBrush);
}

int CScrollView::ScrollLimit(int nBar) const {
    // The style decides, since UpdateBars hides a bar without resetting its range.
    const DWORD shown = nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    return GetStyle() & shown ? std::max(GetScrollLimit(nBar), 0) : 0;
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    // Without a bar there is nothing to scroll on that axis.
    const CPoint from(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    const CPoint to(std::clamp(static_cast<int>(from.x + sizeScroll.cx), 0, ScrollLimit(SB_HORZ)),
                    std::clamp(static_cast<int>(from.y + sizeScroll.cy), 0, ScrollLimit(SB_VERT)));
    // At the end of the range the clamp gives back the old position, and the caller learns that
    // nothing moved.
    if (to == from)
        return FALSE;
    if (bDoScroll) {
        ScrollWindow(from.x - to.x, from.y - to.y);
        SetScrollPos(SB_HORZ, to.x);
        SetScrollPos(SB_VERT, to.y);
    }
    return TRUE;
}

namespace {

// Where one bar's code takes its position: `position` is the current one.
long long Scrolled(UINT code, long long position, long long line, long long page, UINT thumb) {
    switch (code) {
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        // Stands for "as far as it goes"; OnScrollBy clamps it to the bar's limit.
        return INT_MAX;
    case SB_LINEUP:
        return position - line;
    case SB_LINEDOWN:
        return position + line;
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_THUMBTRACK:
        return thumb;
    default: // SB_THUMBPOSITION follows the track already taken, SB_ENDSCROLL moves nothing
        return position;
    }
}

} // namespace

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    const long long x = GetScrollPos(SB_HORZ);
    const long long y = GetScrollPos(SB_VERT);
    // The byte 0xFF matches no case in Scrolled, so that axis keeps its position; this lets one
    // thumb position serve both calls.
    const long long toX = Scrolled(LOBYTE(nScrollCode), x, m_lineDev.cx, m_pageDev.cx, nPos);
    const long long toY = Scrolled(HIBYTE(nScrollCode), y, m_lineDev.cy, m_pageDev.cy, nPos);
    // The differences are taken in 64 bits and narrowed here. SB_BOTTOM from 100 gives INT_MAX -
    // 100, which added to 100 again in OnScrollBy still fits.
    const auto step = [](long long amount) {
        return static_cast<LONG>(std::clamp<long long>(amount, INT_MIN, INT_MAX));
    };
    const BOOL moved = OnScrollBy(CSize(step(toX - x), step(toY - y)), bDoScroll);
    // Paints the uncovered strip at once, so that it keeps up with a dragged thumb.
    if (moved && bDoScroll)
        UpdateWindow();
    return moved;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) // the view's own bar, not a control inside it
        OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr)
        OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

// One notch scrolls the lines the desktop's setting gives (at most a page), vertically when
// the view has a vertical bar, else horizontally.
BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    if (nFlags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    const bool vertical = (GetStyle() & WS_VSCROLL) != 0;
    if (!vertical && !(GetStyle() & WS_HSCROLL))
        return FALSE;
    // This value stands if the setting cannot be read.
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const LONG page = vertical ? m_pageDev.cy : m_pageDev.cx;
    const LONG line = vertical ? m_lineDev.cy : m_lineDev.cx;
    // A positive delta means the wheel turned away from the user, which scrolls back. With 3 lines
    // of 10 units, a delta of -120 gives 30 and 120 gives -30, before the limit of one page.
    LONG amount = lines == WHEEL_PAGESCROLL ? (zDelta > 0 ? -page : page)
                                            : afxwin::MulDiv(-zDelta, static_cast<int>(lines), WHEEL_DELTA) * line;
    amount = std::clamp(amount, -page, page);
    const BOOL moved = OnScrollBy(vertical ? CSize(0, amount) : CSize(amount, 0), TRUE);
    if (moved)
        UpdateWindow();
    return moved;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // The new client size changes the scale, so the whole drawing is invalid and not just the
    // uncovered edge. Mode 0 means that no sizes were set yet, and the bars are left alone.
    if (m_nMapMode == MM_SCALETOFIT) {
        m_totalDev = CSize(cx, cy);
        Invalidate(TRUE);
    } else if (m_nMapMode != 0) {
        UpdateBars();
    }
}
