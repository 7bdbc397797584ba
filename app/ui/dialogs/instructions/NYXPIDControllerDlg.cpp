/*
 * Edits a PID instruction through members that data exchange ties to the controls. The controller
 * type is the exception: it lives only in the combo, whose item data holds the code, and
 * SelectedType reads it from there. UpdateEditField loads the members, selects the type and lets
 * ApplyType adapt fields and labels; ReadEditField collects everything again. OnExtendedSettings
 * may replace the entry's instruction, so the methods fetch it anew and don't keep a pointer to
 * it.
 */
#include "app/ui/dialogs/instructions/NYXPIDControllerDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXPIDExtendedSettingsDlg.h"

namespace {

// The code is both the value stored in the instruction and the shift count for the enabling masks,
// so a new type also needs its bit in kPidEnabling.
struct PidControllerType {
    int code;
    UINT text;
};
constexpr PidControllerType kPidControllerTypes[] = {
    {0, IDS_VARDO_PID_UNDEFINED}, {2, IDS_VARDO_PID_ANALOG}, {3, IDS_VARDO_PID_THREE_WAY_VALVE}};

// The controls that apply to a type: those whose bits hold the type's mask (1 << code).
struct PidEnabling {
    int control;
    int bits;
};
// 12 is 4 + 8, the masks of codes 2 and 3, so these controls serve both real types; 8 alone limits
// the valve-off controls to code 3. No entry holds bit 1, the mask of code 0.
constexpr PidEnabling kPidEnabling[] = {
    {IDC_NYX_PID_VALVE_ON, 12},        {IDC_NYX_PID_VALVE_ON_CHOOSE, 12},  {IDC_NYX_PID_START_STOP, 12},
    {IDC_NYX_PID_START_STOP_CHOOSE, 12}, {IDC_NYX_PID_ON_POS, 12},         {IDC_NYX_PID_SET_POINT, 12},
    {IDC_NYX_PID_SET_POINT_CHOOSE, 12}, {IDC_NYX_PID_ACTUAL_VALUE, 12},    {IDC_NYX_PID_MIN_SET_POINT, 12},
    {IDC_NYX_PID_MAX_SET_POINT, 12},   {IDC_NYX_PID_ACTUAL_VALUE_CHOOSE, 12}, {IDC_NYX_PID_ANCILLARY, 12},
    {IDC_NYX_PID_ANCILLARY_CHOOSE, 12}, {IDC_NYX_PID_EXTENDED, 12},        {IDC_NYX_PID_INTEGRAL_OFFSET, 12},
    {IDC_NYX_PID_VALVE_OFF, 8},        {IDC_NYX_PID_VALVE_OFF_CHOOSE, 8},
};

// The labels: their text for an analog controller (mask 4) and for every other type.
struct PidLabel {
    int control;
    UINT analog;
    UINT other;
};
constexpr PidLabel kPidLabels[] = {
    {IDC_NYX_PID_VALVE_ON_LABEL, IDS_VARDO_PID_ACTUATING_LABEL, IDS_VARDO_PID_OPEN_LABEL},
    {IDC_NYX_PID_ON_POS_LABEL, IDS_VARDO_PID_MAX_ACTUATING_LABEL, IDS_VARDO_PID_RUN_TIME_LABEL},
    {IDC_NYX_PID_ON_POS_UNIT, IDS_VARDO_PID_NO_UNIT, IDS_VARDO_PID_SECONDS_UNIT},
};
// 1 << 2, the mask of the analog type's code; it has to change together with that code.
constexpr int kPidAnalogMask = 4;

} // namespace

BEGIN_MESSAGE_MAP(NYXPIDControllerDlg, CVARDODataExchangeEditorDlg)
ON_CBN_SELENDOK(IDC_NYX_PID_TYPE, OnSelectType)
ON_CONTROL_RANGE(BN_CLICKED, IDC_NYX_PID_VALVE_ON_CHOOSE, IDC_NYX_PID_ANCILLARY_CHOOSE, OnChoose)
ON_BN_CLICKED(IDC_NYX_PID_EXTENDED, OnExtendedSettings)
END_MESSAGE_MAP()

