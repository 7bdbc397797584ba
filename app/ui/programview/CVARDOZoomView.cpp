/*
 * Scrolls and paints a page while holding one logical point in the middle of the client area.
 * SetScrollSizes stores the requested total, gives the base a clamped one, and has KeepCenter
 * rescale the remembered point and scroll to it through CenterOnPoint. A full logical position is
 * the base's scroll position plus m_ptOffset, so code that reads only one of them is off on an
 * overflowing axis. Scroll bar commands may shift the offset first, then go to the base, and end
 * in RememberCenter. Painting recognises a centred page by the base's negative device scroll
 * position.
 */
#include "app/ui/programview/CVARDOZoomView.h"

#include "afxwin/controls/CScrollBar.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/DialogUnits.h"
#include "app/core/Guard.h"
#include "app/ui/framework/SheetGeometry.h"
#include "app/ui/framework/ProfileValues.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVARDOZoomView, CScrollView)

BEGIN_MESSAGE_MAP(CVARDOZoomView, CScrollView)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

constexpr char kSettings[] = "Settings";

// The screen context the conversions run through, set to `mapMode`.
struct ModeDC {
    // A fresh memory context has its origins at zero, so conversions through it only scale and,
    // for points, apply the direction of y. Scrolling has to be added separately, and no window is
    // needed.
    explicit ModeDC(int mapMode) {
        dc.CreateCompatibleDC(nullptr);
        dc.SetMapMode(mapMode);
    }
    CDC dc;
};

} // namespace

CVARDOZoomView::CVARDOZoomView()
    : m_crBackground(static_cast<COLORREF>(ReadSetting("ColorBackGnd", 0xC0C0C0))),
      m_crPaper(static_cast<COLORREF>(ReadSetting("ColorPaper", 0xFFFFFF))) {
    // Makes the base centre a page that is smaller than the window; GetCenterMargin depends on it.
    m_bCenter = TRUE;
}

int CVARDOZoomView::ReadSetting(const char* key, int defaultValue) {
    return vardo::ProfileInt(kSettings, key, defaultValue);
}

void CVARDOZoomView::WriteSetting(const char* key, int value) {
    // Without an application object the value is dropped silently.
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kSettings, key, value);
}

namespace {

// `value` through a screen context set to `mapMode`; MM_TEXT needs none.
template <class Value, class Convert> Value Converted(int mapMode, Value value, Convert&& convert) {
    if (mapMode == MM_TEXT)
        return value;
    ModeDC screen(mapMode);
    convert(screen.dc, &value);
    return value;
}

} // namespace

CSize CVARDOZoomView::ToLogical(CSize size) const {
    return Converted(m_nMapMode, size, [](CDC& dc, CSize* value) { dc.DPtoLP(value); });
}

CSize CVARDOZoomView::ToDevice(CSize size) const {
    return Converted(m_nMapMode, size, [](CDC& dc, CSize* value) { dc.LPtoDP(value); });
}

CPoint CVARDOZoomView::ToLogical(CPoint point) const {
    return Converted(m_nMapMode, point, [](CDC& dc, CPoint* value) { dc.DPtoLP(value); });
}

CSize CVARDOZoomView::GetCenterMargin() const {
    if (m_hWnd == nullptr)
        return CSize(0, 0);
    // The base reports a centred page as a negative position. A page 600 pixels wide in a client
    // area of 800 gives -100, hence a margin of 100; a scrolled page gives 0.
    const CPoint position = GetDeviceScrollPosition();
    return CSize(position.x < 0 ? -position.x : 0, position.y < 0 ? -position.y : 0);
}

BOOL CVARDOZoomView::OnEraseBkgnd(CDC* pDC) {
    return vardo::Guarded("CVARDOZoomView::OnEraseBkgnd", FALSE, [&] {
        CBrush paper;
        if (pDC == nullptr || !paper.CreateSolidBrush(m_crPaper))
            return FALSE;
        // With no margin the page covers the client area and one fill is enough.
        if (GetCenterMargin() == CSize(0, 0)) {
            CRect client;
            GetClientRect(&client);
            pDC->FillRect(&client, &paper);
        } else {
            FillOutsideRect(pDC, &paper);
        }
        return TRUE;
    });
}

