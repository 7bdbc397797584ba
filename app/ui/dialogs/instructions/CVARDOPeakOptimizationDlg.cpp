#include "app/ui/dialogs/instructions/CVARDOPeakOptimizationDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"

namespace {

constexpr int kPowerType = 4; // a signed decimal number
constexpr int kPowerPlaces = 3;
constexpr int kDefaultPriorityCount = 5;
constexpr int kCounterInputCount = 8;
constexpr int kPeakTimeEdits[] = {IDC_VARDO_PEAK_MIN_ON, IDC_VARDO_PEAK_MIN_OFF, IDC_VARDO_PEAK_MAX_OFF};
constexpr int kPeakModeRadios[] = {IDC_VARDO_PEAK_DIRECTLY_OFF, IDC_VARDO_PEAK_SYNCHRONIZE, IDC_VARDO_PEAK_ON_OFF};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOPeakOptimizationDlg, CVARDOInstructionEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_PEAK_INPUT, OnEditchangeComboInput)
ON_CBN_SELCHANGE(IDC_VARDO_PEAK_PRIORITY, OnEditchangeComboPriority)
ON_BN_CLICKED(IDC_VARDO_PEAK_DIRECTLY_OFF, OnRadioDirectlyOff)
ON_BN_CLICKED(IDC_VARDO_PEAK_SYNCHRONIZE, OnRadioSynchronize)
ON_BN_CLICKED(IDC_VARDO_PEAK_ON_OFF, OnRadioOnOff)
ON_EN_CHANGE(IDC_VARDO_PEAK_TARGET, OnChangeEditTarget)
ON_EN_CHANGE(IDC_VARDO_PEAK_TARGET_NT, OnChangeEditTargetNT)
ON_EN_CHANGE(IDC_VARDO_PEAK_MIN_ON, OnChangeEditMinOnTime)
ON_EN_CHANGE(IDC_VARDO_PEAK_MIN_OFF, OnChangeEditMinOffTime)
ON_EN_CHANGE(IDC_VARDO_PEAK_MAX_OFF, OnChangeEditMaxOffTime)
ON_EN_CHANGE(IDC_VARDO_PEAK_CHANNEL_ID, OnChangeEditChannelId)
ON_BN_CLICKED(IDC_VARDO_PEAK_CHOOSE, OnButtonChannelView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOPeakOptimizationDlg::CVARDOPeakOptimizationDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOPeakOptimizationDlg") {
    Create(IDD, pParent);
}

void CVARDOPeakOptimizationDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_PEAK_TARGET, m_editTarget);
    DDX_Control(pDX, IDC_VARDO_PEAK_TARGET_NT, m_editTargetNT);
}

void CVARDOPeakOptimizationDlg::FillNumbers(CStringArray& list, int first, int last) {
    list.RemoveAll();
    for (int number = first; number <= last; ++number)
        list.Add(vardo::DecimalText(number));
}

BOOL CVARDOPeakOptimizationDlg::Initialize() {
    FillNumbers(m_priorities, 1, kDefaultPriorityCount);
    FillNumbers(m_inputs, 0, kCounterInputCount - 1);
    m_editTarget.SetType(kPowerType, kPowerPlaces);
    m_editTargetNT.SetType(kPowerType, kPowerPlaces);
    return TRUE;
}

void CVARDOPeakOptimizationDlg::FillCombo(int id, const CStringArray& list) {
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
        CVARDOComboTexts::Fill(*combo, list);
}

bool CVARDOPeakOptimizationDlg::InitValues() {
    if (!CheckMainObjects())
        return false;
    m_pPeakInstruction = EntryInstruction<CVARDOPeakOptInstruction>("Invalid Peak Optimization instruction");
    if (m_pPeakInstruction == nullptr)
        return false;
    FillCombo(IDC_VARDO_PEAK_PRIORITY, m_priorities);
    FillCombo(IDC_VARDO_PEAK_INPUT, m_inputs);
    SendDlgItemMessage(IDC_VARDO_PEAK_PRIORITY, CB_SETCURSEL, 0);
    SendDlgItemMessage(IDC_VARDO_PEAK_INPUT, CB_SETCURSEL, 0);
    return true;
}

