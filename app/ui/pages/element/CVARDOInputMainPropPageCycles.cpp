// The page's timing and storage fields (storage and measuring cycles with their units, the moving
// average, battery-backed RAM, the start time), the entry's references, the help topic of its
// command type and the type picture. Each handler writes straight into the entry copy.
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include "afxwin/window/MessageBox.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandReferencesDlg.h"
#include "app/ui/dialogs/programs/CVARDOGroupChoiceDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include <initializer_list>

namespace {

// The first entry of this list and of the next is the fallback that SetMicroCycleValue shows for
// an empty micro cycle, so "0" has to stay in front. A position in the list also serves as array
// index in OnListChangeComboInputMicroCycle.
constexpr const char* kMicroCycleSeconds[] = {"0", "1", "5", "10", "15", "30", "60"};
constexpr const char* kMicroCycleMilliSeconds[] = {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
// Upper bound for a typed storage cycle; the micro cycle handler passes 0 in its place.
constexpr int kCycleMaximum = 32700;

// Command types whose micro cycle unit departs from the default. A type found in no group gets
// seconds as its fixed unit, so a new type needs an entry here just for a choice of unit or for no
// unit.
struct MicroCycleGroup {
    // The name arrays behind these lists live as long as kMicroCycleGroups, because the lists are
    // initialised in place with it. A list assigned later from a temporary would dangle.
    std::initializer_list<const char*> typeNames;
    // Both radios enabled, the stored unit chooses; else seconds only, or no unit at all.
    enum { UnitChoice, NoUnit } kind;
};

// A name belongs in one row: the search in SetMicroCycleStateFromType runs to the end, so the last
// matching row would win.
const MicroCycleGroup kMicroCycleGroups[] = {
    {{"DEF_READ_STATE", "DEF_LONBUS", "DEF_HX_CALC", "DEF_CALCULATOR_EXT", "DEF_CALCULATOR", "DEF_SWITCH",
      "DEF_VE24SWITCH", "DEF_VE24STATE", "DEF_READ_FIELD", "DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_SBUS", "DEF_CLBUS"},
     MicroCycleGroup::UnitChoice},
    {{"DEF_MBUS_SYNC", "DEF_TIMER"}, MicroCycleGroup::NoUnit},
};

// The types without a moving average over seconds.
constexpr const char* kNoAverageTypes[] = {"DEF_MBUS_SYNC",  "DEF_READ_MODBUS",        "DEF_MODBUSTCP",
                                           "DEF_READ_FIELD", "DEF_MULTIFUNCTIONTIMER", "DEF_TIMER"};

struct HelpTopic {
    const char* typeName;
    const char* topic;
};

// OnHelpType takes the first matching row. Two types may share a topic, as the two heat/cold meter
// types do.
constexpr HelpTopic kHelpTopics[] = {
    {"DEF_HX_CALC", "HxCalculation.htm"},
    {"DEF_READ_MODBUS", "ModBus.htm"},
    {"DEF_MODBUSTCP", "ModBusTCP.htm"},
    {"DEF_PID_CONTROL", "PIDController.htm"},
    {"DEF_MULTIFUNCTIONTIMER", "MultiFunctionTimer.htm"},
    {"DEF_MESSAGEONCOND", "MessageTreshold.htm"},
    {"DEF_CLBUS", "EN6205621.htm"},
    {"DEF_READ_MBUS", "Mbus_Spezials.htm"},
    {"DEF_HEATCOLDMETER_X", "CurrentPower.htm"},
    {"DEF_HEATCOLDMETER", "CurrentPower.htm"},
};

// The list is emptied first because it is filled again on each change of unit; otherwise the
// values would pile up and the indexes would no longer match the combo.
template <std::size_t N> void FillList(CStringArray& list, const char* const (&values)[N]) {
    list.RemoveAll();
    for (const char* value : values)
        list.Add(value);
}

} // namespace

// Shared by the minutes and seconds radios. The list is rebuilt while m_strTypeCycle still holds
// the former unit, and the new unit is stored after that has worked: on failure the page member
// and the entry keep the old one.
void CVARDOInputMainPropPage::SelectStorageCycleUnit(int radio, const char* typeCycle, const char* where) {
    for (int id : {IDC_VARDO_INPUT_CYCLE_MINUTES, IDC_VARDO_INPUT_CYCLE_SECONDS, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE})
        CheckDlgButton(id, id == radio ? BST_CHECKED : BST_UNCHECKED);
    m_cycle.EnableWindow(TRUE);
    // The threshold belongs to the value-change radio alone, so cycle list and threshold edit are
    // enabled in turn; OnRadioInputCycleValueChange does the reverse.
    m_valueChange.EnableWindow(FALSE);
    if (!UpdateCycleList()) {
        vardo::LogFailure(CString(where) + " - Failed to update cycle list");
        return;
    }
    m_strTypeCycle = typeCycle;
    if (m_pEntry != nullptr)
        m_pEntry->SetTypeCycle(m_strTypeCycle);
}

void CVARDOInputMainPropPage::OnRadioInputCycleMinutes() {
    vardo::Guarded("CVARDOInputMainPropPage::OnRadioInputCycleMinutes", [&] {
        // The storage and micro cycle handlers do nothing until the page is initialised, so that
        // filling the controls cannot write into the entry through them.
        if (m_bInitialized)
            SelectStorageCycleUnit(IDC_VARDO_INPUT_CYCLE_MINUTES, "DEF_MINUTES",
                                   "CVARDOInputMainPropPage::OnRadioInputCycleMinutes");
    });
}

void CVARDOInputMainPropPage::OnRadioInputCycleSeconds() {
    vardo::Guarded("CVARDOInputMainPropPage::OnRadioInputCycleSeconds", [&] {
        if (m_bInitialized)
            SelectStorageCycleUnit(IDC_VARDO_INPUT_CYCLE_SECONDS, "DEF_SECONDS",
                                   "CVARDOInputMainPropPage::OnRadioInputCycleSeconds");
    });
}

// The storage cycle stays in the entry and the page, to come back with minutes or seconds.
void CVARDOInputMainPropPage::OnRadioInputCycleValueChange() {
    vardo::Guarded("CVARDOInputMainPropPage::OnRadioInputCycleValueChange", [&] {
        if (!m_bInitialized)
            return;
        CheckDlgButton(IDC_VARDO_INPUT_CYCLE_MINUTES, BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_INPUT_CYCLE_SECONDS, BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, BST_CHECKED);
        m_cycle.EnableWindow(FALSE);
        // An index of -1 fails the range checks behind OnListChangeComboInputCycle, so the cleared
        // choice cannot replace m_strCycle there.
        m_cycle.SetCurSel(-1);
        m_valueChange.EnableWindow(TRUE);
        // An empty threshold is shown as "0.000", three decimals; a stored one is shown as it
        // stands.
        if (m_strValueChange.IsEmpty())
            m_strValueChange.Format("%.3f", 0.0);
        m_valueChange.SetWindowText(m_strValueChange);
        m_strTypeCycle = "DEF_CHANGE_VALUE";
        if (m_pEntry != nullptr)
            m_pEntry->SetTypeCycle(m_strTypeCycle);
    });
}

void CVARDOInputMainPropPage::OnChangeEditInputValueChange() {
    vardo::Guarded("CVARDOInputMainPropPage::OnChangeEditInputValueChange", [&] {
        // The text is passed on as typed, an empty or half-typed number included.
        m_valueChange.GetWindowText(m_strValueChange);
        if (m_pEntry != nullptr)
            m_pEntry->SetValueChange(m_strValueChange);
    });
}

void CVARDOInputMainPropPage::OnListChangeComboInputCycle() {
    vardo::Guarded("CVARDOInputMainPropPage::OnListChangeComboInputCycle", [&] {
        if (!m_bInitialized)
            return;
        const int index = m_cycle.GetCurSel();
        // This test has to come before the plain look-up: the optimizer's list position is 0 or 1
        // and stands for a pair of cycles, not for a position in m_arrMinuteValues.
        if (IsType("DEF_PEAKLOADOPTIMIZER")) {
            SetPeakLoadCycles(index);
            return;
        }
        // The index is -1 when nothing is selected. The look-up uses m_arrMinuteValues for minutes
        // and seconds alike, so that array has to match the list shown in m_cycle.
        if (index < 0 || index >= m_arrMinuteValues.GetSize())
            return;
        m_strCycle = m_arrMinuteValues.GetAt(index);
        if (m_pEntry != nullptr)
            m_pEntry->SetCycle(m_strCycle);
    });
}

// The peak load optimizer measures a fixed number of times per storage cycle: 15 minutes in
// steps of 180 seconds, 60 minutes in steps of 300 seconds.
void CVARDOInputMainPropPage::SetPeakLoadCycles(int index) {
    // Index 0 is the 15 minute pair and 1 the 60 minute pair; with anything else, no selection
    // included, the former cycles stay.
    if (index != 0 && index != 1)
        return;
    // m_arrMinuteValues must hold at least six entries here, with 15 at position 3 and 60 at
    // position 5. Index 1 therefore stores entry 5 as storage cycle and the second entry of
    // m_microCycle as measuring cycle.
    m_strCycle = m_arrMinuteValues.GetAt(index == 0 ? 3 : 5);
    if (m_pEntry != nullptr)
        m_pEntry->SetCycle(m_strCycle);
    m_microCycle.SetCurSel(index);
    // The measuring cycle is read from the combo itself, so its first two entries must stand in
    // the same order as the two storage cycles: 180 before 300.
    m_microCycle.GetLBText(index, m_strMicroCycle);
    m_microCycle.SetValueText(m_strMicroCycle);
    if (m_pEntry != nullptr)
        m_pEntry->SetMicroCycle(m_strMicroCycle);
    ScalePeakLoadEditor(index == 1);
}

// Common path for both typed cycles. The value parameter refers to the page's own member, so page
// and entry are updated together; the store parameter names the entry's setter, which lets one
// body serve SetCycle and SetMicroCycle.
void CVARDOInputMainPropPage::StoreTypedCycle(CVARDOMultiCtrl& control, int maximum, CString& value,
                                              void (CVARDOWorkTableEntry::*store)(CString)) {
    value = control.GetValueText();
    int minimum = 0;
    CString corrected;
    // On refusal the corrected text replaces the typed one in the member and in the control before
    // the entry is written, so all three hold the same value. Accepted text leaves the control
    // untouched.
    if (!m_conversions.IsPositiveIntegerFromMinToMax(value, minimum, maximum, corrected)) {
        value = corrected;
        control.SetValueText(value);
    }
    if (m_pEntry != nullptr)
        (m_pEntry->*store)(value);
}

void CVARDOInputMainPropPage::OnEditChangeComboInputCycle() {
    vardo::Guarded("CVARDOInputMainPropPage::OnEditChangeComboInputCycle", [&] {
        if (m_bInitialized)
            StoreTypedCycle(m_cycle, kCycleMaximum, m_strCycle, &CVARDOWorkTableEntry::SetCycle);
    });
}

void CVARDOInputMainPropPage::OnEditChangeComboInputMicroCycle() {
    vardo::Guarded("CVARDOInputMainPropPage::OnEditChangeComboInputMicroCycle", [&] {
        if (m_bInitialized)
            StoreTypedCycle(m_microCycle, 0, m_strMicroCycle, &CVARDOWorkTableEntry::SetMicroCycle);
    });
}

void CVARDOInputMainPropPage::OnListChangeComboInputMicroCycle() {
    vardo::Guarded("CVARDOInputMainPropPage::OnListChangeComboInputMicroCycle", [&] {
        if (!m_bInitialized || m_pEntry == nullptr)
            return;
        const int index = m_microCycle.GetCurSel();
        // The unit is read from the entry and not from m_strTypeMicroCycle, hence the early return
        // without an entry. The entry's unit has to be in step with the list shown: position 2
        // means "5" in seconds but "200" in milliseconds.
        const CString unit = m_pEntry->GetTypeMicroCycle();
        const CStringArray* list = unit.CompareNoCase("DEF_SECONDS") == 0        ? &m_arrSecondValues
                                   : unit.CompareNoCase("DEF_MILLISECONDS") == 0 ? &m_arrMilliSecondValues
                                                                                 : nullptr;
        // A unit that is neither of the two leaves the list null, and the choice is ignored.
        if (list == nullptr || index < 0 || index >= list->GetSize())
            return;
        m_strMicroCycle = list->GetAt(index);
        m_pEntry->SetMicroCycle(m_strMicroCycle);
    });
}

// Sets the unit radios, the value list and the average box for the current command type. The body
// returns TRUE on each of its paths.
BOOL CVARDOInputMainPropPage::SetMicroCycleStateFromType() {
    return vardo::Guarded("CVARDOInputMainPropPage::SetMicroCycleStateFromType", FALSE, [&]() -> BOOL {
        const MicroCycleGroup* group = nullptr;
        for (const MicroCycleGroup& candidate : kMicroCycleGroups)
            if (IsAnyType(candidate.typeNames))
                group = &candidate;
        if (group != nullptr && group->kind == MicroCycleGroup::UnitChoice) {
            EnableControls({IDC_VARDO_INPUT_MICROCYCLE_SECONDS, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS}, TRUE);
            // Milliseconds need an exact name, apart from case; an empty or unknown unit counts as
            // seconds.
            const BOOL milliSeconds = m_strTypeMicroCycle.CompareNoCase("DEF_MILLISECONDS") == 0;
            CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_SECONDS, milliSeconds ? BST_UNCHECKED : BST_CHECKED);
            CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, milliSeconds ? BST_CHECKED : BST_UNCHECKED);
            // An empty or unknown unit is replaced in the entry as well. Without that,
            // OnListChangeComboInputMicroCycle would find no list for it and drop the user's
            // choice, although the seconds radio is checked.
            if (!milliSeconds && m_strTypeMicroCycle.CompareNoCase("DEF_SECONDS") != 0 && m_pEntry != nullptr)
                m_pEntry->SetTypeMicroCycle("DEF_SECONDS");
            if (milliSeconds)
                SetMicroCycleTypeMilliSeconds();
            else
                SetMicroCycleTypeSeconds();
            return TRUE;
        }
        // Both remaining cases show the seconds list. Without a group the seconds radio is enabled
        // and checked; in the NoUnit group both radios are disabled and unchecked.
        const BOOL secondsOnly = group == nullptr;
        EnableControls({IDC_VARDO_INPUT_MICROCYCLE_SECONDS}, secondsOnly);
        EnableControls({IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS}, FALSE);
        CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_SECONDS, secondsOnly ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, BST_UNCHECKED);
        SetMicroCycleTypeSeconds();
        return TRUE;
    });
}

