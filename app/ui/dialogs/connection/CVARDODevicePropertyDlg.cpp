#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"

#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpHelpDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/dialogs/connection/SplitIPAddress.h"

#include <vector>

namespace {

using Settings = CVARDODevicePropertyDlg::Settings;

// The edit of each text of the settings, in the order of the template; the first six are editable.
struct SettingsField {
    int id;
    CString Settings::*value;
};
constexpr SettingsField kSettingsFields[] = {
    {IDC_VARDO_DEVICE_NAME, &Settings::hostName},
    {IDC_VARDO_DEVICE_DOMAIN, &Settings::domain},
    {IDC_VARDO_DEVICE_DNS, &Settings::nameServer},
    {IDC_VARDO_DEVICE_DEFAULT_IP, &Settings::defaultIp},
    {IDC_VARDO_DEVICE_DEFAULT_NETMASK, &Settings::defaultNetmask},
    {IDC_VARDO_DEVICE_DEFAULT_ROUTER, &Settings::defaultRouter},
    {IDC_VARDO_DEVICE_ACTIVE_IP, &Settings::activeIp},
    {IDC_VARDO_DEVICE_ACTIVE_NETMASK, &Settings::activeNetmask},
    {IDC_VARDO_DEVICE_ACTIVE_ROUTER, &Settings::activeRouter},
    {IDC_VARDO_DEVICE_MAC, &Settings::macAddress},
};
constexpr int kEditableFields = 6;

} // namespace

BEGIN_MESSAGE_MAP(CVARDODevicePropertyDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_DEVICE_NAME, CheckEdit)
ON_EN_CHANGE(IDC_VARDO_DEVICE_DOMAIN, CheckEdit)
ON_EN_CHANGE(IDC_VARDO_DEVICE_DNS, CheckEdit)
ON_EN_CHANGE(IDC_VARDO_DEVICE_DEFAULT_IP, CheckEdit)
ON_EN_CHANGE(IDC_VARDO_DEVICE_DEFAULT_NETMASK, CheckEdit)
ON_EN_CHANGE(IDC_VARDO_DEVICE_DEFAULT_ROUTER, CheckEdit)
ON_BN_CLICKED(IDC_VARDO_DEVICE_DHCP, CheckEdit)
ON_BN_CLICKED(IDC_VARDO_DEVICE_HELP, OnButtonHelp)
END_MESSAGE_MAP()

CVARDODevicePropertyDlg::CVARDODevicePropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_DEVICE_PROPERTY_DLG, pParent) {}

BOOL CVARDODevicePropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDODevicePropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDODevicePropertyDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        if (m_fields.macAddress.IsEmpty()) {
            AfxMessageBox(vardo::LoadText(IDS_VARDO_TCPIP_NEEDS_MAC), MB_OK | MB_ICONWARNING);
            EndDialog(IDCANCEL);
        }
        return TRUE;
    });
}

BOOL CVARDODevicePropertyDlg::Initialize() {
    return vardo::Guarded("CVARDODevicePropertyDlg::Initialize", FALSE, [&]() -> BOOL {
        m_name.SubclassDlgItem(IDC_VARDO_DEVICE_NAME, this, EDT_IDENT);
        m_name.LimitText(kMaxNameChars);
        if (m_device.get() == nullptr) {
            vardo::LogFailure("CVARDODevicePropertyDlg::Initialize - Invalid device");
            return FALSE;
        }
        CVARDOConfigurationCollection* configuration = m_device->GetConfigurationCollection();
        m_tcpIp = configuration != nullptr ? configuration->GetTcpIp() : NYXAutoRelease<CVARDOTcpIp>();
        if (m_tcpIp.get() == nullptr) {
            vardo::LogFailure("CVARDODevicePropertyDlg::Initialize - Failed to get device TCP/IP configuration");
            return FALSE;
        }
        m_fields = Settings::Of(*m_tcpIp.get());
        ShowFields();
        if (CWnd* apply = GetDlgItem(IDOK))
            apply->EnableWindow(FALSE);
        m_bInitialized = TRUE;
        return TRUE;
    });
}

