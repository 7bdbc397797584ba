#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXCommandPropertyMBusEx.h"

#include <cstdlib>
#include <initializer_list>

namespace {

constexpr const char* kStorageCycles[] = {"1", "5", "10", "15", "30", "60"};
constexpr const char* kSecondCycles[] = {"0", "1", "5", "10", "15", "30", "60"};
constexpr const char* kMilliSecondCycles[] = {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
// The type codes of the instructions that read a field bus: M-Bus, Modbus, Modbus TCP, field bus.
constexpr int kBusTypeCodes[] = {10, 11, 12, 20};
constexpr int kStorageCycleMaximum = 32700;
constexpr int kRestrictedAccess = 1;
// The room between the settings and the port panel.
constexpr int kPortChooserGap = 5;

const char* const kTimeFormat = "dd'.'MM'.'yyyy' 'HH':'mm':'ss";

bool IsBusEntry(const CVARDOWorkTableEntry* entry) {
    const CVARDOInstruction* instruction = entry != nullptr ? entry->GetInstruction() : nullptr;
    if (instruction == nullptr)
        return false;
    for (int code : kBusTypeCodes)
        if (instruction->GetTypeCode() == code)
            return true;
    return false;
}

} // namespace

struct CVARDOSelectedInputsPropertyDlg::EntrySettings {
    CVARDOWorkTableEntry* entry;
    bool active;
    bool flash;
    bool average;
    CString cycle;
    CString microCycle;
    CString typeCycle;
    CString typeMicroCycle;
    zuk::CDateTime startTime;
    CString valueChange;
    CString meterCycle;
    CString meterPort;

    explicit EntrySettings(CVARDOWorkTableEntry& held)
        : entry(&held), active(held.IsActive()), flash(held.IsFlash()), average(held.IsAverage()),
          cycle(held.GetCycle()), microCycle(held.GetMicroCycle()), typeCycle(held.GetTypeCycle()),
          typeMicroCycle(held.GetTypeMicroCycle()), startTime(held.GetStartTime()), valueChange(held.GetValueChange()) {
        if (const auto* meter = dynamic_cast<const CVARDOMbusInstruction*>(held.GetInstruction())) {
            meterCycle = meter->GetCycle();
            meterPort = meter->GetPort();
        }
    }

    void PutBack() const {
        entry->SetActive(active ? 1 : 0);
        entry->SetFlash(flash ? 1 : 0);
        entry->SetAverage(average ? 1 : 0);
        entry->SetCycle(cycle);
        entry->SetMicroCycle(microCycle);
        entry->SetTypeCycle(typeCycle);
        entry->SetTypeMicroCycle(typeMicroCycle);
        entry->SetStartTime(startTime);
        entry->SetValueChange(valueChange);
        if (auto* meter = dynamic_cast<CVARDOMbusInstruction*>(entry->GetInstruction())) {
            meter->SetCycle(meterCycle);
            meter->SetPort(meterPort);
        }
    }
};

BEGIN_MESSAGE_MAP(CVARDOSelectedInputsPropertyDlg, CVARDOBaseDlg)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_SELECTED_INPUTS_MINUTES, OnRadioCycleMinutes)
ON_BN_CLICKED(IDC_VARDO_SELECTED_INPUTS_SECONDS, OnRadioCycleSeconds)
ON_BN_CLICKED(IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE, OnRadioCycleValueChange)
ON_BN_CLICKED(IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS, OnRadioMicroCycleSeconds)
ON_BN_CLICKED(IDC_VARDO_SELECTED_INPUTS_MILLISECONDS, OnRadioMicroCycleMilliSeconds)
ON_CBN_EDITCHANGE(IDC_VARDO_SELECTED_INPUTS_CYCLE, OnEditChangeComboInputsSavingCycle)
ON_CBN_EDITCHANGE(IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, OnEditChangeComboInputsMeasuringCycle)
ON_EN_CHANGE(IDC_VARDO_SELECTED_INPUTS_THRESHOLD, OnChangeEditValueChange)
END_MESSAGE_MAP()

