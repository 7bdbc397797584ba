#include "app/ui/dialogs/instructions/CVARDOMultiTimerDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/CVARDOVocabularyLists.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cstdlib>

namespace {

constexpr vardo::VocabularyRow kMultiTimerStartStates[] = {
    {"DEF_ON", IDS_VARDO_ON}, {"DEF_OFF", IDS_VARDO_OFF}, {"DEF_DIRECT", IDS_VARDO_DIRECT}};
constexpr int kDirectStartIndex = 2;
constexpr int kOffStartIndex = 1;
constexpr const char* kStartStopDelayed = "DEF_STARTSTOP_DELAYED";
constexpr int kLastFirmwareWithoutDirect = 2404;
constexpr unsigned long kLongestTime = 65536;
constexpr UINT kFirstPicture = 394;
constexpr DWORD kSignalAttributes = 0x19;

} // namespace

CVARDOMultiTimerDlg::CVARDOMultiTimerDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOMultiTimerDlg"),
      m_time1{IDC_VARDO_MULTITIMER_T1,
              IDC_VARDO_MULTITIMER_T1_VALUE,
              IDC_VARDO_MULTITIMER_T1_REFERENCE,
              IDC_VARDO_MULTITIMER_T1_CHOOSE,
              "T1: ",
              &CVARDOMultiTimerInstruction::SetTime1,
              &CVARDOMultiTimerInstruction::SetTime1IsId},
      m_time2{IDC_VARDO_MULTITIMER_T2,
              IDC_VARDO_MULTITIMER_T2_VALUE,
              IDC_VARDO_MULTITIMER_T2_REFERENCE,
              IDC_VARDO_MULTITIMER_T2_CHOOSE,
              "T2: ",
              &CVARDOMultiTimerInstruction::SetTime2,
              &CVARDOMultiTimerInstruction::SetTime2IsId} {
    Create(IDD, pParent);
}

void CVARDOMultiTimerDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MULTITIMER_SIGNAL_NAME, m_signalName);
    DDX_Control(pDX, IDC_VARDO_MULTITIMER_TYPE, m_comboType);
    DDX_Control(pDX, IDC_VARDO_MULTITIMER_RESOLUTION, m_comboResolution);
    DDX_Control(pDX, IDC_VARDO_MULTITIMER_START_STATUS, m_comboStartStatus);
}

BEGIN_MESSAGE_MAP(CVARDOMultiTimerDlg, CVARDOInstructionEditorDlg)
ON_EN_CHANGE(IDC_VARDO_MULTITIMER_SIGNAL_ID, OnChangeEditSignalId)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_SIGNAL_NAME, OnSelChangeEditSignalName)
ON_CBN_SELCHANGE(IDC_VARDO_MULTITIMER_TYPE, OnEditChangeComboType)
ON_CBN_SELCHANGE(IDC_VARDO_MULTITIMER_RESOLUTION, OnEditchangeComboResolution)
ON_CBN_SELCHANGE(IDC_VARDO_MULTITIMER_START_STATUS, OnEditChangeComboStartStatus)
ON_EN_CHANGE(IDC_VARDO_MULTITIMER_T1, OnChangeEditTime1)
ON_EN_CHANGE(IDC_VARDO_MULTITIMER_T2, OnChangeEditTime2)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T1_VALUE, OnRadioValueT1)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T1_REFERENCE, OnRadioReferenceT1)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T2_VALUE, OnRadioValueT2)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T2_REFERENCE, OnRadioReferenceT2)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T1_CHOOSE, OnButtonT1ChannelView)
ON_BN_CLICKED(IDC_VARDO_MULTITIMER_T2_CHOOSE, OnButtonT2ChannelView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOMultiTimerDlg::Initialize() {
    CVARDOVocabularyLists::Fill(vardo::MultiTimerModes(), m_typeTexts, m_typeCodes);
    CVARDOVocabularyLists::Fill(vardo::MicroCycleUnits(), m_resolutionTexts, m_resolutionCodes);
    CVARDOVocabularyLists::Fill(kMultiTimerStartStates, m_startStatusTexts, m_startStatusCodes);
    CVARDOComboTexts::Fill(m_comboType, m_typeTexts);
    CVARDOComboTexts::Fill(m_comboResolution, m_resolutionTexts);
    m_signalName.SetType(MCT_EDIT);
    m_signalName.SetAttributes(kSignalAttributes);
    return TRUE;
}

bool CVARDOMultiTimerDlg::InitValues() {
    if (!TakeProgramCollection())
        return false;
    m_pMultiTimerInstruction = EntryInstruction<CVARDOMultiTimerInstruction>("Invalid multi timer instruction");
    return m_pMultiTimerInstruction != nullptr;
}

void CVARDOMultiTimerDlg::SelectCode(CComboBox& combo, const CStringArray& codes, const CString& code) {
    for (int index = 0; index < codes.GetSize() && index < combo.GetCount(); ++index)
        if (codes[index].CompareNoCase(code) == 0)
            combo.SetCurSel(index);
}

void CVARDOMultiTimerDlg::ShowTimeMode(const Time& time, bool isId) {
    CheckDlgButton(time.valueButton, isId ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(time.referenceButton, isId ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(time.chooseButton)->EnableWindow(isId);
}

bool CVARDOMultiTimerDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOMultiTimerDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return false;
        const CVARDOMultiTimerInstruction& instruction = *m_pMultiTimerInstruction;
        m_bLoading = true;
        m_strKeptSignalId = instruction.GetSignalId();
        m_strKeptSignalName = instruction.GetSignalName();
        SetDlgItemText(IDC_VARDO_MULTITIMER_SIGNAL_ID, m_strKeptSignalId);
        m_signalName.SetValueText(m_strKeptSignalName);
        SetDlgItemText(IDC_VARDO_MULTITIMER_T1, instruction.GetTime1());
        SetDlgItemText(IDC_VARDO_MULTITIMER_T2, instruction.GetTime2());
        m_comboType.SetCurSel(-1);
        SelectCode(m_comboType, m_typeCodes, instruction.GetType());
        m_comboResolution.SetCurSel(-1);
        SelectCode(m_comboResolution, m_resolutionCodes, instruction.GetResolution());
        FillStartStatus(instruction.GetType());
        m_comboStartStatus.SetCurSel(0);
        SelectCode(m_comboStartStatus, m_startStatusCodes, instruction.GetStartStatus());
        ShowTimeMode(m_time1, instruction.IsTime1Id());
        ShowTimeMode(m_time2, instruction.IsTime2Id());
        m_bLoading = false;
        // A stored value time above the limit is refused as typing it would be.
        OnChangeEditTime1();
        OnChangeEditTime2();
        UpdatePicture();
        return true;
    });
}

