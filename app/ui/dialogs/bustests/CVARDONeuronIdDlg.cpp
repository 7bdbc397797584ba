#include "app/ui/dialogs/bustests/CVARDONeuronIdDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

BEGIN_MESSAGE_MAP(CVARDONeuronIdDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_NEURON_ID_READ, OnButtonRead)
END_MESSAGE_MAP()

CVARDONeuronIdDlg::CVARDONeuronIdDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_NEURON_ID_DLG, pParent) {}

void CVARDONeuronIdDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_acceptButton);
    DDX_Control(pDX, IDC_VARDO_NEURON_ID, m_idField);
    DDX_Control(pDX, IDC_VARDO_NEURON_ID_READ, m_readButton);
}

BOOL CVARDONeuronIdDlg::OnInitDialog() {
    constexpr int kCaught = -1;
    const int result = vardo::Guarded("CVARDONeuronIdDlg::OnInitDialog", kCaught, [&]() -> int {
        CVARDOBaseDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDONeuronIdDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        return TRUE;
    });
    if (result != kCaught)
        return result;
    // The dialog's own set-up failed half-way: the base's is made again so that it can be closed.
    CVARDOBaseDlg::OnInitDialog();
    return FALSE;
}

BOOL CVARDONeuronIdDlg::Initialize() {
    return vardo::Guarded("CVARDONeuronIdDlg::Initialize", FALSE, [&]() -> BOOL {
        if (!ReadNeuronId()) {
            vardo::LogFailure("CVARDONeuronIdDlg::Initialize - Failed to read neuron ID");
            return FALSE;
        }
        return TRUE;
    });
}

void CVARDONeuronIdDlg::OnButtonRead() {
    vardo::Guarded("CVARDONeuronIdDlg::OnButtonRead", [&] {
        if (!ReadNeuronId())
            vardo::LogFailure("CVARDONeuronIdDlg::OnButtonRead - Failed to read neuron ID");
    });
}

BOOL CVARDONeuronIdDlg::ReadNeuronId() {
    return vardo::Guarded("CVARDONeuronIdDlg::ReadNeuronId", FALSE, [&]() -> BOOL {
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            m_readButton.EnableWindow(FALSE);
            OnCancel();
            vardo::LogFailure("CVARDONeuronIdDlg::ReadNeuronId - Invalid connection");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        // Without a connection object the field and the button keep what they show.
        if (connection && ::IsWindow(m_idField.m_hWnd) && ::IsWindow(m_acceptButton.m_hWnd)) {
            CComBSTR answer;
            com::ThrowIfFailed(connection->GetReceivedNeuronID(&answer));
            m_strNeuronId = answer.m_str != nullptr ? CString(answer.m_str) : CString();
            m_idField.SetWindowText(m_strNeuronId);
            m_acceptButton.EnableWindow(!m_strNeuronId.IsEmpty());
        }
        return TRUE;
    });
}