CVARDOSelectedInputsPropertyDlg::CVARDOSelectedInputsPropertyDlg(std::vector<CVARDOWorkTableEntry*> entries,
                                                                 CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_SELECTED_INPUTS_DLG, pParent), m_entries(std::move(entries)) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_startTime.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

CVARDOSelectedInputsPropertyDlg::~CVARDOSelectedInputsPropertyDlg() = default;

BOOL CVARDOSelectedInputsPropertyDlg::IsCycleAllowed(const CString& cycle, BOOL minutes, const CString& microCycle,
                                                     BOOL microSeconds) {
    const long cycleSeconds = std::strtol(cycle, nullptr, 10) * (minutes ? 60 : 1);
    const long micro = std::strtol(microCycle, nullptr, 10);
    return cycleSeconds >= (microSeconds ? micro : micro / 1000);
}

void CVARDOSelectedInputsPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SELECTED_INPUTS_CYCLE, m_comboCycle);
    DDX_Control(pDX, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE, m_comboMicroCycle);
    DDX_Control(pDX, IDC_VARDO_SELECTED_INPUTS_THRESHOLD, m_editValueChange);
    DDX_Control(pDX, IDC_VARDO_SELECTED_INPUTS_START_TIME, m_startTimeCtrl);
    DDX_DateTimeCtrl(pDX, IDC_VARDO_SELECTED_INPUTS_START_TIME, m_startTime);
}

BOOL CVARDOSelectedInputsPropertyDlg::OnInitDialog() {
    const BOOL initialized = vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        if (!CVARDOBaseDlg::OnInitDialog() || !InitializeDialog()) {
            vardo::LogFailure("CVARDOSelectedInputsPropertyDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        return TRUE;
    });
    if (!initialized) {
        // A dialog that stays hidden while modal would leave the user stuck.
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_SET_PROPERTIES_NOT_OPENED), this);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    if (CWnd* active = GetDlgItem(IDC_VARDO_SELECTED_INPUTS_ACTIVE))
        active->SetFocus();
    return FALSE;
}

BOOL CVARDOSelectedInputsPropertyDlg::InitializeDialog() {
    ScanForBusEntries();
    m_editValueChange.SetType(EDT_DECIMAL, 3);
    m_editValueChange.SetRange(0.0, 65.0);
    m_startTimeCtrl.SetFormat(kTimeFormat);
    m_startTimeCtrl.SetTime(m_startTime);
    SetUpStorageCycle();
    SetUpMeasuringCycle();
    if (CWnd* help = GetDlgItem(IDC_VARDO_SELECTED_INPUTS_HELP))
        help->EnableWindow(m_pApp != nullptr && m_pApp->IsHelpInstalled());
    if (m_bBusEntries && !CreatePortChooser()) {
        vardo::LogFailure("CVARDOSelectedInputsPropertyDlg::OnInitDialog - Failed to create NYXCommandPropertyMBusEx window");
        return FALSE;
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(m_pDoc == nullptr || m_pDoc->GetRightOfAccess() != kRestrictedAccess);
    return TRUE;
}

// The bus instructions have no moving average and no value change, and measure in seconds.
void CVARDOSelectedInputsPropertyDlg::ScanForBusEntries() {
    for (const CVARDOWorkTableEntry* entry : m_entries)
        if (IsBusEntry(entry)) {
            m_bBusEntries = TRUE;
            break;
        }
    if (m_bBusEntries) {
        m_bEnableAverage = FALSE;
        m_bEnableValueChange = FALSE;
        m_bEnableMilliSeconds = FALSE;
    }
}

void CVARDOSelectedInputsPropertyDlg::SetUpStorageCycle() {
    CVARDOComboTexts::Fill(m_comboCycle, kStorageCycles);
    m_comboCycle.SetCurSel(0);
    m_comboCycle.GetWindowText(m_strCycle);
    SelectStorageUnit(IDC_VARDO_SELECTED_INPUTS_MINUTES, "DEF_MINUTES");
    m_editValueChange.SetWindowText(m_strValueChange);
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE)->EnableWindow(m_bEnableValueChange);
}

