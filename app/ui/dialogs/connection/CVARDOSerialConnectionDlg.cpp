#include "app/ui/dialogs/connection/CVARDOSerialConnectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {
constexpr const char* kGatewaySection = "Settings";
constexpr const char* kLastGatewayIp = "LastGateWayIP";
constexpr const char* kDefaultGatewayPort = "23";
} // namespace

BEGIN_MESSAGE_MAP(CVARDOSerialConnectionDlg, CVARDOConnectionPage)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_IP, OnChangeIp)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PORT, OnChangePort)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PASSWORD, OnChangePassword)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_TELEPHONE, OnChangeTelephone)
END_MESSAGE_MAP()

CVARDOSerialConnectionDlg::CVARDOSerialConnectionDlg(CWnd* pHost)
    : CVARDOConnectionPage(IDD_VARDO_SERIAL_CONNECTION_DLG, pHost, "CVARDOSerialConnectionDlg") {
    Create(IDD_VARDO_SERIAL_CONNECTION_DLG, pHost);
}

void CVARDOSerialConnectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PORT, m_nPort);
    DDV_MinMaxUInt(pDX, m_nPort, 0, kMaxPort);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
    DDV_MaxChars(pDX, m_strPassword, kMaxPasswordChars);
}

CString CVARDOSerialConnectionDlg::LastGatewayIp() const {
    return m_pApp != nullptr ? m_pApp->GetProfileString(kGatewaySection, kLastGatewayIp, "") : CString();
}

void CVARDOSerialConnectionDlg::StoreGatewayIp() {
    if (m_pApp != nullptr)
        m_pApp->WriteProfileString(kGatewaySection, kLastGatewayIp, m_strIp);
}

void CVARDOSerialConnectionDlg::UpdateEditField() {
    vardo::Guarded("CVARDOSerialConnectionDlg::UpdateEditField", [&] {
        if (m_strIp.IsEmpty())
            m_strIp = LastGatewayIp();
        SetDlgItemText(IDC_VARDO_CONNECTION_IP, m_strIp);
        if (m_strPort.IsEmpty())
            m_strPort = kDefaultGatewayPort;
        SetDlgItemText(IDC_VARDO_CONNECTION_PORT, m_strPort);
        SetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        SetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
    });
}

int CVARDOSerialConnectionDlg::CheckProperty() {
    return vardo::Guarded("CVARDOSerialConnectionDlg::CheckProperty", 0, [&] {
        if (!UpdateData(TRUE))
            return 0;
        GetDlgItemText(IDC_VARDO_CONNECTION_IP, m_strIp);
        GetDlgItemText(IDC_VARDO_CONNECTION_PORT, m_strPort);
        GetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        GetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
        StoreGatewayIp();
        return 1;
    });
}

void CVARDOSerialConnectionDlg::LoadLastGatewayIP() {
    vardo::Guarded("CVARDOSerialConnectionDlg::LoadLastGatewayIP", [&] {
        CString shown;
        GetDlgItemText(IDC_VARDO_CONNECTION_IP, shown);
        if (!shown.IsEmpty())
            return;
        m_strIp = LastGatewayIp();
        SetDlgItemText(IDC_VARDO_CONNECTION_IP, m_strIp);
    });
}

void CVARDOSerialConnectionDlg::OnOK() {
    CVARDOConnectionPage::OnOK();
    vardo::Guarded("CVARDOSerialConnectionDlg::OnOK", [&] { StoreGatewayIp(); });
}

void CVARDOSerialConnectionDlg::OnChangeIp() {
    TakeText("OnChangeIp", IDC_VARDO_CONNECTION_IP, m_strIp);
}

void CVARDOSerialConnectionDlg::OnChangePort() {
    TakeText("OnChangePort", IDC_VARDO_CONNECTION_PORT, m_strPort);
}

void CVARDOSerialConnectionDlg::OnChangePassword() {
    TakeText("OnChangePassword", IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
}

void CVARDOSerialConnectionDlg::OnChangeTelephone() {
    TakeText("OnChangeTelephone", IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
}

void CVARDOSerialConnectionDlg::StoreRecord(CVARDOConnection& record) const {
    record.SetIp(m_strIp);
    record.SetPort(m_strPort);
    record.SetPassword(m_strPassword);
    record.SetTelephone(m_strTelephone);
}
