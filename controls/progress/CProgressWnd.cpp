#include "controls/progress/CProgressWnd.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/Hooks.h"

namespace {

constexpr LPCSTR kClassName = "ZukProgressWnd";
constexpr UINT kCancelButtonId = 10;
constexpr UINT kTextId = 11;
constexpr UINT kProgressId = 12;
constexpr int kMargin = 10;
constexpr int kWidth = 390;
constexpr int kHeight = 130;
constexpr LPCSTR kSettings = "Settings";

// The class of the window: its own DC, redrawn whole when resized, the application-starting
// cursor, no background brush (the window paints its own).
BOOL RegisterWindowClass() {
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, kClassName, &existing))
        return TRUE;
    WNDCLASS wndClass{};
    wndClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = DefWindowProc;
    wndClass.hCursor = LoadCursor(nullptr, IDC_APPSTARTING);
    wndClass.lpszClassName = kClassName;
    return RegisterClass(&wndClass) != 0;
}

CWnd* MainWindowOfApplication() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

// What the hooks of a running PeekAndPump watch for; pumps nest, each keeps the outer one's.
struct Pump {
    CProgressWnd* window = nullptr;
    BOOL cancelOnEscape = FALSE;
    HHOOK keys = nullptr;
    HHOOK mouse = nullptr;
};
Pump g_pump;

} // namespace