void CVARDOSelectedInputsPropertyDlg::SetUpMeasuringCycle() {
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_AVERAGE)->EnableWindow(m_bEnableAverage);
    m_comboMicroCycle.EnableWindow(m_bEnableMicroCycle);
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS)->EnableWindow(m_bEnableMicroSeconds);
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_MILLISECONDS)->EnableWindow(m_bEnableMilliSeconds);
    if (m_bEnableMilliSeconds)
        CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_MILLISECONDS, BST_UNCHECKED);
    if (m_bEnableMicroSeconds) {
        OnRadioMicroCycleSeconds();
        m_comboMicroCycle.SetCurSel(0);
    }
    m_strTypeMicroCycle = "DEF_SECONDS";
}

// The panel goes below the settings: the window, the frame of the settings and the buttons make
// room for it.
BOOL CVARDOSelectedInputsPropertyDlg::CreatePortChooser() {
    m_pPortChooser = std::make_unique<NYXCommandPropertyMBusEx>();
    if (!m_pPortChooser->Create(this)) {
        m_pPortChooser.reset();
        return FALSE;
    }
    const int grow = m_pPortChooser->GetSize().cy + kPortChooserGap;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + grow, SWP_NOMOVE | SWP_NOZORDER);
    for (int id : {IDOK, IDCANCEL, IDC_VARDO_SELECTED_INPUTS_HELP}) {
        CWnd* button = GetDlgItem(id);
        CRect place;
        button->GetWindowRect(&place);
        ScreenToClient(&place);
        button->SetWindowPos(nullptr, place.left, place.top + grow, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    CWnd* frame = GetDlgItem(IDC_VARDO_SELECTED_INPUTS_FRAME);
    CRect settings;
    frame->GetWindowRect(&settings);
    ScreenToClient(&settings);
    frame->SetWindowPos(nullptr, 0, 0, settings.Width(), settings.Height() + grow, SWP_NOMOVE | SWP_NOZORDER);
    CRect measuring;
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_MICRO_FRAME)->GetWindowRect(&measuring);
    ScreenToClient(&measuring);
    m_pPortChooser->SetWindowPos(nullptr, measuring.left, settings.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

void CVARDOSelectedInputsPropertyDlg::SelectStorageUnit(int radio, const char* typeCycle) {
    for (int id : {IDC_VARDO_SELECTED_INPUTS_MINUTES, IDC_VARDO_SELECTED_INPUTS_SECONDS,
                   IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE})
        CheckDlgButton(id, id == radio ? BST_CHECKED : BST_UNCHECKED);
    m_comboCycle.EnableWindow(TRUE);
    m_editValueChange.EnableWindow(FALSE);
    m_strTypeCycle = typeCycle;
}

void CVARDOSelectedInputsPropertyDlg::OnRadioCycleMinutes() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnRadioCycleMinutes",
                   [&] { SelectStorageUnit(IDC_VARDO_SELECTED_INPUTS_MINUTES, "DEF_MINUTES"); });
}

void CVARDOSelectedInputsPropertyDlg::OnRadioCycleSeconds() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnRadioCycleSeconds",
                   [&] { SelectStorageUnit(IDC_VARDO_SELECTED_INPUTS_SECONDS, "DEF_SECONDS"); });
}

void CVARDOSelectedInputsPropertyDlg::OnRadioCycleValueChange() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnRadioCycleValueChange", [&] {
        CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_MINUTES, BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_SECONDS, BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE, BST_CHECKED);
        m_comboCycle.EnableWindow(FALSE);
        m_comboCycle.SetCurSel(-1);
        m_editValueChange.EnableWindow(TRUE);
        if (m_strValueChange.IsEmpty())
            m_strValueChange = "0.000";
        m_editValueChange.SetWindowText(m_strValueChange);
        m_strTypeCycle = "DEF_CHANGE_VALUE";
    });
}