NYXPIDControllerDlg::NYXPIDControllerDlg(CWnd* pParent)
    : CVARDODataExchangeEditorDlg(IDD, pParent, "NYXPIDControllerDlg",
                                  {{IDC_NYX_PID_SET_POINT_CHOOSE, &m_nSetPointId},
                                   {IDC_NYX_PID_ACTUAL_VALUE_CHOOSE, &m_nActualValueId},
                                   {IDC_NYX_PID_START_STOP_CHOOSE, &m_nStartStopId},
                                   {IDC_NYX_PID_VALVE_ON_CHOOSE, &m_nValveOnId},
                                   {IDC_NYX_PID_VALVE_OFF_CHOOSE, &m_nValveOffId},
                                   {IDC_NYX_PID_ANCILLARY_CHOOSE, &m_nAncillaryId}}) {
    Create(IDD, pParent);
}

void NYXPIDControllerDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDODataExchangeEditorDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_PID_SET_POINT, m_nSetPointId);
    DDX_Text(pDX, IDC_NYX_PID_ACTUAL_VALUE, m_nActualValueId);
    DDX_Text(pDX, IDC_NYX_PID_MIN_SET_POINT, m_dMinSetPoint);
    DDX_Text(pDX, IDC_NYX_PID_MAX_SET_POINT, m_dMaxSetPoint);
    DDX_Text(pDX, IDC_NYX_PID_INTEGRAL_OFFSET, m_dIntegralOffset);
    DDX_Text(pDX, IDC_NYX_PID_START_STOP, m_nStartStopId);
    DDX_Text(pDX, IDC_NYX_PID_VALVE_ON, m_nValveOnId);
    DDX_Text(pDX, IDC_NYX_PID_VALVE_OFF, m_nValveOffId);
    DDX_Text(pDX, IDC_NYX_PID_ON_POS, m_dOnPos);
    DDX_Text(pDX, IDC_NYX_PID_ANCILLARY, m_nAncillaryId);
}

BOOL NYXPIDControllerDlg::Initialize() {
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PID_TYPE));
    if (types == nullptr)
        return FALSE;
    types->ResetContent();
    for (const PidControllerType& type : kPidControllerTypes) {
        const int index = types->AddString(vardo::LoadText(type.text));
        types->SetItemData(index, static_cast<DWORD_PTR>(type.code));
    }
    return TRUE;
}

int NYXPIDControllerDlg::SelectedType() const {
    auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PID_TYPE));
    const int index = types != nullptr ? types->GetCurSel() : CB_ERR;
    // No selection counts as code 0, the undefined type, so the callers need no case of their own
    // for it.
    return index == CB_ERR ? 0 : static_cast<int>(types->GetItemData(index));
}

void NYXPIDControllerDlg::ApplyType() {
    // Code 2 gives mask 4: 12 & 4 is set but 8 & 4 is not, so all listed controls except the
    // valve-off pair are enabled. Code 3 gives 8 and enables them all, code 0 gives 1 and disables
    // them all.
    const int mask = 1 << SelectedType();
    for (const PidEnabling& control : kPidEnabling)
        GetDlgItem(control.control)->EnableWindow((control.bits & mask) != 0 ? TRUE : FALSE);
    // The undefined type takes the same labels as the three-way valve, as only the analog mask is
    // singled out.
    for (const PidLabel& label : kPidLabels)
        SetDlgItemText(label.control, vardo::LoadText(mask == kPidAnalogMask ? label.analog : label.other));
}