void CVARDOZoomView::FillOutsideRect(CDC* pDC, CBrush* pBrush) {
    vardo::Guarded("CVARDOZoomView::FillOutsideRect", [&] {
        // The base fills the area around the page with the paper brush; the strips below paint it
        // over in the background colour.
        CScrollView::FillOutsideRect(pDC, pBrush);
        CRect client;
        GetClientRect(&client);
        const CSize margin = GetCenterMargin();
        if (margin == CSize(0, 0))
            return;
        // The pens selected below are local objects. RestoreDC takes them out of the context
        // before their destructors run.
        const int saved = pDC->SaveDC();
        // These are device units, so the context must still be in MM_TEXT, as it is when the
        // background is erased.
        const CRect page(margin.cx, margin.cy, margin.cx + m_totalDev.cx, margin.cy + m_totalDev.cy);
        pDC->FillRect(&page, pBrush);
        CBrush background;
        background.CreateSolidBrush(m_crBackground);
        const CRect strips[] = {CRect(client.left, client.top, page.left, client.bottom),
                                CRect(page.right, client.top, client.right, client.bottom),
                                CRect(client.left, client.top, client.right, page.top),
                                CRect(client.left, page.bottom, client.right, client.bottom)};
        // On an axis where the page is larger than the window a strip is empty or inverted, for
        // example from 900 to 600, and is skipped. Strips overlap in the corners, which does no
        // harm in one colour.
        for (const CRect& strip : strips) {
            if (!strip.IsRectEmpty())
                pDC->FillRect(&strip, &background);
        }
        CPen frame;
        frame.CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_WINDOWFRAME));
        pDC->SelectObject(&frame);
        // Keeps Rectangle from filling the page with the context's current brush.
        pDC->SelectStockObject(NULL_BRUSH);
        // Rectangle leaves out its right and bottom edges, so those sides get one unit more. A
        // page from 100 to 700 gives 99 to 702, and the lines run at 99 and 701, just outside the
        // paper.
        const CRect border(page.left - 1, page.top - 1, page.right + 2, page.bottom + 2);
        pDC->Rectangle(&border);
        CPen shadow;
        shadow.CreatePen(PS_SOLID, 3, ::GetSysColor(COLOR_BTNSHADOW));
        pDC->SelectObject(&shadow);
        // The shadow runs down the right side and along the bottom, starting two pixels in from
        // the corners so that it looks cast by the frame.
        pDC->MoveTo(border.right + 1, border.top + 2);
        pDC->LineTo(border.right + 1, border.bottom + 1);
        pDC->MoveTo(border.left + 2, border.bottom + 1);
        pDC->LineTo(border.right + 1, border.bottom + 1);
        pDC->RestoreDC(saved);
    });
}

void CVARDOZoomView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOZoomView::OnPrepareDC", [&] {
        CScrollView::OnPrepareDC(pDC, pInfo);
        // The margin belongs to the window, so a printed page is not clipped by it.
        if (pDC->IsPrinting())
            return;
        const CSize margin = GetCenterMargin();
        if (margin == CSize(0, 0))
            return;
        // The base has already set mapping mode and origin, so the clip box is in logical units.
        // Only a centred axis is replaced by the page's extent, which keeps drawing off the frame
        // and background; the other axis keeps the clip it had.
        CRect clip;
        pDC->GetClipBox(&clip);
        if (margin.cx != 0) {
            clip.left = 0;
            clip.right = m_totalLog.cx;
        }
        if (margin.cy != 0) {
            clip.top = 0;
            clip.bottom = -m_totalLog.cy;
        }
        pDC->IntersectClipRect(&clip);
    });
}

