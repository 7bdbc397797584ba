#include "app/ui/dialogs/connection/CNYX_TCPIPportDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/TypeLibrary.h"

namespace {

// The port the device listens on when its answer has an unexpected form.
constexpr UINT kDefaultDevicePort = 2083;

} // namespace

IMPLEMENT_DYNAMIC(CNYX_TCPIPportDlg, CDialog)

CNYX_TCPIPportDlg::CNYX_TCPIPportDlg(CWnd* pParent) : CDialog(IDD_NYX_TCPIP_PORT_DLG, pParent) {}

void CNYX_TCPIPportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_TCPIP_PORT_EDIT, m_nPort);
    DDV_MinMaxUInt(pDX, m_nPort, kMinPort, kMaxPort);
}

void CNYX_TCPIPportDlg::EnableInput(BOOL enable) {
    for (const int id : {IDOK, IDC_NYX_TCPIP_PORT_EDIT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

// The device's answers decide what the dialog offers: an older firmware or a lost link leaves
// only "Abbrechen".
BOOL CNYX_TCPIPportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pConnection)
        return FALSE;
    try {
        EnableInput(TRUE);
        CComVariant port;
        const HRESULT status = m_pConnection->getTCPport(&port);
        if (status == S_OK && port.vt == VT_UI2) {
            m_nPort = port.uiVal;
        } else if (status == static_cast<HRESULT>(QVIE_INVALID_ANSWER)) {
            m_nPort = kDefaultDevicePort;
        } else {
            EnableInput(FALSE);
            AfxMessageBox(vardo::LoadText(IDS_VARDO_FUNCTION_NOT_ON_DEVICE), MB_OK);
            return FALSE;
        }
        UpdateData(FALSE);
    } catch (...) {
    }
    return TRUE;
}

void CNYX_TCPIPportDlg::OnOK() {
    try {
        if (!UpdateData(TRUE))
            return;
        const HRESULT status = m_pConnection ? m_pConnection->SetTCPport(CComVariant(static_cast<USHORT>(m_nPort)))
                                             : static_cast<HRESULT>(QVIE_NO_CONNECTION);
        AfxMessageBox(vardo::LoadText(status == S_OK ? IDS_VARDO_RESTART_NEEDED : IDS_VARDO_VALUE_SET_FAILED), MB_OK);
    } catch (...) {
    }
    CDialog::OnOK();
}