void CVARDOInputMainPropPage::SetMicroCycleTypeSeconds() {
    vardo::Guarded("CVARDOInputMainPropPage::SetMicroCycleTypeSeconds", [&] {
        m_microCycle.ResetContent();
        // Array and combo are filled from the same values, in this order, so that a combo position
        // can be used as array index later.
        FillList(m_arrSecondValues, kMicroCycleSeconds);
        m_microCycle.AddArrayItems(m_arrSecondValues);
        BOOL average = TRUE;
        for (const char* name : kNoAverageTypes)
            if (IsType(name))
                average = FALSE;
        EnableControls({IDC_VARDO_INPUT_AVERAGE}, average);
        // The tick needs both a type that supports the average and the stored wish. m_bAverage is
        // left alone, so the tick comes back after a visit to milliseconds.
        CheckDlgButton(IDC_VARDO_INPUT_AVERAGE, average && m_bAverage ? BST_CHECKED : BST_UNCHECKED);
        // This has to follow the filling of the list, since an empty micro cycle takes its first
        // entry.
        SetMicroCycleValue();
        UpdateCycleList();
    });
}

void CVARDOInputMainPropPage::SetMicroCycleTypeMilliSeconds() {
    vardo::Guarded("CVARDOInputMainPropPage::SetMicroCycleTypeMilliSeconds", [&] {
        m_microCycle.ResetContent();
        FillList(m_arrMilliSecondValues, kMicroCycleMilliSeconds);
        m_microCycle.AddArrayItems(m_arrMilliSecondValues);
        // There is no average over milliseconds. The box is cleared and disabled, while m_bAverage
        // keeps its value for the return to seconds.
        EnableControls({IDC_VARDO_INPUT_AVERAGE}, FALSE);
        CheckDlgButton(IDC_VARDO_INPUT_AVERAGE, BST_UNCHECKED);
        SetMicroCycleValue();
        UpdateCycleList();
    });
}