void CVARDOZoomView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    vardo::Guarded("CVARDOZoomView::SetScrollSizes", [&] {
        const int previousMode = m_nMapMode;
        // The first size (the view may have set its mode before) places the middle anew.
        const bool first = previousMode == 0 || m_sizeRequested == CSize(0, 0);
        bool atTopLeft = false;
        // The middle as the window shows it now, before the new total moves the centred page.
        const CPoint centre = first ? m_ptCenter : GetLogClientCenter();
        // The mode has to be stored before ToDevice, which converts with m_nMapMode.
        m_nMapMode = nMapMode;
        m_totalLog = sizeTotal;
        if (nMapMode > 0)
            m_totalDev = ToDevice(CSize(sizeTotal));
        // Only a total with neither axis positive is turned down; one positive axis is enough to
        // go on.
        if (sizeTotal.cx <= 0 && sizeTotal.cy <= 0) {
            vardo::LogFailure("CVARDOZoomView::SetScrollSizes - Invalid size");
            return;
        }
        // The base gets the clamped copy while sizeTotal stays whole for m_sizeRequested. A width
        // of 40000 is handed on as 32767 and sets m_bOverflowX.
        CSize clamped(sizeTotal);
        m_bOverflowX = clamped.cx > kMaxScrollSize;
        if (m_bOverflowX) {
            vardo::LogLine(zuk::CMonitor::Warning, "CVARDOZoomView::SetScrollSizes - Invalid total size by CX");
            clamped.cx = kMaxScrollSize;
        }
        m_bOverflowY = clamped.cy > kMaxScrollSize;
        if (m_bOverflowY) {
            vardo::LogLine(zuk::CMonitor::Warning, "CVARDOZoomView::SetScrollSizes - Invalid total size by CY");
            clamped.cy = kMaxScrollSize;
        }
        if (!first) {
            // The middle is still in the old scale here. Saving the old total with it lets
            // KeepCenter scale it by new over old.
            m_ptCenter = centre;
            m_sizePrevious = m_sizeRequested;
        } else if (previousMode != 0 && nMapMode > 0) {
            // A view that set its mode before its first size opens at the page's top left, as a
            // sheet is read from there: the middle is taken below, once the bars are shown.
            atTopLeft = true;
        } else {
            if (nMapMode <= 0) {
                vardo::LogFailure("CVARDOZoomView::SetScrollSizes - Invalid MapMode");
                return;
            }
            // Outside MM_TEXT y counts upward, so points down the page are negative: a height of
            // 20000 has its middle at -10000.
            const int sign = nMapMode == MM_TEXT ? 1 : -1;
            m_ptCenter = CPoint(clamped.cx / 2, sign * (clamped.cy / 2));
            m_ptOffset = CPoint((sizeTotal.cx - clamped.cx) / 2, sign * ((sizeTotal.cy - clamped.cy) / 2));
            // Equal to the total requested below, so KeepCenter scales this middle by 1.
            m_sizePrevious = sizeTotal;
        }
        // The logical width of one device pixel, left at 0 in MM_TEXT. MoveOffset uses it as
        // tolerance for rounding at the end of the bar's range.
        m_nPixelSize = 0;
        if (nMapMode != MM_TEXT) {
            if (nMapMode <= 0) {
                vardo::LogFailure("CVARDOZoomView::SetScrollSizes - Invalid MapMode");
                return;
            }
            m_nPixelSize = ToLogical(CSize(1, 1)).cx;
        }
        // Redrawing is off while the base and KeepCenter each move the content, so the steps
        // between are not shown. Switching it on again repaints nothing by itself, hence the
        // Invalidate.
        const bool window = m_hWnd != nullptr;
        if (window)
            SetRedraw(FALSE);
        // The bars the base shows resize the window; the centre is kept once, below.
        m_bSizing = TRUE;
        CScrollView::SetScrollSizes(nMapMode, clamped, sizePage, sizeLine);
        m_bSizing = FALSE;
        // Replaced only after the old value was copied to m_sizePrevious, and before KeepCenter,
        // which needs both.
        m_sizeRequested = sizeTotal;
        // Takes the middle of what the window now shows and makes both totals equal, so KeepCenter
        // does not scale it.
        if (atTopLeft)
            RememberCenter();
        KeepCenter();
        if (window) {
            SetRedraw(TRUE);
            Invalidate(TRUE);
            UpdateBars();
            if (previousMode != nMapMode)
                Invalidate(TRUE);
        }
    });
}