// The typed measuring cycle stays when the list changes with the unit.
void CVARDOSelectedInputsPropertyDlg::FillMicroCycleList(BOOL seconds) {
    CString typed;
    m_comboMicroCycle.GetWindowText(typed);
    if (seconds)
        CVARDOComboTexts::Fill(m_comboMicroCycle, kSecondCycles);
    else
        CVARDOComboTexts::Fill(m_comboMicroCycle, kMilliSecondCycles);
    m_comboMicroCycle.SetWindowText(typed);
    CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS, seconds ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_SELECTED_INPUTS_MILLISECONDS, seconds ? BST_UNCHECKED : BST_CHECKED);
    GetDlgItem(IDC_VARDO_SELECTED_INPUTS_AVERAGE)->EnableWindow(seconds);
    m_strTypeMicroCycle = seconds ? "DEF_SECONDS" : "DEF_MILLISECONDS";
}

void CVARDOSelectedInputsPropertyDlg::OnRadioMicroCycleSeconds() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnRadioMicroCycleSeconds", [&] { FillMicroCycleList(TRUE); });
}

void CVARDOSelectedInputsPropertyDlg::OnRadioMicroCycleMilliSeconds() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnRadioMicroCycleMilliSeconds",
                   [&] { FillMicroCycleList(FALSE); });
}

void CVARDOSelectedInputsPropertyDlg::CorrectTypedCycle(CComboBox& combo, int maximum) {
    CString typed;
    combo.GetWindowText(typed);
    int minimum = 0;
    CString corrected;
    if (m_conversions.IsPositiveIntegerFromMinToMax(typed, minimum, maximum, corrected))
        return;
    combo.SetWindowText(corrected.IsEmpty() ? CString("0") : corrected);
}

void CVARDOSelectedInputsPropertyDlg::OnEditChangeComboInputsSavingCycle() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnEditChangeComboInputsSavingCycle",
                   [&] { CorrectTypedCycle(m_comboCycle, kStorageCycleMaximum); });
}

void CVARDOSelectedInputsPropertyDlg::OnEditChangeComboInputsMeasuringCycle() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnEditChangeComboInputsMeasuringCycle",
                   [&] { CorrectTypedCycle(m_comboMicroCycle, 0); });
}

void CVARDOSelectedInputsPropertyDlg::OnChangeEditValueChange() {
    vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnChangeEditValueChange",
                   [&] { m_editValueChange.GetWindowText(m_strValueChange); });
}

BOOL CVARDOSelectedInputsPropertyDlg::Refuse(const CString& text) {
    IVARDOProgramView::ShowNotice(text, this);
    return FALSE;
}

BOOL CVARDOSelectedInputsPropertyDlg::RefuseEmpty(UINT fieldName) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_FIELD_EMPTY), static_cast<LPCSTR>(vardo::LoadText(fieldName)));
    return Refuse(text);
}

BOOL CVARDOSelectedInputsPropertyDlg::TestProperties() {
    m_comboCycle.GetWindowText(m_strCycle);
    m_comboMicroCycle.GetWindowText(m_strMicroCycle);
    m_editValueChange.GetWindowText(m_strValueChange);
    const BOOL microSeconds = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_MICRO_SECONDS) == BST_CHECKED;
    const BOOL milliSeconds = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_MILLISECONDS) == BST_CHECKED;
    const BOOL valueChange = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_VALUE_CHANGE) == BST_CHECKED;
    if (m_strMicroCycle.IsEmpty() && (microSeconds || milliSeconds))
        return RefuseEmpty(IDS_VARDO_MEASURING_CYCLE);
    if (valueChange && m_strValueChange.IsEmpty())
        return RefuseEmpty(IDS_VARDO_VALUE_CHANGE);
    if (valueChange)
        return TRUE;
    if (m_strCycle.IsEmpty())
        return RefuseEmpty(IDS_VARDO_STORAGE_CYCLE);
    const BOOL minutes = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_MINUTES) == BST_CHECKED;
    if (!IsCycleAllowed(m_strCycle, minutes, m_strMicroCycle, microSeconds))
        return Refuse(vardo::LoadText(IDS_VARDO_MEASURING_CYCLE_TOO_SHORT));
    return TRUE;
}

