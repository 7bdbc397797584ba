#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"

namespace {

constexpr int kHysteresisType = 4; // a signed decimal number
constexpr int kHysteresisPlaces = 3;

} // namespace

CVARDOSwitchDlg::CVARDOSwitchDlg(CWnd* pParent) : CVARDOSwitchDlg(IDD, pParent, "CVARDOSwitchDlg") {}

CVARDOSwitchDlg::CVARDOSwitchDlg(UINT nIDTemplate, CWnd* pParent, const char* className)
    : CVARDOInstructionEditorDlg(nIDTemplate, pParent, className),
      m_upper{IDC_VARDO_SWITCH_UPPER_ID,
              IDC_VARDO_SWITCH_UPPER_NAME,
              IDC_VARDO_SWITCH_UPPER_CHOOSE,
              &CVARDOThresholdSwitchInstruction::SetUpperId,
              &CVARDOThresholdSwitchInstruction::SetUpperName,
              {},
              {}},
      m_lower{IDC_VARDO_SWITCH_LOWER_ID,
              IDC_VARDO_SWITCH_LOWER_NAME,
              IDC_VARDO_SWITCH_LOWER_CHOOSE,
              &CVARDOThresholdSwitchInstruction::SetLowerId,
              &CVARDOThresholdSwitchInstruction::SetLowerName,
              {},
              {}},
      m_leading{IDC_VARDO_SWITCH_LEADING_ID,
                IDC_VARDO_SWITCH_LEADING_NAME,
                IDC_VARDO_SWITCH_LEADING_CHOOSE,
                &CVARDOThresholdSwitchInstruction::SetLeadingAddress,
                &CVARDOThresholdSwitchInstruction::SetLeadingName,
                {},
                {}},
      m_upperLimit{m_upper, IDC_VARDO_SWITCH_UPPER_VALUE, IDC_VARDO_SWITCH_UPPER_ADDRESS,
                   &CVARDOThresholdSwitchInstruction::SetUpperValue,
                   &CVARDOThresholdSwitchInstruction::SetUpperAddress},
      m_lowerLimit{m_lower, IDC_VARDO_SWITCH_LOWER_VALUE, IDC_VARDO_SWITCH_LOWER_ADDRESS,
                   &CVARDOThresholdSwitchInstruction::SetLowerValue,
                   &CVARDOThresholdSwitchInstruction::SetLowerAddress} {
    Create(nIDTemplate, pParent);
}

void CVARDOSwitchDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SWITCH_HYSTERESIS, m_editHysteresis);
}

BEGIN_MESSAGE_MAP(CVARDOSwitchDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_VARDO_SWITCH_UPPER_LIMIT, OnCheckUpperLimit)
ON_BN_CLICKED(IDC_VARDO_SWITCH_UPPER_VALUE, OnRadioUpperValue)
ON_BN_CLICKED(IDC_VARDO_SWITCH_UPPER_ADDRESS, OnRadioUpperAddress)
ON_BN_CLICKED(IDC_VARDO_SWITCH_LOWER_VALUE, OnRadioLowerValue)
ON_BN_CLICKED(IDC_VARDO_SWITCH_LOWER_ADDRESS, OnRadioLowerAddress)
ON_EN_CHANGE(IDC_VARDO_SWITCH_UPPER_ID, OnChangeEditUpperId)
ON_EN_CHANGE(IDC_VARDO_SWITCH_LOWER_ID, OnChangeEditLowerId)
ON_EN_CHANGE(IDC_VARDO_SWITCH_LEADING_ID, OnChangeEditLeadingAddress)
ON_EN_CHANGE(IDC_VARDO_SWITCH_HYSTERESIS, OnChangeEditHysteresis)
ON_EN_KILLFOCUS(IDC_VARDO_SWITCH_HYSTERESIS, OnChangeEditHysteresis)
ON_BN_CLICKED(IDC_VARDO_SWITCH_OUTPUT_REVERSE, OnCheckOutputReverse)
ON_BN_CLICKED(IDC_VARDO_SWITCH_UPPER_CHOOSE, OnButtonUpperChannelView)
ON_BN_CLICKED(IDC_VARDO_SWITCH_LOWER_CHOOSE, OnButtonLowerChannelView)
ON_BN_CLICKED(IDC_VARDO_SWITCH_LEADING_CHOOSE, OnButtonLeadingChannelView)
END_MESSAGE_MAP()

BOOL CVARDOSwitchDlg::Initialize() {
    m_editHysteresis.SetType(kHysteresisType, kHysteresisPlaces);
    return TRUE;
}

bool CVARDOSwitchDlg::InitValues() {
    if (!CheckMainObjects())
        return false;
    m_pSwitchInstruction = EditedInstruction();
    return m_pSwitchInstruction != nullptr;
}