void CVARDOZoomView::SetScaleToFitSize(SIZE sizeTotal) {
    vardo::Guarded("CVARDOZoomView::SetScaleToFitSize", [&] {
        CSize client;
        CSize bars;
        // Measures the client area as if no scroll bars were shown, so the fit does not depend on
        // whether they are visible now.
        GetTrueClientSize(client, bars);
        if (m_nMapMode != MM_TEXT) {
            if (m_nMapMode <= 0) {
                vardo::LogFailure("CVARDOZoomView::SetScaleToFitSize - Invalid MapMode");
                return;
            }
            // The total is in logical units, so the client size must be too before they are
            // compared.
            client = ToLogical(client);
        }
        SetScrollSizes(m_nMapMode, vardo::sheet::ScaleToFit(CSize(sizeTotal), client));
    });
}

void CVARDOZoomView::CenterOnPoint(int x, int y) {
    vardo::Guarded("CVARDOZoomView::CenterOnPoint", [&] {
        if (m_hWnd == nullptr)
            return;
        const CPoint savedPosition = GetScrollPosition();
        const CPoint savedOffset = m_ptOffset;
        CRect client;
        GetClientRect(&client);
        if (m_nMapMode <= 0) {
            vardo::LogFailure("CVARDOZoomView::CenterOnPoint - Invalid MapMode");
            return;
        }
        CPoint half = ToLogical(client.CenterPoint());
        const bool upward = m_nMapMode != MM_TEXT;
        // CenterAxis gets both axes counting from 0 upwards, so y is mirrored going in and its
        // results are mirrored back. A y of -500 goes in as 500.
        if (upward) {
            y = -y;
            half.y = -half.y;
        }
        const auto ax = vardo::sheet::CenterAxis(x, half.x, m_sizeRequested.cx, m_bOverflowX != FALSE);
        const auto ay = vardo::sheet::CenterAxis(y, half.y, m_sizeRequested.cy, m_bOverflowY != FALSE);
        CPoint position(ax.position, ay.position);
        CPoint offset(ax.offset, ay.offset);
        if (upward) {
            position.y = -position.y;
            offset.y = -offset.y;
        }
        // Stored before any scrolling, so code that runs during it already sees the new offset.
        m_ptOffset = offset;
        if (position != savedPosition)
            CScrollView::ScrollToPosition(position);
        if (offset != savedOffset) {
            // The base knows nothing of the offset, so its change has to shift the pixels here. An
            // x offset going from 100 to 300 gives -200, and the content moves left.
            const CSize difference = savedOffset - offset;
            // Device magnitudes with the logical signs: the pixels follow the offset's change.
            const CSize device = ToDevice(CSize(std::abs(difference.cx), std::abs(difference.cy)));
            const int dx = difference.cx < 0 ? -device.cx : device.cx;
            const int dy = difference.cy < 0 ? -device.cy : device.cy;
            ScrollWindow(dx, upward ? -dy : dy);
        }
        // Near the page's edge the wanted point may not reach the middle, so the middle actually
        // shown is read back.
        RememberCenter();
    });
}

void CVARDOZoomView::ScrollToPosition(int x, int y) {
    vardo::Guarded("CVARDOZoomView::ScrollToPosition", [&] {
        if (m_hWnd == nullptr)
            return;
        CRect client;
        GetClientRect(&client);
        // Turns a wanted top-left corner into a middle. With a logical client size of 800 by 600
        // outside MM_TEXT, (100, -50) becomes (500, -350).
        const CSize size = ToLogical(client.Size());
        const int height = m_nMapMode == MM_TEXT ? size.cy : -size.cy;
        CenterOnPoint(x + size.cx / 2, y + height / 2);
    });
}

