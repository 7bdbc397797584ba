// The page's fields: filling them from the entry copy, the command type and what each type
// enables, the unit list and the cycle lists.
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOBaseDlg.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"

#include <initializer_list>

namespace {

constexpr const char* kMinuteValues[] = {"1", "5", "10", "15", "30", "60", "120", "180", "360", "720", "1440"};
constexpr DWORD kNameAttributes = 24;
constexpr DWORD kIdAttributes = 25;
constexpr int kGroupedNameLimit = 17;
constexpr int kNameLimit = 18;
constexpr int kSramBoard = 3;

// How a type leaves one control: untouched, switched on or off, or by the value-change pattern.
enum class InputState { Keep, On, Off, OffCleared, PatternA, PatternB, OnThenB };

struct InputTypeStates {
    std::initializer_list<const char*> typeNames;
    bool hasEditor;
    InputState valueChange;  // 1909
    InputState threshold;    // 1910
    InputState microCycle;   // 1343
    InputState average;      // 1546
    InputState storageCycle; // 1336
    // What the type sets beyond the columns, with the value-change radio's state.
    void (*further)(CVARDOInputMainPropPage& page, BOOL valueChange);
};

void LabelAddress(CVARDOInputMainPropPage& page, UINT word) {
    CString label;
    label.Format("%s:", static_cast<LPCSTR>(vardo::LoadText(word)));
    page.SetDlgItemText(IDC_VARDO_INPUT_ADDRESS_LABEL, label);
}

void EnableItem(CVARDOInputMainPropPage& page, int id, BOOL enable) {
    if (CWnd* control = page.GetDlgItem(id))
        control->EnableWindow(enable);
}

void CheckItem(CVARDOInputMainPropPage& page, int id, BOOL checked) {
    page.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void LabelDataPoints(CVARDOInputMainPropPage& page, BOOL) {
    LabelAddress(page, IDS_VARDO_DATA_POINTS);
}

void LabelChannel(CVARDOInputMainPropPage& page, BOOL) {
    LabelAddress(page, IDS_VARDO_CHANNEL);
}

void DisableOK(CVARDOInputMainPropPage& page, BOOL) {
    if (CWnd* sheet = page.GetParent())
        if (CWnd* ok = sheet->GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
}

void ClearMicroCycleUnits(CVARDOInputMainPropPage& page) {
    for (int id : {IDC_VARDO_INPUT_MICROCYCLE_SECONDS, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS}) {
        CheckItem(page, id, FALSE);
        EnableItem(page, id, FALSE);
    }
}

void SelectMinutesOnly(CVARDOInputMainPropPage& page) {
    CheckItem(page, IDC_VARDO_INPUT_CYCLE_MINUTES, TRUE);
    CheckItem(page, IDC_VARDO_INPUT_CYCLE_SECONDS, FALSE);
    CheckItem(page, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, FALSE);
}

void MBusSyncStates(CVARDOInputMainPropPage& page, BOOL) {
    ClearMicroCycleUnits(page);
    SelectMinutesOnly(page);
    EnableItem(page, IDC_VARDO_INPUT_CYCLE_SECONDS, FALSE);
}

void TimerStates(CVARDOInputMainPropPage& page, BOOL) {
    ClearMicroCycleUnits(page);
}

void PeakLoadStates(CVARDOInputMainPropPage& page, BOOL) {
    EnableItem(page, IDC_VARDO_INPUT_CYCLE_MINUTES, TRUE);
    SelectMinutesOnly(page);
    EnableItem(page, IDC_VARDO_INPUT_CYCLE_SECONDS, FALSE);
    page.m_strTypeCycle = "DEF_MINUTES";
    if (page.m_pEntry != nullptr)
        page.m_pEntry->SetTypeCycle(page.m_strTypeCycle);
}

void MultiTimerStates(CVARDOInputMainPropPage& page, BOOL valueChange) {
    CheckItem(page, IDC_VARDO_INPUT_MICROCYCLE_SECONDS, TRUE);
    CheckItem(page, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, FALSE);
    EnableItem(page, IDC_VARDO_INPUT_MICROCYCLE_SECONDS, FALSE);
    EnableItem(page, IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, FALSE);
    if (valueChange)
        SelectMinutesOnly(page);
}

using S = InputState;

// The controls each command type enables, first matching row. The two types whose storage cycle
// the table leaves open enable it: the entry keeps a storage cycle, and the control must not keep
// the state of the type shown before.
const InputTypeStates kInputTypeStates[] = {
    {{"DEF_READ_TEMP", "DEF_READ_AD"}, false, S::Keep, S::PatternA, S::On, S::On, S::PatternA, nullptr},
    {{"DEF_READ_COUNTER"}, false, S::Off, S::Off, S::On, S::On, S::PatternB, nullptr},
    {{"DEF_READ_STATE"}, true, S::Off, S::Off, S::On, S::Off, S::PatternB, nullptr},
    {{"DEF_READ_MBUS"}, true, S::Off, S::Off, S::On, S::Off, S::PatternB, &LabelDataPoints},
    {{"DEF_MBUS_SYNC"}, true, S::OffCleared, S::Off, S::Off, S::OffCleared, S::On, &MBusSyncStates},
    {{"DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_READ_FIELD"}, true, S::Off, S::Off, S::On, S::Off, S::On, nullptr},
    {{"DEF_SBUS", "DEF_PID_CONTROL", "DEF_CLBUS"}, true, S::Keep, S::PatternA, S::On, S::Off, S::PatternA, nullptr},
    {{"DEF_WRITE_FIELD"}, true, S::Off, S::Off, S::On, S::On, S::PatternB, &DisableOK},
    {{"DEF_LONBUS", "DEF_HX_CALC", "DEF_CALCULATOR_EXT", "DEF_CALCULATOR"}, true, S::Keep, S::PatternA, S::On, S::On,
     S::PatternA, nullptr},
    {{"DEF_TIMER"}, true, S::Off, S::Off, S::Off, S::Off, S::PatternB, &TimerStates},
    {{"DEF_SWITCH"}, true, S::Off, S::Off, S::On, S::Off, S::PatternB, nullptr},
    {{"DEF_HEATCOLDMETER", "DEF_HEATCOLDMETER_X", "DEF_STATEINTEGRATOR"}, true, S::Off, S::Off, S::On, S::On,
     S::PatternB, nullptr},
    {{"DEF_PEAKLOADOPTIMIZER"}, true, S::Off, S::Off, S::On, S::On, S::OnThenB, &PeakLoadStates},
    {{"DEF_MULTIFUNCTIONTIMER"}, true, S::Off, S::Off, S::Off, S::OffCleared, S::On, &MultiTimerStates},
    {{"DEF_MESSAGEONWORKING"}, true, S::Off, S::Off, S::Off, S::Off, S::PatternB, nullptr},
    {{"DEF_MESSAGEONDATA", "DEF_MESSAGEONCOND"}, true, S::Off, S::Off, S::On, S::On, S::PatternB, nullptr},
    {{"DEF_VE24ANALOG"}, true, S::Off, S::Off, S::On, S::On, S::PatternB, &LabelChannel},
    {{"DEF_VE24COUNTER"}, true, S::Off, S::Off, S::On, S::On, S::PatternB, nullptr},
    {{"DEF_VE24SWITCH", "DEF_VE24STATE"}, true, S::Off, S::Off, S::On, S::Off, S::PatternB, nullptr},
};

const InputTypeStates* FindTypeStates(const CString& typeName) {
    for (const InputTypeStates& row : kInputTypeStates)
        for (const char* name : row.typeNames)
            if (typeName.CompareNoCase(name) == 0)
                return &row;
    return nullptr;
}

void ApplyState(CVARDOInputMainPropPage& page, int id, InputState state) {
    switch (state) {
    case InputState::On:
        EnableItem(page, id, TRUE);
        break;
    case InputState::OffCleared:
        CheckItem(page, id, FALSE);
        [[fallthrough]];
    case InputState::Off:
        EnableItem(page, id, FALSE);
        break;
    default:
        break;
    }
}

void ApplyStorageCycleState(CVARDOInputMainPropPage& page, InputState state, BOOL valueChange) {
    if (state == InputState::PatternA) {
        page.m_cycle.EnableWindow(!valueChange);
        return;
    }
    if (state == InputState::On || state == InputState::OnThenB)
        page.m_cycle.EnableWindow(TRUE);
    if ((state == InputState::PatternB || state == InputState::OnThenB) && valueChange) {
        page.m_cycle.EnableWindow(TRUE);
        SelectMinutesOnly(page);
    }
}

} // namespace

CVARDOInputMainPropPage::CVARDOInputMainPropPage(BOOL bHelp)
    : CVARDOBasePropPage(IDD_VARDO_INPUT_MAIN_PAGE), m_bHelp(bHelp) {
    if (!bHelp)
        m_psp.dwFlags &= ~PSP_HASHELP;
}

// The copy is deleted once: here only while the program has not taken it.
CVARDOInputMainPropPage::~CVARDOInputMainPropPage() {
    if (!m_bEntryCommitted)
        delete m_pEntry;
}

void CVARDOInputMainPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_INPUT_TYPE, m_type);
    DDX_Control(pDX, IDC_VARDO_INPUT_UNIT, m_unit);
    DDX_Control(pDX, IDC_VARDO_INPUT_NAME, m_name);
    DDX_Control(pDX, IDC_VARDO_INPUT_ID, m_id);
    DDX_Control(pDX, IDC_VARDO_INPUT_CYCLE, m_cycle);
    DDX_Control(pDX, IDC_VARDO_INPUT_MICROCYCLE, m_microCycle);
    DDX_Control(pDX, IDC_VARDO_INPUT_VALUE_CHANGE, m_valueChange);
    DDX_Control(pDX, IDC_VARDO_INPUT_START_TIME, m_startTimeCtrl);
    DDX_Control(pDX, IDC_VARDO_INPUT_TYPE_PICTURE, m_picture);
    DDX_Text(pDX, IDC_VARDO_INPUT_ADDRESS_INFO, m_strAddressInfo);
}

