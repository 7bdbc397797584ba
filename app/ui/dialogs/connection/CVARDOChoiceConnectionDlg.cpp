#include "app/ui/dialogs/connection/CVARDOChoiceConnectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOIsdnConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOModemConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOProxyConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOSerialConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"
#include "app/ui/framework/IVARDODocument.h"

#include <cstdlib>

namespace {

struct ConnectionKind {
    int radio;
    const char* type;
};
// In the order of the dialog's Kind.
constexpr ConnectionKind kConnectionKinds[] = {
    {IDC_VARDO_CHOICE_TCPIP, "TCP_IP"}, {IDC_VARDO_CHOICE_ISDN, "ISDN"},   {IDC_VARDO_CHOICE_MODEM, "MODEM"},
    {IDC_VARDO_CHOICE_SERIAL, "SERIAL"}, {IDC_VARDO_CHOICE_PROXY, "PROXY"},
};

} // namespace

// The base dialogs carry no class information of their own: the chain goes to CDialog.
IMPLEMENT_DYNCREATE(CVARDOChoiceConnectionDlg, CDialog)

BEGIN_MESSAGE_MAP(CVARDOChoiceConnectionDlg, CVARDOBaseDlg)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_CHOICE_TCPIP, OnRadioTcpIpCoonnection)
ON_BN_CLICKED(IDC_VARDO_CHOICE_ISDN, OnRadioIsdnConnection)
ON_BN_CLICKED(IDC_VARDO_CHOICE_MODEM, OnRadioModemConnetion)
ON_BN_CLICKED(IDC_VARDO_CHOICE_SERIAL, OnRadioSerialConnection)
ON_BN_CLICKED(IDC_VARDO_CHOICE_PROXY, OnBnClickedRadioProxyCon)
END_MESSAGE_MAP()

CVARDOChoiceConnectionDlg::CVARDOChoiceConnectionDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_CHOICE_CONNECTION_DLG, pParent) {}

CVARDOChoiceConnectionDlg::~CVARDOChoiceConnectionDlg() {
    RemoveAllConnectionDlgs();
}

void CVARDOChoiceConnectionDlg::SetDevice(NYXAutoRelease<CVARDOTroviBox> device) {
    m_device = device;
}

void CVARDOChoiceConnectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    for (int kind = 0; kind < kKindCount; ++kind)
        DDX_Control(pDX, kConnectionKinds[kind].radio, m_radios[static_cast<size_t>(kind)]);
}

CVARDOChoiceConnectionDlg::Kind CVARDOChoiceConnectionDlg::KindOf(const CString& type) {
    for (int kind = 0; kind < kKindCount; ++kind)
        if (type.CompareNoCase(kConnectionKinds[kind].type) == 0)
            return static_cast<Kind>(kind);
    return kNoKind;
}

std::array<CVARDOConnectionPage*, CVARDOChoiceConnectionDlg::kKindCount> CVARDOChoiceConnectionDlg::Pages() const {
    return {m_pTcpIpDlg, m_pIsdnDlg, m_pModemDlg, m_pSerialDlg, m_pProxyDlg};
}

BOOL CVARDOChoiceConnectionDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOChoiceConnectionDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (m_pDoc == nullptr)
            return TRUE;
        m_pWorkSpace = m_pDoc->GetWorkSpace();
        if (m_device.get() == nullptr)
            return TRUE;
        m_pRecord = m_device->GetConnection();
        if (m_pRecord == nullptr) {
            vardo::LogFailure("CVARDOChoiceConnectionDlg::OnInitDialog - Failed to get device connetion");
            return FALSE;
        }
        m_snapshot = std::make_unique<CVARDOConnection>();
        *m_snapshot = *m_pRecord;
        CreatePages();
        if (CWnd* area = GetDlgItem(IDC_VARDO_CHOICE_PAGE_AREA)) {
            area->GetWindowRect(&m_pageArea);
            ScreenToClient(&m_pageArea);
        }
        const Kind kind = KindOf(m_pRecord->GetType());
        LoadPage(kind == kNoKind ? kTcpIp : kind);
        return TRUE;
    });
}

