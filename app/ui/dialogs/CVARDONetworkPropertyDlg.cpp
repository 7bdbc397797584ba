#include "app/ui/dialogs/CVARDONetworkPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDONetworkPropertyDlg::CVARDONetworkPropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_NETWORK_PROPERTY_DLG, pParent) {}

CVARDONetworkPropertyDlg::~CVARDONetworkPropertyDlg() = default;

void CVARDONetworkPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_NETWORK_CONNECTION, m_strType);
    DDX_Text(pDX, IDC_VARDO_NETWORK_DEVICE_NUMBER, m_nId);
    DDX_Text(pDX, IDC_VARDO_NETWORK_NAME, m_strName);
}

BOOL CVARDONetworkPropertyDlg::OnInitDialog() {
    if (m_device.get() != nullptr) {
        m_strName = m_device->GetName();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDONetworkPropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_device.get() != nullptr) {
        m_device->SetName(m_strName);
    }
    CVARDOBaseDlg::OnOK();
}
