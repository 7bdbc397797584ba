#include "app/ui/assistant/CVARDOEditRouterPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDORouterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/pages/config/CVARDORouterControls.h"

namespace {

// What the disabled port edit and speed list show while their box is unticked; never a value.
constexpr const char* kUnusedPortText = "2085";
constexpr const char* kUnusedSpeedText = "19200";
// The port and the speed count only while their slave box is ticked, so the page shows, takes
// and compares them itself; the binding does so for the boxes, the parity and any other field
// the template holds.
const CVARDORouterControls::Ids kGovernedFields = {IDC_VARDO_ROUTER_PORT, IDC_VARDO_ROUTER_BAUD};

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditRouterPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditRouterPropPage, CVARDOAssistantDevicePage)
ON_BN_CLICKED(IDC_VARDO_ROUTER_UDP_SLAVE, OnCheckUdpSlave)
ON_BN_CLICKED(IDC_VARDO_ROUTER_RS485_SLAVE, OnCheckRS485Slave)
ON_CBN_SELCHANGE(IDC_VARDO_ROUTER_BAUD, OnSelchangeSpeed)
ON_EN_CHANGE(IDC_VARDO_ROUTER_PORT, OnChangePort)
END_MESSAGE_MAP()

CVARDOEditRouterPropPage::CVARDOEditRouterPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditRouterPropPage)) {}

void CVARDOEditRouterPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ROUTER_PORT, m_editPort);
    DDX_Control(pDX, IDC_VARDO_ROUTER_UDP_SLAVE, m_checkUdpSlave);
    DDX_Control(pDX, IDC_VARDO_ROUTER_RS485_SLAVE, m_checkRS485Slave);
    DDX_Control(pDX, IDC_VARDO_ROUTER_BAUD, m_comboSpeed);
}

void CVARDOEditRouterPropPage::ClearLists() {
    m_speedNames.RemoveAll();
}

BOOL CVARDOEditRouterPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_editPort.SetType(EDT_UNSIGNED, 0);
        m_editPort.SetRange(std::int32_t{CVARDORouterFields::kLowestPort},
                            std::int32_t{CVARDORouterFields::kHighestPort});
        CVARDORouterFields::SpeedNames(m_speedNames);
        m_controls.FillLists();
        if (!InitializeCommon(true))
            return FALSE;
        m_pRouter = m_device->GetConfigurationCollection()->GetRouter();
        if (m_pRouter == nullptr)
            return FALSE;
        CVARDORouterExchange::Settings read;
        if (!ReadAtInitialize(CVARDORouterExchange(*m_pConnection).Read(read), "Failed to get router settings"))
            return FALSE;
        m_asRead = read;
        CVARDORouterExchange::Store(read, *m_pRouter);
        ShowRecord();
        return TRUE;
    });
}

// The members hold the record's values; what the disabled controls show is no value of the page.
void CVARDOEditRouterPropPage::ShowRecord() {
    m_bUdpSlave = m_pRouter->IsUdpSlave();
    m_bRS485Slave = m_pRouter->IsRS485Slave();
    m_strPort = m_pRouter->GetPort();
    m_strSpeed = m_pRouter->GetSpeed();
    // Before the port's text, whose change notification compares the page with the record.
    m_controls.Show(*m_pRouter, kGovernedFields);
    m_checkUdpSlave.EnableWindow(TRUE);
    m_editPort.EnableWindow(m_bUdpSlave);
    m_editPort.SetWindowText(m_bUdpSlave ? m_strPort : CString(kUnusedPortText));
    m_checkRS485Slave.EnableWindow(TRUE);
    m_comboSpeed.EnableWindow(m_bRS485Slave);
    if (m_bRS485Slave)
        SelectSpeed();
    else
        m_comboSpeed.SetCurSel(CVARDOComboEntries::BeginningWith(m_comboSpeed, kUnusedSpeedText));
}

void CVARDOEditRouterPropPage::SelectSpeed() {
    m_comboSpeed.SetCurSel(CVARDOComboEntries::BeginningWith(m_comboSpeed, m_strSpeed));
}

