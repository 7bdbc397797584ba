#include "app/ui/assistant/CVARDOConnectionIsdnPropPage.h"

#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionIsdnPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOConnectionIsdnPropPage, CVARDOConnectionBasePropPage)
ON_EN_CHANGE(IDC_VARDO_CONNECT_ISDN_PHONE, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_ISDN_PASSWORD, OnChangeField)
END_MESSAGE_MAP()

CVARDOConnectionIsdnPropPage::CVARDOConnectionIsdnPropPage()
    : CVARDOConnectionBasePropPage(IDD_VARDO_ASSISTANT_ISDN_PAGE) {}

void CVARDOConnectionIsdnPropPage::ReadFields() {
    GetDlgItemText(IDC_VARDO_CONNECT_ISDN_PHONE, m_strPhone);
    GetDlgItemText(IDC_VARDO_CONNECT_ISDN_PASSWORD, m_strPassword);
}

bool CVARDOConnectionIsdnPropPage::HasKeyMembers() const {
    return !m_strPhone.IsEmpty() && !m_strPassword.IsEmpty();
}

CComPtr<IVardoConnection> CVARDOConnectionIsdnPropPage::Connect() {
    return ConnectOnSession(m_strPhone, CString(), false,
                            [vardo = m_pVardo, phone = CComBSTR(m_strPhone),
                             secret = CComBSTR(m_strPassword)](IVardoConnection** connection) {
                                return vardo->ISDNConnect(phone, secret, connection);
                            });
}

void CVARDOConnectionIsdnPropPage::WriteRecord(CVARDOConnection& record) const {
    record.SetType("ISDN");
    record.SetTelephone(m_strPhone);
    record.SetPassword(m_strPassword);
}
