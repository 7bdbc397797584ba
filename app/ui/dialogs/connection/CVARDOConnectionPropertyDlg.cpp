#include "app/ui/dialogs/connection/CVARDOConnectionPropertyDlg.h"

#include "app/core/Guard.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"

namespace {

constexpr UINT_PTR kCountdownTimer = 33718;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOConnectionPropertyDlg, CVARDOBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_CONNECTION_STOP, OnButtonStopRemainingTime)
END_MESSAGE_MAP()

CVARDOConnectionPropertyDlg::CVARDOConnectionPropertyDlg()
    : CVARDOBaseDlg(IDD_VARDO_CONNECTION_PROPERTY_DLG, nullptr) {}

void CVARDOConnectionPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CONNECTION_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_VARDO_CONNECTION_STOP, m_stop);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_MAC, m_strMacAddress);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_IP, m_strIpAddress);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_TYPE, m_strType);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_SINCE, m_strConnectedSince);
}

BOOL CVARDOConnectionPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOConnectionPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        m_progress.EnableWindow(m_bCountdown);
        m_stop.EnableWindow(m_bCountdown);
        if (!m_strCaption.IsEmpty())
            SetWindowText(m_strCaption);
        StartRemainingTime();
        return TRUE;
    });
}

BOOL CVARDOConnectionPropertyDlg::StartRemainingTime() {
    return vardo::Guarded("CVARDOConnectionPropertyDlg::StartRemainingTime", FALSE, [&]() -> BOOL {
        if (!m_bCountdown || m_nRemainingSeconds <= 0)
            return TRUE;
        m_progress.SetRange32(0, m_nRemainingSeconds);
        m_progress.SetStep(1);
        m_progress.SetPos(0);
        m_nTimer = SetTimer(kCountdownTimer, 1000, nullptr);
        return TRUE;
    });
}

BOOL CVARDOConnectionPropertyDlg::StopRemainingTime() {
    return vardo::Guarded("CVARDOConnectionPropertyDlg::StopRemainingTime", FALSE, [&]() -> BOOL {
        if (m_nTimer != 0) {
            KillTimer(kCountdownTimer);
            m_nTimer = 0;
        }
        m_nRemainingSeconds = 0;
        if (m_progress.m_hWnd != nullptr)
            m_progress.EnableWindow(FALSE);
        if (m_stop.m_hWnd != nullptr)
            m_stop.EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOConnectionPropertyDlg::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOConnectionPropertyDlg::OnTimer", [&] {
        if (nIDEvent != kCountdownTimer || m_nTimer == 0)
            return;
        if (--m_nRemainingSeconds > 0) {
            m_progress.StepIt();
            return;
        }
        StopRemainingTime();
        if (m_pDoc != nullptr)
            m_pDoc->DisconnectFromDevice();
        PostMessage(WM_CLOSE);
    });
    CVARDOBaseDlg::OnTimer(nIDEvent);
}

void CVARDOConnectionPropertyDlg::OnButtonStopRemainingTime() {
    vardo::Guarded("CVARDOConnectionPropertyDlg::OnButtonStopRemainingTime", [&] {
        StopRemainingTime();
        PostMessage(WM_CLOSE);
    });
}

void CVARDOConnectionPropertyDlg::OnDestroy() {
    vardo::Guarded("CVARDOConnectionPropertyDlg::OnDestroy", [&] { StopRemainingTime(); });
    CVARDOBaseDlg::OnDestroy();
}
