#include "app/ui/assistant/CVARDODevicePropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantNetwork.h"
#include "app/ui/assistant/CVARDOConnectionIsdnPropPage.h"
#include "app/ui/assistant/CVARDOConnectionModemPropPage.h"
#include "app/ui/assistant/CVARDOConnectionSerialPropPage.h"
#include "app/ui/assistant/CVARDOConnectionTcpIpPropPage.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

IMPLEMENT_DYNCREATE(CVARDODevicePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDODevicePropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_TCPIP_HOSTNAME, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_TCPIP_DOMAIN, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_TCPIP_NAMESERVER, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_TCPIP_DEFAULTIP, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_TCPIP_NETMASK, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_TCPIP_GATEWAY, OnChangeValue)
ON_BN_CLICKED(IDC_VARDO_TCPIP_DHCP, OnChangeValue)
ON_CBN_SELCHANGE(IDC_VARDO_DEVICE_CONNECTION_KIND, OnSelChangeKind)
END_MESSAGE_MAP()

namespace {

constexpr int kHostNameLimit = 16;
// "TCP/IP", "ISDN", "Modem", "Serielles Ethernet Gateway" after the empty entry.
constexpr UINT kKindTexts[] = {IDS_VARDO_CONNECTION_TCP_IP, IDS_VARDO_CONNECTION_ISDN, IDS_VARDO_CONNECTION_MODEM, IDS_VARDO_CONNECTION_SERIAL_GATEWAY};

} // namespace

const CVARDODevicePropPage::Field CVARDODevicePropPage::kFields[] = {
    {IDC_VARDO_TCPIP_HOSTNAME, &CVARDODevicePropPage::m_strName, &CVARDOTcpIp::GetHostName},
    {IDC_VARDO_TCPIP_DOMAIN, &CVARDODevicePropPage::m_strDomain, &CVARDOTcpIp::GetDomain},
    {IDC_VARDO_TCPIP_NAMESERVER, &CVARDODevicePropPage::m_strNameServer, &CVARDOTcpIp::GetNameServer},
    {IDC_VARDO_TCPIP_DEFAULTIP, &CVARDODevicePropPage::m_strDefaultIP, &CVARDOTcpIp::GetDefaultIP},
    {IDC_VARDO_TCPIP_NETMASK, &CVARDODevicePropPage::m_strDefaultNetmask, &CVARDOTcpIp::GetDefaultNetmask},
    {IDC_VARDO_TCPIP_GATEWAY, &CVARDODevicePropPage::m_strDefaultRouter, &CVARDOTcpIp::GetDefaultRouter},
    {IDC_VARDO_TCPIP_ACTIVEIP, &CVARDODevicePropPage::m_strActiveIP, &CVARDOTcpIp::GetActiveIP},
    {IDC_VARDO_TCPIP_ACTIVEMASK, &CVARDODevicePropPage::m_strActiveNetmask, &CVARDOTcpIp::GetActiveNetmask},
    {IDC_VARDO_TCPIP_ACTIVEGATEWAY, &CVARDODevicePropPage::m_strActiveRouter, &CVARDOTcpIp::GetActiveRouter},
    {IDC_VARDO_TCPIP_MAC, &CVARDODevicePropPage::m_strMacAddress, &CVARDOTcpIp::GetMacAddress},
};

CVARDODevicePropPage::CVARDODevicePropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_DEVICE_PAGE, IDI_VARDO_ASSISTANT_DEVICE) {}

void CVARDODevicePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_DEVICE_CONNECTION_KIND, m_kind);
    DDX_Control(pDX, IDC_VARDO_TCPIP_DHCP, m_dhcp);
}

