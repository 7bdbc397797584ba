#include "app/ui/assistant/CVARDOConnectionModemPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CRegexp.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionModemPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOConnectionModemPropPage, CVARDOConnectionBasePropPage)
ON_EN_CHANGE(IDC_VARDO_CONNECT_MODEM_PHONE, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_MODEM_PASSWORD, OnChangeField)
ON_EN_CHANGE(IDC_VARDO_CONNECT_MODEM_INIT, OnChangeField)
ON_CBN_SELCHANGE(IDC_VARDO_CONNECT_MODEM_PORT, OnSelChangePort)
ON_CBN_SELCHANGE(IDC_VARDO_MODEM_BAUD, OnSelChangeBaud)
END_MESSAGE_MAP()

namespace {

constexpr const char* kModemBauds[] = {"19200", "57600", "115200"};
constexpr int kPreselectedBaud = 2;

} // namespace

CVARDOConnectionModemPropPage::CVARDOConnectionModemPropPage()
    : CVARDOConnectionBasePropPage(IDD_VARDO_ASSISTANT_MODEM_PAGE) {}

void CVARDOConnectionModemPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CONNECT_MODEM_PORT, m_port);
    DDX_Control(pDX, IDC_VARDO_MODEM_BAUD, m_baud);
}

int CVARDOConnectionModemPropPage::PortNumberOf(const CString& portName) {
    CString upper = portName;
    upper.MakeUpper();
    zuk::CRegexp pattern("COM([0-9]+)");
    return pattern.Match(upper) ? NumberOf(pattern[1]) : 0;
}

bool CVARDOConnectionModemPropPage::PrepareFields() {
    m_bauds.RemoveAll();
    for (const char* baud : kModemBauds)
        m_bauds.Add(baud);
    m_portNames.RemoveAll();
    for (int port = 1; port <= kPorts; ++port) {
        CString name;
        name.Format("COM%i", port);
        m_portNames.Add(name);
    }
    CVARDOComboTexts::Fill(m_baud, m_bauds);
    CVARDOComboTexts::Fill(m_port, m_portNames);
    m_port.SetCurSel(0);
    m_baud.SetCurSel(kPreselectedBaud);
    m_strPortName = m_portNames.GetAt(0);
    m_strBaud = m_bauds.GetAt(kPreselectedBaud);
    SetDlgItemText(IDC_VARDO_CONNECT_MODEM_INIT, m_strModemInit);
    return true;
}

void CVARDOConnectionModemPropPage::ReadSelection(const CComboBox& list, CString& text) {
    const int selected = list.GetCurSel();
    if (selected >= 0 && selected < list.GetCount())
        list.GetLBText(selected, text);
}

void CVARDOConnectionModemPropPage::OnSelChangePort() {
    ReadSelection(m_port, m_strPortName);
    OnChangeField();
}

void CVARDOConnectionModemPropPage::OnSelChangeBaud() {
    ReadSelection(m_baud, m_strBaud);
    OnChangeField();
}

void CVARDOConnectionModemPropPage::ReadFields() {
    GetDlgItemText(IDC_VARDO_CONNECT_MODEM_PHONE, m_strPhone);
    GetDlgItemText(IDC_VARDO_CONNECT_MODEM_PASSWORD, m_strPassword);
    GetDlgItemText(IDC_VARDO_CONNECT_MODEM_INIT, m_strModemInit);
    ReadSelection(m_port, m_strPortName);
    ReadSelection(m_baud, m_strBaud);
}

bool CVARDOConnectionModemPropPage::HasKeyMembers() const {
    return !m_strPhone.IsEmpty() && !m_strPassword.IsEmpty();
}

CComPtr<IVardoConnection> CVARDOConnectionModemPropPage::Connect() {
    return ConnectOnSession(m_strPhone, CString(), false,
                            [vardo = m_pVardo, phone = CComBSTR(m_strPhone),
                             port = m_variant.FromLong(PortNumberOf(m_strPortName)),
                             speed = m_variant.FromLong(NumberOf(m_strBaud)), secret = CComBSTR(m_strPassword),
                             init = CComBSTR(m_strModemInit)](IVardoConnection** connection) {
                                return vardo->RS232Connect(phone, port, speed, secret, init, connection);
                            });
}

void CVARDOConnectionModemPropPage::WriteRecord(CVARDOConnection& record) const {
    record.SetType("MODEM");
    record.SetTelephone(m_strPhone);
    record.SetPassword(m_strPassword);
    record.SetCom(m_strPortName);
    record.SetBaud(m_strBaud);
    record.SetModemInit(m_strModemInit);
}

void CVARDOConnectionModemPropPage::OnDestroyFields() {
    m_bauds.RemoveAll();
    m_portNames.RemoveAll();
}