void CVARDOZoomView::ScrollToDevicePosition(int x, int y) {
    // Zero and negative coordinates are raised to 1 before the base gets them.
    vardo::Guarded("CVARDOZoomView::ScrollToDevicePosition",
                   [&] { CScrollView::ScrollToDevicePosition(CPoint(std::max(x, 1), std::max(y, 1))); });
}

void CVARDOZoomView::GetLogClientRect(CRect& rect) {
    vardo::Guarded("CVARDOZoomView::GetLogClientRect", [&] {
        rect.SetRectEmpty();
        if (m_hWnd != nullptr)
            GetClientRect(&rect);
        // Moves the client area into the page's device coordinates. Over a centred page the
        // position is negative, so the rectangle begins before the page's origin.
        if (m_nMapMode != 0 && m_hWnd != nullptr)
            rect.OffsetRect(GetDeviceScrollPosition());
        if (m_nMapMode != MM_TEXT) {
            if (m_nMapMode <= 0) {
                vardo::LogFailure("CVARDOZoomView::GetLogClientRect - Invalid MapMode");
                return;
            }
            // Outside MM_TEXT the bottom comes out below the top in value, so Height() is
            // negative; MoveOffset corrects this with its sign.
            const CPoint topLeft = ToLogical(rect.TopLeft());
            const CPoint bottomRight = ToLogical(rect.BottomRight());
            rect = CRect(topLeft, bottomRight);
        }
        // The offset is in logical units and can only be added after the conversion.
        rect.OffsetRect(m_ptOffset);
    });
}

// Takes one client point through the same steps as GetLogClientRect: scroll position, conversion,
// offset. An invalid mapping mode gives (0, 0), which is also a valid point.
CPoint CVARDOZoomView::GetLogPosition(CPoint point) {
    if (m_nMapMode != 0 && m_hWnd != nullptr)
        point.Offset(GetDeviceScrollPosition().x, GetDeviceScrollPosition().y);
    if (m_nMapMode != MM_TEXT) {
        if (m_nMapMode <= 0) {
            vardo::LogFailure("CVARDOZoomView::GetLogPosition - Invalid MapMode");
            return CPoint(0, 0);
        }
        point = ToLogical(point);
    }
    return point + CSize(m_ptOffset.x, m_ptOffset.y);
}

CPoint CVARDOZoomView::GetLogClientCenter() {
    CRect rect;
    GetLogClientRect(rect);
    // Averaging the edges works for either direction of y: -100 and -500 give -300.
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void CVARDOZoomView::RememberCenter() {
    // The middle is stored together with the total it was measured in; KeepCenter needs them as a
    // pair.
    m_ptCenter = GetLogClientCenter();
    m_sizePrevious = m_sizeRequested;
}

void CVARDOZoomView::KeepCenter() {
    // A middle at 500 of a total of 1000 moves to 1000 when the total becomes 2000. A previous
    // total of 0 is skipped, as it cannot be a divisor.
    if (m_sizePrevious.cx != 0)
        m_ptCenter.x = afxwin::MulDiv(m_ptCenter.x, m_sizeRequested.cx, m_sizePrevious.cx);
    if (m_sizePrevious.cy != 0)
        m_ptCenter.y = afxwin::MulDiv(m_ptCenter.y, m_sizeRequested.cy, m_sizePrevious.cy);
    // With a window this ends in RememberCenter, which makes both totals equal, so a second call
    // does not scale again.
    CenterOnPoint(m_ptCenter.x, m_ptCenter.y);
}

CPoint CVARDOZoomView::GetFullScrollPosition() const {
    return GetScrollPosition() + CSize(m_ptOffset.x, m_ptOffset.y);
}

void CVARDOZoomView::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOZoomView::OnSize", [&] {
        // The base adjusts its bars first. The middle is then restored only for a visible window
        // of real size, so minimising does not replace the remembered point.
        CScrollView::OnSize(nType, cx, cy);
        // Before its first size the view has no centre to keep.
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_nMapMode != 0 &&
            (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED) && IsWindowVisible() && !m_bSizing &&
            m_sizeRequested != CSize(0, 0))
            KeepCenter();
    });
}

