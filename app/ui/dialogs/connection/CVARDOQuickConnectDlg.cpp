#include "app/ui/dialogs/connection/CVARDOQuickConnectDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"
#include "app/ui/dialogs/connection/CVARDOIsdnConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOModemConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOSerialConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpConnectionDlg.h"
#include "app/ui/framework/IVARDOMainFrame.h"

namespace {

struct QuickConnectionKind {
    UINT caption;
    const char* type;
};
// In the order of the list and of the dialog's Kind.
constexpr QuickConnectionKind kQuickConnectionKinds[] = {{IDS_VARDO_CONNECTION_TCP_IP, "TCP_IP"},
                                                         {IDS_VARDO_CONNECTION_ISDN, "ISDN"},
                                                         {IDS_VARDO_CONNECTION_MODEM, "MODEM"},
                                                         {IDS_VARDO_CONNECTION_SERIAL_GATEWAY, "SERIAL"}};

} // namespace

// The base dialogs carry no class information of their own: the chain goes to CDialog.
IMPLEMENT_DYNCREATE(CVARDOQuickConnectDlg, CDialog)

BEGIN_MESSAGE_MAP(CVARDOQuickConnectDlg, CVARDOBaseDlg)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_VARDO_QUICK_CONNECT_TYPE, OnSelchangeConnectionType)
END_MESSAGE_MAP()

CVARDOQuickConnectDlg::CVARDOQuickConnectDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_QUICK_CONNECT_DLG, pParent) {}

CVARDOQuickConnectDlg::~CVARDOQuickConnectDlg() {
    RemovePages();
}

void CVARDOQuickConnectDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_QUICK_CONNECT_TYPE, m_connectionTypeBox);
}

int CVARDOQuickConnectDlg::Initialize() {
    return vardo::Guarded("CVARDOQuickConnectDlg::Initialize", 0, [&] {
        m_temporaryDevice = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox());
        return m_temporaryDevice.get() != nullptr ? 1 : 0;
    });
}

std::array<CVARDOConnectionPage*, CVARDOQuickConnectDlg::kKindCount> CVARDOQuickConnectDlg::Pages() const {
    return {m_pTcpIpDlg, m_pIsdnDlg, m_pModemDlg, m_pSerialDlg};
}

BOOL CVARDOQuickConnectDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOQuickConnectDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (Initialize() == 0) {
            vardo::LogFailure("CVARDOQuickConnectDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        for (int kind = 0; kind < kKindCount; ++kind) {
            m_captions[static_cast<size_t>(kind)] = vardo::LoadText(kQuickConnectionKinds[kind].caption);
            m_connectionTypeBox.AddString(m_captions[static_cast<size_t>(kind)]);
        }
        m_connectionTypeBox.SetCurSel(kTcpIp);
        m_pTcpIpDlg = new CVARDOTcpIpConnectionDlg(this);
        m_pIsdnDlg = new CVARDOIsdnConnectionDlg(this);
        m_pModemDlg = new CVARDOModemConnectionDlg(this);
        m_pSerialDlg = new CVARDOSerialConnectionDlg(this);
        CVARDOConnectionPage::Place(nullptr, Pages(), m_pageArea);
        if (CWnd* area = GetDlgItem(IDC_VARDO_QUICK_CONNECT_PAGE_AREA)) {
            area->GetWindowRect(&m_pageArea);
            ScreenToClient(&m_pageArea);
        }
        CVARDOConnectionPage::Place(m_pTcpIpDlg, Pages(), m_pageArea);
        return TRUE;
    });
}

void CVARDOQuickConnectDlg::OnSelchangeConnectionType() {
    vardo::Guarded("CVARDOQuickConnectDlg::OnSelchangeConnectionType", [&] {
        const int selected = m_connectionTypeBox.GetCurSel();
        if (selected < 0 || selected >= kKindCount)
            return;
        m_strConnectionType = kQuickConnectionKinds[selected].type;
        CVARDOConnectionPage::Place(Pages()[static_cast<size_t>(selected)], Pages(), m_pageArea);
    });
}

void CVARDOQuickConnectDlg::EnableOkButton(bool enable) {
    if (CWnd* start = GetDlgItem(IDOK))
        start->EnableWindow(enable);
}

void CVARDOQuickConnectDlg::OnOK() {
    CWaitCursor wait;
    enum class Next { Close, Stay };
    const Next next = vardo::Guarded("CVARDOQuickConnectDlg::OnOK", Next::Close, [&] {
        if (m_temporaryDevice.get() == nullptr || m_temporaryDevice->GetConnection() == nullptr)
            return Next::Close;
        m_pRecord = m_temporaryDevice->GetConnection();
        Kind kind = kNoKind;
        for (int candidate = 0; candidate < kKindCount; ++candidate)
            if (m_strConnectionType.CompareNoCase(kQuickConnectionKinds[candidate].type) == 0)
                kind = static_cast<Kind>(candidate);
        const int result = Connect(kind);
        if (result < 0)
            return Next::Stay;
        if (result == 1) {
            if (m_pView != nullptr)
                m_pView->SetQuickConnectedDevice(m_temporaryDevice);
            return Next::Close;
        }
        IVARDOMainFrame* frame = m_pApp != nullptr ? m_pApp->MainFrame() : nullptr;
        return frame != nullptr && frame->ShowConnectFailure(this) ? Next::Stay : Next::Close;
    });
    if (next == Next::Close)
        CVARDOBaseDlg::OnOK();
}

// The record holds the values of the last try, whether it connected or not.
int CVARDOQuickConnectDlg::Connect(Kind kind) {
    if (kind == kNoKind || m_pDoc == nullptr)
        return 0;
    if (Pages()[kind]->CheckProperty() == 0)
        return -1;
    CVARDOConnection& record = *m_pRecord;
    record.SetType(kQuickConnectionKinds[kind].type);
    BOOL result = FALSE;
    switch (kind) {
    case kIsdn: {
        CVARDOIsdnConnectionDlg& page = *m_pIsdnDlg;
        result = m_pDoc->IsdnConnectToVardo(page.m_strTelephone, page.m_strPassword);
        break;
    }
    case kModem: {
        CVARDOModemConnectionDlg& page = *m_pModemDlg;
        result = m_pDoc->ModemConnectToVardo(page.m_strTelephone, page.m_strPassword, page.m_strComPort, page.m_strBaud,
                                             page.m_strModemInit);
        break;
    }
    case kSerial: {
        CVARDOSerialConnectionDlg& page = *m_pSerialDlg;
        result = m_pDoc->SerialConnectToVardo(page.m_strIp, page.m_strPort, page.m_strPassword, page.m_strTelephone);
        break;
    }
    default: {
        CVARDOTcpIpConnectionDlg& page = *m_pTcpIpDlg;
        result = m_pDoc->TcpIpConnectToVardo(page.m_strIpAddress, page.m_strPort, page.m_strPassword);
        break;
    }
    }
    Pages()[kind]->StoreRecord(record);
    return result ? 1 : 0;
}

void CVARDOQuickConnectDlg::OnDestroy() {
    vardo::Guarded("CVARDOQuickConnectDlg::OnDestroy", [&] {
        for (CString& caption : m_captions)
            caption.Empty();
        RemovePages();
    });
    CVARDOBaseDlg::OnDestroy();
}

void CVARDOQuickConnectDlg::RemovePages() {
    CVARDOConnectionPage::Remove(Pages());
    m_pTcpIpDlg = nullptr;
    m_pIsdnDlg = nullptr;
    m_pModemDlg = nullptr;
    m_pSerialDlg = nullptr;
}