BOOL CVARDODevicePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDODevicePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        m_kindNames.SetSize(kKindCount);
        m_nSelectedKind = -1;
        CVARDOAssistantStepPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDODevicePropPage::OnInitDialog", "Failed to initialise dialog"))
            return FALSE;
        if (!vardo::CheckedStep(AddAnchors(), "CVARDODevicePropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        m_kindNames.SetAt(0, "");
        for (int kind = 1; kind < kKindCount; ++kind)
            m_kindNames.SetAt(kind, vardo::LoadText(kKindTexts[kind - 1]));
        CVARDOComboTexts::Fill(m_kind, m_kindNames);
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDODevicePropPage::AddAnchors() {
    return vardo::Guarded("CVARDODevicePropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_DEVICE_CONNECTION_KIND, AnchorTopLeft, AnchorTopRight);
        for (const Field& field : kFields)
            AddAnchor(field.id, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_TCPIP_DHCP, AnchorTopLeft);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDODevicePropPage::Initialize() {
    return vardo::Guarded("CVARDODevicePropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!FindHost("CVARDODevicePropPage"))
            return FALSE;
        if (!FindVardo("CVARDODevicePropPage"))
            return FALSE;
        if (!FindDevice("CVARDODevicePropPage"))
            return FALSE;
        m_tcpIp = m_device->GetConfigurationCollection()->GetTcpIp();
        if (m_tcpIp.get() == nullptr) {
            vardo::LogFailure("CVARDODevicePropPage::Initialize - Failed to get device TCP/IP configuration");
            return FALSE;
        }
        if (auto* hostName = dynamic_cast<CEdit*>(GetDlgItem(IDC_VARDO_TCPIP_HOSTNAME)))
            hostName->LimitText(kHostNameLimit);
        ShowRecord();
        return TRUE;
    });
}

void CVARDODevicePropPage::ShowRecord() {
    for (const Field& field : kFields) {
        this->*field.text = ((*m_tcpIp.get()).*field.get)();
        SetDlgItemText(field.id, this->*field.text);
    }
    m_nDHCP = m_tcpIp->IsDHCP() ? 1 : 0;
    m_dhcp.SetCheck(m_nDHCP);
    if (m_device->GetConnection() != nullptr)
        m_device->GetConnection()->SetIP(m_tcpIp->GetActiveIP());
    m_device->SetName(m_tcpIp->GetHostName());
}

BOOL CVARDODevicePropPage::OnSetActive() {
    return vardo::Guarded("CVARDODevicePropPage::OnSetActive", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnSetActive();
        if (m_pAssistantDlg == nullptr)
            return TRUE;
        ShowStep(6, 4);
        if (m_device.get() != m_pAssistantDlg->GetDevice().get()) {
            Quietly([&] { Initialize(); });
        }
        return TRUE;
    });
}

void CVARDODevicePropPage::ReadControls() {
    for (const Field& field : kFields)
        GetDlgItemText(field.id, this->*field.text);
    m_nDHCP = m_dhcp.GetCheck() != 0 ? 1 : 0;
}

void CVARDODevicePropPage::OnChangeValue() {
    WhenInitialised("CVARDODevicePropPage::OnChangeValue", [&] {
        if (m_pAssistantDlg == nullptr || m_tcpIp.get() == nullptr)
            return;
        m_pAssistantDlg->EnableFillButton(GetChangedStatus() == TRUE);
    });
}

BOOL CVARDODevicePropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDODevicePropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        if (m_tcpIp.get() == nullptr)
            return FALSE;
        ReadControls();
        bool same = (m_tcpIp->IsDHCP() ? 1 : 0) == m_nDHCP;
        for (int index = 0; index < kEditable; ++index)
            same = same && ((*m_tcpIp.get()).*kFields[index].get)().CompareNoCase(this->*kFields[index].text) == 0;
        return same ? FALSE : TRUE;
    });
}

void CVARDODevicePropPage::OnSelChangeKind() {
    WhenInitialised("CVARDODevicePropPage::OnSelChangeKind", [&] {
        const int selected = m_kind.GetCurSel();
        if (selected < 0 || selected >= kKindCount)
            return;
        m_nSelectedKind = selected;
        OnUpdateEditField();
    });
}

void CVARDODevicePropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDODevicePropPage::OnUpdateEditField", [&] {
        ReadControls();
        const bool usable = m_nSelectedKind > 0 && m_nSelectedKind < kKindCount && !m_strName.IsEmpty();
        EnableNextPage(usable ? TRUE : FALSE);
    });
}

CPropertyPage* CVARDODevicePropPage::NewConnectionPage() const {
    switch (m_nSelectedKind) {
    case 1:
        return new CVARDOConnectionTcpIpPropPage;
    case 2:
        return new CVARDOConnectionIsdnPropPage;
    case 3:
        return new CVARDOConnectionModemPropPage;
    default:
        return new CVARDOConnectionSerialPropPage;
    }
}