// "Direkt" needs the start-and-stop delay and a device above firmware 2404, or none connected.
void CVARDOMultiTimerDlg::FillStartStatus(const CString& type) {
    m_comboStartStatus.ResetContent();
    const bool connected = m_pView != nullptr && m_pView->IsDeviceConnected();
    const bool direct = type.CompareNoCase(kStartStopDelayed) == 0 &&
                        (!connected || m_pView->GetFirmwareNumber() > kLastFirmwareWithoutDirect);
    const int offered = direct ? kDirectStartIndex + 1 : kDirectStartIndex;
    for (int index = 0; index < offered && index < m_startStatusTexts.GetSize(); ++index)
        m_comboStartStatus.AddString(m_startStatusTexts[index]);
    m_comboStartStatus.SetCurSel(kOffStartIndex);
}

bool CVARDOMultiTimerDlg::UpdatePicture() {
    return vardo::Guarded("CVARDOMultiTimerDlg::UpdatePicture", false, [&] {
        const int type = m_comboType.GetCurSel();
        return ShowPicture(IDC_VARDO_MULTITIMER_PICTURE, type < 0 ? 0 : kFirstPicture + static_cast<UINT>(type));
    });
}

// A program entry names the signal; an ID that is no entry keeps the name it was loaded or
// chosen with.
void CVARDOMultiTimerDlg::OnChangeEditSignalId() {
    vardo::Guarded("CVARDOMultiTimerDlg::OnChangeEditSignalId", [&] {
        if (!Writes())
            return;
        const CString id = TextOf(IDC_VARDO_MULTITIMER_SIGNAL_ID);
        if (m_pProgramCollection != nullptr) {
            const CString name = ProgramEntryName(id, m_strKeptSignalId, m_strKeptSignalName);
            m_signalName.SetValueText(name);
            m_pMultiTimerInstruction->SetSignalName(name);
        }
        m_pMultiTimerInstruction->SetSignalId(id);
    });
}

void CVARDOMultiTimerDlg::OnSelChangeEditSignalName() {
    vardo::Guarded("CVARDOMultiTimerDlg::OnSelChangeEditSignalName", [&] {
        CString id = TextOf(IDC_VARDO_MULTITIMER_SIGNAL_ID);
        CString name = m_signalName.GetValueText();
        if (!ChooseDataPoint(id, name))
            return;
        m_strKeptSignalId = id;
        m_strKeptSignalName = name;
        SetDlgItemText(IDC_VARDO_MULTITIMER_SIGNAL_ID, id);
        m_signalName.SetValueText(name);
        if (Writes()) {
            m_pMultiTimerInstruction->SetSignalId(id);
            m_pMultiTimerInstruction->SetSignalName(name);
        }
    });
}

