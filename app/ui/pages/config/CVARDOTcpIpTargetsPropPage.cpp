#include "app/ui/pages/config/CVARDOTcpIpTargetsPropPage.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/pages/config/CVARDOTcpIpTargetsFields.h"

IMPLEMENT_DYNCREATE(CVARDOTcpIpTargetsPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTcpIpTargetsPropPage, CVARDOConfigBasePropPage)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_TCPTARGET_PORT1, IDC_VARDO_TCPTARGET_ADDRESS3, OnEditChange)
ON_BN_CLICKED(IDC_VARDO_TCPTARGET_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_TCPTARGET_APPLY, OnButtonFill)
END_MESSAGE_MAP()

CVARDOTcpIpTargetsPropPage::CVARDOTcpIpTargetsPropPage()
    : CVARDOTargetsPropPage(IDD_VARDO_TCPIP_TARGETS_PAGE, "CVARDOTcpIpTargetsPropPage", "Failed to get targets", true) {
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
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedTroviBoxTcpIpTargets,
                    "CVARDOTcpIpTargetsPropPage::TargetsRead", "Failed to get TCP/IP targets");
}

BOOL CVARDOTcpIpTargetsPropPage::InitValues() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (!TargetsAtHand())
            return FALSE;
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

BOOL CVARDOTcpIpTargetsPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOTcpIpTargetsPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pTargets == nullptr)
            return FALSE;
        StorePageTextFields(*this, *m_pTargets, CVARDOTcpIpTargetsFields::All());
        return TRUE;
    });
}

void CVARDOTcpIpTargetsPropPage::OnButtonFill() {
    FillTargets(&IVARDODocument::SetTcpIpTargetsForConnectedDevice,
                &IVARDODocument::SetForAllDevicesWithMacTcpIpTargets);
}