// The number stays when the unit changes: 10 seconds become 10 milliseconds.
void CVARDOInputMainPropPage::SetMicroCycleValue() {
    vardo::Guarded("CVARDOInputMainPropPage::SetMicroCycleValue", [&] {
        // A stored number is just shown again after the list was rebuilt, even if the new list
        // lacks it, and the entry is not written.
        if (!m_strMicroCycle.IsEmpty()) {
            m_microCycle.SetValueText(m_strMicroCycle);
            return;
        }
        // Without a stored number the first list entry is taken, which is "0" for both units; the
        // branch for an empty list gives the same text. This default is new to the entry, so it is
        // written there too.
        if (m_microCycle.GetCount() > 0)
            m_microCycle.GetLBText(0, m_strMicroCycle);
        else
            m_strMicroCycle.Format("%i", 0);
        m_microCycle.SetValueText(m_strMicroCycle);
        if (m_pEntry != nullptr)
            m_pEntry->SetMicroCycle(m_strMicroCycle);
    });
}

// Any radio other than the seconds one is treated as milliseconds, so the caller must pass a radio
// and a unit name that belong together.
void CVARDOInputMainPropPage::SelectMicroCycleUnit(int radio, const char* typeMicroCycle) {
    const BOOL seconds = radio == IDC_VARDO_INPUT_MICROCYCLE_SECONDS;
    CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_SECONDS, seconds ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, seconds ? BST_UNCHECKED : BST_CHECKED);
    if (seconds)
        SetMicroCycleTypeSeconds();
    else
        SetMicroCycleTypeMilliSeconds();
    // The unit follows the rebuilt list, and with the entry written the next list choice is looked
    // up in the matching array.
    m_strTypeMicroCycle = typeMicroCycle;
    if (m_pEntry != nullptr)
        m_pEntry->SetTypeMicroCycle(m_strTypeMicroCycle);
}

