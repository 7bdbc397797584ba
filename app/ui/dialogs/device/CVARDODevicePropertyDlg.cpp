#include "app/ui/dialogs/device/CVARDODevicePropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDODevicePropertyDlg::CVARDODevicePropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_DEVICE_PROPERTY_DLG, pParent) {}

CVARDODevicePropertyDlg::~CVARDODevicePropertyDlg() = default;

void CVARDODevicePropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_DEVICE_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_DEVICE_DESCRIPTION, m_strDescription);
}

BOOL CVARDODevicePropertyDlg::OnInitDialog() {
    if (m_device.get() != nullptr) {
        m_strName = m_device->GetName();
        m_strDescription = m_device->GetDescription();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDODevicePropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_device.get() != nullptr) {
        m_device->SetName(m_strName);
        m_device->SetDescription(m_strDescription);
    }
    CVARDOBaseDlg::OnOK();
}