void CVARDOPeakOptimizationDlg::ShowMode(Mode mode) {
    for (int index = 0; index < 3; ++index)
        CheckDlgButton(kPeakModeRadios[index], index == static_cast<int>(mode) ? BST_CHECKED : BST_UNCHECKED);
    for (int id : kPeakTimeEdits)
        GetDlgItem(id)->EnableWindow(mode == Mode::OnOff ? TRUE : FALSE);
}

// The three times are shown in every mode, disabled outside on/off: accepting the entry in
// another mode must not store them as empty texts.
bool CVARDOPeakOptimizationDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOPeakOptimizationDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return false;
        const CVARDOPeakOptInstruction& peak = *m_pPeakInstruction;
        m_bLoading = true;
        m_strPriority = peak.GetPriority();
        m_strKeptId = peak.GetChannelId();
        m_strKeptName = peak.GetChannelName();
        SetDlgItemText(IDC_VARDO_PEAK_TARGET, peak.GetDayTariff());
        SetDlgItemText(IDC_VARDO_PEAK_TARGET_NT, peak.GetNightTariff());
        SetDlgItemText(IDC_VARDO_PEAK_CHANNEL_ID, m_strKeptId);
        SetDlgItemText(IDC_VARDO_PEAK_CHANNEL_NAME, m_strKeptName);
        SetDlgItemText(IDC_VARDO_PEAK_MIN_ON, peak.GetMinOnTime());
        SetDlgItemText(IDC_VARDO_PEAK_MIN_OFF, peak.GetMinOffTime());
        SetDlgItemText(IDC_VARDO_PEAK_MAX_OFF, peak.GetMaxOffTime());
        if (peak.IsDirectlyOff())
            ShowMode(Mode::DirectlyOff);
        else if (peak.IsSynchronize())
            ShowMode(Mode::Synchronize);
        else if (peak.IsOnOff())
            ShowMode(Mode::OnOff);
        SelectMatching(IDC_VARDO_PEAK_INPUT, m_inputs, peak.GetInput());
        SelectMatching(IDC_VARDO_PEAK_PRIORITY, m_priorities, m_strPriority);
        m_bLoading = false;
        return true;
    });
}

void CVARDOPeakOptimizationDlg::SelectMode(Mode mode) {
    vardo::Guarded("CVARDOPeakOptimizationDlg::SelectMode", [&] {
        ShowMode(mode);
        if (m_pPeakInstruction == nullptr)
            return;
        m_pPeakInstruction->SetDirectlyOff(mode == Mode::DirectlyOff);
        m_pPeakInstruction->SetSynchronize(mode == Mode::Synchronize);
        m_pPeakInstruction->SetOnOff(mode == Mode::OnOff);
    });
}

void CVARDOPeakOptimizationDlg::OnRadioDirectlyOff() {
    SelectMode(Mode::DirectlyOff);
}

void CVARDOPeakOptimizationDlg::OnRadioSynchronize() {
    SelectMode(Mode::Synchronize);
}

void CVARDOPeakOptimizationDlg::OnRadioOnOff() {
    SelectMode(Mode::OnOff);
}

void CVARDOPeakOptimizationDlg::StoreComboText(int id, const CStringArray& list,
                                               void (CVARDOPeakOptInstruction::*set)(CString)) {
    const int index = SelectedIn(id, list);
    if (index >= 0 && Writes())
        (m_pPeakInstruction->*set)(list[index]);
}

void CVARDOPeakOptimizationDlg::OnEditchangeComboInput() {
    StoreComboText(IDC_VARDO_PEAK_INPUT, m_inputs, &CVARDOPeakOptInstruction::SetInput);
}

void CVARDOPeakOptimizationDlg::OnEditchangeComboPriority() {
    const int index = SelectedIn(IDC_VARDO_PEAK_PRIORITY, m_priorities);
    if (index >= 0)
        m_strPriority = m_priorities[index];
    StoreComboText(IDC_VARDO_PEAK_PRIORITY, m_priorities, &CVARDOPeakOptInstruction::SetPriority);
}