void CVARDOInputMainPropPage::OnRadioInputMicroCycleSeconds() {
    vardo::Guarded("CVARDOInputMainPropPage::OnRadioInputMicroCycleSeconds", [&] {
        if (m_bInitialized)
            SelectMicroCycleUnit(IDC_VARDO_INPUT_MICROCYCLE_SECONDS, "DEF_SECONDS");
    });
}

void CVARDOInputMainPropPage::OnRadioInputMicroCycleMilliSeconds() {
    vardo::Guarded("CVARDOInputMainPropPage::OnRadioInputMicroCycleMilliSeconds", [&] {
        if (m_bInitialized)
            SelectMicroCycleUnit(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, "DEF_MILLISECONDS");
    });
}

void CVARDOInputMainPropPage::OnCheckInputAverage() {
    TakeBox(IDC_VARDO_INPUT_AVERAGE, m_bAverage, &CVARDOWorkTableEntry::SetAverage);
}

// The count covers the programs as stored: the edited entry counts when its stored one is flagged.
void CVARDOInputMainPropPage::OnCheckInputSram() {
    if (!m_bInitialized)
        return;
    TakeBox(IDC_VARDO_INPUT_SRAM, m_bSram, &CVARDOWorkTableEntry::SetSram);
    // TakeBox has to run first, because this test needs the new state of the box. Clearing the box
    // skips the limit, and a next number equal to kSramEntries is still accepted.
    if (m_bSram && m_pView != nullptr && m_pView->GetNextOverSramID() > kSramEntries) {
        AfxMessageBox(vardo::LoadText(IDS_VARDO_SRAM_FULL), MB_OK);
        // The tick is taken back in all three places that hold it: page member, box and entry.
        m_bSram = FALSE;
        CheckDlgButton(IDC_VARDO_INPUT_SRAM, BST_UNCHECKED);
        if (m_pEntry != nullptr)
            m_pEntry->SetSram(0);
    }
}