BEGIN_MESSAGE_MAP(CVARDOInputMainPropPage, CVARDOBasePropPage)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_CBN_SELCHANGE(IDC_VARDO_INPUT_TYPE, OnEditChangeComboInputType)
ON_EN_CHANGE(IDC_VARDO_INPUT_NAME, OnChangeEditInputName)
ON_EN_CHANGE(IDC_VARDO_INPUT_ADDRESS, OnChangeEditInputAddress)
ON_CBN_SELCHANGE(IDC_VARDO_INPUT_UNIT, OnEditChangeComboInputUnit)
ON_BN_CLICKED(IDC_VARDO_INPUT_ACTIVE, OnCheckInputActive)
ON_BN_CLICKED(IDC_VARDO_INPUT_FLASH, OnCheckInputFlash)
ON_CBN_SELCHANGE(IDC_VARDO_INPUT_CYCLE, OnListChangeComboInputCycle)
ON_CBN_EDITCHANGE(IDC_VARDO_INPUT_CYCLE, OnEditChangeComboInputCycle)
ON_CBN_SELCHANGE(IDC_VARDO_INPUT_MICROCYCLE, OnListChangeComboInputMicroCycle)
ON_CBN_EDITCHANGE(IDC_VARDO_INPUT_MICROCYCLE, OnEditChangeComboInputMicroCycle)
ON_BN_CLICKED(IDC_VARDO_INPUT_CYCLE_MINUTES, OnRadioInputCycleMinutes)
ON_BN_CLICKED(IDC_VARDO_INPUT_CYCLE_SECONDS, OnRadioInputCycleSeconds)
ON_BN_CLICKED(IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, OnRadioInputCycleValueChange)
ON_EN_CHANGE(IDC_VARDO_INPUT_VALUE_CHANGE, OnChangeEditInputValueChange)
ON_BN_CLICKED(IDC_VARDO_INPUT_MICROCYCLE_SECONDS, OnRadioInputMicroCycleSeconds)
ON_BN_CLICKED(IDC_VARDO_INPUT_MICROCYCLE_MILLISECONDS, OnRadioInputMicroCycleMilliSeconds)
ON_BN_CLICKED(IDC_VARDO_INPUT_AVERAGE, OnCheckInputAverage)
ON_BN_CLICKED(IDC_VARDO_INPUT_SRAM, OnCheckInputSram)
ON_NOTIFY(DTN_DATETIMECHANGE, IDC_VARDO_INPUT_START_TIME, OnDateTimeChangeInputStartTime)
ON_NOTIFY(DTN_CLOSEUP, IDC_VARDO_INPUT_START_TIME, OnDateTimeChangeInputStartTime)
ON_BN_CLICKED(IDC_VARDO_INPUT_NAME, OnButtonGroupChoice)
ON_BN_CLICKED(IDC_VARDO_INPUT_ID, OnButtonSearchReferences)
END_MESSAGE_MAP()

int CVARDOInputMainPropPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOInputMainPropPage::OnCreate", -1,
                          [&] { return CVARDOBasePropPage::OnCreate(lpCreateStruct) == -1 ? -1 : 0; });
}

BOOL CVARDOInputMainPropPage::OnInitDialog() {
    return vardo::GuardedStep("CVARDOInputMainPropPage::OnInitDialog", "Failed to initialize main property page", [&] {
        CVARDOBasePropPage::OnInitDialog();
        m_valueChange.SetType(4, 3);
        m_valueChange.SetRange(0.0, 65.0);
        if (CWnd* frame = GetDlgItem(IDC_VARDO_INPUT_EDITOR_FRAME)) {
            frame->GetWindowRect(&m_rectEditorFrame);
            ScreenToClient(&m_rectEditorFrame);
        }
        return Initialize();
    });
}

BOOL CVARDOInputMainPropPage::OnSetActive() {
    return vardo::Guarded("CVARDOInputMainPropPage::OnSetActive", FALSE, [&]() -> BOOL {
        CVARDOBasePropPage::OnSetActive();
        return TRUE;
    });
}

BOOL CVARDOInputMainPropPage::Initialize() {
    return vardo::Guarded("CVARDOInputMainPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_arrMinuteValues.SetSize(std::size(kMinuteValues));
        if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_arrTypeNames)) {
            vardo::LogFailure("CVARDOInputMainPropPage::Initialize - Failed to get all types");
            return FALSE;
        }
        if (!vardo::CheckedStep(m_pApp->GetAllDefCommmandTypesAsCStringArray(m_arrTypeKeys),
                                "CVARDOInputMainPropPage::Initialize", "Failed to get all defined types"))
            return FALSE;
        if (m_pEntry == nullptr && !FindEntry())
            return FALSE;
        m_name.SetType(MCT_EDIT);
        m_id.SetType(MCT_EDIT);
        m_cycle.SetType(MCT_COMBO);
        m_microCycle.SetType(MCT_COMBO);
        m_name.SetAttributes(kNameAttributes);
        m_id.SetAttributes(kIdAttributes);
        CopyFromEntry();
        ShowNameWithLimit(m_bHasGroupId);
        m_id.SetValueText(m_strTableId);
        for (std::size_t i = 0; i < std::size(kMinuteValues); ++i)
            m_arrMinuteValues.SetAt(static_cast<INT_PTR>(i), kMinuteValues[i]);
        m_unit.ResetContent();
        m_cycle.ResetContent();
        m_microCycle.ResetContent();
        CVARDOComboTexts::Fill(m_type, m_arrTypeNames);
        m_strAddressInfo.Empty();
        SetDlgItemText(IDC_VARDO_INPUT_ADDRESS_INFO, m_strAddressInfo);
        if (!vardo::CheckedStep(InitValues(), "CVARDOInputMainPropPage::Initialize",
                                "Failed to initialise main property"))
            return FALSE;
        if (!vardo::CheckedStep(ChangeComboInputType(FALSE), "CVARDOInputMainPropPage::Initialize",
                                "Failed to initialise type"))
            return FALSE;
        m_bInitialized = TRUE;
        return TRUE;
    });
}

