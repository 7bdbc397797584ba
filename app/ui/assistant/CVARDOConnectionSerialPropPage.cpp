#include "app/ui/assistant/CVARDOConnectionSerialPropPage.h"

#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionSerialPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOConnectionSerialPropPage, CVARDOConnectionBasePropPage)
ON_EN_CHANGE(IDC_VARDO_CONNECT_GATEWAY_ADDRESS, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_GATEWAY_PORT, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_GATEWAY_PASSWORD, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_GATEWAY_PHONE, OnChangeField)
END_MESSAGE_MAP()

CVARDOConnectionSerialPropPage::CVARDOConnectionSerialPropPage()
    : CVARDOConnectionBasePropPage(IDD_VARDO_ASSISTANT_SERIAL_PAGE) {}

void CVARDOConnectionSerialPropPage::ReadFields() {
    GetDlgItemText(IDC_VARDO_CONNECT_GATEWAY_ADDRESS, m_strGatewayAddress);
    GetDlgItemText(IDC_VARDO_CONNECT_GATEWAY_PORT, m_strGatewayPort);
    GetDlgItemText(IDC_VARDO_CONNECT_GATEWAY_PASSWORD, m_strPassword);
    GetDlgItemText(IDC_VARDO_CONNECT_GATEWAY_PHONE, m_strPhone);
}

bool CVARDOConnectionSerialPropPage::HasKeyMembers() const {
    return !m_strPhone.IsEmpty() && !m_strPassword.IsEmpty();
}

bool CVARDOConnectionSerialPropPage::HasRequiredMembers() const {
    return HasKeyMembers() && !m_strGatewayAddress.IsEmpty() && !m_strGatewayPort.IsEmpty();
}

CComPtr<IVardoConnection> CVARDOConnectionSerialPropPage::Connect() {
    return ConnectOnSession(m_strGatewayAddress, m_strGatewayPort, true,
                            [vardo = m_pVardo, address = CComBSTR(m_strGatewayAddress),
                             port = m_variant.FromLong(NumberOf(m_strGatewayPort)), phone = CComBSTR(m_strPhone),
                             secret = CComBSTR(m_strPassword),
                             zero = m_variant.FromLong(0)](IVardoConnection** connection) {
                                return vardo->SerialViaTCPConnect(address, port, phone, secret, CComBSTR(""), zero,
                                                                  zero, CComBSTR(""), CComBSTR(""), connection);
                            });
}

void CVARDOConnectionSerialPropPage::WriteRecord(CVARDOConnection& record) const {
    record.SetType("SERIAL");
    record.SetIP(m_strGatewayAddress);
    record.SetPort(m_strGatewayPort);
    record.SetPassword(m_strPassword);
    record.SetTelephone(m_strPhone);
}
