#include "app/ui/pages/calibration/CVARDORelayPropPage.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/ui/Resource.h"

#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

IMPLEMENT_DYNCREATE(CVARDORelayPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDORelayPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_RELAY_START1, OnButtonCheckRelay1)
ON_BN_CLICKED(IDC_VARDO_RELAY_START2, OnButtonCheckRelay2)
ON_BN_CLICKED(IDC_VARDO_RELAY_READ, OnButtonAllRelaysRead)
ON_BN_CLICKED(IDC_VARDO_RELAY_APPLY, OnButtonFill)
END_MESSAGE_MAP()

CVARDORelayPropPage::CVARDORelayPropPage() : CVARDOBasePropPage(IDD_VARDO_RELAY_PAGE) {}

BOOL CVARDORelayPropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDORelayPropPage::OnInitDialog", "Failed to initialize property page", [&] {
        CVARDOBasePropPage::OnInitDialog();
        // Nothing is known of a device yet: the controls wait for one that has start states.
        EnableControls({IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_START2, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY},
                       FALSE);
        return Initialize();
    });
}

BOOL CVARDORelayPropPage::OnSetActive() {
    return vardo::ShownPage(*this, "CVARDORelayPropPage::OnSetActive");
}

BOOL CVARDORelayPropPage::ResetActive() {
    return vardo::Guarded("CVARDORelayPropPage::ResetActive", FALSE, [&]() -> BOOL {
        Initialize();
        UpdateActive();
        return TRUE;
    });
}

BOOL CVARDORelayPropPage::UpdateActive() {
    return vardo::Guarded("CVARDORelayPropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr || ConnectedFirmware() < kStartStateFirmware) {
            EmptyPage();
            return TRUE;
        }
        CVARDOCalibrationCollection* calibration = m_device->GetCalibrationCollection();
        if (!vardo::Kept(m_pRelay, calibration != nullptr ? calibration->GetRelay() : nullptr,
                         "CVARDORelayPropPage::UpdateActive", "Failed to get relay"))
            return FALSE;
        Initialize();
        InitValues();
        return TRUE;
    });
}

BOOL CVARDORelayPropPage::Initialize() {
    return vardo::Guarded("CVARDORelayPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        if (m_pView == nullptr || ConnectedFirmware() < kStartStateFirmware)
            return TRUE;
        EnableControls({IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_START2, IDC_VARDO_RELAY_READ}, TRUE);
        EnableControls({IDC_VARDO_RELAY_APPLY}, !IsGuestAccess());
        return TRUE;
    });
}

void CVARDORelayPropPage::ShowRecord() {
    m_nRelay1 = m_pRelay->GetRelay1() ? 1 : 0;
    m_nRelay2 = m_pRelay->GetRelay2() ? 1 : 0;
    CheckDlgButton(IDC_VARDO_RELAY_START1, m_nRelay1);
    CheckDlgButton(IDC_VARDO_RELAY_START2, m_nRelay2);
}

BOOL CVARDORelayPropPage::InitValues() {
    return vardo::Guarded("CVARDORelayPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_pRelay == nullptr)
            return FALSE;
        if (m_device.get() != nullptr && !m_device->IsReadComplete())
            AllRelaysRead();
        m_bInitialized = TRUE;
        ShowRecord();
        return TRUE;
    });
}

BOOL CVARDORelayPropPage::AllRelaysRead() {
    return vardo::Guarded("CVARDORelayPropPage::AllRelaysRead", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr || m_pRelay == nullptr || !m_pView->GetRelaysStateFromConnectedDevice()) {
            vardo::LogFailure("CVARDORelayPropPage::AllRelaysRead - Failed to get relays state");
            return FALSE;
        }
        ShowRecord();
        return TRUE;
    });
}

BOOL CVARDORelayPropPage::EmptyPage() {
    return vardo::Guarded("CVARDORelayPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        EnableControls({IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_START2, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY},
                       FALSE);
        m_bInitialized = FALSE;
        return TRUE;
    });
}

void CVARDORelayPropPage::OnButtonCheckRelay1() {
    vardo::Guarded("CVARDORelayPropPage::OnButtonCheckRelay1", [&] {
        m_nRelay1 = static_cast<int>(IsDlgButtonChecked(IDC_VARDO_RELAY_START1));
        if (m_pRelay != nullptr)
            m_pRelay->SetRelay1(m_nRelay1);
    });
}

void CVARDORelayPropPage::OnButtonCheckRelay2() {
    vardo::Guarded("CVARDORelayPropPage::OnButtonCheckRelay2", [&] {
        m_nRelay2 = static_cast<int>(IsDlgButtonChecked(IDC_VARDO_RELAY_START2));
        if (m_pRelay != nullptr)
            m_pRelay->SetRelay2(m_nRelay2);
    });
}

void CVARDORelayPropPage::OnButtonAllRelaysRead() {
    vardo::Guarded("CVARDORelayPropPage::OnButtonAllRelaysRead", [&] {
        CWaitCursor wait;
        AllRelaysRead();
    });
}

void CVARDORelayPropPage::OnButtonFill() {
    vardo::Guarded("CVARDORelayPropPage::OnButtonFill", [&] {
        OnButtonCheckRelay1();
        OnButtonCheckRelay2();
        if (m_pDoc == nullptr || !m_pDoc->SetForConnectedDevicePortsInitialState(m_pRelay))
            vardo::LogFailure("CVARDORelayPropPage::OnButtonFill - Failed to set ports initial state");
    });
}