BEGIN_MESSAGE_MAP(CProgressWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(kCancelButtonId, OnCancel)
END_MESSAGE_MAP()

CProgressWnd::CProgressWnd() : m_strTitle("Progress"), m_strCancelLabel(" Cancel ") {}

CProgressWnd::~CProgressWnd() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CProgressWnd::Create(CWnd* pParent, LPCSTR pszTitle, BOOL bSmooth, BOOL bCancelButton) {
    m_bCancelButton = bCancelButton;
    m_bCancelled = FALSE;
    if (!RegisterWindowClass())
        return FALSE;
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        m_font.CreateFontIndirect(&metrics.lfMessageFont);
    if (pParent == nullptr)
        pParent = MainWindowOfApplication();
    if (pszTitle != nullptr)
        m_strTitle = pszTitle;
    if (!CreateEx(WS_EX_TOPMOST, kClassName, m_strTitle, WS_POPUP | WS_CAPTION | WS_DLGFRAME, 0, 0, kWidth, kHeight,
                  CWnd::SafeHwnd(pParent), nullptr))
        return FALSE;
    const CRect none(0, 0, 0, 0);
    if (!m_Text.Create("", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, none, this, kTextId) ||
        !m_wndProgress.Create(WS_CHILD | WS_VISIBLE | (bSmooth ? PBS_SMOOTH : 0u), none, this, kProgressId) ||
        (m_bCancelButton &&
         !m_CancelButton.Create(m_strCancelLabel, WS_CHILD | WS_VISIBLE | WS_TABSTOP, none, this, kCancelButtonId))) {
        DestroyWindow();
        return FALSE;
    }
    m_Text.SetFont(&m_font);
    if (m_bCancelButton)
        m_CancelButton.SetFont(&m_font);
    LayOut(m_nNumTextLines, kWidth);
    if (m_bPersistentPosition)
        PlaceFromProfile();
    else
        CenterWindow();
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

// The text area takes `nTextLines` lines of the message font at `nWidth`; the bar and the
// button (or its place) sit one margin below it; the window fits around them.
void CProgressWnd::LayOut(int nTextLines, int nWidth) {
    const int cxEdge = GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = GetSystemMetrics(SM_CYEDGE);
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(&m_font);
    CString lines("M");
    for (int i = 1; i < nTextLines; ++i)
        lines += "\nM";
    CRect textRect(kMargin, kMargin, kMargin + nWidth, kMargin);
    dc.DrawText(lines, &textRect, DT_CALCRECT | DT_NOPREFIX);
    textRect.right = kMargin + nWidth;
    CSize buttonSize = dc.GetTextExtent(m_strCancelLabel + "  ");
    dc.SelectObject(oldFont);
    buttonSize.cx = (m_bCancelButton ? buttonSize.cx : 0) + 4 * cxEdge;
    buttonSize.cy += 3 * cyEdge;

    const CRect buttonRect(textRect.right - buttonSize.cx, textRect.bottom + kMargin, textRect.right,
                           textRect.bottom + kMargin + buttonSize.cy);
    const CRect barRect(textRect.left, buttonRect.top + cyEdge, buttonRect.left - kMargin, buttonRect.bottom - cyEdge);

    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    const int clientWidth = textRect.Width() + 2 * kMargin;
    const int clientHeight = textRect.Height() + buttonSize.cy + 3 * kMargin;
    SetWindowPos(nullptr, 0, 0, clientWidth + window.Width() - client.Width(),
                 clientHeight + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_Text.MoveWindow(&textRect);
    m_wndProgress.MoveWindow(&barRect);
    if (m_bCancelButton)
        m_CancelButton.MoveWindow(&buttonRect);
}

// The position the window had when it last closed, when it lies on the screen; else the centre.
void CProgressWnd::PlaceFromProfile() {
    CWinApp* app = AfxGetApp();
    const int x = app != nullptr ? static_cast<int>(app->GetProfileInt(kSettings, "X", -1)) : -1;
    const int y = app != nullptr ? static_cast<int>(app->GetProfileInt(kSettings, "Y", -1)) : -1;
    if (x >= 0 && x < GetSystemMetrics(SM_CXSCREEN) && y >= 0 && y < GetSystemMetrics(SM_CYSCREEN))
        SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        CenterWindow();
}

void CProgressWnd::SavePosition() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    CRect window;
    GetWindowRect(&window);
    app->WriteProfileInt(kSettings, "X", window.left);
    app->WriteProfileInt(kSettings, "Y", window.top);
}

void CProgressWnd::SetRange(int nLower, int nUpper, int nStep) {
    if (m_hWnd == nullptr)
        return;
    m_wndProgress.SetRange32(nLower, nUpper);
    m_wndProgress.SetStep(nStep);
    m_nMinValue = nLower;
    m_nMaxValue = nUpper;
    m_nStep = nStep;
}

int CProgressWnd::SetStep(int nStep) {
    const int previous = m_nStep;
    m_nStep = nStep;
    if (m_hWnd != nullptr)
        m_wndProgress.SetStep(nStep);
    return previous;
}

// The percentage counts from the lower bound, so that a range that does not start at 0 still
// runs from 0 to 100 %.
int CProgressWnd::SetPos(int nPos) {
    if (m_hWnd == nullptr)
        return m_nPrevPos;
    Show();
    m_nPrevPos = nPos;
    const int percent = m_nMinValue < m_nMaxValue
                            ? static_cast<int>((static_cast<long long>(nPos) - m_nMinValue) * 100 /
                                               (static_cast<long long>(m_nMaxValue) - m_nMinValue))
                            : 0;
    if (percent != m_nPrevPercent) {
        m_nPrevPercent = percent;
        CString caption;
        caption.Format("%s [%d%%]", static_cast<LPCSTR>(m_strTitle), percent);
        SetWindowText(caption);
    }
    return m_wndProgress.SetPos(nPos);
}

int CProgressWnd::OffsetPos(int nPos) {
    return SetPos(m_nPrevPos + nPos);
}

int CProgressWnd::StepIt() {
    return SetPos(m_nPrevPos + m_nStep);
}

void CProgressWnd::SetText(LPCSTR pszText) {
    if (m_hWnd == nullptr)
        return;
    CString text(pszText != nullptr ? pszText : "");
    m_Text.SetWindowText(text.Left(kMaxTextLength));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

void CProgressWnd::Clear() {
    SetText("");
    SetPos(0);
    m_bCancelled = FALSE;
    m_nPrevPos = 0;
    if (m_hWnd != nullptr)
        UpdateWindow();
}

void CProgressWnd::Hide() {
    if (m_hWnd == nullptr || !IsWindowVisible())
        return;
    ShowWindow(SW_HIDE);
    ModifyStyle(WS_VISIBLE, 0);
}

void CProgressWnd::Show() {
    if (m_hWnd == nullptr || IsWindowVisible())
        return;
    ModifyStyle(0, WS_VISIBLE);
    ShowWindow(SW_SHOWNA);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

BOOL CProgressWnd::GoModal(LPCSTR pszTitle, BOOL bSmooth) {
    CWnd* main = MainWindowOfApplication();
    if (m_hWnd == nullptr && !Create(main, pszTitle, bSmooth, TRUE))
        return FALSE;
    if (main != nullptr && main != this)
        main->EnableWindow(FALSE);
    EnableWindow(TRUE);
    m_bModal = TRUE;
    return TRUE;
}

void CProgressWnd::PeekAndPump(BOOL bCancelOnEscape) {
    if (m_bModal && m_hWnd != nullptr && ::GetFocus() != m_hWnd)
        SetFocus();
    if (m_bCancelled)
        return;
    if (!bCancelOnEscape && !m_bModal) {
        AfxPeekAndPump();
        return;
    }
    const Pump outer = g_pump;
    g_pump = Pump{this, bCancelOnEscape, SetWindowsHookEx(WH_KEYBOARD, &CProgressWnd::WatchKeys, nullptr, 0),
                  SetWindowsHookEx(WH_MOUSE, &CProgressWnd::WatchMouse, nullptr, 0)};
    AfxPeekAndPump();
    UnhookWindowsHookEx(g_pump.keys);
    UnhookWindowsHookEx(g_pump.mouse);
    g_pump = outer;
}

// The key goes on to its window: the cancel only takes note of it.
LRESULT CProgressWnd::WatchKeys(int code, WPARAM wParam, LPARAM lParam) {
    const bool pressed = (static_cast<unsigned long>(lParam) & 0x80000000UL) == 0;
    if (code == HC_ACTION && pressed && wParam == VK_ESCAPE && g_pump.window != nullptr && g_pump.cancelOnEscape &&
        !g_pump.window->m_bCancelled)
        g_pump.window->OnCancel();
    return CallNextHookEx(g_pump.keys, code, wParam, lParam);
}

// The modal window's Cancel button may lie over a disabled owner: its release is caught here.
LRESULT CProgressWnd::WatchMouse(int code, WPARAM wParam, LPARAM lParam) {
    CProgressWnd* window = g_pump.window;
    if (code == HC_ACTION && wParam == WM_LBUTTONUP && window != nullptr && window->m_bModal &&
        !window->m_bCancelled && window->m_CancelButton.GetSafeHwnd() != nullptr) {
        CRect button;
        window->m_CancelButton.GetWindowRect(&button);
        if (button.PtInRect(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt))
            window->OnCancel();
    }
    return CallNextHookEx(g_pump.mouse, code, wParam, lParam);
}

void CProgressWnd::OnCancel() {
    m_bCancelled = TRUE;
    Hide();
    if (m_bModal)
        PostMessage(WM_CLOSE);
    if (CWnd* main = MainWindowOfApplication())
        main->SetForegroundWindow();
}

// The window has nothing to draw but its background, which the paint DC erases.
void CProgressWnd::OnPaint() {
    CPaintDC dc(this);
}

BOOL CProgressWnd::OnEraseBkgnd(CDC* pDC) {
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->FillSolidRect(&clip, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CProgressWnd::OnDestroy() {
    if (m_bPersistentPosition)
        SavePosition();
    if (m_bModal) {
        m_bModal = FALSE;
        if (CWnd* main = MainWindowOfApplication(); main != nullptr && main != this)
            main->EnableWindow(TRUE);
    }
    CWnd::OnDestroy();
}