void CVARDOInputMainPropPage::OnDateTimeChangeInputStartTime(NMHDR*, LRESULT* pResult) {
    m_startTimeCtrl.GetTime(m_startTime);
    // A DATE counts days, with the time of day as its fraction: 06:00 is 0.25.
    if (m_pEntry != nullptr)
        m_pEntry->SetStartTime(zuk::CDateTime(static_cast<DATE>(m_startTime)));
    *pResult = 0;
}

void CVARDOInputMainPropPage::OnButtonGroupChoice() {
    zuk::Guarded("CVARDOInputMainPropPage::OnButtonGroupChoice - Unknown exception caught", [&] {
        CVARDOGroupChoiceDlg choice(this);
        if (m_pEntry != nullptr)
            choice.m_strGroup = m_pEntry->GetGroupId();
        // On cancel neither the page nor the entry changes.
        if (choice.DoModal() != IDOK)
            return;
        m_strGroupId = choice.m_strGroup;
        // An empty group means that the entry belongs to none, so flag and text are derived from
        // the same choice and stored together.
        m_bHasGroupId = !m_strGroupId.IsEmpty();
        // The name is read from its control before ShowNameWithLimit runs, so that text typed but
        // not yet taken over is kept in m_strName.
        m_strName = m_name.GetValueText();
        ShowNameWithLimit(m_bHasGroupId);
        if (m_pEntry != nullptr) {
            m_pEntry->SetHasGroupId(m_bHasGroupId ? 1 : 0);
            m_pEntry->SetGroupId(m_strGroupId);
        }
    });
}