BOOL NYXPIDControllerDlg::UpdateEditField() {
    return vardo::Guarded("NYXPIDControllerDlg::UpdateEditField", FALSE, [&] {
        TakeConnectedDevice();
        const NYXPIDInstruction* pid = EntryInstruction<NYXPIDInstruction>("Invalid PID instruction");
        if (pid == nullptr)
            return FALSE;
        m_nSetPointId = pid->GetSetPointId();
        m_nActualValueId = pid->GetActualValueId();
        m_nStartStopId = pid->GetStartStopId();
        m_nValveOnId = pid->GetValveOnId();
        m_nValveOffId = pid->GetValveOffId();
        m_nAncillaryId = pid->GetAncillaryId();
        m_dMinSetPoint = pid->GetMinSetPointValue();
        m_dMaxSetPoint = pid->GetMaxSetPointValue();
        m_dIntegralOffset = pid->GetIntegralOffset();
        m_dOnPos = pid->GetOnPos();
        auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_NYX_PID_TYPE));
        if (types == nullptr)
            return FALSE;
        // The first entry is the fallback: a stored type that the combo doesn't list appears as
        // undefined, and the next ReadEditField then writes code 0.
        types->SetCurSel(0);
        for (int index = 0; index < types->GetCount(); ++index)
            if (static_cast<int>(types->GetItemData(index)) == pid->GetControllerType())
                types->SetCurSel(index);
        UpdateData(FALSE);
        // Needed after the selection is set, since SetCurSel sends no notification that would
        // bring OnSelectType into play.
        ApplyType();
        return TRUE;
    });
}

BOOL NYXPIDControllerDlg::ReadEditField() {
    return vardo::Guarded("NYXPIDControllerDlg::ReadEditField", FALSE, [&] {
        UpdateData(TRUE);
        auto* pid = InstructionAs<NYXPIDInstruction>();
        if (pid == nullptr)
            return FALSE;
        pid->SetSetPointId(m_nSetPointId);
        pid->SetActualValueId(m_nActualValueId);
        pid->SetStartStopId(m_nStartStopId);
        pid->SetValveOnId(m_nValveOnId);
        pid->SetValveOffId(m_nValveOffId);
        pid->SetAncillaryId(m_nAncillaryId);
        pid->SetMinSetPointValue(m_dMinSetPoint);
        pid->SetMaxSetPointValue(m_dMaxSetPoint);
        pid->SetIntegralOffset(m_dIntegralOffset);
        pid->SetOnPos(m_dOnPos);
        // Taken straight from the combo, because DoDataExchange doesn't cover the type.
        pid->SetControllerType(SelectedType());
        return TRUE;
    });
}

// Only enabling and labels change with the type. A field that becomes disabled keeps its value,
// and ReadEditField still writes it.
void NYXPIDControllerDlg::OnSelectType() {
    vardo::Guarded("NYXPIDControllerDlg::OnSelectType", [&] { ApplyType(); });
}

void NYXPIDControllerDlg::Choose(int& id) {
    vardo::Guarded("NYXPIDControllerDlg::Choose", [&] {
        // Reads the controls before the chooser opens, so that values typed in the other fields
        // survive when all fields are rewritten below. If nothing is chosen, the controls aren't
        // touched.
        UpdateData(TRUE);
        if (ChooseDataPointId(id))
            UpdateData(FALSE);
    });
}

// The extended settings edit a copy, which becomes the entry's instruction on OK. The fields shown
// here keep what they show, except the limits a template brought; the next ReadEditField writes
// them all into the new instruction.
void NYXPIDControllerDlg::OnExtendedSettings() {
    vardo::Guarded("NYXPIDControllerDlg::OnExtendedSettings", [&] {
        const auto* pid = InstructionAs<NYXPIDInstruction>();
        if (pid == nullptr)
            return;
        NYXPIDExtendedSettingsDlg settings(*pid);
        if (settings.DoModal() != IDOK)
            return;
        NYXPIDInstruction* copy = settings.TakeInstruction();
        if (copy == nullptr)
            return;
        // From here on the entry holds the copy, so the code below reads from it and no longer
        // uses pid.
        m_pEntry->SetInstruction(copy);
        if (!settings.IsTemplateApplied())
            return;
        // The order matters: typed values are fetched first, then the template's four replace
        // theirs, then all are shown. A set point ID typed as 1234 thus stays, while a minimum of
        // 10 gives way to the template's 15; without the first step, 1234 would revert to the ID
        // read last.
        UpdateData(TRUE);
        m_dMinSetPoint = copy->GetMinSetPointValue();
        m_dMaxSetPoint = copy->GetMaxSetPointValue();
        m_dIntegralOffset = copy->GetIntegralOffset();
        m_dOnPos = copy->GetOnPos();
        UpdateData(FALSE);
    });
}
