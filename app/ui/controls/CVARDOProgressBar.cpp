/*
 * Lays a progress control as a child window over one status bar pane and writes the message into
 * the pane beside it. Create must come first: it finds the status bar and saves the pane's old
 * text, which Clear later needs. Text and size changes, and each background erase, go through
 * Resize, which works out the rectangle afresh. Cancel and the window's destruction set one shared
 * flag that ends the message loop in PeekAndPump.
 */
#include "app/ui/controls/CVARDOProgressBar.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/docview/FrameworkStrings.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/PeekMessage.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"

#include <functional>

BEGIN_MESSAGE_MAP(CVARDOProgressBar, CProgressCtrl)
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kStatusBarId = 59393;

CStatusBar* AsStatusBar(CWnd* window) {
    return window != nullptr && window->IsKindOf(RUNTIME_CLASS(CStatusBar)) ? static_cast<CStatusBar*>(window)
                                                                            : nullptr;
}

} // namespace

CVARDOProgressBar::~CVARDOProgressBar() {
    Clear();
}

BOOL CVARDOProgressBar::Create(LPCSTR lpszText, int nSize, int nMaxValue, BOOL bSmooth, int nPane) {
    return vardo::Guarded("CVARDOProgressBar::Create", FALSE, [&] {
        if (!vardo::Kept(m_pStatusBar, GetStatusBar(), "CVARDOProgressBar::Create", "Failed to get statusbar"))
            return FALSE;
        CRect rect;
        // The whole pane is only a starting rectangle; Resize below narrows it once text and size
        // are stored.
        m_pStatusBar->GetItemRect(nPane, &rect);
        const DWORD style = WS_CHILD | WS_VISIBLE | (bSmooth ? PBS_SMOOTH : 0u);
        if (!CProgressCtrl::Create(style, rect, m_pStatusBar, 1)) {
            vardo::LogFailure("CVARDOProgressBar::Create - Failed to create progress control");
            return FALSE;
        }
        SetRange(0, nMaxValue, 1);
        m_strMessage = lpszText != nullptr ? lpszText : "";
        m_nSize = nSize;
        m_nPane = nPane;
        // Must be read before Resize, which writes the new message into the pane; otherwise Clear
        // would put back that message.
        m_strPrevText = m_pStatusBar->GetPaneText(nPane);
        if (!Resize()) {
            vardo::LogFailure("CVARDOProgressBar::Create - Failed to resize progress bar");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOProgressBar::SetText(LPCSTR lpszText) {
    return vardo::Guarded("CVARDOProgressBar::SetText", FALSE, [&] {
        m_strMessage = lpszText != nullptr ? lpszText : "";
        return Resize();
    });
}

BOOL CVARDOProgressBar::SetSize(int nSize) {
    return vardo::Guarded("CVARDOProgressBar::SetSize", FALSE, [&] {
        m_nSize = nSize;
        return Resize();
    });
}

BOOL CVARDOProgressBar::SetRange(int nLower, int nUpper, int nStep) {
    return vardo::Guarded("CVARDOProgressBar::SetRange", FALSE, [&] {
        if (GetSafeHwnd() == nullptr)
            return FALSE;
        // The control takes 16-bit bounds here, so both values must lie between -32768 and 32767.
        CProgressCtrl::SetRange(static_cast<short>(nLower), static_cast<short>(nUpper));
        CProgressCtrl::SetStep(nStep);
        return TRUE;
    });
}

int CVARDOProgressBar::SetPos(int nPos) {
    return ShownAndPassed("CVARDOProgressBar::SetPos", [&] { return CProgressCtrl::SetPos(nPos); });
}

int CVARDOProgressBar::OffsetPos(int nPos) {
    return ShownAndPassed("CVARDOProgressBar::OffsetPos", [&] { return CProgressCtrl::OffsetPos(nPos); });
}

int CVARDOProgressBar::SetStep(int nStep) {
    return ShownAndPassed("CVARDOProgressBar::SetStep", [&] { return CProgressCtrl::SetStep(nStep); });
}

int CVARDOProgressBar::StepIt() {
    return ShownAndPassed("CVARDOProgressBar::StepIt", [&] { return CProgressCtrl::StepIt(); });
}

int CVARDOProgressBar::ShownAndPassed(const char* where, const std::function<int()>& request) {
    return vardo::Guarded(where, 0, [&] {
        if (GetSafeHwnd() == nullptr)
            return 0;
        // A bar hidden by Clear or Cancel comes back with the next position or step request.
        ShowWindow(SW_SHOW);
        return request();
    });
}

BOOL CVARDOProgressBar::Resize() {
    return vardo::Guarded("CVARDOProgressBar::Resize", FALSE, [&] {
        if (m_pStatusBar == nullptr || !::IsWindow(m_pStatusBar->GetSafeHwnd()) || GetSafeHwnd() == nullptr)
            return FALSE;
        // While the bar is hidden the pane belongs to others, so a SetText then only stores the
        // message for later.
        if (IsWindowVisible()) {
            m_pStatusBar->SetPaneText(m_nPane, m_strMessage);
            m_pStatusBar->UpdateWindow();
        }
        CClientDC dc(m_pStatusBar);
        // Measured in the status bar's own font, so that the widths match the text in the pane;
        // the old font goes back before the device context is released.
        CFont* previous = dc.SelectObject(m_pStatusBar->GetFont());
        const int textWidth = dc.GetTextExtent(m_strMessage).cx;
        const int blankWidth = dc.GetTextExtent(" ").cx;
        dc.SelectObject(previous);

        CRect rect;
        m_pStatusBar->GetItemRect(m_nPane, &rect);
        if (!m_strMessage.IsEmpty())
            rect.left += textWidth + 4 * blankWidth;
        // With a pane from 0 to 272, a text of 60 and blanks of 3 pixels, left becomes 72; at 75
        // percent, right drops by 200 * 25 / 100 = 50 to 222.
        rect.right -= (rect.right - rect.left) * (100 - m_nSize) / 100;
        // A text wider than the pane pushes left past right; the bar then gets zero width instead
        // of a negative one.
        if (rect.right < rect.left)
            rect.right = rect.left;
        const int inset = rect.Height() / 10;
        rect.top += inset;
        rect.bottom -= inset;
        // Moving repaints, and the erase handler calls Resize again; skipping an unchanged
        // rectangle keeps that from going round endlessly.
        if (rect != m_rectOld) {
            MoveWindow(&rect, TRUE);
            m_rectOld = rect;
        }
        return TRUE;
    });
}

void CVARDOProgressBar::Clear() {
    vardo::Guarded("CVARDOProgressBar::Clear", [&] {
        if (GetSafeHwnd() == nullptr || m_pStatusBar == nullptr)
            return;
        ShowWindow(SW_HIDE);
        CString text = m_strPrevText;
        if (m_nPane == 0)
            afxwin::LoadFrameworkString(text, AFX_IDS_IDLEMESSAGE);
        m_pStatusBar->SetPaneText(m_nPane, text);
        m_pStatusBar->UpdateWindow();
    });
}

void CVARDOProgressBar::Cancel() {
    vardo::Guarded("CVARDOProgressBar::Cancel", [&] {
        // The flag stays set, so later PeekAndPump calls return without handling messages.
        m_bCancelled = TRUE;
        Clear();
    });
}

void CVARDOProgressBar::PeekAndPump(BOOL bCancelOnESCkey) {
    vardo::Guarded("CVARDOProgressBar::PeekAndPump", [&] {
        IVARDOApplication* app = IVARDOApplication::Running();
        while (app != nullptr && m_pStatusBar != nullptr) {
            // Tested on every pass, since a message just handled may have cancelled the bar or
            // destroyed the status bar.
            if (!::IsWindow(m_pStatusBar->GetSafeHwnd()) || m_bCancelled)
                break;
            MSG message{};
            // The message stays queued: this only looks at it, and PumpMessage below fetches and
            // dispatches it, even the Escape that cancels.
            if (!::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE))
                break;
            app->SetLastTickToZero();
            if (bCancelOnESCkey && message.message == WM_CHAR && message.wParam == VK_ESCAPE)
                Cancel();
            // A false result means the quit message has been taken from the queue; posting it
            // again lets the outer message loop end too.
            if (!app->PumpMessage()) {
                ::PostQuitMessage(0);
                break;
            }
        }
    });
}

CStatusBar* CVARDOProgressBar::GetStatusBar() {
    return vardo::Guarded("CVARDOProgressBar::GetStatusBar", static_cast<CStatusBar*>(nullptr), [&]() -> CStatusBar* {
        CWnd* main = AfxGetMainWnd();
        if (main == nullptr) {
            vardo::LogFailure("CVARDOProgressBar::GetStatusBar - Failed to get main window");
            return nullptr;
        }
        if (main->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
            CStatusBar* bar = AsStatusBar(static_cast<CFrameWnd*>(main)->GetMessageBar());
            if (bar == nullptr)
                vardo::LogFailure("CVARDOProgressBar::GetStatusBar - Failed to get message window");
            return bar;
        }
        // A main window that is no frame, such as a dialog, is searched for a child with the
        // status bar's id; one of another class gives null.
        return AsStatusBar(main->GetDescendantWindow(kStatusBarId, TRUE));
    });
}

BOOL CVARDOProgressBar::OnEraseBkgnd(CDC* pDC) {
    return vardo::Guarded("CVARDOProgressBar::OnEraseBkgnd", FALSE, [&] {
        // Refits the bar at each erase, so it follows the pane when the status bar changes its
        // layout.
        if (!Resize()) {
            vardo::LogFailure("CVARDOProgressBar::OnEraseBkgnd - Failed to resize progress control");
            return FALSE;
        }
        return CProgressCtrl::OnEraseBkgnd(pDC);
    });
}

void CVARDOProgressBar::OnDestroy() {
    vardo::Guarded("CVARDOProgressBar::OnDestroy", [&] {
        // Ends a PeekAndPump loop that is still running when the window goes.
        m_bCancelled = TRUE;
        CProgressCtrl::OnDestroy();
    });
}
