#include "app/ui/dataviews/CVARDOGrahicTooltypWnd.h"

#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "afx/AfxResource.h"
#include "afx/CResourceException.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/Hooks.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"

namespace {

constexpr char kWindowClass[] = "CVARDOGrahicTooltypWnd";

CFont& SharedFont() {
    static CFont font;
    return font;
}

CBrush& SharedBrush() {
    static CBrush brush;
    return brush;
}

bool IsGraphicTipClick(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_CANCELMODE;
}

} // namespace

UINT CVARDOGrahicTooltypWnd::s_delay = 500;
int CVARDOGrahicTooltypWnd::s_instances = 0;
HHOOK CVARDOGrahicTooltypWnd::s_hook = nullptr;
CVARDOGrahicTooltypWnd* CVARDOGrahicTooltypWnd::s_shown = nullptr;

BEGIN_MESSAGE_MAP(CVARDOGrahicTooltypWnd, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CVARDOGrahicTooltypWnd::CVARDOGrahicTooltypWnd() {
    InitShared();
    RegisterWindowClass();
    if (s_hook == nullptr)
        s_hook = ::SetWindowsHookEx(WH_KEYBOARD, KeyboardHook, nullptr, 0);
    ++s_instances;
}

CVARDOGrahicTooltypWnd::~CVARDOGrahicTooltypWnd() {
    if (s_shown == this)
        s_shown = nullptr;
    if (--s_instances == 0 && s_hook != nullptr) {
        ::UnhookWindowsHookEx(s_hook);
        s_hook = nullptr;
    }
}

void CVARDOGrahicTooltypWnd::InitShared() {
    if (SharedFont().GetSafeHandle() == nullptr) {
        LOGFONT logFont{};
        if (CFont* stock = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))))
            stock->GetLogFont(&logFont);
        SharedFont().CreateFontIndirect(&logFont);
    }
    if (SharedBrush().GetSafeHandle() == nullptr)
        SharedBrush().CreateSolidBrush(::GetSysColor(COLOR_INFOBK));
}

void CVARDOGrahicTooltypWnd::RegisterWindowClass() {
    static bool registered = false;
    if (registered)
        return;
    WNDCLASS wndClass{CS_SAVEBITS | CS_DBLCLKS,
                      &::DefWindowProc,
                      0,
                      0,
                      AfxGetInstanceHandle(),
                      nullptr,
                      ::LoadCursor(nullptr, IDC_ARROW),
                      static_cast<HBRUSH>(SharedBrush().GetSafeHandle()),
                      nullptr,
                      kWindowClass};
    if (::RegisterClass(&wndClass) == 0)
        AfxThrowResourceException();
    registered = true;
}

BOOL CVARDOGrahicTooltypWnd::Create(CWnd* pOwner) {
    m_pOwner = pOwner;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW, kWindowClass, "", WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER, 0, 0, 10, 10,
                          CWnd::SafeHwnd(pOwner), nullptr);
    return m_bCreated;
}

void CVARDOGrahicTooltypWnd::Show(CPoint point, const CString& text) {
    if (!m_bEnabled || m_pOwner == nullptr)
        return;
    CRect client;
    m_pOwner->GetClientRect(&client);
    if (!client.PtInRect(point))
        return;
    m_pOwner->ClientToScreen(&point);
    if (point == m_last)
        return;
    m_text = text;
    m_last = point;
    StopTimer();
    SetTimer(kShowTimer, s_delay, nullptr);
    m_bTimer = TRUE;
}

void CVARDOGrahicTooltypWnd::StopTimer() {
    if (m_bTimer && m_hWnd != nullptr)
        KillTimer(kShowTimer);
    m_bTimer = FALSE;
}

void CVARDOGrahicTooltypWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kShowTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    StopTimer();
    POINT cursor{};
    if (::GetCursorPos(&cursor) && CPoint(cursor) == m_last)
        Display();
}

void CVARDOGrahicTooltypWnd::Display() {
    if (!m_bCreated)
        return;
    if (s_shown != nullptr && s_shown != this)
        s_shown->Hide();
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&SharedFont());
    const CSize extent = dc.GetTextExtent(m_text);
    const int screenWidth = dc.GetDeviceCaps(HORZRES);
    dc.SelectObject(previous);
    SetCapture();
    CRect box(m_last.x, m_last.y, m_last.x + extent.cx, m_last.y + extent.cy);
    box.InflateRect(4, 2);
    if (screenWidth < box.right)
        box.OffsetRect(-box.Width(), 0);
    else
        box.OffsetRect(m_offset.cx, m_offset.cy);
    ::SetWindowPos(m_hWnd, HWND_TOP, box.left, box.top, box.Width(), box.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_hover = CRect(m_last.x - 2, m_last.y - 2, m_last.x + 2, m_last.y + 2);
    s_shown = this;
}

void CVARDOGrahicTooltypWnd::Hide() {
    if (!m_bCreated)
        return;
    ShowWindow(SW_HIDE);
    StopTimer();
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (s_shown == this)
        s_shown = nullptr;
}

void CVARDOGrahicTooltypWnd::OnMouseMove(UINT nFlags, CPoint point) {
    CWnd::OnMouseMove(nFlags, point);
    ClientToScreen(&point);
    // The square's edges count as inside: a move of 2 pixels keeps the tip.
    if (point.x < m_hover.left || point.x > m_hover.right || point.y < m_hover.top || point.y > m_hover.bottom)
        Hide();
}

BOOL CVARDOGrahicTooltypWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && IsGraphicTipClick(pMsg->message)) {
        Hide();
        if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd())) {
            CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
            ClientToScreen(&point);
            m_pOwner->ScreenToClient(&point);
            m_pOwner->SendMessage(pMsg->message, pMsg->wParam, MAKELONG(point.x, point.y));
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CVARDOGrahicTooltypWnd::DestroyWindow() {
    StopTimer();
    if (s_shown == this)
        s_shown = nullptr;
    return CWnd::DestroyWindow();
}

LRESULT CVARDOGrahicTooltypWnd::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && s_shown != nullptr)
        s_shown->Hide();
    return ::CallNextHookEx(s_hook, code, wParam, lParam);
}

void CVARDOGrahicTooltypWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.SetBkColor(::GetSysColor(COLOR_INFOBK));
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    CFont* previous = dc.SelectObject(&SharedFont());
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(client.Width() / 2, 1, m_text);
    dc.SelectObject(previous);
}
