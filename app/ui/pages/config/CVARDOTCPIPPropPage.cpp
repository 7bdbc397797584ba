#include "app/ui/pages/config/CVARDOTCPIPPropPage.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOTcpIpHelpDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/dialogs/connection/SplitIPAddress.h"

#include "afxwin/dialogs/CDataExchange.h"

#include <vector>

IMPLEMENT_DYNCREATE(CVARDOTCPIPPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTCPIPPropPage, CVARDOConfigBasePropPage)
ON_EN_CHANGE(IDC_VARDO_TCPIP_HOSTNAME, OnEdited)
ON_EN_CHANGE(IDC_VARDO_TCPIP_DOMAIN, OnEdited)
ON_EN_CHANGE(IDC_VARDO_TCPIP_NAMESERVER, OnEdited)
ON_EN_CHANGE(IDC_VARDO_TCPIP_DEFAULTIP, OnEdited)
ON_EN_CHANGE(IDC_VARDO_TCPIP_NETMASK, OnEdited)
ON_EN_CHANGE(IDC_VARDO_TCPIP_GATEWAY, OnEdited)
ON_BN_CLICKED(IDC_VARDO_TCPIP_DHCP, OnEdited)
ON_BN_CLICKED(IDC_VARDO_TCPIP_READ, OnButtonTcpIpRead)
ON_BN_CLICKED(IDC_VARDO_TCPIP_APPLY, OnButtonTcpIpFill)
ON_BN_CLICKED(IDC_VARDO_TCPIP_HELP, OnButtonHelp)
END_MESSAGE_MAP()

namespace {

// The host name: letters, digits, "_", "." and "-", at most 16 characters.
constexpr int kHostNameLength = 16;

constexpr std::initializer_list<int> kConfiguredFields = {IDC_VARDO_TCPIP_HOSTNAME, IDC_VARDO_TCPIP_DOMAIN,
                                                          IDC_VARDO_TCPIP_NAMESERVER, IDC_VARDO_TCPIP_DEFAULTIP,
                                                          IDC_VARDO_TCPIP_NETMASK,  IDC_VARDO_TCPIP_GATEWAY,
                                                          IDC_VARDO_TCPIP_DHCP};
constexpr std::initializer_list<int> kActiveFields = {IDC_VARDO_TCPIP_ACTIVEIP, IDC_VARDO_TCPIP_ACTIVEMASK,
                                                      IDC_VARDO_TCPIP_ACTIVEGATEWAY, IDC_VARDO_TCPIP_MAC};

} // namespace

CVARDOTCPIPPropPage::CVARDOTCPIPPropPage() : CVARDOLoadingDevicePage(IDD_VARDO_TCPIP_PAGE, "CVARDOTCPIPPropPage") {}

void CVARDOTCPIPPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_TCPIP_HOSTNAME, m_hostNameEdit);
}

BOOL CVARDOTCPIPPropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDOTCPIPPropPage::OnInitDialog", "Failed to initialise dialog", [&] {
        CVARDOConfigBasePropPage::OnInitDialog();
        return Initialize();
    });
}

BOOL CVARDOTCPIPPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOTCPIPPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr) {
            return vardo::CheckedStep(EmptyPage(), "CVARDOTCPIPPropPage::UpdateActive",
                                      "Failed to reset property page");
        }
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        m_tcpIp = configuration != nullptr ? configuration->GetTcpIp() : NYXAutoRelease<CVARDOTcpIp>();
        if (m_tcpIp.get() == nullptr) {
            vardo::LogFailure("CVARDOTCPIPPropPage::UpdateActive - Failed to get TCP/IP");
            return FALSE;
        }
        return vardo::CheckedStep(Initialize(), "CVARDOTCPIPPropPage::UpdateActive",
                                  "Failed to initialise property page") &&
               vardo::CheckedStep(InitValues(), "CVARDOTCPIPPropPage::UpdateActive", "Failed to init values");
    });
}

BOOL CVARDOTCPIPPropPage::Initialize() {
    return vardo::Guarded("CVARDOTCPIPPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_hostNameEdit.SetType(EDT_IDENT, 0);
        m_hostNameEdit.LimitText(kHostNameLength);
        EnableControls(kConfiguredFields, TRUE);
        EnableControls({IDC_VARDO_TCPIP_APPLY}, !IsGuestAccess());
        EnableControls({IDC_VARDO_TCPIP_READ}, TRUE);
        return TRUE;
    });
}

void CVARDOTCPIPPropPage::TcpIpRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceIPSettings, "CVARDOTCPIPPropPage::TcpIpRead",
                    "Failed to get IP settings");
}