CVARDOThresholdSwitchInstruction* CVARDOSwitchDlg::EditedInstruction() {
    return EntryInstruction<CVARDOSwitchInstruction>("Invalid Switch instruction");
}

CString CVARDOSwitchDlg::NameOf(const CString& id, const CString& keptId, const CString& keptName) const {
    return ProgramEntryName(id, keptId, keptName);
}

// A limit out of use keeps its radio buttons as they were, only disabled.
void CVARDOSwitchDlg::ShowMode(const Limit& limit, bool value, bool enabled) {
    if (enabled) {
        CheckDlgButton(limit.valueButton, value ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(limit.addressButton, value ? BST_UNCHECKED : BST_CHECKED);
    }
    for (int id : {limit.valueButton, limit.addressButton, limit.reference.idEdit})
        GetDlgItem(id)->EnableWindow(enabled);
    GetDlgItem(limit.reference.chooseButton)->EnableWindow(enabled && !value);
}

bool CVARDOSwitchDlg::UpdateEditField() {
    return vardo::Guarded(Where("UpdateEditField"), false, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return false;
        const CVARDOThresholdSwitchInstruction& instruction = *m_pSwitchInstruction;
        m_bLoading = true;
        m_upper.keptId = instruction.GetUpperId();
        m_upper.keptName = instruction.GetUpperName();
        m_lower.keptId = instruction.GetLowerId();
        m_lower.keptName = instruction.GetLowerName();
        m_leading.keptId = instruction.GetLeadingAddress();
        m_leading.keptName = instruction.GetLeadingName();
        SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, m_upper.keptId);
        SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, m_lower.keptId);
        SetDlgItemText(IDC_VARDO_SWITCH_UPPER_NAME, m_upper.keptName);
        SetDlgItemText(IDC_VARDO_SWITCH_LOWER_NAME, m_lower.keptName);
        SetDlgItemText(IDC_VARDO_SWITCH_HYSTERESIS, instruction.GetHysteresis());
        SetDlgItemText(IDC_VARDO_SWITCH_LEADING_ID, m_leading.keptId);
        SetDlgItemText(IDC_VARDO_SWITCH_LEADING_NAME, m_leading.keptName);
        CheckDlgButton(IDC_VARDO_SWITCH_UPPER_LIMIT, instruction.IsUpperLimit() ? BST_CHECKED : BST_UNCHECKED);
        ShowMode(m_upperLimit, instruction.GetUpperValue(), instruction.IsUpperLimit());
        CheckDlgButton(IDC_VARDO_SWITCH_LOWER_LIMIT, BST_CHECKED);
        ShowMode(m_lowerLimit, instruction.GetLowerValue(), true);
        CheckDlgButton(IDC_VARDO_SWITCH_OUTPUT_REVERSE, instruction.IsOutputReverse() ? BST_CHECKED : BST_UNCHECKED);
        m_bLoading = false;
        UpdatePicture();
        return true;
    });
}

bool CVARDOSwitchDlg::UpdatePicture() {
    return vardo::Guarded(Where("UpdatePicture"), false, [&] {
        return ShowPicture(IDC_VARDO_SWITCH_PICTURE,
                           CVARDOBusEditorRules::RelayPictureId(IsChecked(IDC_VARDO_SWITCH_UPPER_LIMIT),
                                                                IsChecked(IDC_VARDO_SWITCH_OUTPUT_REVERSE)));
    });
}

void CVARDOSwitchDlg::OnCheckUpperLimit() {
    vardo::Guarded(Where("OnCheckUpperLimit"), [&] {
        if (m_pSwitchInstruction == nullptr)
            return;
        const bool on = IsChecked(IDC_VARDO_SWITCH_UPPER_LIMIT);
        if (on) {
            m_pSwitchInstruction->SetUpperLimit(1);
            ShowMode(m_upperLimit, m_pSwitchInstruction->GetUpperValue(), true);
            const CString id = m_pSwitchInstruction->GetUpperId();
            const CString name = m_pSwitchInstruction->GetUpperName();
            SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, id);
            SetDlgItemText(IDC_VARDO_SWITCH_UPPER_NAME, name);
        } else {
            SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, "");
            SetDlgItemText(IDC_VARDO_SWITCH_UPPER_NAME, "");
            ShowMode(m_upperLimit, false, false);
            m_pSwitchInstruction->SetUpperLimit(0);
        }
        UpdatePicture();
    });
}

// A mode change drops the old value or ID with its name.
void CVARDOSwitchDlg::SelectMode(const Limit& limit, bool clickedValue) {
    vardo::Guarded(Where("SelectMode"), [&] {
        if (m_pSwitchInstruction == nullptr)
            return;
        bool value = clickedValue;
        const int clicked = value ? limit.valueButton : limit.addressButton;
        const int other = value ? limit.addressButton : limit.valueButton;
        if (!IsChecked(clicked))
            value = !value; // the other mode stays
        else if (IsChecked(other)) {
            SetDlgItemText(limit.reference.idEdit, "");
            SetDlgItemText(limit.reference.nameEdit, "");
        }
        ShowMode(limit, value, true);
        (m_pSwitchInstruction->*limit.setValue)(value ? 1 : 0);
        (m_pSwitchInstruction->*limit.setAddress)(value ? 0 : 1);
    });
}

