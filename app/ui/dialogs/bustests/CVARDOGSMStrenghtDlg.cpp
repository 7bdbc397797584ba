#include "app/ui/dialogs/bustests/CVARDOGSMStrenghtDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr UINT_PTR kGsmPollTimer = 1;
constexpr UINT kGsmPollPeriodMs = 2000;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOGSMStrenghtDlg, CDialog)
ON_WM_TIMER()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CVARDOGSMStrenghtDlg::CVARDOGSMStrenghtDlg(CComPtr<IVardoConnection> connection, CWnd* pParent)
    : CDialog(IDD_VARDO_GSM_STRENGTH_DLG, pParent), m_pConnection(connection) {}

int CVARDOGSMStrenghtDlg::ShownStrength(int answer) {
    return answer < 0 || answer > 100 ? 0 : answer;
}

void CVARDOGSMStrenghtDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_GSM_STRENGTH, m_nStrength);
}

BOOL CVARDOGSMStrenghtDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOGSMStrenghtDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        // The first value shows without waiting for the timer.
        if (m_pConnection)
            OnTimer(kGsmPollTimer);
        return TRUE;
    });
}

// The timer stands still during the request, so the period runs from one answer to the next
// request and requests never overlap. A failed request is logged and the polling goes on: the
// modem may answer the next time.
void CVARDOGSMStrenghtDlg::OnTimer(UINT_PTR) {
    if (!m_pConnection)
        return;
    KillTimer(kGsmPollTimer);
    RequestStrength();
    SetTimer(kGsmPollTimer, kGsmPollPeriodMs, nullptr);
}

void CVARDOGSMStrenghtDlg::RequestStrength() {
    vardo::Guarded("CVARDOGSMStrenghtDlg::OnTimer", [&] {
        CComVariant answer;
        com::ThrowIfFailed(m_pConnection->GetGSMStrength(&answer));
        CComVariant number;
        com::ThrowIfFailed(number.ChangeType(VT_I4, &answer));
        const int strength = ShownStrength(static_cast<int>(number.lVal));
        if (strength == m_nStrength)
            return;
        m_nStrength = strength;
        UpdateData(FALSE);
    });
}

void CVARDOGSMStrenghtDlg::OnClose() {
    KillTimer(kGsmPollTimer);
    CDialog::OnClose();
}