bool CVARDOInputMainPropPage::FindProgram(const char* where) {
    if (!vardo::CheckedStep(!m_strProgramId.IsEmpty(), where, "Empty program ID") ||
        !vardo::CheckedStep(m_pPrograms != nullptr, where, "Invalid program collection"))
        return false;
    m_pProgram = m_pPrograms->GetProgramWithId(m_strProgramId);
    if (m_pProgram == nullptr) {
        vardo::LogFailure(CString(where) + " - Failed to get program with ID: " + m_strProgramId);
        return false;
    }
    return vardo::CheckedStep(!m_strTableId.IsEmpty(), where, "Invalid entry table ID");
}

// A host without an entry object gives the program and the table ID; the entry is the program's.
BOOL CVARDOInputMainPropPage::FindEntry() {
    if (!FindProgram("CVARDOInputMainPropPage::Initialize"))
        return FALSE;
    if (!vardo::Kept(m_pEntry, m_pProgram->GetEntryWithTableId(m_strTableId), "CVARDOInputMainPropPage::Initialize",
                     "Failed to get selected program entry"))
        return FALSE;
    // The program's own entry: the page never deletes it.
    m_bEntryCommitted = TRUE;
    return TRUE;
}

void CVARDOInputMainPropPage::CopyFromEntry() {
    m_strTableId = m_pEntry->GetId();
    m_strName = m_pEntry->GetName();
    m_strTypeName = m_pEntry->GetTypeName();
    m_strGroupId = m_pEntry->GetGroupId();
    m_strAddress = m_pEntry->GetAddress();
    m_strUnit = m_pEntry->GetUnit();
    m_strTypeCycle = m_pEntry->GetTypeCycle();
    m_strCycle = m_pEntry->GetCycle();
    m_strTypeMicroCycle = m_pEntry->GetTypeMicroCycle();
    m_strMicroCycle = m_pEntry->GetMicroCycle();
    m_bHasGroupId = m_pEntry->HasGroupId();
    m_bActive = m_pEntry->IsActive();
    m_bFlash = m_pEntry->IsFlash();
    m_bAverage = m_pEntry->IsAverage();
    m_bReferenced = m_pEntry->IsReferenced();
    m_strValueChange = m_pEntry->GetValueChange();
    m_startTime = COleDateTime(m_pEntry->GetStartTime().GetDATE());
}