void CVARDODevicePropertyDlg::ShowFields() {
    for (const SettingsField& field : kSettingsFields)
        SetDlgItemText(field.id, m_fields.*field.value);
    CheckDlgButton(IDC_VARDO_DEVICE_DHCP, m_fields.dhcp ? BST_CHECKED : BST_UNCHECKED);
}

void CVARDODevicePropertyDlg::ReadFields() {
    for (const SettingsField& field : kSettingsFields)
        GetDlgItemText(field.id, m_fields.*field.value);
    m_fields.dhcp = IsDlgButtonChecked(IDC_VARDO_DEVICE_DHCP) == BST_CHECKED ? TRUE : FALSE;
}

bool CVARDODevicePropertyDlg::CanApply(const Settings& stored, const Settings& edited) {
    bool unchanged = edited.dhcp == stored.dhcp;
    for (int i = 0; i < kEditableFields && unchanged; ++i)
        unchanged = (edited.*kSettingsFields[i].value).CompareNoCase(stored.*kSettingsFields[i].value) == 0;
    if (unchanged || edited.hostName.IsEmpty())
        return false;
    std::vector<int> gateway;
    if (!edited.defaultRouter.IsEmpty() && !SplitIPAddress(edited.defaultRouter, gateway))
        return false;
    std::vector<int> address;
    if (!edited.defaultIp.IsEmpty() && !SplitIPAddress(edited.defaultIp, address))
        return false;
    return address.empty() || address != gateway;
}

void CVARDODevicePropertyDlg::CheckEdit() {
    vardo::Guarded("CVARDODevicePropertyDlg::CheckEdit", [&] {
        if (!m_bInitialized || m_tcpIp.get() == nullptr)
            return;
        ReadFields();
        if (CWnd* apply = GetDlgItem(IDOK))
            apply->EnableWindow(CanApply(Settings::Of(*m_tcpIp.get()), m_fields));
    });
}

// The settings object is the device's own: what the document did not take goes back, so that the
// model never holds values the device does not have. A refusal keeps the dialog open; after an
// exception it closes as cancelled, so that the document marks nothing.
void CVARDODevicePropertyDlg::OnOK() {
    CWaitCursor wait;
    CString nameBefore;
    Settings before;
    bool written = false;
    const Outcome outcome = vardo::Guarded("CVARDODevicePropertyDlg::OnOK", Outcome::Failed, [&] {
        if (m_device.get() == nullptr || m_tcpIp.get() == nullptr)
            return Outcome::Taken;
        ReadFields();
        nameBefore = m_device->GetName();
        before = Settings::Of(*m_tcpIp.get());
        written = true;
        m_device->SetName(m_fields.hostName);
        m_fields.WriteTo(*m_tcpIp.get());
        if (m_fields.macAddress.IsEmpty() || m_pDoc == nullptr ||
            m_pDoc->SetForAllDevicesWithMacTCPIPSettings(m_fields.macAddress, m_tcpIp))
            return Outcome::Taken;
        return Outcome::Refused;
    });
    if (outcome == Outcome::Taken) {
        CVARDOBaseDlg::OnOK();
        return;
    }
    if (written)
        vardo::Guarded("CVARDODevicePropertyDlg::OnOK", [&] { RestoreDevice(nameBefore, before); });
    if (outcome == Outcome::Refused) {
        vardo::LogFailure("CVARDODevicePropertyDlg::OnOK - unknown exception caught");
        AfxMessageBox(vardo::LoadText(IDS_VARDO_TCPIP_SETTINGS_NOT_TAKEN), MB_OK | MB_ICONWARNING);
        return;
    }
    CVARDOBaseDlg::OnCancel();
}

void CVARDODevicePropertyDlg::RestoreDevice(const CString& name, const Settings& settings) {
    m_device->SetName(name);
    settings.WriteTo(*m_tcpIp.get());
}

void CVARDODevicePropertyDlg::OnButtonHelp() {
    vardo::Guarded("CVARDODevicePropertyDlg::OnButtonHelp", [&] {
        CVARDOTcpIpHelpDlg help(this);
        help.DoModal();
    });
}