void CVARDOSelectedInputsPropertyDlg::OnOK() {
    if (!vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnOK", FALSE,
                        [&]() -> BOOL { return TestProperties() && UpdateData(TRUE) && ApplyToEntries(); }))
        return;
    CVARDOBaseDlg::OnOK();
}

BOOL CVARDOSelectedInputsPropertyDlg::ApplyToEntries() {
    m_bActive = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_ACTIVE) == BST_CHECKED;
    m_bFlash = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_FLASH) == BST_CHECKED;
    m_bAverage = IsDlgButtonChecked(IDC_VARDO_SELECTED_INPUTS_AVERAGE) == BST_CHECKED;
    const CString port = m_pPortChooser ? m_pPortChooser->GetPort() : CString();
    std::vector<EntrySettings> before;
    before.reserve(m_entries.size());
    const bool applied = vardo::Guarded("CVARDOSelectedInputsPropertyDlg::OnOK", false, [&] {
        for (CVARDOWorkTableEntry* entry : m_entries) {
            if (entry == nullptr) {
                vardo::LogFailure("CVARDOSelectedInputsPropertyDlg::OnOK - Invalid entry");
                return false;
            }
            before.emplace_back(*entry);
            ApplyToEntry(*entry, port);
        }
        return true;
    });
    if (applied)
        return TRUE;
    for (auto settings = before.rbegin(); settings != before.rend(); ++settings)
        settings->PutBack();
    return Refuse(vardo::LoadText(IDS_VARDO_PROPERTIES_NOT_ALL_APPLIED));
}

// The texts go in as typed: with a value change the storage cycle is the disabled combo's text,
// and the threshold is stored whichever storage unit is set.
void CVARDOSelectedInputsPropertyDlg::ApplyToEntry(CVARDOWorkTableEntry& entry, const CString& port) {
    entry.SetActive(m_bActive ? 1 : 0);
    entry.SetFlash(m_bFlash ? 1 : 0);
    entry.SetAverage(m_bAverage ? 1 : 0);
    entry.SetCycle(m_strCycle);
    entry.SetMicroCycle(m_strMicroCycle);
    entry.SetTypeCycle(m_strTypeCycle);
    entry.SetTypeMicroCycle(m_strTypeMicroCycle);
    entry.SetStartTime(zuk::CDateTime(static_cast<DATE>(m_startTime)));
    entry.SetValueChange(m_strValueChange);
    if (auto* meter = dynamic_cast<CVARDOMbusInstruction*>(entry.GetInstruction())) {
        meter->SetCycle(entry.GetCycle());
        if (m_bBusEntries)
            meter->SetPort(port);
    }
}

BOOL CVARDOSelectedInputsPropertyDlg::PreTranslateMessage(MSG* pMsg) {
    if (m_pPortChooser && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB &&
        pMsg->hwnd == m_startTimeCtrl.m_hWnd) {
        m_pPortChooser->SetFocus();
        return TRUE;
    }
    return CVARDOBaseDlg::PreTranslateMessage(pMsg);
}

void CVARDOSelectedInputsPropertyDlg::OnDestroy() {
    if (m_pPortChooser && m_pPortChooser->m_hWnd != nullptr)
        m_pPortChooser->DestroyWindow();
    CVARDOBaseDlg::OnDestroy();
}
