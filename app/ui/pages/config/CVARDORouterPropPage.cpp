#include "app/ui/pages/config/CVARDORouterPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDORouterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/framework/PageActivation.h"

#include "afxwin/dialogs/CDataExchange.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDORouterPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDORouterPropPage, CVARDOConfigBasePropPage)
ON_BN_CLICKED(IDC_VARDO_ROUTER_UDP_SLAVE, OnCheckUdpSlave)
ON_BN_CLICKED(IDC_VARDO_ROUTER_RS485_SLAVE, OnCheckSbRs485Slave)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_BAUD, OnEditchangeComboRs485slave)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_PARITY, OnEditchangeComboParity)
ON_EN_CHANGE(IDC_VARDO_ROUTER_PORT, OnChangeEditUdpSlavePort)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_UDP_BYTE_ORDER, OnSelectionChanged)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_RS485_BYTE_ORDER, OnSelectionChanged)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_TCP_READ_TYPE, OnSelectionChanged)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_RS485_READ_TYPE, OnSelectionChanged)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_RS485_WRITE_TYPE, OnSelectionChanged)
ON_BN_CLICKED(IDC_VARDO_ROUTER_READ, OnButtonRouterRead)
ON_BN_CLICKED(IDC_VARDO_ROUTER_APPLY, OnButtonRouterFill)
END_MESSAGE_MAP()

namespace {

// The number a text begins with; 0 for an empty or non-numeric text.
long LeadingNumber(const CString& text) {
    return std::strtol(text.GetString(), nullptr, 10);
}

} // namespace

CVARDORouterPropPage::CVARDORouterPropPage() : CVARDOLoadingDevicePage(IDD_VARDO_ROUTER_PAGE, "CVARDORouterPropPage") {}

void CVARDORouterPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ROUTER_PORT, m_portEdit);
    DDX_Control(pDX, IDC_VARDO_ROUTER_BAUD, m_baudList);
    DDX_Control(pDX, IDC_VARDO_ROUTER_PARITY, m_parityList);
}

BOOL CVARDORouterPropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDORouterPropPage::OnInitDialog", "Failed to initialise property page", [&] {
        CVARDOConfigBasePropPage::OnInitDialog();
        return Initialize();
    });
}

BOOL CVARDORouterPropPage::UpdateActive() {
    return vardo::Guarded("CVARDORouterPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr) {
            return vardo::CheckedStep(EmptyPage(), "CVARDORouterPropPage::UpdateActive",
                                      "Failed to reset property page");
        }
        return vardo::CheckedStep(Initialize(), "CVARDORouterPropPage::UpdateActive",
                                  "Failed to initialise property page") &&
               vardo::CheckedStep(InitValues(), "CVARDORouterPropPage::UpdateActive", "Failed to init values");
    });
}

void CVARDORouterPropPage::FillLists() {
    CStringArray names;
    CVARDORouterFields::SpeedNames(names);
    CVARDOComboTexts::Fill(m_baudList, names);
    CVARDORouterFields::ParityNames(names);
    CVARDOComboTexts::Fill(m_parityList, names);
}

BOOL CVARDORouterPropPage::Initialize() {
    return vardo::Guarded("CVARDORouterPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_portEdit.SetType(EDT_UNSIGNED, 0);
        FillLists();
        EnableControls({IDC_VARDO_ROUTER_READ, IDC_VARDO_ROUTER_BAUD, IDC_VARDO_ROUTER_PARITY, IDC_VARDO_ROUTER_PORT,
                        IDC_VARDO_ROUTER_UDP_SLAVE, IDC_VARDO_ROUTER_RS485_SLAVE, IDC_VARDO_ROUTER_UDP_BYTE_ORDER,
                        IDC_VARDO_ROUTER_RS485_BYTE_ORDER},
                       TRUE);
        EnableControls({IDC_VARDO_ROUTER_APPLY}, !IsGuestAccess());
        return TRUE;
    });
}

void CVARDORouterPropPage::RouterRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedTroviBoxRouterSettings,
                    "CVARDORouterPropPage::RouterRead", "Failed to get router settings");
}

