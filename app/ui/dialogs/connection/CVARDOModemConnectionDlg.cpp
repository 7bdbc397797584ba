#include "app/ui/dialogs/connection/CVARDOModemConnectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"

namespace {

constexpr int kComPortCount = 16;
constexpr int kDefaultBaudIndex = 2;

// Selects the first entry equal to `text` without regard to letter case; otherwise the
// selection stays.
void SelectModemEntry(CComboBox& box, const std::vector<CString>& entries, const CString& text) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].CompareNoCase(text) == 0) {
            box.SetCurSel(static_cast<int>(i));
            return;
        }
}

// The selected entry of the list; `field` stays when the box has no selection within it.
void TakeModemSelection(const CComboBox& box, const std::vector<CString>& entries, CString& field) {
    const int selected = box.GetCurSel();
    if (selected >= 0 && static_cast<size_t>(selected) < entries.size())
        field = entries[static_cast<size_t>(selected)];
}

CString ModemBoxText(const CComboBox& box) {
    CString text;
    const int selected = box.GetCurSel();
    if (selected >= 0)
        box.GetLBText(selected, text);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOModemConnectionDlg, CVARDOConnectionPage)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_TELEPHONE, OnChangeTelephone)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PASSWORD, OnChangePassword)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_MODEMINIT, OnChangeModemInit)
ON_CBN_SELCHANGE(IDC_VARDO_CONNECTION_COM, OnSelchangeComPort)
ON_CBN_SELCHANGE(IDC_VARDO_CONNECTION_BAUD, OnSelchangeBaud)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOModemConnectionDlg::CVARDOModemConnectionDlg(CWnd* pHost)
    : CVARDOConnectionPage(IDD_VARDO_MODEM_CONNECTION_DLG, pHost, "CVARDOModemConnectionDlg") {
    Create(IDD_VARDO_MODEM_CONNECTION_DLG, pHost);
}

void CVARDOModemConnectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_VARDO_CONNECTION_MODEMINIT, m_strModemInit);
    DDX_Control(pDX, IDC_VARDO_CONNECTION_COM, m_comPortBox);
    DDX_Control(pDX, IDC_VARDO_CONNECTION_BAUD, m_baudBox);
}

int CVARDOModemConnectionDlg::Initialize() {
    return vardo::Guarded("CVARDOModemConnectionDlg::Initialize", 0, [&] {
        m_comPorts.resize(kComPortCount);
        for (int i = 0; i < kComPortCount; ++i)
            m_comPorts[static_cast<size_t>(i)].Format("COM%i", i + 1);
        m_bauds = {"19200", "57600", "115200"};
        return 1;
    });
}

BOOL CVARDOModemConnectionDlg::OnInitDialog() {
    return InitializePage("CVARDOModemConnectionDlg::OnInitDialog", [&]() -> BOOL {
        if (!Initialize()) {
            vardo::LogFailure("CVARDOModemConnectionDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        CVARDOComboTexts::Fill(m_comPortBox, m_comPorts);
        CVARDOComboTexts::Fill(m_baudBox, m_bauds);
        m_comPortBox.SetCurSel(0);
        m_baudBox.SetCurSel(kDefaultBaudIndex);
        return TRUE;
    });
}

void CVARDOModemConnectionDlg::UpdateEditField() {
    vardo::Guarded("CVARDOModemConnectionDlg::UpdateEditField", [&] {
        SetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
        SetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        SetDlgItemText(IDC_VARDO_CONNECTION_MODEMINIT, m_strModemInit);
        SelectModemEntry(m_comPortBox, m_comPorts, m_strComPort);
        SelectModemEntry(m_baudBox, m_bauds, m_strBaud);
    });
}

int CVARDOModemConnectionDlg::CheckProperty() {
    return vardo::Guarded("CVARDOModemConnectionDlg::CheckProperty", 0, [&] {
        GetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
        GetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        GetDlgItemText(IDC_VARDO_CONNECTION_MODEMINIT, m_strModemInit);
        m_strComPort = ModemBoxText(m_comPortBox);
        m_strBaud = ModemBoxText(m_baudBox);
        m_strTelephone.Trim();
        m_strPassword.Trim();
        return 1;
    });
}

void CVARDOModemConnectionDlg::OnChangeTelephone() {
    TakeText("OnChangeTelephone", IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
}

void CVARDOModemConnectionDlg::OnChangePassword() {
    TakeText("OnChangePassword", IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
}

void CVARDOModemConnectionDlg::OnChangeModemInit() {
    TakeText("OnChangeModemInit", IDC_VARDO_CONNECTION_MODEMINIT, m_strModemInit);
}

void CVARDOModemConnectionDlg::OnSelchangeComPort() {
    vardo::Guarded("CVARDOModemConnectionDlg::OnSelchangeComPort",
                   [&] { TakeModemSelection(m_comPortBox, m_comPorts, m_strComPort); });
}

void CVARDOModemConnectionDlg::OnSelchangeBaud() {
    vardo::Guarded("CVARDOModemConnectionDlg::OnSelchangeBaud",
                   [&] { TakeModemSelection(m_baudBox, m_bauds, m_strBaud); });
}

void CVARDOModemConnectionDlg::OnDestroy() {
    vardo::Guarded("CVARDOModemConnectionDlg::OnDestroy", [&] {
        m_comPorts.clear();
        m_bauds.clear();
    });
    CVARDOConnectionPage::OnDestroy();
}

void CVARDOModemConnectionDlg::StoreRecord(CVARDOConnection& record) const {
    record.SetCom(m_strComPort);
    record.SetBaud(m_strBaud);
    record.SetModemInit(m_strModemInit);
    record.SetTelephone(m_strTelephone);
    record.SetPassword(m_strPassword);
}
