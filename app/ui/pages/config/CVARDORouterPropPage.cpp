#include "app/ui/pages/config/CVARDORouterPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDORouterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/pages/config/CVARDORouterControls.h"

#include "afxwin/dialogs/CDataExchange.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDORouterPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDORouterPropPage, CVARDOConfigBasePropPage)
ON_BN_CLICKED(IDC_VARDO_ROUTER_UDP_SLAVE, OnCheckUdpSlave)
ON_BN_CLICKED(IDC_VARDO_ROUTER_RS485_SLAVE, OnCheckSbRs485Slave)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_BAUD, OnEditchangeComboRs485slave)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_PARITY, OnEditchangeComboParity)
ON_EN_CHANGE(IDC_VARDO_ROUTER_PORT, OnChangeEditUdpSlavePort)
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

BOOL CVARDORouterPropPage::Initialize() {
    return vardo::Guarded("CVARDORouterPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_portEdit.SetType(EDT_UNSIGNED, 0);
        m_controls.FillLists();
        m_controls.EnableWithDevice(TRUE, {IDC_VARDO_ROUTER_READ});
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
        m_controls.FillLists();
        m_parityList.SetCurSel(0);
        m_baudList.SetCurSel(CVARDORouterFields::kDefaultSpeedEntry);
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        if (!vardo::Kept(m_pRouter, configuration != nullptr ? configuration->GetRouter() : nullptr,
                         "CVARDORouterPropPage::InitValues", "Failed to get router"))
            return FALSE;
        CVARDORouter& router = *m_pRouter;
        // From here on the page's own change notifications count: showing the port marks the
        // page modified, so an apply sends the settings also when the user changed nothing. An
        // empty port or parity and a speed out of range go into the record as their defaults.
        m_bInitialized = TRUE;
        m_bModified = CVARDORouterControls::Mend(router);
        m_bUdpSlave = router.IsUdpSlave();
        m_bRS485Slave = router.IsRS485Slave();
        m_strPort = router.GetPort();
        m_strSpeed = router.GetSpeed();
        m_strParity = router.GetParity();
        m_controls.EnableWithDevice(TRUE, {IDC_VARDO_ROUTER_READ});
        m_controls.Show(router);
        EnableControls({IDC_VARDO_ROUTER_APPLY}, !IsGuestAccess());
        return TRUE;
    });
}

BOOL CVARDORouterPropPage::EmptyPage() {
    return vardo::Guarded("CVARDORouterPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        m_controls.EmptyLists();
        m_controls.EnableWithDevice(FALSE, {IDC_VARDO_ROUTER_READ, IDC_VARDO_ROUTER_APPLY});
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

// A field without a handler of its own (the byte orders and value types) marks the page
// modified at any change, also before the page has loaded.
BOOL CVARDORouterPropPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CVARDOConfigBasePropPage::OnCommand(wParam, lParam))
        return TRUE;
    if (!m_controls.IsChange(wParam))
        return FALSE;
    m_bModified = TRUE;
    return TRUE;
}

BOOL CVARDORouterPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDORouterPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pRouter == nullptr)
            return FALSE;
        GetDlgItemText(IDC_VARDO_ROUTER_PORT, m_strPort);
        m_bUdpSlave = IsDlgButtonChecked(IDC_VARDO_ROUTER_UDP_SLAVE) == BST_CHECKED;
        m_bRS485Slave = IsDlgButtonChecked(IDC_VARDO_ROUTER_RS485_SLAVE) == BST_CHECKED;
        // The speed and parity go back as the page holds them: the record's text until the
        // user chooses an entry, also where that text only begins the entry shown.
        m_controls.Take(*m_pRouter, {IDC_VARDO_ROUTER_BAUD, IDC_VARDO_ROUTER_PARITY});
        m_pRouter->SetSpeed(m_strSpeed);
        m_pRouter->SetParity(m_strParity);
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