void CVARDOChoiceConnectionDlg::CreatePages() {
    for (size_t kind = 0; kind < m_radios.size(); ++kind)
        m_radios[kind].SetCheck(kind == kTcpIp ? BST_CHECKED : BST_UNCHECKED);
    m_pTcpIpDlg = new CVARDOTcpIpConnectionDlg(this);
    m_pIsdnDlg = new CVARDOIsdnConnectionDlg(this);
    m_pModemDlg = new CVARDOModemConnectionDlg(this);
    m_pSerialDlg = new CVARDOSerialConnectionDlg(this);
    m_pProxyDlg = new CVARDOProxyConnectionDlg(this);
    CVARDOConnectionPage::Place(nullptr, Pages(), m_pageArea);
}

// Only the page of the record's kind shows the record; the others keep their defaults.
void CVARDOChoiceConnectionDlg::LoadPage(Kind kind) {
    const CVARDOConnection& record = *m_pRecord;
    switch (kind) {
    case kIsdn:
        m_pIsdnDlg->m_strTelephone = record.GetTelephone();
        m_pIsdnDlg->m_strPassword = record.GetPassword();
        break;
    case kModem:
        m_pModemDlg->m_strComPort = record.GetCom();
        m_pModemDlg->m_strBaud = record.GetBaud();
        m_pModemDlg->m_strModemInit = record.GetModemInit();
        m_pModemDlg->m_strTelephone = record.GetTelephone();
        m_pModemDlg->m_strPassword = record.GetPassword();
        break;
    case kSerial:
        m_pSerialDlg->m_strIp = record.GetIp();
        m_pSerialDlg->m_strPort = record.GetPort();
        m_pSerialDlg->m_strPassword = record.GetPassword();
        m_pSerialDlg->m_strTelephone = record.GetTelephone();
        break;
    case kProxy:
        m_pProxyDlg->m_strIp = record.GetIp();
        m_pProxyDlg->m_nPort = static_cast<int>(std::strtol(record.GetPort(), nullptr, 10));
        m_pProxyDlg->m_strPassword = record.GetPassword();
        m_pProxyDlg->m_strUser = record.GetUser();
        m_pProxyDlg->m_nDeviceNumber = record.GetDeviceNum();
        break;
    default:
        m_pTcpIpDlg->m_strIpAddress = record.GetIp();
        m_pTcpIpDlg->m_strPort = record.GetPort();
        m_pTcpIpDlg->m_strPassword = record.GetPassword();
        break;
    }
    Pages()[kind]->UpdateEditField();
    Choose(kind);
}

void CVARDOChoiceConnectionDlg::Choose(Kind kind) {
    for (size_t other = 0; other < m_radios.size(); ++other)
        m_radios[other].SetCheck(other == static_cast<size_t>(kind) ? BST_CHECKED : BST_UNCHECKED);
    CVARDOConnectionPage::Place(Pages()[kind], Pages(), m_pageArea);
    if (kind == kSerial)
        m_pSerialDlg->LoadLastGatewayIP();
    else if (kind == kProxy)
        m_pProxyDlg->LoadLastProxy();
    if (m_pRecord != nullptr)
        m_pRecord->SetType(kConnectionKinds[kind].type);
}

void CVARDOChoiceConnectionDlg::OnRadioTcpIpCoonnection() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnRadioTcpIpCoonnection", [&] { Choose(kTcpIp); });
}

void CVARDOChoiceConnectionDlg::OnRadioIsdnConnection() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnRadioIsdnConnection", [&] { Choose(kIsdn); });
}

void CVARDOChoiceConnectionDlg::OnRadioModemConnetion() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnRadioModemConnetion", [&] { Choose(kModem); });
}

void CVARDOChoiceConnectionDlg::OnRadioSerialConnection() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnRadioSerialConnection", [&] { Choose(kSerial); });
}

