#include "app/ui/assistant/CVARDOEditErrorStatePropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOErrorStateExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOErrorStateFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"

namespace {

// A check box of the page: its flag and the record's flag of its fault, whose output and bit the
// error exchange knows.
struct FaultBox {
    UINT id;
    int CVARDOEditErrorStatePropPage::*flag;
    bool (CVARDOErrorState::*is)() const;

    const CVARDOErrorStateExchange::Fault& Fault() const { return CVARDOErrorStateExchange::FaultOf(is); }
    bool IsSignal() const { return Fault().bit == CVARDOErrorStateExchange::kSignalBit; }
};
using Page = CVARDOEditErrorStatePropPage;
using State = CVARDOErrorState;
// In the order in which the record takes them and the changed status compares them.
constexpr FaultBox kFaultBoxes[] = {
    {IDC_VARDO_ERR_HARDWARE1, &Page::m_bHardwareErrorRelay1, &State::IsHardwareErrorRelay1},
    {IDC_VARDO_ERR_HARDWARE2, &Page::m_bHardwareErrorRelay2, &State::IsHardwareErrorRelay2},
    {IDC_VARDO_ERR_COMMON1, &Page::m_bCommonErrorRelay1, &State::IsCommonErrorRelay1},
    {IDC_VARDO_ERR_COMMON2, &Page::m_bCommonErrorRelay2, &State::IsCommonErrorRelay2},
    {IDC_VARDO_ERR_DEVICE1, &Page::m_bDeviceErrorRelay1, &State::IsDeviceErrorRelay1},
    {IDC_VARDO_ERR_DEVICE2, &Page::m_bDeviceErrorRelay2, &State::IsDeviceErrorRelay2},
    {IDC_VARDO_ERR_WARNING1, &Page::m_bWarningsRelay1, &State::IsWarningsRelay1},
    {IDC_VARDO_ERR_WARNING2, &Page::m_bWarningsRelay2, &State::IsWarningsRelay2},
    {IDC_VARDO_ERR_SIGNAL1, &Page::m_bSignalAtRelay1, &State::IsSignalAtRelay1},
    {IDC_VARDO_ERR_SIGNAL2, &Page::m_bSignalAtRelay2, &State::IsSignalAtRelay2},
};

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditErrorStatePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditErrorStatePropPage, CVARDOAssistantDevicePage)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_ERR_DURATION1, IDC_VARDO_ERR_DURATION2, OnChangeDuration)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_ERR_SIGNAL1, IDC_VARDO_ERR_SIGNAL2, OnCheckBox)
// Hardware 1 to warning 2: the eight fault class boxes.
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_ERR_HARDWARE1, IDC_VARDO_ERR_WARNING2, OnCheckBox)
END_MESSAGE_MAP()

CVARDOEditErrorStatePropPage::CVARDOEditErrorStatePropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditErrorStatePropPage)) {}

void CVARDOEditErrorStatePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_ERR_DURATION1, m_editDuration1);
    DDX_Control(pDX, IDC_VARDO_ERR_DURATION2, m_editDuration2);
}

BOOL CVARDOEditErrorStatePropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        for (CVARDOTroviEdit* edit : {&m_editDuration1, &m_editDuration2}) {
            edit->SetType(EDT_UNSIGNED, 0);
            edit->SetRange(CVARDOErrorStateFields::kShortestDuration, CVARDOErrorStateFields::kLongestDuration);
        }
        if (!InitializeCommon(true))
            return FALSE;
        m_nFirmwareNumber = FirmwareNumber();
        if (!Kept(m_pErrorState, m_device->GetConfigurationCollection()->GetErrorState(), "Failed to get error state"))
            return FALSE;
        if (m_nFirmwareNumber >= kFirstFirmwareWithBehaviour && !ReadBehaviourGroups())
            return FALSE;
        CVARDOErrorStateExchange::Outputs outputs;
        if (!CheckedAt(CVARDOErrorStateExchange(*m_pConnection).ReadOutputs(outputs), "Initialize",
                       "Failed to get error state"))
            return FALSE;
        CVARDOErrorStateExchange::StoreOutputs(outputs, *m_pErrorState);
        TakeRecord(*m_pErrorState);
        ShowValues();
        m_bRead = true;
        return TRUE;
    });
}