// The name shown with its limit: a grouped entry's name leaves room for the group's mark. Once
// the page is set up, the name handler carries a cut name into the entry.
void CVARDOInputMainPropPage::ShowNameWithLimit(BOOL grouped) {
    const int limit = grouped ? kGroupedNameLimit : kNameLimit;
    if (grouped && m_strName.GetLength() > limit)
        m_strName = m_strName.Left(limit);
    m_name.SetTextLimit(limit);
    m_name.SetValueText(m_strName);
}

BOOL CVARDOInputMainPropPage::InitValues() {
    return vardo::Guarded("CVARDOInputMainPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (GetDlgItem(IDC_VARDO_INPUT_START_TIME) == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::InitValues - Failed to get start date time control");
            return FALSE;
        }
        m_startTimeCtrl.SetFormat("dd'.'MM'.'yyyy' 'HH':'mm':'ss");
        if (m_pEntry == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::InitValues - Invalid working table entry");
            return FALSE;
        }
        m_startTime = COleDateTime(m_pEntry->GetStartTime().GetDATE());
        m_startTimeCtrl.SetTime(m_startTime);
        m_strName = m_pEntry->GetName();
        m_strAddress = m_pEntry->GetAddress();
        m_strValueChange = m_pEntry->GetValueChange();
        m_strUnit = m_pEntry->GetUnit();
        m_strTypeCycle = m_pEntry->GetTypeCycle();
        m_strCycle = m_pEntry->GetCycle();
        m_strMicroCycle = m_pEntry->GetMicroCycle();
        m_strTypeMicroCycle = m_pEntry->GetTypeMicroCycle();
        m_strTypeName = m_pEntry->GetTypeName();
        ShowNameWithLimit(m_pEntry->HasGroupId());
        SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, m_strAddress);
        m_valueChange.SetWindowText(m_strValueChange);
        for (INT_PTR i = 0; i < m_arrTypeKeys.GetSize(); ++i)
            if (m_arrTypeKeys.GetAt(i).CompareNoCase(m_strTypeName) == 0)
                m_type.SetCurSel(static_cast<int>(i));
        m_bHasGroupId = m_pEntry->HasGroupId();
        m_bActive = m_pEntry->IsActive();
        m_bFlash = m_pEntry->IsFlash();
        m_bAverage = m_pEntry->IsAverage();
        m_bSram = m_pEntry->IsSram();
        ApplySramRule();
        CheckItem(*this, IDC_VARDO_INPUT_ACTIVE, m_bActive);
        CheckItem(*this, IDC_VARDO_INPUT_FLASH, m_bFlash);
        CheckItem(*this, IDC_VARDO_INPUT_SRAM, m_bSram);
        if (m_strCycle.IsEmpty()) {
            m_cycle.SetCurSel(0);
            m_strCycle = m_cycle.GetValueText();
            m_pEntry->SetCycle(m_strCycle);
        } else {
            m_cycle.SetValueText(m_strCycle);
        }
        ShowCycleType();
        CheckItem(*this, IDC_VARDO_INPUT_AVERAGE, m_bAverage);
        SetUnit(m_strUnit);
        return TRUE;
    });
}

