#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOSearchTroviBoxDlg.h"

// The page bases carry no class information of their own: the chain goes to CDialog.
IMPLEMENT_DYNAMIC(CVARDOTcpIpConnectionDlg, CDialog)

BEGIN_MESSAGE_MAP(CVARDOTcpIpConnectionDlg, CVARDOConnectionPage)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_IP, OnChangeIpAddress)
ON_BN_CLICKED(IDC_VARDO_CONNECTION_IP, OnButtonIpAddress)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PORT, OnChangePort)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PASSWORD, OnChangePassword)
END_MESSAGE_MAP()

CVARDOTcpIpConnectionDlg::CVARDOTcpIpConnectionDlg(CWnd* pHost)
    : CVARDOConnectionPage(IDD_VARDO_TCPIP_CONNECTION_DLG, pHost, "CVARDOTcpIpConnectionDlg") {
    Create(IDD_VARDO_TCPIP_CONNECTION_DLG, pHost);
}

void CVARDOTcpIpConnectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CONNECTION_IP, m_ipAddress);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PORT, m_nPort);
    DDV_MinMaxUInt(pDX, m_nPort, 0, kMaxPort);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, kMaxPasswordChars);
}

BOOL CVARDOTcpIpConnectionDlg::OnInitDialog() {
    return InitializePage("CVARDOTcpIpConnectionDlg::OnInitDialog", [&]() -> BOOL {
        m_ipAddress.SetType(MCT_EDIT);
        m_ipAddress.SetAttributes(MCA_BROWSE | MCA_NOLABEL);
        UpdateEditField();
        return TRUE;
    });
}

void CVARDOTcpIpConnectionDlg::UpdateEditField() {
    vardo::Guarded("CVARDOTcpIpConnectionDlg::UpdateEditField", [&] {
        if (m_strPort.IsEmpty())
            m_strPort = "2083";
        SetDlgItemText(IDC_VARDO_CONNECTION_PORT, m_strPort);
        SetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        m_ipAddress.SetValueText(m_strIpAddress);
    });
}

int CVARDOTcpIpConnectionDlg::CheckProperty() {
    return vardo::Guarded("CVARDOTcpIpConnectionDlg::CheckProperty", 0, [&] {
        m_strIpAddress = m_ipAddress.GetValueText();
        GetDlgItemText(IDC_VARDO_CONNECTION_PORT, m_strPort);
        GetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        return 1;
    });
}

void CVARDOTcpIpConnectionDlg::OnChangeIpAddress() {
    vardo::Guarded("CVARDOTcpIpConnectionDlg::OnChangeIpAddress", [&] {
        EnableHostOkButton(CheckProperty() == 1);
        m_strIpAddress = m_ipAddress.GetValueText();
    });
}

void CVARDOTcpIpConnectionDlg::OnChangePort() {
    TakeText("OnChangePort", IDC_VARDO_CONNECTION_PORT, m_strPort);
}

void CVARDOTcpIpConnectionDlg::OnChangePassword() {
    TakeText("OnChangePassword", IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
}

// The search writes the chosen device's address into this page itself.
void CVARDOTcpIpConnectionDlg::OnButtonIpAddress() {
    vardo::Guarded("CVARDOTcpIpConnectionDlg::OnButtonIpAddress", [&] {
        CVARDOSearchTroviBoxDlg search(this);
        search.DoModal();
    });
}

void CVARDOTcpIpConnectionDlg::StoreRecord(CVARDOConnection& record) const {
    record.SetIp(m_strIpAddress);
    record.SetPort(m_strPort);
    record.SetPassword(m_strPassword);
}
