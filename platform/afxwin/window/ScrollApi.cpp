// Scroll bars of windows (SB_HORZ, SB_VERT) and of scroll bar controls (SB_CTL), scrolling a
// window's pixels and children, and the wheel's setting.
#include "afxwin/window/CWnd.h"

#include "afxwin/gdi/CRgn.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/ScrollBarDriver.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowScrollBars.h"
#include "afxwin/window/WindowTable.h"

#include <QPainter>

using afxwin::FindWindowRecord;
using afxwin::ScrollBarDriver;
using afxwin::WindowRecord;
using afxwin::WindowScrollBars;
using afxwin::WindowTable;

namespace {

// SB_CTL is the scroll bar control's own messages.
constexpr UINT SBM_SETSCROLLINFO_CODE = 0x00E9u;
constexpr UINT SBM_GETSCROLLINFO_CODE = 0x00EAu;

WindowScrollBars* BarsOf(HWND hWnd, int bar) {
    return bar == SB_HORZ || bar == SB_VERT ? WindowScrollBars::Of(hWnd) : nullptr;
}

// The window's backing moved by (dx, dy) inside `area`; what the move uncovers is left as it was,
// for the paint that follows to cover.
void ShiftBacking(WindowRecord& record, int dx, int dy, const QRect& area) {
    if (record.backing.isNull() || area.isEmpty())
        return;
    const QImage moved = record.backing.copy(area);
    QPainter painter(&record.backing);
    painter.setClipRect(area);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft() + QPoint(dx, dy), moved);
}

void MoveChildren(HWND hWnd, int dx, int dy, const QRect& area, bool allChildren) {
    for (HWND child : WindowTable::Instance().Children(hWnd)) {
        WindowRecord* record = FindWindowRecord(child);
        if (record == nullptr || !record->widget || !(record->style & WS_CHILD))
            continue;
        const QRect geometry = record->widget->geometry();
        if (allChildren || area.intersects(geometry))
            record->widget->move(geometry.topLeft() + QPoint(dx, dy));
    }
}

QRect ToQRect(const RECT& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

int SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL) {
    if (lpsi == nullptr)
        return 0;
    if (nBar == SB_CTL)
        return static_cast<int>(::SendMessage(hWnd, SBM_SETSCROLLINFO_CODE, TRUE, reinterpret_cast<LPARAM>(lpsi)));
    WindowScrollBars* bars = BarsOf(hWnd, nBar);
    if (bars == nullptr)
        return 0;
    const int position = bars->Driver(nBar).SetInfo(*lpsi);
    if (lpsi->fMask & (SIF_RANGE | SIF_PAGE))
        bars->FollowRange(nBar, (lpsi->fMask & SIF_DISABLENOSCROLL) != 0);
    return position;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi) {
    if (lpsi == nullptr)
        return FALSE;
    if (nBar == SB_CTL)
        return static_cast<BOOL>(::SendMessage(hWnd, SBM_GETSCROLLINFO_CODE, 0, reinterpret_cast<LPARAM>(lpsi)));
    WindowScrollBars* bars = BarsOf(hWnd, nBar);
    if (bars == nullptr || !(lpsi->fMask & SIF_ALL))
        return FALSE;
    bars->Driver(nBar).GetInfo(*lpsi);
    return TRUE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    SCROLLINFO before{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, nBar, &before))
        return 0;
    const SCROLLINFO position{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &position, bRedraw);
    return before.nPos;
}

int GetScrollPos(HWND hWnd, int nBar) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, nBar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    if (nBar != SB_CTL && BarsOf(hWnd, nBar) == nullptr)
        return FALSE;
    const SCROLLINFO range{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(hWnd, nBar, &range, bRedraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    if (lpMinPos == nullptr || lpMaxPos == nullptr || !GetScrollInfo(hWnd, nBar, &info))
        return FALSE;
    *lpMinPos = info.nMin;
    *lpMaxPos = info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int nBar, BOOL bShow) {
    if (nBar == SB_CTL)
        return ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE), TRUE;
    WindowScrollBars* bars = WindowScrollBars::Of(hWnd);
    if (bars == nullptr || nBar < SB_HORZ || nBar > SB_BOTH)
        return FALSE;
    for (int bar : {SB_HORZ, SB_VERT})
        if (nBar == bar || nBar == SB_BOTH)
            bars->Show(bar, bShow != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
    if (wSBflags == SB_CTL)
        return EnableWindow(hWnd, (wArrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH), TRUE;
    WindowScrollBars* bars = WindowScrollBars::Of(hWnd);
    if (bars == nullptr || wSBflags > SB_BOTH)
        return FALSE;
    for (int bar : {SB_HORZ, SB_VERT})
        if (wSBflags == static_cast<UINT>(bar) || wSBflags == SB_BOTH)
            bars->Driver(bar).SetArrows(wArrows);
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags) {
    WindowRecord* record = FindWindowRecord(hWnd);
    if (record == nullptr || !record->widget)
        return RGN_ERROR;
    RECT client;
    GetClientRect(hWnd, &client);
    QRect area = ToQRect(prcScroll != nullptr ? *prcScroll : client);
    const QRect clip = prcClip != nullptr ? ToQRect(*prcClip) : ToQRect(client);
    area &= clip;
    // With its redraw off the window is painted whole once it is on again (the toolkit updates
    // all of it then, and scrolls no pixels of it before): its pixels need no move.
    if (record->widget->updatesEnabled())
        ShiftBacking(*record, dx, dy, area);
    // What the move uncovers: the area less where its pixels went.
    const QRegion uncovered = QRegion(area).subtracted(QRegion(area.translated(dx, dy)) & clip);
    if (flags & SW_SCROLLCHILDREN)
        MoveChildren(hWnd, dx, dy, area, prcScroll == nullptr);
    // The shown pixels move as the backing's did, and only what the move uncovered is painted
    // again (as SW_INVALIDATE asks; Qt paints it without the flag too, which draws nothing else).
    record->host->PaintSurface()->scroll(dx, dy, area);
    if (prcUpdate != nullptr) {
        const QRect box = uncovered.boundingRect();
        *prcUpdate = box.isEmpty() ? RECT{0, 0, 0, 0} : afxwin::ToRect(box);
    }
    if (afxwin::GdiRecord* region = afxwin::GdiTable::Find(hrgnUpdate);
        region != nullptr && region->kind == afxwin::GdiKind::Region)
        region->region = uncovered;
    return afxwin::RegionKind(uncovered);
}

BOOL ScrollWindow(HWND hWnd, int dx, int dy, const RECT* lpRect, const RECT* lpClipRect) {
    // Without a rectangle every child moves along, as Win32's ScrollWindow moves them.
    const UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect == nullptr ? SW_SCROLLCHILDREN : 0);
    return ScrollWindowEx(hWnd, dx, dy, lpRect, lpClipRect, nullptr, nullptr, flags) != RGN_ERROR;
}

// The CWnd members.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    if (lpScrollInfo == nullptr)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const {
    if (lpScrollInfo == nullptr)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const {
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const {
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

int CWnd::GetScrollLimit(int nBar) const {
    SCROLLINFO info{};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags) {
    return ::EnableScrollBar(m_hWnd, static_cast<UINT>(nSBFlags), nArrowFlags);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags) {
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip,
                            prgnUpdate != nullptr ? prgnUpdate->m_hObject : nullptr, lpRectUpdate, flags);
}