// Battery-backed RAM holds a few entries of four types on one board only. Without a board number
// (no device, its information unreadable) nothing is known: the check is disabled and the
// entry's flag stays as it was stored.
void CVARDOInputMainPropPage::ApplySramRule() {
    if (!IsAnyType({"DEF_READ_TEMP", "DEF_READ_AD", "DEF_CALCULATOR_EXT", "DEF_HEATCOLDMETER_X"})) {
        m_bSram = FALSE;
        return;
    }
    int board = m_pView != nullptr ? m_pView->GetBoardNumber() : 0;
    if (board <= 0 && m_pView != nullptr) {
        m_pView->GetFromConnectedDeviceInfoSettings();
        board = m_pView->GetBoardNumber();
    }
    CWnd* check = GetDlgItem(IDC_VARDO_INPUT_SRAM);
    if (board <= 0) {
        check->EnableWindow(FALSE);
        return;
    }
    if (board != kSramBoard) {
        ClearSram();
        check->EnableWindow(FALSE);
        return;
    }
    const int flagged = m_pView->GetNextOverSramID();
    check->EnableWindow(flagged < kSramEntries || (flagged == kSramEntries && m_bSram));
    if (flagged > kSramEntries && m_bSram) {
        ClearSram();
        AfxMessageBox(vardo::LoadText(IDS_VARDO_SRAM_EXCEEDED), MB_OK);
    }
}

void CVARDOInputMainPropPage::ClearSram() {
    m_bSram = FALSE;
    m_pEntry->SetSram(0);
}

void CVARDOInputMainPropPage::ShowCycleType() {
    const BOOL minutes = m_strTypeCycle.CompareNoCase("DEF_MINUTES") == 0;
    const BOOL seconds = m_strTypeCycle.CompareNoCase("DEF_SECONDS") == 0;
    const BOOL valueChange = m_strTypeCycle.CompareNoCase("DEF_CHANGE_VALUE") == 0;
    CheckItem(*this, IDC_VARDO_INPUT_CYCLE_MINUTES, minutes || (!seconds && !valueChange));
    CheckItem(*this, IDC_VARDO_INPUT_CYCLE_SECONDS, seconds);
    CheckItem(*this, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, valueChange);
    if (valueChange)
        OnChangeEditInputValueChange();
    m_valueChange.EnableWindow(valueChange);
    if (!minutes && !seconds && !valueChange)
        m_pEntry->SetTypeCycle("DEF_MINUTES");
}

BOOL CVARDOInputMainPropPage::IsType(const char* name) const {
    return m_strTypeName.CompareNoCase(name) == 0;
}

BOOL CVARDOInputMainPropPage::IsAnyType(std::initializer_list<const char*> names) const {
    for (const char* name : names)
        if (IsType(name))
            return TRUE;
    return FALSE;
}