BOOL CVARDORouterPropPage::InitValues() {
    return vardo::Guarded("CVARDORouterPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() != nullptr && !m_device->IsReadComplete())
            RouterRead();
        FillLists();
        m_parityList.SetCurSel(0);
        m_baudList.SetCurSel(CVARDORouterFields::kDefaultSpeedEntry);
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        if (!vardo::Kept(m_pRouter, configuration != nullptr ? configuration->GetRouter() : nullptr,
                         "CVARDORouterPropPage::InitValues", "Failed to get router"))
            return FALSE;
        CVARDORouter& router = *m_pRouter;
        m_bUdpSlave = router.IsUdpSlave();
        m_bRS485Slave = router.IsRS485Slave();
        // From here on the page's own change notifications count: showing the port marks the
        // page modified, so an apply sends the settings also when the user changed nothing.
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        EnableControls({IDC_VARDO_ROUTER_UDP_SLAVE, IDC_VARDO_ROUTER_PORT}, TRUE);
        CheckDlgButton(IDC_VARDO_ROUTER_UDP_SLAVE, m_bUdpSlave ? BST_CHECKED : BST_UNCHECKED);
        m_strPort = router.GetPort();
        if (m_strPort.IsEmpty()) {
            m_strPort = CVARDORouterFields::kDefaultPort;
            router.SetPort(m_strPort);
            m_bModified = TRUE;
        }
        SetDlgItemText(IDC_VARDO_ROUTER_PORT, m_strPort);
        SendDlgItemMessage(IDC_VARDO_ROUTER_UDP_BYTE_ORDER, CB_SETCURSEL, router.GetUDPByteOrder(), 0);
        EnableControls({IDC_VARDO_ROUTER_RS485_SLAVE, IDC_VARDO_ROUTER_BAUD, IDC_VARDO_ROUTER_PARITY}, TRUE);
        CheckDlgButton(IDC_VARDO_ROUTER_RS485_SLAVE, m_bRS485Slave ? BST_CHECKED : BST_UNCHECKED);
        m_strSpeed = router.GetSpeed();
        const long speed = LeadingNumber(m_strSpeed);
        if (speed < 1 || speed > CVARDORouterFields::kHighestSpeed) {
            m_strSpeed = CVARDORouterFields::DefaultSpeed();
            router.SetSpeed(m_strSpeed);
            m_bModified = TRUE;
        }
        m_baudList.SetCurSel(CVARDOComboEntries::BeginningWith(m_baudList, m_strSpeed));
        SendDlgItemMessage(IDC_VARDO_ROUTER_RS485_BYTE_ORDER, CB_SETCURSEL, router.GetRS485ByteOrder(), 0);
        m_strParity = router.GetParity();
        if (m_strParity.IsEmpty()) {
            m_strParity = CVARDORouterFields::DefaultParity();
            router.SetParity(m_strParity);
            m_bModified = TRUE;
        }
        m_parityList.SetCurSel(CVARDOComboEntries::BeginningWith(m_parityList, m_strParity));
        EnableControls({IDC_VARDO_ROUTER_READ}, TRUE);
        EnableControls({IDC_VARDO_ROUTER_APPLY}, !IsGuestAccess());
        SendDlgItemMessage(IDC_VARDO_ROUTER_RS485_READ_TYPE, CB_SETCURSEL,
                           CVARDORouterFields::ValueTypeEntry(router.GetRS485ReadRegValType()), 0);
        SendDlgItemMessage(IDC_VARDO_ROUTER_RS485_WRITE_TYPE, CB_SETCURSEL,
                           CVARDORouterFields::ValueTypeEntry(router.GetRS485WriteRegValType()), 0);
        SendDlgItemMessage(IDC_VARDO_ROUTER_TCP_READ_TYPE, CB_SETCURSEL,
                           CVARDORouterFields::ValueTypeEntry(router.GetTCPReadRegValType()), 0);
        return TRUE;
    });
}