BOOL CVARDOTCPIPPropPage::InitValues() {
    return vardo::Guarded("CVARDOTCPIPPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_tcpIp.get() == nullptr) {
            vardo::LogFailure("CVARDOTCPIPPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        const CString shownName = m_device->GetName();
        if (!m_device->IsReadComplete())
            TcpIpRead();
        const CVARDOTcpIp& record = *m_tcpIp.get();
        m_strHostName = record.GetHostName();
        m_strDomain = record.GetDomain();
        m_strNameServer = record.GetNameServer();
        m_strDefaultIP = record.GetDefaultIP();
        m_strNetmask = record.GetDefaultNetmask();
        m_strGateway = record.GetDefaultRouter();
        m_strActiveIP = record.GetActiveIP();
        m_strActiveNetmask = record.GetActiveNetmask();
        m_strActiveGateway = record.GetActiveRouter();
        m_strMacAddress = record.GetMacAddress();
        m_nDHCP = record.IsDHCP() ? 1 : 0;
        // A device that reported no host name keeps its name; a new name is a change of the
        // workspace, which is saved with it.
        if (!m_strHostName.IsEmpty() && shownName != m_strHostName) {
            m_device->SetName(m_strHostName);
            if (m_pDoc != nullptr && m_pDoc->GetWorkSpace() != nullptr)
                m_pDoc->GetWorkSpace()->SetModified(TRUE);
        }
        const struct {
            int id;
            const CString& text;
        } fields[] = {{IDC_VARDO_TCPIP_HOSTNAME, m_strHostName},     {IDC_VARDO_TCPIP_DOMAIN, m_strDomain},
                      {IDC_VARDO_TCPIP_NAMESERVER, m_strNameServer}, {IDC_VARDO_TCPIP_DEFAULTIP, m_strDefaultIP},
                      {IDC_VARDO_TCPIP_NETMASK, m_strNetmask},       {IDC_VARDO_TCPIP_GATEWAY, m_strGateway},
                      {IDC_VARDO_TCPIP_ACTIVEIP, m_strActiveIP},     {IDC_VARDO_TCPIP_ACTIVEMASK, m_strActiveNetmask},
                      {IDC_VARDO_TCPIP_ACTIVEGATEWAY, m_strActiveGateway}, {IDC_VARDO_TCPIP_MAC, m_strMacAddress}};
        for (const auto& field : fields)
            SetDlgItemText(field.id, field.text);
        CheckDlgButton(IDC_VARDO_TCPIP_DHCP, m_nDHCP == 1 ? BST_CHECKED : BST_UNCHECKED);
        EnableControls(kConfiguredFields, TRUE);
        EnableControls(kActiveFields, TRUE);
        EnableControls({IDC_VARDO_TCPIP_APPLY}, FALSE);
        EnableControls({IDC_VARDO_TCPIP_READ}, TRUE);
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOTCPIPPropPage::OnEdited() {
    IsEdited();
}

BOOL CVARDOTCPIPPropPage::IsEdited() {
    return vardo::Guarded("CVARDOTCPIPPropPage::IsEdited", FALSE, [&]() -> BOOL {
        if (!m_bInitialized)
            return TRUE;
        if (IsGuestAccess())
            return FALSE;
        m_bModified = FALSE;
        m_nDHCP = IsDlgButtonChecked(IDC_VARDO_TCPIP_DHCP) == BST_CHECKED ? 1 : 0;
        GetDlgItemText(IDC_VARDO_TCPIP_HOSTNAME, m_strHostName);
        GetDlgItemText(IDC_VARDO_TCPIP_DOMAIN, m_strDomain);
        GetDlgItemText(IDC_VARDO_TCPIP_NAMESERVER, m_strNameServer);
        GetDlgItemText(IDC_VARDO_TCPIP_DEFAULTIP, m_strDefaultIP);
        GetDlgItemText(IDC_VARDO_TCPIP_NETMASK, m_strNetmask);
        GetDlgItemText(IDC_VARDO_TCPIP_GATEWAY, m_strGateway);
        const CVARDOTcpIp& record = *m_tcpIp.get();
        const bool changed = m_strHostName.CompareNoCase(record.GetHostName()) != 0 ||
                             m_strDomain.CompareNoCase(record.GetDomain()) != 0 ||
                             m_strNameServer.CompareNoCase(record.GetNameServer()) != 0 ||
                             m_strDefaultIP.CompareNoCase(record.GetDefaultIP()) != 0 ||
                             m_strNetmask.CompareNoCase(record.GetDefaultNetmask()) != 0 ||
                             m_strGateway.CompareNoCase(record.GetDefaultRouter()) != 0 ||
                             (m_nDHCP == 1) != record.IsDHCP();
        m_bModified = changed && !m_strHostName.IsEmpty();
        std::vector<int> gateway, fixedIp;
        if (m_bModified && !m_strGateway.IsEmpty() && !SplitIPAddress(m_strGateway, gateway))
            m_bModified = FALSE;
        if (m_bModified && !m_strDefaultIP.IsEmpty() && !SplitIPAddress(m_strDefaultIP, fixedIp))
            m_bModified = FALSE;
        if (m_bModified && fixedIp.size() == 4 && fixedIp == gateway)
            m_bModified = FALSE;
        EnableControls({IDC_VARDO_TCPIP_APPLY}, m_bModified);
        return TRUE;
    });
}

BOOL CVARDOTCPIPPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOTCPIPPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_tcpIp.get() == nullptr)
            return FALSE;
        GetDlgItemText(IDC_VARDO_TCPIP_HOSTNAME, m_strHostName);
        GetDlgItemText(IDC_VARDO_TCPIP_DOMAIN, m_strDomain);
        GetDlgItemText(IDC_VARDO_TCPIP_DEFAULTIP, m_strDefaultIP);
        GetDlgItemText(IDC_VARDO_TCPIP_NETMASK, m_strNetmask);
        GetDlgItemText(IDC_VARDO_TCPIP_GATEWAY, m_strGateway);
        GetDlgItemText(IDC_VARDO_TCPIP_ACTIVEIP, m_strActiveIP);
        GetDlgItemText(IDC_VARDO_TCPIP_ACTIVEMASK, m_strActiveNetmask);
        GetDlgItemText(IDC_VARDO_TCPIP_ACTIVEGATEWAY, m_strActiveGateway);
        GetDlgItemText(IDC_VARDO_TCPIP_MAC, m_strMacAddress);
        CVARDOTcpIp& record = *m_tcpIp.get();
        record.SetHostName(m_strHostName);
        record.SetDomain(m_strDomain);
        record.SetNameServer(m_strNameServer);
        record.SetDefaultIP(m_strDefaultIP);
        record.SetDefaultNetmask(m_strNetmask);
        record.SetDefaultRouter(m_strGateway);
        record.SetActiveIP(m_strActiveIP);
        record.SetActiveNetmask(m_strActiveNetmask);
        record.SetActiveRouter(m_strActiveGateway);
        record.SetMacAddress(m_strMacAddress);
        record.SetDHCP(IsDlgButtonChecked(IDC_VARDO_TCPIP_DHCP) == BST_CHECKED);
        return TRUE;
    });
}