void CVARDOChoiceConnectionDlg::OnBnClickedRadioProxyCon() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnBnClickedRadioProxyCon", [&] { Choose(kProxy); });
}

void CVARDOChoiceConnectionDlg::EnableOkButton(bool enable) {
    if (CWnd* start = GetDlgItem(IDOK))
        start->EnableWindow(enable);
}

// A failure part-way leaves a half-written record: the device then gets its snapshot back and
// the dialog ends as cancelled, so that nobody connects with it.
void CVARDOChoiceConnectionDlg::OnOK() {
    const Outcome outcome =
        vardo::Guarded("CVARDOChoiceConnectionDlg::OnOK", Outcome::Failed, [&] { return WriteRecord(); });
    if (outcome == Outcome::Refused)
        return;
    if (outcome == Outcome::Written) {
        CVARDOBaseDlg::OnOK();
        return;
    }
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnOK", [&] { HandSnapshotBack(); });
    CVARDOBaseDlg::OnCancel();
}

CVARDOChoiceConnectionDlg::Outcome CVARDOChoiceConnectionDlg::WriteRecord() {
    const Kind kind = m_pRecord != nullptr ? KindOf(m_pRecord->GetType()) : kNoKind;
    if (kind != kNoKind) {
        CVARDOConnectionPage* page = Pages()[kind];
        if (kind != kProxy)
            page->UpdateEditField();
        if (page->CheckProperty() == 0)
            return Outcome::Refused;
        page->StoreRecord(*m_pRecord);
        if (m_snapshot != nullptr && m_pWorkSpace != nullptr && HasRecordChanged(*m_snapshot, *m_pRecord))
            m_pWorkSpace->SetModified(1);
    }
    m_snapshot.reset();
    return Outcome::Written;
}

// Exact, so that a change of letter case (a password's above all) or of the kind alone still
// marks the workspace and is not lost without a save prompt.
BOOL CVARDOChoiceConnectionDlg::HasRecordChanged(CVARDOConnection& snapshot, CVARDOConnection& record) {
    return !(snapshot.GetType() == record.GetType() && snapshot.GetIp() == record.GetIp() &&
             snapshot.GetPort() == record.GetPort() && snapshot.GetPassword() == record.GetPassword() &&
             snapshot.GetTelephone() == record.GetTelephone() && snapshot.GetCom() == record.GetCom() &&
             snapshot.GetBaud() == record.GetBaud() && snapshot.GetModemInit() == record.GetModemInit() &&
             snapshot.GetUser() == record.GetUser() && snapshot.GetDeviceNum() == record.GetDeviceNum());
}

void CVARDOChoiceConnectionDlg::OnCancel() {
    vardo::Guarded("CVARDOChoiceConnectionDlg::OnCancel", [&] { HandSnapshotBack(); });
    CVARDOBaseDlg::OnCancel();
}

// The edited record goes (it may carry a kind the radio buttons set); the device owns the
// snapshot from now on.
void CVARDOChoiceConnectionDlg::HandSnapshotBack() {
    if (m_pRecord == nullptr || m_snapshot == nullptr || m_device.get() == nullptr)
        return;
    m_pRecord = nullptr;
    m_device->SetConnection(std::move(m_snapshot));
}

void CVARDOChoiceConnectionDlg::OnDestroy() {
    const BOOL removed = vardo::Guarded("CVARDOChoiceConnectionDlg::OnDestroy", FALSE, [&] {
        RemoveAllConnectionDlgs();
        return TRUE;
    });
    if (!removed)
        vardo::LogFailure("CVARDOChoiceConnectionDlg::OnDestroy - Failed to remove all cnnection dialogs");
    CVARDOBaseDlg::OnDestroy();
}

void CVARDOChoiceConnectionDlg::RemoveAllConnectionDlgs() {
    CVARDOConnectionPage::Remove(Pages());
    m_pTcpIpDlg = nullptr;
    m_pIsdnDlg = nullptr;
    m_pModemDlg = nullptr;
    m_pSerialDlg = nullptr;
    m_pProxyDlg = nullptr;
}