BOOL CVARDORouterPropPage::EmptyPage() {
    return vardo::Guarded("CVARDORouterPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        m_baudList.ResetContent();
        m_parityList.ResetContent();
        EnableControls({IDC_VARDO_ROUTER_PARITY, IDC_VARDO_ROUTER_UDP_SLAVE, IDC_VARDO_ROUTER_RS485_SLAVE,
                        IDC_VARDO_ROUTER_PORT, IDC_VARDO_ROUTER_BAUD, IDC_VARDO_ROUTER_READ, IDC_VARDO_ROUTER_APPLY,
                        IDC_VARDO_ROUTER_UDP_BYTE_ORDER, IDC_VARDO_ROUTER_RS485_BYTE_ORDER},
                       FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDORouterPropPage::OnCheckUdpSlave() {
    vardo::Guarded("CVARDORouterPropPage::OnCheckUdpSlave", [&] {
        if (!m_bInitialized || m_pRouter == nullptr)
            return;
        m_bUdpSlave = IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE) == BST_CHECKED;
        CString shown;
        GetDlgItemText(IDC_VARDO_ROUTER_PORT, shown);
        m_strPort = m_pRouter->GetPort();
        if (LeadingNumber(shown) > 0)
            m_strPort = shown;
        else if (LeadingNumber(m_strPort) <= 0)
            m_strPort = CVARDORouterFields::kDefaultPort;
        SetDlgItemText(IDC_VARDO_ROUTER_PORT, m_strPort);
        EnableControls({IDC_VARDO_ROUTER_PORT}, m_bUdpSlave);
        if (m_bUdpSlave)
            SendDlgItemMessage(IDC_VARDO_ROUTER_UDP_BYTE_ORDER, CB_SETCURSEL, m_pRouter->GetUDPByteOrder(), 0);
        m_bModified = TRUE;
    });
}

void CVARDORouterPropPage::OnCheckSbRs485Slave() {
    vardo::Guarded("CVARDORouterPropPage::OnCheckSbRs485Slave", [&] {
        if (!m_bInitialized || m_pRouter == nullptr)
            return;
        m_bRS485Slave = IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE) == BST_CHECKED;
        if (m_bRS485Slave) {
            m_baudList.SetCurSel(CVARDOComboEntries::BeginningWith(m_baudList, m_strSpeed));
            SendDlgItemMessage(IDC_VARDO_ROUTER_RS485_BYTE_ORDER, CB_SETCURSEL, m_pRouter->GetRS485ByteOrder(), 0);
        }
        m_bModified = TRUE;
    });
}

void CVARDORouterPropPage::TakeSelectionAs(const CComboBox& list, CString& text, const char* handler) {
    vardo::Guarded(handler, [&] {
        const int selected = list.GetCurSel();
        if (!m_bInitialized || selected < 0)
            return;
        list.GetLBText(selected, text);
        m_bModified = TRUE;
    });
}

void CVARDORouterPropPage::OnEditchangeComboRs485slave() {
    TakeSelectionAs(m_baudList, m_strSpeed, "CVARDORouterPropPage::OnEditchangeComboRs485slave");
}

void CVARDORouterPropPage::OnEditchangeComboParity() {
    TakeSelectionAs(m_parityList, m_strParity, "CVARDORouterPropPage::OnEditchangeComboParity");
}

void CVARDORouterPropPage::OnChangeEditUdpSlavePort() {
    vardo::Guarded("CVARDORouterPropPage::OnChangeEditUdpSlavePort", [&] {
        if (!m_bInitialized)
            return;
        GetDlgItemText(IDC_VARDO_ROUTER_PORT, m_strPort);
        m_bModified = TRUE;
    });
}

void CVARDORouterPropPage::OnSelectionChanged() {
    m_bModified = TRUE;
}

BOOL CVARDORouterPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDORouterPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pRouter == nullptr)
            return FALSE;
        GetDlgItemText(IDC_VARDO_ROUTER_PORT, m_strPort);
        m_bUdpSlave = IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE) == BST_CHECKED;
        m_bRS485Slave = IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE) == BST_CHECKED;
        CVARDORouter& router = *m_pRouter;
        const auto selection = [this](int id) { return static_cast<int>(SendDlgItemMessage(id, CB_GETCURSEL, 0, 0)); };
        router.SetPort(m_strPort);
        router.SetUdpSlave(m_bUdpSlave);
        router.SetRS485Slave(m_bRS485Slave);
        router.SetSpeed(m_strSpeed);
        router.SetParity(m_strParity);
        router.SetRS485ByteOrder(selection(IDC_VARDO_ROUTER_RS485_BYTE_ORDER));
        router.SetUDPByteOrder(selection(IDC_VARDO_ROUTER_UDP_BYTE_ORDER));
        router.SetRS485ReadRegValType(selection(IDC_VARDO_ROUTER_RS485_READ_TYPE));
        router.SetRS485WriteRegValType(selection(IDC_VARDO_ROUTER_RS485_WRITE_TYPE));
        router.SetTCPReadRegValType(selection(IDC_VARDO_ROUTER_TCP_READ_TYPE));
        return TRUE;
    });
}

void CVARDORouterPropPage::OnButtonRouterFill() {
    vardo::Guarded("CVARDORouterPropPage::OnButtonRouterFill", [&] {
        if (m_bUdpSlave) {
            CString port;
            GetDlgItemText(IDC_VARDO_ROUTER_PORT, port);
            const long number = LeadingNumber(port);
            if (port.IsEmpty() || !CVARDORouterFields::IsPortInRange(number)) {
                CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_INVALID_PORT), this, IDS_VARDO_QUIT);
                return;
            }
        }
        if (UpdateEditField() && m_pDoc != nullptr && m_pDoc->SetRouterSettingsForConnectedDevice(m_pRouter))
            m_bModified = FALSE;
    });
}

void CVARDORouterPropPage::OnButtonRouterRead() {
    vardo::Guarded("CVARDORouterPropPage::OnButtonRouterRead", [&] {
        m_bInitialized = FALSE;
        if (!InitValues())
            vardo::LogFailure("CVARDORouterPropPage::OnButtonRouterRead - Failed to init values");
    });
}
