// How the windows wait for an exchange with the unit: the window layer's own loop keeps every
// window painting and every timer running, the main window takes no input meanwhile, and after
// a second a small window shows the step under way with a Cancel button where the step allows a
// stop. It is no modal dialog of its own: nothing is asked, the exchange's end closes it.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "app/device/CVARDODeviceSession.h"

#include <atomic>

class CVARDOSessionProgressDlg : public CDialog, public CVARDODeviceSession::Waiter {
public:
    static constexpr UINT_PTR kTickTimer = 35740;
    static constexpr UINT kTickMs = 250;
    static constexpr int kTicksBeforeShown = 4;
    // Posted by the session thread after each exchange, so that the loop looks again.
    static constexpr UINT kWakeMessage = WM_APP + 0x740;

    CVARDOSessionProgressDlg();
    ~CVARDOSessionProgressDlg() override;

    void Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request, bool abandonable) override;
    void OperationEnded() override;
    void WakeUp() override;
    void Serve(CVARDODeviceSession& session) override;
    // `message` is posted to `window` when the operation under way has ended.
    void PostWhenEnded(HWND window, UINT message);

protected:
    BOOL ContinueModal() override;
    void OnCancel() override;
    void OnOK() override {}
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnWake(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The window the user works in: the one with the focus, else the active one, else the main.
    static CWnd* WorkingWindow();
    bool Open();
    void Refresh();

    CVARDODeviceSession* m_pSession = nullptr;
    const CVARDODeviceSession::Request* m_pRequest = nullptr;
    bool m_bAbandonable = false;
    int m_nTicks = 0;
    HWND m_hDisabledOwner = nullptr;
    HWND m_hNotifyWhenEnded = nullptr;
    UINT m_nNotifyMessage = 0;
    std::atomic<HWND> m_hWakeTarget{nullptr};
};