BOOL CVARDOInputMainPropPage::ChangeComboInputType(BOOL fromCombo) {
    return vardo::Guarded("CVARDOInputMainPropPage::ChangeComboInputType", FALSE, [&]() -> BOOL {
        if (fromCombo)
            TakeChosenType();
        LabelAddress(*this, IDS_VARDO_ADDRESS);
        if (!vardo::CheckedStep(CreateInstruction(), "CVARDOInputMainPropPage::ChangeComboInputType",
                                "Failed to create entry instruction"))
            return FALSE;
        auto* sheet = dynamic_cast<CVARDODrawObjectPropertySheet*>(GetParent());
        if (sheet == nullptr) {
            vardo::LogFailure("CVARDOInputMainPropPage::ChangeComboInputType - Failed to get sheet");
            return FALSE;
        }
        if (!vardo::CheckedStep(sheet->SetTestButtonStatus(m_strTypeName),
                                "CVARDOInputMainPropPage::ChangeComboInputType", "Failed to set test button status"))
            return FALSE;
        EnableControls({IDC_VARDO_INPUT_CYCLE_MINUTES, IDC_VARDO_INPUT_CYCLE_SECONDS,
                        IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE},
                       TRUE);
        const BOOL valueChange = IsDlgButtonChecked(IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE) == BST_CHECKED;
        if (CWnd* ok = sheet->GetDlgItem(IDOK))
            ok->EnableWindow(TRUE);
        FillUnitList();
        ApplyTypeControlStates(valueChange);
        SetAddressInfoText();
        SetMicroCycleStateFromType();
        UpdateComboUnit();
        UpdateBitmapType();
        if (m_pEntry != nullptr)
            SetUnit(m_pEntry->GetUnit());
        return TRUE;
    });
}

// A new type replaces the entry's instruction by a default one; the same type keeps it.
void CVARDOInputMainPropPage::TakeChosenType() {
    const int index = m_type.GetCurSel();
    if (index < 0 || index >= m_arrTypeNames.GetSize())
        return;
    m_strTypeName = m_arrTypeKeys.GetAt(index);
    const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(m_strTypeName);
    if (code != 0 && m_pEntry != nullptr && code != m_pEntry->getWorkTableType())
        m_pEntry->setWorkTableType(code);
}

void CVARDOInputMainPropPage::FillUnitList() {
    m_arrUnits.RemoveAll();
    if (IsType("DEF_UNDEFINED"))
        return;
    if (m_pView == nullptr || !m_pView->GetUnitsForCommandType(m_strTypeName, m_arrUnits) ||
        m_arrUnits.GetSize() == 0) {
        m_arrUnits.RemoveAll();
        m_arrUnits.Add("NN");
        zuk::LogLine(zuk::CMonitor::Notice,
                     "CVARDOInputMainPropPage::OnEditChangeComboInputType - Failed to get all units for command type: " +
                         m_strTypeName);
    }
}

void CVARDOInputMainPropPage::ApplyTypeControlStates(BOOL valueChange) {
    const InputTypeStates* row = FindTypeStates(m_strTypeName);
    if (row != nullptr && row->hasEditor && GetEditorWindow() == nullptr)
        row = nullptr;
    if (row == nullptr) {
        DisableOK(*this, valueChange);
        return;
    }
    if (row->hasEditor)
        MoveEditorOntoFrame();
    ApplyState(*this, IDC_VARDO_INPUT_CYCLE_VALUE_CHANGE, row->valueChange);
    ApplyState(*this, IDC_VARDO_INPUT_MICROCYCLE, row->microCycle);
    ApplyState(*this, IDC_VARDO_INPUT_AVERAGE, row->average);
    ApplyState(*this, IDC_VARDO_INPUT_VALUE_CHANGE,
               row->threshold == InputState::PatternA ? (valueChange ? S::On : S::Off) : row->threshold);
    ApplyStorageCycleState(*this, row->storageCycle, valueChange);
    if (row->further != nullptr)
        row->further(*this, valueChange);
}

void CVARDOInputMainPropPage::UpdateComboUnit() {
    vardo::Guarded("CVARDOInputMainPropPage::UpdateComboUnit", [&] {
        CVARDOComboTexts::Fill(m_unit, m_arrUnits);
        m_unit.SetCurSel(0);
    });
}