void CVARDOPeakOptimizationDlg::StoreEditText(int id, void (CVARDOPeakOptInstruction::*set)(CString)) {
    if (Writes())
        (m_pPeakInstruction->*set)(TextOf(id));
}

void CVARDOPeakOptimizationDlg::OnChangeEditTarget() {
    StoreEditText(IDC_VARDO_PEAK_TARGET, &CVARDOPeakOptInstruction::SetDayTariff);
}

void CVARDOPeakOptimizationDlg::OnChangeEditTargetNT() {
    StoreEditText(IDC_VARDO_PEAK_TARGET_NT, &CVARDOPeakOptInstruction::SetNightTariff);
}

void CVARDOPeakOptimizationDlg::OnChangeEditMinOnTime() {
    StoreEditText(IDC_VARDO_PEAK_MIN_ON, &CVARDOPeakOptInstruction::SetMinOnTime);
}

void CVARDOPeakOptimizationDlg::OnChangeEditMinOffTime() {
    StoreEditText(IDC_VARDO_PEAK_MIN_OFF, &CVARDOPeakOptInstruction::SetMinOffTime);
}

void CVARDOPeakOptimizationDlg::OnChangeEditMaxOffTime() {
    StoreEditText(IDC_VARDO_PEAK_MAX_OFF, &CVARDOPeakOptInstruction::SetMaxOffTime);
}

void CVARDOPeakOptimizationDlg::OnChangeEditChannelId() {
    vardo::Guarded("CVARDOPeakOptimizationDlg::OnChangeEditChannelId", [&] {
        if (!Writes())
            return;
        const CString id = TextOf(IDC_VARDO_PEAK_CHANNEL_ID);
        if (m_pView == nullptr) {
            LogEditorFailure("OnChangeEditChannelId", "Invalid view");
            return;
        }
        const CString name = ReferenceName(id, m_strKeptId, m_strKeptName);
        SetDlgItemText(IDC_VARDO_PEAK_CHANNEL_NAME, name);
        m_pPeakInstruction->SetChannelName(name);
        m_pPeakInstruction->SetChannelId(id);
    });
}

void CVARDOPeakOptimizationDlg::OnButtonChannelView() {
    vardo::Guarded("CVARDOPeakOptimizationDlg::OnButtonChannelView", [&] {
        if (!ChooseKeptReference(IDC_VARDO_PEAK_CHANNEL_ID, IDC_VARDO_PEAK_CHANNEL_NAME, m_strKeptId, m_strKeptName) ||
            !Writes())
            return;
        m_pPeakInstruction->SetChannelId(m_strKeptId);
        m_pPeakInstruction->SetChannelName(m_strKeptName);
    });
}

bool CVARDOPeakOptimizationDlg::ReadEditField() {
    return vardo::Guarded("CVARDOPeakOptimizationDlg::ReadEditField", false, [&] {
        OnEditchangeComboInput();
        OnEditchangeComboPriority();
        OnChangeEditTarget();
        OnChangeEditTargetNT();
        OnChangeEditMinOnTime();
        OnChangeEditMinOffTime();
        OnChangeEditMaxOffTime();
        return true;
    });
}

void CVARDOPeakOptimizationDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

bool CVARDOPeakOptimizationDlg::SetPriorityCount(int count) {
    return vardo::Guarded("CVARDOPeakOptimizationDlg::SetPriorityCount", false, [&] {
        FillNumbers(m_priorities, 1, count);
        FillCombo(IDC_VARDO_PEAK_PRIORITY, m_priorities);
        if (!SelectMatching(IDC_VARDO_PEAK_PRIORITY, m_priorities, m_strPriority))
            SendDlgItemMessage(IDC_VARDO_PEAK_PRIORITY, CB_SETCURSEL, static_cast<WPARAM>(-1));
        return true;
    });
}

bool CVARDOPeakOptimizationDlg::SetPowerUnit(const CString& unit) {
    SetDlgItemText(IDC_VARDO_PEAK_UNIT, "[" + unit + "]");
    return true;
}

void CVARDOPeakOptimizationDlg::OnDestroy() {
    m_priorities.RemoveAll();
    m_inputs.RemoveAll();
    CVARDOInstructionEditorDlg::OnDestroy();
}