void CVARDOEditRouterPropPage::TakeSlaveBox(const char* handler, const CButton& box, BOOL& flag, CWnd& value,
                                            const std::function<void()>& follow) {
    TakeChange(handler, m_pRouter != nullptr, [&] {
        flag = box.GetCheck() == BST_CHECKED;
        value.EnableWindow(flag);
        follow();
    });
}

void CVARDOEditRouterPropPage::OnCheckUdpSlave() {
    TakeSlaveBox("OnCheckUdpSlave", m_checkUdpSlave, m_bUdpSlave, m_editPort, [&] {
        if (m_bUdpSlave) {
            if (m_strPort.IsEmpty())
                m_strPort = CVARDORouterFields::kDefaultPort;
            m_editPort.SetWindowText(m_strPort);
        } else {
            m_strPort = m_pRouter->GetPort();
            m_editPort.SetWindowText(CVARDORouterFields::kDefaultPort);
        }
    });
}

void CVARDOEditRouterPropPage::OnCheckRS485Slave() {
    TakeSlaveBox("OnCheckRS485Slave", m_checkRS485Slave, m_bRS485Slave, m_comboSpeed, [&] {
        if (m_bRS485Slave)
            SelectSpeed();
        else
            m_strSpeed = m_pRouter->GetSpeed();
    });
}

void CVARDOEditRouterPropPage::OnSelchangeSpeed() {
    vardo::Guarded(Where("OnSelchangeSpeed"), [&] {
        if (m_bRS485Slave)
            TakeSelection(SelectedEntry(m_comboSpeed, m_speedNames), m_strSpeed);
    });
}

// The edit's own texts for an unticked box ("2085", "502") are not the page's port.
void CVARDOEditRouterPropPage::OnChangePort() {
    TakeChange("OnChangePort", m_pRouter != nullptr && m_bUdpSlave, [&] { m_editPort.GetWindowText(m_strPort); });
}

BOOL CVARDOEditRouterPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pRouter == nullptr || !m_bRead)
            return FALSE;
        return m_strPort.CompareNoCase(m_pRouter->GetPort()) != 0 ||
               m_strSpeed.CompareNoCase(m_pRouter->GetSpeed()) != 0 || m_controls.Differs(*m_pRouter, kGovernedFields);
    });
}

// An unticked box sends the device's port or speed back; what the page does not show (the byte
// orders, the value types) goes back as the device gave it.
BOOL CVARDOEditRouterPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pRouter != nullptr && m_pConnection != nullptr && m_bRead, "ApplyPageProperty",
                       "Failed to set router settings"))
            return FALSE;
        m_bUdpSlave = m_checkUdpSlave.GetCheck() == BST_CHECKED;
        m_bRS485Slave = m_checkRS485Slave.GetCheck() == BST_CHECKED;
        if (m_bUdpSlave)
            m_editPort.GetWindowText(m_strPort);
        else
            m_strPort = m_pRouter->GetPort();
        const CString speed = SelectedEntry(m_comboSpeed, m_speedNames);
        m_strSpeed = m_bRS485Slave && !speed.IsEmpty() ? speed : m_pRouter->GetSpeed();
        CVARDORouter edited = *m_pRouter;
        StoreFields(edited);
        const CVARDORouterExchange::Settings sent = CVARDORouterExchange::SettingsOver(edited, m_asRead);
        if (!CheckedAt(CVARDORouterExchange(*m_pConnection).Write(sent), "ApplyPageProperty",
                       "Failed to set router settings"))
            return FALSE;
        m_asRead = sent;
        StoreFields(*m_pRouter);
        return TRUE;
    });
}

void CVARDOEditRouterPropPage::StoreFields(CVARDORouter& router) const {
    router.SetPort(m_strPort);
    router.SetSpeed(m_strSpeed);
    m_controls.Take(router, kGovernedFields);
}

// A change of a field the page has no handler of its own for refreshes "Übernehmen".
BOOL CVARDOEditRouterPropPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CVARDOAssistantDevicePage::OnCommand(wParam, lParam))
        return TRUE;
    if (!m_controls.IsChange(wParam))
        return FALSE;
    TakeChange("OnFieldChanged", m_pRouter != nullptr, [] {});
    return TRUE;
}