BOOL CVARDOInputMainPropPage::UpdateCycleList() {
    return vardo::Guarded("CVARDOInputMainPropPage::UpdateCycleList", FALSE, [&]() -> BOOL {
        const BOOL peakLoad = IsType("DEF_PEAKLOADOPTIMIZER");
        m_cycle.ResetContent();
        if (peakLoad) {
            m_microCycle.ResetContent();
            m_cycle.AddListItem(m_arrMinuteValues.GetAt(3));
            m_cycle.AddListItem(m_arrMinuteValues.GetAt(5));
            m_microCycle.AddListItem("180");
            m_microCycle.AddListItem("300");
        } else {
            m_cycle.AddArrayItems(m_arrMinuteValues);
        }
        if (m_strCycle.IsEmpty())
            m_strCycle.Format("%i", 1);
        m_cycle.SetValueText(m_strCycle);
        if (peakLoad && m_strMicroCycle == "0") {
            if (m_strCycle.CompareNoCase("15") == 0)
                m_strMicroCycle = "180";
            else if (m_strCycle.CompareNoCase("60") == 0)
                m_strMicroCycle = "300";
            if (m_pEntry != nullptr)
                m_pEntry->SetMicroCycle(m_strMicroCycle);
        }
        if (m_strMicroCycle.IsEmpty())
            m_strMicroCycle = "0";
        m_microCycle.SetValueText(m_strMicroCycle);
        if (peakLoad && m_strCycle.CompareNoCase("15") == 0 && m_strMicroCycle == "180")
            ScalePeakLoadEditor(FALSE);
        else if (peakLoad && m_strCycle.CompareNoCase("60") == 0 && m_strMicroCycle == "300")
            ScalePeakLoadEditor(TRUE);
        return TRUE;
    });
}

void CVARDOInputMainPropPage::SetUnit(const CString& unit) {
    vardo::Guarded("CVARDOInputMainPropPage::SetUnit", [&] {
        m_strUnit = unit;
        for (INT_PTR i = 0; i < m_arrUnits.GetSize(); ++i)
            if (m_arrUnits.GetAt(i).CompareNoCase(unit) == 0) {
                m_unit.SetCurSel(static_cast<int>(i));
                return;
            }
    });
}

void CVARDOInputMainPropPage::SetAddress(const CString& address) {
    vardo::Guarded("CVARDOInputMainPropPage::SetAddress", [&] {
        m_strAddress = address;
        SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, address);
        UpdateAddressInfoText();
    });
}

void CVARDOInputMainPropPage::UpdateAddressInfoText() {
    vardo::Guarded("CVARDOInputMainPropPage::UpdateAddressInfoText", [&] { SetAddressInfoText(); });
}

void CVARDOInputMainPropPage::OnEditChangeComboInputType() {
    if (!ChangeComboInputType(TRUE))
        vardo::LogFailure("CVARDOInputMainPropPage::OnEditChangeComboInputType - Failed to change entry type");
}

void CVARDOInputMainPropPage::OnChangeEditInputName() {
    if (!m_bInitialized)
        return;
    m_strName = m_name.GetValueText();
    if (m_pEntry != nullptr)
        m_pEntry->SetName(m_strName);
}

void CVARDOInputMainPropPage::OnChangeEditInputAddress() {
    if (!m_bInitialized)
        return;
    GetDlgItemText(IDC_VARDO_INPUT_ADDRESS, m_strAddress);
    if (m_pEntry != nullptr)
        m_pEntry->SetAddress(m_strAddress);
    SetAddressInfoText();
}

void CVARDOInputMainPropPage::OnEditChangeComboInputUnit() {
    if (!m_bInitialized)
        return;
    const int index = m_unit.GetCurSel();
    if (index < 0 || index >= m_arrUnits.GetSize())
        return;
    m_strUnit = m_arrUnits.GetAt(index);
    if (m_pEntry != nullptr)
        m_pEntry->SetUnit(m_strUnit);
}

void CVARDOInputMainPropPage::TakeBox(int id, BOOL& member, void (CVARDOWorkTableEntry::*store)(int)) {
    if (!m_bInitialized)
        return;
    member = IsDlgButtonChecked(id);
    if (m_pEntry != nullptr)
        (m_pEntry->*store)(member == 1);
}

void CVARDOInputMainPropPage::OnCheckInputActive() {
    TakeBox(IDC_VARDO_INPUT_ACTIVE, m_bActive, &CVARDOWorkTableEntry::SetActive);
}

void CVARDOInputMainPropPage::OnCheckInputFlash() {
    TakeBox(IDC_VARDO_INPUT_FLASH, m_bFlash, &CVARDOWorkTableEntry::SetFlash);
}
