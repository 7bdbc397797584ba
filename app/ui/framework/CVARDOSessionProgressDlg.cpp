#include "app/ui/framework/CVARDOSessionProgressDlg.h"

#include "afxwin/window/CWinThread.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

#include <utility>

BEGIN_MESSAGE_MAP(CVARDOSessionProgressDlg, CDialog)
ON_WM_TIMER()
ON_MESSAGE(CVARDOSessionProgressDlg::kWakeMessage, OnWake)
END_MESSAGE_MAP()

CVARDOSessionProgressDlg::CVARDOSessionProgressDlg() : CDialog(IDD_VARDO_SESSION_PROGRESS_DLG) {}

CVARDOSessionProgressDlg::~CVARDOSessionProgressDlg() {
    OperationEnded();
}

// The window stays from the first slow exchange of an operation to its end, so that a read-out
// of many exchanges shows one window and one second of grace.
void CVARDOSessionProgressDlg::Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request,
                                    bool abandonable) {
    if (m_hWnd == nullptr && !Open())
        return;
    CVARDODeviceSession* outerSession = std::exchange(m_pSession, &session);
    const CVARDODeviceSession::Request* outerRequest = std::exchange(m_pRequest, &request);
    const bool outerAbandonable = std::exchange(m_bAbandonable, abandonable);
    Refresh();
    // The windows are due when a wait begins: an exchange that ends meanwhile ends the loop
    // before it would serve them.
    AfxPeekAndPump();
    m_bContinueModal = TRUE;
    RunModalLoop(MLF_NOKICKIDLE);
    m_pSession = outerSession;
    m_pRequest = outerRequest;
    m_bAbandonable = outerAbandonable;
}

// The window's "Abbrechen" reaches the session while the windows are served as it does while
// the window waits.
void CVARDOSessionProgressDlg::Serve(CVARDODeviceSession& session) {
    if (m_hWnd == nullptr)
        return;
    CVARDODeviceSession* outerSession = std::exchange(m_pSession, &session);
    AfxPeekAndPump();
    m_pSession = outerSession;
}

// The window the user works in (a dialog that started the exchange, else the main window) takes
// no input meanwhile, so that nothing starts a second exchange.
CWnd* CVARDOSessionProgressDlg::WorkingWindow() {
    const auto live = [](CWnd* window) { return window != nullptr && ::IsWindow(window->m_hWnd) ? window : nullptr; };
    CWnd* focus = live(CWnd::GetFocus());
    if (CWnd* top = focus != nullptr ? live(focus->GetTopLevelParent()) : nullptr)
        return top;
    if (CWnd* active = live(CWnd::GetActiveWindow()))
        return active;
    return live(AfxGetMainWnd());
}

bool CVARDOSessionProgressDlg::Open() {
    CWnd* owner = WorkingWindow();
    if (!Create(IDD_VARDO_SESSION_PROGRESS_DLG, owner))
        return false;
    if (owner != nullptr && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_hDisabledOwner = owner->m_hWnd;
    }
    m_nTicks = 0;
    m_hWakeTarget = m_hWnd;
    SetTimer(kTickTimer, kTickMs, nullptr);
    return true;
}

void CVARDOSessionProgressDlg::PostWhenEnded(HWND window, UINT message) {
    m_hNotifyWhenEnded = window;
    m_nNotifyMessage = message;
}

void CVARDOSessionProgressDlg::OperationEnded() {
    if (HWND notify = std::exchange(m_hNotifyWhenEnded, nullptr))
        ::PostMessage(notify, m_nNotifyMessage, 0, 0);
    if (m_hWnd == nullptr)
        return;
    m_hWakeTarget = nullptr;
    KillTimer(kTickTimer);
    if (m_hDisabledOwner != nullptr && ::IsWindow(m_hDisabledOwner))
        ::EnableWindow(m_hDisabledOwner, TRUE);
    m_hDisabledOwner = nullptr;
    DestroyWindow();
}

void CVARDOSessionProgressDlg::WakeUp() {
    if (HWND target = m_hWakeTarget.load())
        ::PostMessage(target, kWakeMessage, 0, 0);
}

BOOL CVARDOSessionProgressDlg::ContinueModal() {
    if (m_hWnd == nullptr || m_pRequest == nullptr || !m_bContinueModal)
        return FALSE;
    if (WaitForSingleObject(m_pRequest->done, 0) == WAIT_OBJECT_0)
        return FALSE;
    return !(m_bAbandonable && m_pSession->IsCancelled());
}

void CVARDOSessionProgressDlg::OnCancel() {
    if (m_pSession == nullptr || !m_pSession->IsCancellable() || m_pSession->IsCancelled())
        return;
    m_pSession->Cancel();
    Refresh();
}

void CVARDOSessionProgressDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTickTimer)
        return;
    if (++m_nTicks == kTicksBeforeShown)
        ShowWindow(SW_SHOW);
    Refresh();
}

LRESULT CVARDOSessionProgressDlg::OnWake(WPARAM, LPARAM) {
    return 0;
}

void CVARDOSessionProgressDlg::Refresh() {
    if (m_pSession == nullptr)
        return;
    const bool cancelled = m_pSession->IsCancelled();
    SetDlgItemText(IDC_VARDO_SESSION_STEP, cancelled ? vardo::LoadText(IDS_VARDO_CANCELLING) : m_pSession->GetStep());
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(m_pSession->IsCancellable() && !cancelled);
}