void CVARDOInputMainPropPage::OnButtonSearchReferences() {
    zuk::Guarded("CVARDOInputMainPropPage::OnButtonSearchReferences - Unknown exception caught", [&] {
        if (m_pPrograms == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::OnButtonSearchReferences - Invalid program collection");
            return;
        }
        // The dialog object is made before the look-up because its map receives the result; its
        // window appears with DoModal, once there is something to list.
        CVARDOCommandReferencesDlg references(this);
        // A failed look-up is no proof that nothing refers to the entry: neither message nor list.
        if (!m_pPrograms->GetAllReferencedCommandsForEntryWithId(m_strTableId, &references.m_mapReferencedCommands)) {
            vardo::LogFailure(
                "CVARDOInputMainPropPage::OnButtonSearchReferences - Failed to get all references for entry with ID: " +
                m_strTableId);
            return;
        }
        if (references.m_mapReferencedCommands.GetCount() == 0) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_NO_REFERENCES), nullptr, IDS_VARDO_QUIT);
            return;
        }
        references.DoModal();
    });
}

// A type without a row in kHelpTopics opens nothing.
void CVARDOInputMainPropPage::OnHelpType() {
    for (const HelpTopic& help : kHelpTopics)
        if (IsType(help.typeName)) {
            ShowHelpTopic(help.topic);
            return;
        }
}

BOOL CVARDOInputMainPropPage::UpdateBitmapType() {
    return vardo::Guarded("CVARDOInputMainPropPage::UpdateBitmapType", FALSE, [&]() -> BOOL {
        // The old bitmap has to go first, since a CBitmap that still owns a handle cannot take
        // another. SetBitmap below runs on both paths, so the control does not keep the deleted
        // handle.
        m_typePicture.DeleteObject();
        const int id = NYXVardoGlobalData::GetInstance()->GetBitmapIdFromName(m_strTypeName);
        // An id of -1 means no picture for this type; the test comes before the cast, which would
        // turn it into a huge resource number. The result is then FALSE, just as when loading
        // fails, and the picture is cleared.
        const BOOL loaded = id != -1 && m_typePicture.LoadBitmap(static_cast<UINT>(id));
        m_picture.SetBitmap(loaded ? static_cast<HBITMAP>(m_typePicture) : nullptr);
        m_picture.Invalidate();
        return loaded;
    });
}
