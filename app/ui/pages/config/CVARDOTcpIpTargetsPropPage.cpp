#include "app/ui/pages/config/CVARDOTcpIpTargetsPropPage.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/pages/config/CVARDOTcpIpTargetsFields.h"

IMPLEMENT_DYNCREATE(CVARDOTcpIpTargetsPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTcpIpTargetsPropPage, CVARDOConfigBasePropPage)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_TCPTARGET_PORT1, IDC_VARDO_TCPTARGET_ADDRESS3, OnEditChange)
ON_BN_CLICKED(IDC_VARDO_TCPTARGET_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_TCPTARGET_APPLY, OnButtonFill)
END_MESSAGE_MAP()

namespace {

// Devices up to this firmware number have no TCP/IP and telephone targets.
constexpr int kLastFirmwareWithoutTargets = 1200;

} // namespace

CVARDOTcpIpTargetsPropPage::CVARDOTcpIpTargetsPropPage() : CVARDOConfigBasePropPage(IDD_VARDO_TCPIP_TARGETS_PAGE) {}

CVARDOTcpIpTargetsPropPage::~CVARDOTcpIpTargetsPropPage() = default;

void CVARDOTcpIpTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
}

BOOL CVARDOTcpIpTargetsPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnInitDialog();
        if (Initialize())
            return TRUE;
        vardo::LogFailure("CVARDOTcpIpTargetsPropPage::OnInitDialog - Failed to initialise property page");
        return FALSE;
    });
}

BOOL CVARDOTcpIpTargetsPropPage::OnSetActive() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::OnSetActive", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnSetActive();
        const BOOL updated = UpdateActive();
        if (!updated)
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::OnSetActive - Failed to update property page");
        return updated;
    });
}

BOOL CVARDOTcpIpTargetsPropPage::UpdateActive() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr || m_bInitialized)
            return TRUE;
        m_device = m_pView->GetConnectedTroviBox();
        const auto empty = [this] {
            const BOOL emptied = EmptyPage();
            if (!emptied)
                vardo::LogFailure("CVARDOTcpIpTargetsPropPage::UpdateActive - Failed to reset property page");
            return emptied;
        };
        if (m_device.get() == nullptr)
            return empty();
        CVARDOConfigurationCollection* configuration = HeldConfiguration();
        m_pTargets = configuration != nullptr ? configuration->GetTcpIpTargets() : nullptr;
        if (m_pTargets == nullptr) {
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::UpdateActive -  Failed to get targets");
            return FALSE;
        }
        if (ConnectedFirmware() <= kLastFirmwareWithoutTargets)
            return empty();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::UpdateActive - Failed to initialise property page");
            return FALSE;
        }
        if (!InitValues()) {
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::UpdateActive - Failed to init values");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOTcpIpTargetsPropPage::ResetActive() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::ResetActive", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        const BOOL updated = UpdateActive();
        if (!updated)
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::ResetActive - Failed to update property page");
        return updated;
    });
}

BOOL CVARDOTcpIpTargetsPropPage::Initialize() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        for (const auto& field : CVARDOTcpIpTargetsFields::All())
            EnableControls({field.id}, TRUE);
        EnableControls({IDC_VARDO_TCPTARGET_READ, IDC_VARDO_TCPTARGET_APPLY}, TRUE);
        return TRUE;
    });
}

void CVARDOTcpIpTargetsPropPage::TargetsRead() {
    vardo::Guarded("CVARDOTcpIpTargetsPropPage::TargetsRead", [&] {
        if (m_pView == nullptr || !m_pView->GetFromConnectedTroviBoxTcpIpTargets())
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::TargetsRead - Failed to get TCP/IP targets");
    });
}

BOOL CVARDOTcpIpTargetsPropPage::InitValues() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_pTargets == nullptr) {
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        if (!m_device->IsReadComplete())
            TargetsRead();
        ShowPageTextFields(*this, *m_pTargets, CVARDOTcpIpTargetsFields::All());
        EnableControls({IDC_VARDO_TCPTARGET_READ}, TRUE);
        EnableControls({IDC_VARDO_TCPTARGET_APPLY}, !IsGuestAccess());
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOTcpIpTargetsPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        ClearPageTextFields(*this, CVARDOTcpIpTargetsFields::All(), FALSE);
        EnableControls({IDC_VARDO_TCPTARGET_READ, IDC_VARDO_TCPTARGET_APPLY}, FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOTcpIpTargetsPropPage::OnEditChange(UINT) {
    if (m_bInitialized)
        m_bModified = TRUE;
}

BOOL CVARDOTcpIpTargetsPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pTargets == nullptr)
            return FALSE;
        StorePageTextFields(*this, *m_pTargets, CVARDOTcpIpTargetsFields::All());
        return TRUE;
    });
}

void CVARDOTcpIpTargetsPropPage::OnButtonFill() {
    vardo::Guarded("CVARDOTcpIpTargetsPropPage::OnButtonFill", [&] {
        if (!UpdateEditField() || m_pDoc == nullptr || !m_pDoc->SetTcpIpTargetsForConnectedDevice(m_pTargets))
            return;
        m_bModified = FALSE;
        const CString mac = HeldMacAddress();
        if (!mac.IsEmpty())
            m_pDoc->SetForAllDevicesWithMacTcpIpTargets(mac, m_pTargets);
    });
}

void CVARDOTcpIpTargetsPropPage::OnButtonRead() {
    vardo::Guarded("CVARDOTcpIpTargetsPropPage::OnButtonRead", [&] {
        TargetsRead();
        m_bInitialized = FALSE;
        if (!InitValues())
            vardo::LogFailure("CVARDOTcpIpTargetsPropPage::OnButtonRead - Failed to init values");
    });
}
