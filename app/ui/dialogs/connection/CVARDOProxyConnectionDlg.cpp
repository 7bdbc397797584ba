#include "app/ui/dialogs/connection/CVARDOProxyConnectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/NumberText.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {
constexpr const char* kProxySection = "Settings";
constexpr const char* kLastProxyIp = "LastProxyIP";
constexpr const char* kLastProxyUser = "LastProxyUser";
constexpr const char* kLastProxyPort = "LastProxyPort";
constexpr int kDefaultProxyPort = 2099;
} // namespace

CVARDOProxyConnectionDlg::CVARDOProxyConnectionDlg(CWnd* pHost)
    : CVARDOConnectionPage(IDD_VARDO_PROXY_CONNECTION_DLG, pHost, "CVARDOProxyConnectionDlg") {
    Create(IDD_VARDO_PROXY_CONNECTION_DLG, pHost);
}

void CVARDOProxyConnectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_IP, m_strIp);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PORT, m_nPort);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_DEVICENUM, m_nDeviceNumber);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_USER, m_strUser);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
}

void CVARDOProxyConnectionDlg::UpdateEditField() {
    vardo::Guarded("CVARDOProxyConnectionDlg::UpdateEditField", [&] { UpdateData(FALSE); });
}

int CVARDOProxyConnectionDlg::CheckProperty() {
    return vardo::Guarded("CVARDOProxyConnectionDlg::CheckProperty", 0, [&] {
        if (!UpdateData(TRUE))
            return 0;
        StoreLastProxy();
        return 1;
    });
}

void CVARDOProxyConnectionDlg::LoadLastProxy() {
    vardo::Guarded("CVARDOProxyConnectionDlg::LoadLastProxy", [&] {
        UpdateData(TRUE);
        if (!m_strIp.IsEmpty() || m_pApp == nullptr)
            return;
        m_nPort = static_cast<int>(m_pApp->GetProfileInt(kProxySection, kLastProxyPort, kDefaultProxyPort));
        m_strIp = m_pApp->GetProfileString(kProxySection, kLastProxyIp, "");
        m_strUser = m_pApp->GetProfileString(kProxySection, kLastProxyUser, "");
        UpdateData(FALSE);
    });
}

void CVARDOProxyConnectionDlg::StoreLastProxy() {
    if (m_pApp == nullptr)
        return;
    m_pApp->WriteProfileString(kProxySection, kLastProxyIp, m_strIp);
    m_pApp->WriteProfileString(kProxySection, kLastProxyUser, m_strUser);
    m_pApp->WriteProfileInt(kProxySection, kLastProxyPort, m_nPort);
}

void CVARDOProxyConnectionDlg::OnOK() {
    CVARDOConnectionPage::OnOK();
    vardo::Guarded("CVARDOProxyConnectionDlg::OnOK", [&] { StoreLastProxy(); });
}

void CVARDOProxyConnectionDlg::StoreRecord(CVARDOConnection& record) const {
    record.SetIp(m_strIp);
    record.SetPort(vardo::DecimalText(m_nPort));
    record.SetPassword(m_strPassword);
    record.SetUser(m_strUser);
    record.SetDeviceNum(m_nDeviceNumber);
}