BOOL CVARDODevicePropPage::CheckPageData() {
    return vardo::Guarded("CVARDODevicePropPage::CheckPageData", FALSE, [&]() -> BOOL {
        ReadControls();
        if (m_pAssistantDlg == nullptr || m_pSheet == nullptr)
            return FALSE;
        if (m_device.get() == nullptr || m_nSelectedKind <= 0 || m_nSelectedKind >= kKindCount ||
            m_strName.IsEmpty())
            return FALSE;
        if (m_pAssistantDlg->GetConnectionType() != m_nSelectedKind) {
            m_pAssistantDlg->DropConnection();
            RemovePagesBehindActive();
        }
        if (!IsLastPage())
            return TRUE;
        if (m_pAssistantDlg->m_bDetailed == 0 && !ApplyPageProperty())
            return FALSE;
        if (!AppendSuccessor(NewConnectionPage()))
            return FALSE;
        m_pAssistantDlg->SetConnectionType(m_nSelectedKind);
        return TRUE;
    });
}

CComPtr<IDeviceInfo> CVARDODevicePropPage::FindAnswer(bool& byMac) {
    CComPtr<IDeviceList> list;
    com::ThrowIfFailed(SearchAll(list));
    if (list == nullptr) {
        if (!SearchStopped())
            vardo::LogFailure("CVARDODevicePropPage::ApplyPageProperty - invalid device list");
        return CComPtr<IDeviceInfo>();
    }
    const int count = CVARDOAssistantNetwork::CountOf(*list);
    for (int index = 0; index < count; ++index) {
        CComPtr<IDeviceInfo> answer =
            CVARDOAssistantNetwork::AnswerAt(*list, index, "CVARDODevicePropPage::ApplyPageProperty");
        if (answer == nullptr)
            continue;
        const CString mac = CVARDOAssistantNetwork::Text(*answer, &IDeviceInfo::get_MacAddress);
        const CString activeIp = CVARDOAssistantNetwork::Text(*answer, &IDeviceInfo::get_ActiveIP);
        byMac = !m_strMacAddress.IsEmpty() && mac.CompareNoCase(m_strMacAddress) == 0;
        if (byMac || (m_strMacAddress.IsEmpty() && activeIp.CompareNoCase(m_strDefaultIP) == 0))
            return answer;
    }
    return CComPtr<IDeviceInfo>();
}

bool CVARDODevicePropPage::SendEdits(IDeviceInfo& answer) {
    com::ThrowIfFailed(answer.put_HostName(CComBSTR(m_strName)));
    com::ThrowIfFailed(answer.put_DHCP(m_variant.FromBool(m_nDHCP)));
    com::ThrowIfFailed(answer.put_Nameserver(CComBSTR(m_strNameServer)));
    com::ThrowIfFailed(answer.put_Domain(CComBSTR(m_strDomain)));
    com::ThrowIfFailed(answer.put_DefaultIP(CComBSTR(m_strDefaultIP)));
    com::ThrowIfFailed(answer.put_DefaultNetMask(CComBSTR(m_strDefaultNetmask)));
    com::ThrowIfFailed(answer.put_DefaultRouter(CComBSTR(m_strDefaultRouter)));
    CComVariant sent;
    com::ThrowIfFailed(m_pVardo->SetDeviceInfo(&answer, CComBSTR(""), &sent));
    return m_variant.ToBool(sent);
}

BOOL CVARDODevicePropPage::ApplyPageProperty() {
    return vardo::Guarded("CVARDODevicePropPage::ApplyPageProperty", FALSE, [&]() -> BOOL {
        if (m_tcpIp.get() == nullptr)
            return FALSE;
        ReadControls();
        if (m_pVardo == nullptr)
            return m_strActiveIP.IsEmpty() ? FALSE : TRUE;
        // A device with a current address is sent only what the user changed; without a change
        // there is nothing to send.
        if (!m_strActiveIP.IsEmpty() && GetChangedStatus() == FALSE)
            return TRUE;
        bool byMac = false;
        const CComPtr<IDeviceInfo> answer = FindAnswer(byMac);
        if (answer == nullptr)
            return FALSE;
        if (byMac && !SendEdits(*answer))
            return FALSE;
        CVARDOAssistantNetwork::ReadAnswer(*answer, *m_tcpIp.get());
        Quietly([&] { ShowRecord(); });
        return TRUE;
    });
}

void CVARDODevicePropPage::OnDestroy() {
    DestroyPage("CVARDODevicePropPage::OnDestroy", [&] { m_kindNames.RemoveAll(); });
}
