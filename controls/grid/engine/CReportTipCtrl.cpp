#include "controls/grid/engine/CReportTipCtrl.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/PointerApi.h"
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/widgets/GridWindowClass.h"

namespace {

constexpr LPCSTR kTipClassName = "MFCReportTipCtrl";

LPARAM PointParam(CPoint point) {
    return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

} // namespace

BEGIN_MESSAGE_MAP(CReportTipCtrl, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
END_MESSAGE_MAP()

CReportTipCtrl::CReportTipCtrl() : m_nDblClickTime(GetDoubleClickTime()) {}

BOOL CReportTipCtrl::CreateTip(CReportCtrl* pReportCtrl) {
    m_pReportCtrl = pReportCtrl;
    if (!grid::RegisterGridWindowClass(kTipClassName, CS_SAVEBITS, GetSysColorBrush(COLOR_INFOBK)))
        return FALSE;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTipClassName, nullptr, WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr,
                    nullptr);
}

BOOL CReportTipCtrl::ShowTip(const RECT& rect, LPCSTR lpszText, CFont* pFont) {
    CRect area(rect);
    if (m_hWnd == nullptr || area.IsRectEmpty() || IsWindowVisible() || CWnd::GetFocus() == nullptr)
        return FALSE;
    m_rcText.SetRect(-1, -1, area.Width() + 1, area.Height());
    CRect screen = area;
    m_pReportCtrl->ClientToScreen(&screen);
    m_pFont = pFont != nullptr ? pFont : m_pReportCtrl->GetNormalFont();
    m_strText = lpszText;
    CClientDC dc(this);
    CFont* old = dc.SelectObject(m_pFont);
    const int width = dc.GetTextExtent(m_strText).cx;
    dc.SelectObject(old);
    const int margin = m_pReportCtrl->Margin();
    if (screen.left + width + 2 * margin <= screen.right)
        return FALSE; // the text fits its cell
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, screen.left, screen.top, width + 2 * margin, screen.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_bShown = TRUE;
    Invalidate();
    SetCapture();
    return TRUE;
}

void CReportTipCtrl::HideTip() {
    // The engine hides the tip on every cell change: a tip never shown costs nothing.
    if (m_hWnd == nullptr || !m_bShown)
        return;
    m_bShown = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CReportTipCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_INFOBK));
    CFont* old = dc.SelectObject(m_pFont != nullptr ? m_pFont : m_pReportCtrl->GetNormalFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    CRect text = client;
    text.left += m_pReportCtrl->Margin() - 1;
    dc.DrawText(m_strText, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SelectObject(old);
}

void CReportTipCtrl::Forward(UINT message, WPARAM wParam, CPoint screen) {
    HideTip();
    HWND target = WindowFromPoint(screen);
    if (target == nullptr || target == m_hWnd)
        target = m_pReportCtrl->m_hWnd;
    const LRESULT hit = ::SendMessage(target, WM_NCHITTEST, 0, PointParam(screen));
    if (hit == HTCLIENT) {
        CPoint client = screen;
        CWnd::FromHandle(target)->ScreenToClient(&client);
        ::PostMessage(target, message, wParam, PointParam(client));
        return;
    }
    // Off the client area: the non-client form of the message, with the hit code.
    const UINT nonClient = message == WM_MOUSEMOVE       ? WM_NCMOUSEMOVE
                           : message == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                           : message == WM_LBUTTONDBLCLK ? WM_NCLBUTTONDBLCLK
                           : message == WM_RBUTTONDOWN   ? WM_NCRBUTTONDOWN
                                                         : WM_NCMBUTTONDOWN;
    ::PostMessage(target, nonClient, static_cast<WPARAM>(hit), PointParam(screen));
}

void CReportTipCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_rcText.PtInRect(point))
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    Forward(WM_MOUSEMOVE, nFlags, screen);
}

// A press on the tip is a press on the cell below it.
void CReportTipCtrl::PressOnEngine(void (CReportCtrl::*handler)(UINT, CPoint), UINT nFlags, CPoint point) {
    HideTip();
    MapWindowPoints(m_pReportCtrl, &point, 1);
    (m_pReportCtrl->*handler)(nFlags, point);
}

void CReportTipCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    PressOnEngine(&CReportCtrl::OnLButtonDown, nFlags, point);
}

void CReportTipCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    PressOnEngine(&CReportCtrl::OnLButtonDblClk, nFlags, point);
}

void CReportTipCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    PressOnEngine(&CReportCtrl::OnRButtonDown, nFlags, point);
}

void CReportTipCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
    HideTip();
    MapWindowPoints(m_pReportCtrl, &point, 1);
    m_pReportCtrl->SendMessage(WM_MBUTTONDOWN, nFlags, PointParam(point));
}

BOOL CReportTipCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->hwnd != m_hWnd)
        return CWnd::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        UINT message = pMsg->message;
        if (message == WM_LBUTTONDOWN) {
            if (m_lLastButtonDown >= 0 && static_cast<UINT>(pMsg->time - m_lLastButtonDown) <= m_nDblClickTime)
                message = WM_LBUTTONDBLCLK;
            m_lLastButtonDown = static_cast<LONG>(pMsg->time);
        }
        Forward(message, pMsg->wParam, CPoint(pMsg->pt));
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        HideTip();
        m_pReportCtrl->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        if (CWnd::GetFocus() != nullptr)
            return CWnd::PreTranslateMessage(pMsg);
        HideTip();
        return TRUE;
    }
}