void CVARDOZoomView::MoveOffset(UINT nSBCode, bool horizontal) {
    // Mirrors the vertical axis where y counts upward, so that position, extent and offset all run
    // from 0 up in the code below.
    const bool flip = !horizontal && m_nMapMode != MM_TEXT;
    const int sign = flip ? -1 : 1;
    const CPoint scroll = GetScrollPosition();
    CRect client;
    GetLogClientRect(client);
    const int position = sign * (horizontal ? scroll.x : scroll.y);
    const int extent = horizontal ? client.Width() : sign * client.Height();
    int offset = sign * (horizontal ? m_ptOffset.x : m_ptOffset.y);
    const int requested = horizontal ? m_sizeRequested.cx : m_sizeRequested.cy;
    // Commands other than line and page steps, such as dragging the thumb, keep a step of 0 and
    // only have the offset held within its limits.
    CSize device(0, 0);
    if (nSBCode == SB_LINEUP || nSBCode == SB_LINEDOWN)
        device = m_lineDev;
    else if (nSBCode == SB_PAGEUP || nSBCode == SB_PAGEDOWN)
        device = m_pageDev;
    const CSize logical = ToLogical(device);
    const int step = horizontal ? logical.cx : logical.cy;
    if (position == 0) {
        // At the start of the bar's range the offset shrinks and stops at 0: 100 with a step of
        // 300 gives 0.
        offset = std::max(offset - step, 0);
        // Unlike CenterOnPoint, no pixels are shifted for the new offset, so the whole view is
        // repainted.
        Invalidate(TRUE);
    } else if (position >= kMaxScrollSize - extent - m_nPixelSize) {
        // At the end of the range the offset grows up to what the clamped total leaves out. A
        // total of 40000 allows 7233, so 7100 with a step of 300 stops there.
        offset = std::min(offset + step, requested - kMaxScrollSize);
        Invalidate(TRUE);
    }
    (horizontal ? m_ptOffset.x : m_ptOffset.y) = sign * offset;
}

void CVARDOZoomView::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    Scroll("CVARDOZoomView::OnHScroll", true, nSBCode, pScrollBar);
}

void CVARDOZoomView::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    Scroll("CVARDOZoomView::OnVScroll", false, nSBCode, pScrollBar);
}

void CVARDOZoomView::Scroll(const char* where, bool horizontal, UINT nSBCode, CScrollBar* pScrollBar) {
    vardo::Guarded(where, [&] {
        // Must come before the base's scroll, because MoveOffset judges by the position the bar
        // had before this command. SB_ENDSCROLL only reports the end of an action and moves
        // nothing.
        if ((horizontal ? m_bOverflowX : m_bOverflowY) && nSBCode != SB_ENDSCROLL)
            MoveOffset(nSBCode, horizontal);
        // The scroll message carries just 16 bits of position, so the full value is read from the
        // bar.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        GetScrollInfo(horizontal ? SB_HORZ : SB_VERT, &info, SIF_ALL);
        // While the thumb is dragged nPos still holds the old position; nTrackPos follows the
        // mouse.
        const UINT position = static_cast<UINT>(nSBCode == SB_THUMBTRACK ? info.nTrackPos : info.nPos);
        if (horizontal)
            CScrollView::OnHScroll(nSBCode, position, pScrollBar);
        else
            CScrollView::OnVScroll(nSBCode, position, pScrollBar);
        // Later size changes then keep the place the user scrolled to.
        RememberCenter();
    });
}
