#include "app/ui/pages/calibration/CVARDOStatePropPage.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOState.h"
#include "app/ui/Resource.h"

#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

IMPLEMENT_DYNCREATE(CVARDOStatePropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOStatePropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_STATE_READ1, OnButtonReadInput1)
ON_BN_CLICKED(IDC_VARDO_STATE_READ2, OnButtonReadInput2)
ON_BN_CLICKED(IDC_VARDO_STATE_READ3, OnButtonReadInput3)
ON_BN_CLICKED(IDC_VARDO_STATE_READ4, OnButtonReadInput4)
ON_BN_CLICKED(IDC_VARDO_STATE_READ5, OnButtonReadInput5)
ON_BN_CLICKED(IDC_VARDO_STATE_READ6, OnButtonReadInput6)
ON_BN_CLICKED(IDC_VARDO_STATE_READ7, OnButtonReadInput7)
ON_BN_CLICKED(IDC_VARDO_STATE_READ8, OnButtonReadInput8)
ON_BN_CLICKED(IDC_VARDO_STATE_READ_ALL, OnButtonAllStatesRead)
END_MESSAGE_MAP()

namespace {

constexpr std::array<int, CVARDOStatePropPage::kInputs> kStateReadIds = {
    IDC_VARDO_STATE_READ1, IDC_VARDO_STATE_READ2, IDC_VARDO_STATE_READ3, IDC_VARDO_STATE_READ4,
    IDC_VARDO_STATE_READ5, IDC_VARDO_STATE_READ6, IDC_VARDO_STATE_READ7, IDC_VARDO_STATE_READ8};
constexpr std::array<int, CVARDOStatePropPage::kInputs> kStateValueIds = {
    IDC_VARDO_STATE_VALUE1, IDC_VARDO_STATE_VALUE2, IDC_VARDO_STATE_VALUE3, IDC_VARDO_STATE_VALUE4,
    IDC_VARDO_STATE_VALUE5, IDC_VARDO_STATE_VALUE6, IDC_VARDO_STATE_VALUE7, IDC_VARDO_STATE_VALUE8};

} // namespace

CVARDOStatePropPage::CVARDOStatePropPage()
    : CVARDOCalibrationRecordPropPage(IDD_VARDO_STATE_PAGE, "CVARDOStatePropPage", "Failed to get state",
                                      &CVARDOStatePropPage::m_pState) {}

BOOL CVARDOStatePropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDOStatePropPage::OnInitDialog", "Failed to initialise propertx page", [&] {
        CVARDOBasePropPage::OnInitDialog();
        return Initialize();
    });
}

BOOL CVARDOStatePropPage::UpdateActive() {
    return vardo::Guarded("CVARDOStatePropPage::UpdateActive", FALSE, [&]() -> BOOL {
        if (!vardo::DeviceToLoad(*this))
            return TRUE;
        if (m_device.get() == nullptr) {
            return vardo::CheckedStep(EmptyPage(), "CVARDOStatePropPage::UpdateActive",
                                      "Failed to reset property page");
        }
        if (!LoadRecord("CVARDOStatePropPage::UpdateActive"))
            return FALSE;
        EnableControls({IDC_VARDO_STATE_READ_ALL}, ConnectedFirmware() >= kAllStatesFirmware);
        return TRUE;
    });
}

BOOL CVARDOStatePropPage::Initialize() {
    return vardo::Guarded("CVARDOStatePropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        for (int i = 0; i < kInputs; ++i)
            EnableControls({kStateValueIds[i], kStateReadIds[i]}, TRUE);
        EnableControls({IDC_VARDO_STATE_READ_ALL}, TRUE);
        return TRUE;
    });
}

void CVARDOStatePropPage::ShowState(int input, const CString& text) {
    m_strState[input] = text;
    SetDlgItemText(kStateValueIds[input], text);
}

void CVARDOStatePropPage::ShowRecord() {
    for (int i = 0; i < kInputs; ++i)
        ShowState(i, vardo::DecimalText(m_pState->GetStateAt(i)));
}

BOOL CVARDOStatePropPage::InitValues() {
    return vardo::Guarded("CVARDOStatePropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_pState == nullptr)
            return FALSE;
        if (m_device.get() != nullptr && !m_device->IsReadComplete())
            AllStatesRead();
        ShowRecord();
        m_bInitialized = TRUE;
        return TRUE;
    });
}

BOOL CVARDOStatePropPage::AllStatesRead() {
    return vardo::Guarded("CVARDOStatePropPage::AllStatesRead", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr || m_pState == nullptr || !m_pView->GetInputsStateFromConnectedDevice()) {
            vardo::LogFailure("CVARDOStatePropPage::AllStatesRead - Failed to get inputs state");
            return FALSE;
        }
        ShowRecord();
        return TRUE;
    });
}

BOOL CVARDOStatePropPage::EmptyPage() {
    return vardo::Guarded("CVARDOStatePropPage::EmptyPage", FALSE, [&]() -> BOOL {
        for (int i = 0; i < kInputs; ++i) {
            SetDlgItemText(kStateValueIds[i], "");
            EnableControls({kStateValueIds[i], kStateReadIds[i]}, FALSE);
        }
        EnableControls({IDC_VARDO_STATE_READ_ALL}, FALSE);
        m_bInitialized = FALSE;
        return TRUE;
    });
}

void CVARDOStatePropPage::ReadInput(int input) {
    vardo::Guarded("CVARDOStatePropPage::ReadInput", [&] {
        CWaitCursor wait;
        int channel = input;
        int state = 0;
        // A read that failed gives no state: the field keeps what it showed rather than a 0.
        if (m_pDoc != nullptr && m_pDoc->GetStateValueForConnectedDevice(channel, state))
            ShowState(input, vardo::DecimalText(state));
    });
}

void CVARDOStatePropPage::OnButtonReadInput1() {
    ReadInput(0);
}

void CVARDOStatePropPage::OnButtonReadInput2() {
    ReadInput(1);
}

void CVARDOStatePropPage::OnButtonReadInput3() {
    ReadInput(2);
}

void CVARDOStatePropPage::OnButtonReadInput4() {
    ReadInput(3);
}

void CVARDOStatePropPage::OnButtonReadInput5() {
    ReadInput(4);
}

void CVARDOStatePropPage::OnButtonReadInput6() {
    ReadInput(5);
}

void CVARDOStatePropPage::OnButtonReadInput7() {
    ReadInput(6);
}

void CVARDOStatePropPage::OnButtonReadInput8() {
    ReadInput(7);
}

void CVARDOStatePropPage::OnButtonAllStatesRead() {
    vardo::Guarded("CVARDOStatePropPage::OnButtonAllStatesRead", [&] {
        CWaitCursor wait;
        AllStatesRead();
    });
}