// The document writes the retries, messages per day and targets with the masks: the record must
// hold the device's, not its defaults.
bool CVARDOEditErrorStatePropPage::ReadBehaviourGroups() {
    CComPtr<INYXErrorMessageBehaviour> behaviour = CVARDOErrorStateExchange(*m_pConnection).ReadBehaviour();
    if (!behaviour) {
        LogFailureAt("Initialize", "Failed to get error message behaviour");
        return false;
    }
    CVARDOErrorStateExchange::StoreBehaviourGroups(*behaviour, *m_pErrorState);
    return true;
}

void CVARDOEditErrorStatePropPage::TakeRecord(const CVARDOErrorState& state) {
    m_strDurationRelay1 = state.GetDurationRelay1();
    m_strDurationRelay2 = state.GetDurationRelay2();
    for (const FaultBox& box : kFaultBoxes)
        this->*box.flag = (state.*box.is)() ? 1 : 0;
}

void CVARDOEditErrorStatePropPage::StoreInto(CVARDOErrorState& state) const {
    state.SetDurationRelay1(m_strDurationRelay1);
    state.SetDurationRelay2(m_strDurationRelay2);
    for (const FaultBox& box : kFaultBoxes)
        (state.*box.Fault().set)(this->*box.flag != 0 ? TRUE : FALSE);
}

// Below the relays' firmware R1 and R2 stay unticked and disabled; their flags keep the bits
// read, which so go back unchanged.
void CVARDOEditErrorStatePropPage::ShowValues() {
    const CString durations[] = {m_strDurationRelay1, m_strDurationRelay2};
    m_editDuration1.SetWindowText(durations[0]);
    m_editDuration2.SetWindowText(durations[1]);
    m_strDurationRelay1 = durations[0];
    m_strDurationRelay2 = durations[1];
    const bool relays = m_nFirmwareNumber >= kFirstFirmwareWithSignalRelays;
    for (const FaultBox& box : kFaultBoxes) {
        const bool signal = box.IsSignal();
        CheckDlgButton(box.id, (!signal || relays) && this->*box.flag != 0 ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* item = GetDlgItem(box.id); item != nullptr && signal)
            item->EnableWindow(relays ? TRUE : FALSE);
    }
}

void CVARDOEditErrorStatePropPage::OnChangeDuration(UINT /*id*/) {
    vardo::Guarded(Where("OnChangeDuration"), [&] {
        m_editDuration1.GetWindowText(m_strDurationRelay1);
        m_editDuration2.GetWindowText(m_strDurationRelay2);
        if (m_pErrorState != nullptr)
            RefreshFillButton();
    });
}

void CVARDOEditErrorStatePropPage::OnCheckBox(UINT /*id*/) {
    vardo::Guarded(Where("OnCheckBox"), [&] {
        const bool relays = m_nFirmwareNumber >= kFirstFirmwareWithSignalRelays;
        for (const FaultBox& box : kFaultBoxes)
            if (!box.IsSignal() || relays)
                this->*box.flag = IsDlgButtonChecked(box.id) == BST_CHECKED ? 1 : 0;
        RefreshFillButton();
    });
}

BOOL CVARDOEditErrorStatePropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pErrorState == nullptr || !m_bRead)
            return FALSE;
        if (m_pErrorState->GetDurationRelay1().CompareNoCase(m_strDurationRelay1) != 0 ||
            m_pErrorState->GetDurationRelay2().CompareNoCase(m_strDurationRelay2) != 0)
            return TRUE;
        for (const FaultBox& box : kFaultBoxes)
            if ((m_pErrorState->*box.is)() != (this->*box.flag != 0))
                return TRUE;
        return FALSE;
    });
}

// The document writes a copy, so that a refusal leaves the record as the device has it and the
// page still reports its values as a change.
BOOL CVARDOEditErrorStatePropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (m_pErrorState == nullptr || !m_bRead || m_pDoc == nullptr || m_pConnection == nullptr)
            return FALSE;
        CVARDOErrorState copy(*m_pErrorState);
        StoreInto(copy);
        if (!CheckedAt(m_pDoc->SetErrorStateThrough(*m_pConnection, m_nFirmwareNumber, &copy), "ApplyPageProperty",
                       "Failed to set error state"))
            return FALSE;
        *m_pErrorState = copy;
        return TRUE;
    });
}
