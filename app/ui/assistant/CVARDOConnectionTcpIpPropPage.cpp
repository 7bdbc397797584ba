#include "app/ui/assistant/CVARDOConnectionTcpIpPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionTcpIpPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOConnectionTcpIpPropPage, CVARDOConnectionBasePropPage)
ON_EN_CHANGE(IDC_VARDO_CONNECT_TCPIP_ADDRESS, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_TCPIP_PORT, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_TCPIP_PASSWORD, OnChangeField)
END_MESSAGE_MAP()

CVARDOConnectionTcpIpPropPage::CVARDOConnectionTcpIpPropPage()
    : CVARDOConnectionBasePropPage(IDD_VARDO_ASSISTANT_TCPIP_PAGE) {}

void CVARDOConnectionTcpIpPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CONNECT_TCPIP_ADDRESS, m_address);
}

bool CVARDOConnectionTcpIpPropPage::PrepareFields() {
    m_tcpIp = m_device->GetConfigurationCollection()->GetTcpIp();
    if (m_tcpIp.get() == nullptr) {
        vardo::LogFailure("CVARDOConnectionTcpIpPropPage::Initialize - Failed to get device TCP/IP configuration");
        return false;
    }
    m_strAddress = m_tcpIp->GetActiveIP();
    m_address.SetAddress(m_strAddress);
    SetDlgItemText(IDC_VARDO_CONNECT_TCPIP_PORT, m_strPort);
    SetDlgItemText(IDC_VARDO_CONNECT_TCPIP_PASSWORD, m_strPassword);
    return true;
}

void CVARDOConnectionTcpIpPropPage::ReadFields() {
    // An address field with no part typed is no address.
    CString address;
    m_strAddress = m_address.GetAddress(address) > 0 ? address : CString();
    GetDlgItemText(IDC_VARDO_CONNECT_TCPIP_PORT, m_strPort);
    GetDlgItemText(IDC_VARDO_CONNECT_TCPIP_PASSWORD, m_strPassword);
}

bool CVARDOConnectionTcpIpPropPage::HasKeyMembers() const {
    return !m_strAddress.IsEmpty() && !m_strPort.IsEmpty();
}

CComPtr<IVardoConnection> CVARDOConnectionTcpIpPropPage::Connect() {
    return ConnectOnSession(m_strAddress, m_strPort, true,
                            [vardo = m_pVardo, address = CComBSTR(m_strAddress),
                             port = m_variant.FromLong(NumberOf(m_strPort)),
                             secret = CComBSTR(m_strPassword)](IVardoConnection** connection) {
                                return vardo->IPConnect(address, port, secret, connection);
                            });
}

void CVARDOConnectionTcpIpPropPage::WriteRecord(CVARDOConnection& record) const {
    record.SetType("TCP_IP");
    record.SetIP(m_strAddress);
    record.SetPort(m_strPort);
    record.SetPassword(m_strPassword);
}

BOOL CVARDOConnectionTcpIpPropPage::ApplyPageProperty() {
    return vardo::Guarded("CVARDOConnectionTcpIpPropPage::ApplyPageProperty", FALSE, [] { return TRUE; });
}