void CVARDOSwitchDlg::OnRadioUpperValue() {
    SelectMode(m_upperLimit, true);
}

void CVARDOSwitchDlg::OnRadioUpperAddress() {
    SelectMode(m_upperLimit, false);
}

void CVARDOSwitchDlg::OnRadioLowerValue() {
    SelectMode(m_lowerLimit, true);
}

void CVARDOSwitchDlg::OnRadioLowerAddress() {
    SelectMode(m_lowerLimit, false);
}

// The entry with the typed table ID names a reference; an ID that is no entry keeps the name it
// was loaded or chosen with.
void CVARDOSwitchDlg::StoreReference(Reference& reference, bool isReference) {
    if (!Writes())
        return;
    const CString typed = TextOf(reference.idEdit);
    const CString id = &reference == &m_leading ? typed : StoredLimit(typed);
    if (m_pProgramCollection != nullptr) {
        CString name;
        if (isReference)
            name = NameOf(typed, reference.keptId, reference.keptName);
        SetDlgItemText(reference.nameEdit, name);
        (m_pSwitchInstruction->*reference.setName)(name);
    }
    (m_pSwitchInstruction->*reference.setId)(id);
}

void CVARDOSwitchDlg::OnChangeEditUpperId() {
    vardo::Guarded(Where("OnChangeEditUpperId"),
                   [&] { StoreReference(m_upper, IsChecked(IDC_VARDO_SWITCH_UPPER_ADDRESS)); });
}

void CVARDOSwitchDlg::OnChangeEditLowerId() {
    vardo::Guarded(Where("OnChangeEditLowerId"),
                   [&] { StoreReference(m_lower, IsChecked(IDC_VARDO_SWITCH_LOWER_ADDRESS)); });
}

void CVARDOSwitchDlg::OnChangeEditLeadingAddress() {
    vardo::Guarded(Where("OnChangeEditLeadingAddress"), [&] { StoreReference(m_leading, true); });
}

void CVARDOSwitchDlg::StoreName(const Reference& reference) {
    if (Writes())
        (m_pSwitchInstruction->*reference.setName)(TextOf(reference.nameEdit));
}

void CVARDOSwitchDlg::OnChangeEditUpperName() {
    StoreName(m_upper);
}

void CVARDOSwitchDlg::OnChangeEditLowerName() {
    StoreName(m_lower);
}

void CVARDOSwitchDlg::OnChangeEditLeadingName() {
    StoreName(m_leading);
}

void CVARDOSwitchDlg::OnChangeEditHysteresis() {
    if (Writes())
        m_pSwitchInstruction->SetHysteresis(TextOf(IDC_VARDO_SWITCH_HYSTERESIS));
}

void CVARDOSwitchDlg::OnCheckOutputReverse() {
    vardo::Guarded(Where("OnCheckOutputReverse"), [&] {
        if (!Writes())
            return;
        m_pSwitchInstruction->SetOutputReverse(IsChecked(IDC_VARDO_SWITCH_OUTPUT_REVERSE) ? 1 : 0);
        UpdatePicture();
    });
}

void CVARDOSwitchDlg::Choose(Reference& reference) {
    vardo::Guarded(Where("Choose"), [&] {
        CString id = TextOf(reference.idEdit);
        CString name = TextOf(reference.nameEdit);
        if (!ChooseDataPoint(id, name))
            return;
        reference.keptId = id;
        reference.keptName = name;
        SetDlgItemText(reference.idEdit, id);
        SetDlgItemText(reference.nameEdit, name);
        if (Writes()) {
            (m_pSwitchInstruction->*reference.setId)(id);
            (m_pSwitchInstruction->*reference.setName)(name);
        }
    });
}

void CVARDOSwitchDlg::OnButtonUpperChannelView() {
    Choose(m_upper);
}

void CVARDOSwitchDlg::OnButtonLowerChannelView() {
    Choose(m_lower);
}

void CVARDOSwitchDlg::OnButtonLeadingChannelView() {
    Choose(m_leading);
}

bool CVARDOSwitchDlg::ReadEditField() {
    return vardo::Guarded(Where("ReadEditField"), false, [&] {
        OnChangeEditHysteresis();
        OnChangeEditLowerId();
        OnChangeEditUpperId();
        OnChangeEditLeadingAddress();
        OnChangeEditLowerName();
        OnChangeEditUpperName();
        OnChangeEditLeadingName();
        UpdatePicture();
        return true;
    });
}

void CVARDOSwitchDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}