// The list keeps the stored start status while it offers it; otherwise it shows and stores
// "Aus".
void CVARDOMultiTimerDlg::OnEditChangeComboType() {
    vardo::Guarded("CVARDOMultiTimerDlg::OnEditChangeComboType", [&] {
        const int index = SelectedIn(IDC_VARDO_MULTITIMER_TYPE, m_typeCodes);
        if (!Writes() || index < 0)
            return;
        m_pMultiTimerInstruction->SetType(m_typeCodes[index]);
        FillStartStatus(m_typeCodes[index]);
        const CString stored = m_pMultiTimerInstruction->GetStartStatus();
        SelectCode(m_comboStartStatus, m_startStatusCodes, stored);
        const int shown = m_comboStartStatus.GetCurSel();
        if (shown < 0 || m_startStatusCodes[shown].CompareNoCase(stored) != 0)
            m_pMultiTimerInstruction->SetStartStatus(m_startStatusCodes[kOffStartIndex]);
        UpdatePicture();
    });
}

void CVARDOMultiTimerDlg::OnEditchangeComboResolution() {
    const int index = SelectedIn(IDC_VARDO_MULTITIMER_RESOLUTION, m_resolutionCodes);
    if (Writes() && index >= 0)
        m_pMultiTimerInstruction->SetResolution(m_resolutionCodes[index]);
}

void CVARDOMultiTimerDlg::OnEditChangeComboStartStatus() {
    const int index = SelectedIn(IDC_VARDO_MULTITIMER_START_STATUS, m_startStatusCodes);
    if (Writes() && index >= 0)
        m_pMultiTimerInstruction->SetStartStatus(m_startStatusCodes[index]);
}

// A value above 65536 is refused with its message and loses its last character again.
void CVARDOMultiTimerDlg::StoreTime(const Time& time) {
    if (!Writes())
        return;
    CString text = TextOf(time.edit);
    const bool isId = IsChecked(time.referenceButton);
    if (!isId && std::strtoul(text.GetString(), nullptr, 10) > kLongestTime) {
        CString prompt;
        prompt.Format(vardo::LoadText(IDS_VARDO_INVALID_TIME_VALUE), (CString(time.label) + text).GetString());
        IVARDOProgramView::ShowNotice(prompt, this);
        SetDlgItemText(time.edit, text.Left(text.GetLength() - 1));
        return;
    }
    (m_pMultiTimerInstruction->*time.setTime)(text);
}

void CVARDOMultiTimerDlg::OnChangeEditTime1() {
    vardo::Guarded("CVARDOMultiTimerDlg::OnChangeEditTime1", [&] { StoreTime(m_time1); });
}

void CVARDOMultiTimerDlg::OnChangeEditTime2() {
    vardo::Guarded("CVARDOMultiTimerDlg::OnChangeEditTime2", [&] { StoreTime(m_time2); });
}

void CVARDOMultiTimerDlg::SelectTimeMode(const Time& time, bool isId) {
    ShowTimeMode(time, isId);
    if (Writes())
        (m_pMultiTimerInstruction->*time.setIsId)(isId);
}

void CVARDOMultiTimerDlg::OnRadioValueT1() {
    SelectTimeMode(m_time1, false);
}

void CVARDOMultiTimerDlg::OnRadioReferenceT1() {
    SelectTimeMode(m_time1, true);
}

void CVARDOMultiTimerDlg::OnRadioValueT2() {
    SelectTimeMode(m_time2, false);
}

void CVARDOMultiTimerDlg::OnRadioReferenceT2() {
    SelectTimeMode(m_time2, true);
}

void CVARDOMultiTimerDlg::ChooseTime(const Time& time) {
    vardo::Guarded("CVARDOMultiTimerDlg::ChooseTime", [&] {
        CString id = TextOf(time.edit);
        CString name;
        if (ChooseDataPoint(id, name))
            SetDlgItemText(time.edit, id);
    });
}

void CVARDOMultiTimerDlg::OnButtonT1ChannelView() {
    ChooseTime(m_time1);
}

void CVARDOMultiTimerDlg::OnButtonT2ChannelView() {
    ChooseTime(m_time2);
}

bool CVARDOMultiTimerDlg::ReadEditField() {
    return vardo::Guarded("CVARDOMultiTimerDlg::ReadEditField", false, [&] {
        OnChangeEditSignalId();
        OnEditChangeComboType();
        OnChangeEditTime1();
        OnChangeEditTime2();
        UpdatePicture();
        return true;
    });
}

void CVARDOMultiTimerDlg::OnOK() {
    ReadEditField();
    PressSheetOK();
}

void CVARDOMultiTimerDlg::OnDestroy() {
    m_typeTexts.RemoveAll();
    m_typeCodes.RemoveAll();
    m_resolutionTexts.RemoveAll();
    m_resolutionCodes.RemoveAll();
    m_startStatusTexts.RemoveAll();
    m_startStatusCodes.RemoveAll();
    CVARDOInstructionEditorDlg::OnDestroy();
}