void CVARDOTCPIPPropPage::OnButtonTcpIpFill() {
    const bool failed = !vardo::Guarded("CVARDOTCPIPPropPage::OnButtonTcpIpFill", false, [&] {
        if (!UpdateEditField() || m_pDoc == nullptr)
            return true;
        if (m_pDoc->SetForAllDevicesWithMacTCPIPSettings(m_strMacAddress, m_tcpIp))
            m_bModified = FALSE;
        return true;
    });
    if (failed && m_pDoc != nullptr) {
        m_pDoc->DisconnectFromDevice();
        m_pDoc->ConnectionTimeOut();
    }
}

void CVARDOTCPIPPropPage::OnButtonTcpIpRead() {
    vardo::Guarded("CVARDOTCPIPPropPage::OnButtonTcpIpRead", [&] {
        TcpIpRead();
        m_bInitialized = FALSE;
        InitValues();
    });
}

BOOL CVARDOTCPIPPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOTCPIPPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        for (int id : {IDC_VARDO_TCPIP_HOSTNAME, IDC_VARDO_TCPIP_DOMAIN, IDC_VARDO_TCPIP_NAMESERVER,
                       IDC_VARDO_TCPIP_DEFAULTIP, IDC_VARDO_TCPIP_NETMASK, IDC_VARDO_TCPIP_GATEWAY,
                       IDC_VARDO_TCPIP_ACTIVEIP, IDC_VARDO_TCPIP_ACTIVEMASK, IDC_VARDO_TCPIP_ACTIVEGATEWAY,
                       IDC_VARDO_TCPIP_MAC})
            SetDlgItemText(id, "");
        CheckDlgButton(IDC_VARDO_TCPIP_DHCP, BST_UNCHECKED);
        EnableControls(kConfiguredFields, FALSE);
        EnableControls({IDC_VARDO_TCPIP_APPLY, IDC_VARDO_TCPIP_READ}, FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOTCPIPPropPage::OnButtonHelp() {
    vardo::Guarded("CVARDOTCPIPPropPage::OnButtonHelp", [&] {
        CVARDOTcpIpHelpDlg help(this);
        help.DoModal();
    });
}
