/*
 * Carries the fields of one message-on-condition instruction into the controls and back.
 * UpdateEditField finds the instruction and fills the controls with m_bLoading set, which keeps
 * the change handlers quiet. Afterwards each handler stores its own field, and those that test
 * Writes() do nothing until an instruction has been loaded. ReadEditField calls the same handlers
 * one after the other, so storing a field has one path whether the user edits it or confirms the
 * sheet.
 */
#include "app/ui/dialogs/instructions/CVARDOMessageOnCondDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/CVARDOVocabularyLists.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dialogs/instructions/IVARDOInstructionHost.h"
#include "zukcommon/ExtendedDString.h"

namespace {

constexpr int kThresholdType = 4; // a signed decimal number
constexpr int kThresholdPlaces = 3;
constexpr int kMessageTextLimit = 250;
constexpr int kSeverityCount = 8;

// The sign is what the instruction stores; the word only explains it in the list.
// OnEditchangeComboOperator takes the sign back as the label's first character, so a sign must
// stay one character long: ">=" would be stored as ">".
struct ConditionOperator {
    const char* sign;
    UINT word;
};
constexpr ConditionOperator kConditionOperators[] = {
    {">", IDS_VARDO_GREATER}, {"<", IDS_VARDO_LESS}, {"=", IDS_VARDO_EQUAL}};

// The first item of `labels` that begins with `start` (the first item when none does; an empty
// start matches nothing).
int CondItemBeginningWith(const CStringArray& labels, const CString& start) {
    // The comparison minds letter case, unlike SelectMatching. A stored "<" is compared with the
    // labels starting ">", "<" and "=" in turn and gives index 1.
    for (int index = 0; index < labels.GetSize() && !start.IsEmpty(); ++index)
        if (labels[index].Left(start.GetLength()) == start)
            return index;
    // An unknown stored value thus shows as the first item, and a later ReadEditField stores that
    // item: an unknown operator becomes ">".
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMessageOnCondDlg, CVARDOInstructionEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_MESSAGE_PROTOCOL, OnEditchangeComboProtocol)
ON_EN_CHANGE(IDC_VARDO_MSGCOND_ID, OnChangeEditId)
ON_BN_CLICKED(IDC_VARDO_MSGCOND_CHOOSE, OnButtonChannelView)
ON_CBN_SELCHANGE(IDC_VARDO_MSGCOND_SEVERITY, OnEditchangeComboType)
ON_CBN_SELCHANGE(IDC_VARDO_MSGCOND_OPERATOR, OnEditchangeComboOperator)
ON_EN_CHANGE(IDC_VARDO_MSGCOND_THRESHOLD, OnChangeEditThreshold)
ON_BN_CLICKED(IDC_VARDO_MSGCOND_WORKING_ORDER, OnCheckWorkingOrder)
ON_EN_CHANGE(IDC_VARDO_MSGCOND_TEXT, OnChangeEditText)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOMessageOnCondDlg::CVARDOMessageOnCondDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOMessageOnCondDlg") {
    // Creating the window here runs OnInitDialog, and so Initialize, inside the constructor.
    // Virtual calls made from it reach this class at the deepest, so a further derived class would
    // not see its own overrides called.
    Create(IDD, pParent);
}

void CVARDOMessageOnCondDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    // Subclasses the edit, so that its window messages go through m_editThreshold, whose number
    // type Initialize sets.
    DDX_Control(pDX, IDC_VARDO_MSGCOND_THRESHOLD, m_editThreshold);
}

BOOL CVARDOMessageOnCondDlg::Initialize() {
    m_editThreshold.SetType(kThresholdType, kThresholdPlaces);
    // The limit holds for what the user types; a longer stored text is still loaded whole by
    // SetDlgItemText.
    if (auto* text = dynamic_cast<CEdit*>(GetDlgItem(IDC_VARDO_MSGCOND_TEXT)))
        text->LimitText(kMessageTextLimit);
    m_severityLabels.RemoveAll();
    // The severity texts are addressed by counting up from the first resource ID, so the eight
    // string IDs must stay consecutive and in display order.
    for (int index = 0; index < kSeverityCount; ++index)
        m_severityLabels.Add(vardo::LoadText(IDS_VARDO_SEVERITY_NONE + index));
    m_operatorLabels.RemoveAll();
    for (const ConditionOperator& compare : kConditionOperators)
        m_operatorLabels.Add(CString(compare.sign) + " (" + vardo::LoadText(compare.word) + ")");
    // Takes the full list of message lines, without the cut to the first four that
    // CVARDOMessageLineDlg makes.
    CVARDOVocabularyLists::Fill(vardo::MessageLines(), m_protocolLabels, m_protocolCodes);
    return TRUE;
}

bool CVARDOMessageOnCondDlg::InitValues() {
    if (!TakeProgramCollection())
        return false;
    m_pMessageInstruction = EntryInstruction<CVARDOMessageOnCondInstruction>("Invalid message on cond instruction");
    if (m_pMessageInstruction == nullptr)
        return false;
    auto* operators = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_MSGCOND_OPERATOR));
    auto* protocols = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_MESSAGE_PROTOCOL));
    auto* severities = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_MSGCOND_SEVERITY));
    // All three combos are looked up before the first is filled, so a missing one leaves the
    // others unchanged.
    if (operators == nullptr || protocols == nullptr || severities == nullptr) {
        LogEditorFailure("InitValues", "Failed to get combo boxes");
        return false;
    }
    CVARDOComboTexts::Fill(*operators, m_operatorLabels);
    CVARDOComboTexts::Fill(*protocols, m_protocolLabels);
    CVARDOComboTexts::Fill(*severities, m_severityLabels);
    // The preset matters for the protocol: SelectMatching changes nothing for an unknown code, so
    // the first line stays selected. Operator and severity are set again in UpdateEditField in any
    // case.
    for (CComboBox* combo : {operators, protocols, severities})
        combo->SetCurSel(0);
    return true;
}

bool CVARDOMessageOnCondDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOMessageOnCondDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return false;
        const CVARDOMessageOnCondInstruction& message = *m_pMessageInstruction;
        // SetDlgItemText raises EN_CHANGE while it runs. Without this flag, filling the ID edit
        // would call OnChangeEditId, which would write a looked-up name into the instruction while
        // it is still being loaded.
        m_bLoading = true;
        m_strId = m_strKeptId = message.GetId();
        m_strName = m_strKeptName = message.GetName();
        m_strThreshold = message.GetThreshold();
        m_strOperator = message.GetOperator();
        m_strText = message.GetText();
        m_strProtocol = message.GetProtocol();
        m_strType = message.GetType();
        // A value other than "W" or "w" shows as unchecked, and is stored as "-" once
        // OnCheckWorkingOrder runs.
        CheckDlgButton(IDC_VARDO_MSGCOND_WORKING_ORDER,
                       message.GetWorkingOrder().CompareNoCase("W") == 0 ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(IDC_VARDO_MSGCOND_ID, m_strId);
        SetDlgItemText(IDC_VARDO_MSGCOND_NAME, m_strName);
        SetDlgItemText(IDC_VARDO_MSGCOND_THRESHOLD, m_strThreshold);
        // Only this copy is changed for display; m_strText keeps the text as the instruction gave
        // it.
        zuk::ExtendedDString shown(m_strText);
        shown.InsertReturns();
        SetDlgItemText(IDC_VARDO_MSGCOND_TEXT, CString(static_cast<const char*>(shown)));
        SendDlgItemMessage(IDC_VARDO_MSGCOND_OPERATOR, CB_SETCURSEL,
                           static_cast<WPARAM>(CondItemBeginningWith(m_operatorLabels, m_strOperator)));
        SendDlgItemMessage(IDC_VARDO_MSGCOND_SEVERITY, CB_SETCURSEL,
                           static_cast<WPARAM>(CondItemBeginningWith(m_severityLabels, m_strType)));
        SelectMatching(IDC_VARDO_MESSAGE_PROTOCOL, m_protocolCodes, m_strProtocol);
        m_bLoading = false;
        return true;
    });
}

void CVARDOMessageOnCondDlg::OnChangeEditId() {
    vardo::Guarded("CVARDOMessageOnCondDlg::OnChangeEditId", [&] {
        if (!Writes())
            return;
        m_strId = TextOf(IDC_VARDO_MSGCOND_ID);
        // Without a view the instruction is left alone, so its ID and name still belong together.
        if (m_pView == nullptr) {
            LogEditorFailure("OnChangeEditId", "Invalid view");
            return;
        }
        m_strName = ReferenceName(m_strId, m_strKeptId, m_strKeptName);
        // The name edit has no change handler in the message map, so setting its text does not
        // lead back here.
        SetDlgItemText(IDC_VARDO_MSGCOND_NAME, m_strName);
        m_pMessageInstruction->SetName(m_strName);
        m_pMessageInstruction->SetId(m_strId);
    });
}

void CVARDOMessageOnCondDlg::OnChangeEditThreshold() {
    // The text is stored as typed, without conversion. m_strThreshold is not updated and keeps the
    // value from the last load; the same goes for m_strText below.
    if (Writes())
        m_pMessageInstruction->SetThreshold(TextOf(IDC_VARDO_MSGCOND_THRESHOLD));
}

void CVARDOMessageOnCondDlg::OnChangeEditText() {
    if (Writes())
        m_pMessageInstruction->SetText(TextOf(IDC_VARDO_MSGCOND_TEXT));
}

void CVARDOMessageOnCondDlg::OnEditchangeComboOperator() {
    vardo::Guarded("CVARDOMessageOnCondDlg::OnEditchangeComboOperator", [&] {
        const int index = SelectedIn(IDC_VARDO_MSGCOND_OPERATOR, m_operatorLabels);
        if (index < 0 || !Writes())
            return;
        // The label "< (...)" gives back "<".
        m_strOperator = m_operatorLabels[index].Left(1);
        m_pMessageInstruction->SetOperator(m_strOperator);
    });
}

void CVARDOMessageOnCondDlg::OnEditchangeComboType() {
    vardo::Guarded("CVARDOMessageOnCondDlg::OnEditchangeComboType", [&] {
        const int index = SelectedIn(IDC_VARDO_MSGCOND_SEVERITY, m_severityLabels);
        if (index < 0 || !Writes())
            return;
        // Here the whole label is stored, not just its start. On the next load
        // CondItemBeginningWith finds it again, since a label begins with itself.
        m_strType = m_severityLabels[index];
        m_pMessageInstruction->SetType(m_strType);
    });
}

void CVARDOMessageOnCondDlg::OnEditchangeComboProtocol() {
    vardo::Guarded("CVARDOMessageOnCondDlg::OnEditchangeComboProtocol", [&] {
        // Writes() is not used for the early exit because it would also skip the page update when
        // no instruction is set; only loading suppresses that update.
        if (m_bLoading)
            return;
        const int index = SelectedIn(IDC_VARDO_MESSAGE_PROTOCOL, m_protocolCodes);
        if (index >= 0 && m_pMessageInstruction != nullptr) {
            m_strProtocol = m_protocolCodes[index];
            m_pMessageInstruction->SetProtocol(m_strProtocol);
        }
        if (auto* page = dynamic_cast<IVARDOInstructionHost*>(GetParent()))
            page->UpdateAddressInfoText();
    });
}

void CVARDOMessageOnCondDlg::OnCheckWorkingOrder() {
    if (Writes())
        m_pMessageInstruction->SetWorkingOrder(IsChecked(IDC_VARDO_MSGCOND_WORKING_ORDER) ? "W" : "-");
}

void CVARDOMessageOnCondDlg::OnButtonChannelView() {
    vardo::Guarded("CVARDOMessageOnCondDlg::OnButtonChannelView", [&] {
        m_strId = TextOf(IDC_VARDO_MSGCOND_ID);
        m_strName = TextOf(IDC_VARDO_MSGCOND_NAME);
        if (!ChooseKeptReference(IDC_VARDO_MSGCOND_ID, IDC_VARDO_MSGCOND_NAME, m_strKeptId, m_strKeptName))
            return;
        m_strId = m_strKeptId;
        m_strName = m_strKeptName;
        // Filling the ID edit has already run OnChangeEditId with the old kept pair. For a chosen
        // data point the view does not know, that stored an empty name, so the ID and the chosen
        // name are stored again here.
        if (Writes()) {
            m_pMessageInstruction->SetId(m_strId);
            m_pMessageInstruction->SetName(m_strName);
        }
    });
}

bool CVARDOMessageOnCondDlg::ReadEditField() {
    // The handlers for text, threshold and working order have no guard of their own, so this one
    // covers them. With no instruction loaded they store nothing, and the result is still true.
    return vardo::Guarded("CVARDOMessageOnCondDlg::ReadEditField", false, [&] {
        OnChangeEditText();
        OnChangeEditThreshold();
        OnChangeEditId();
        OnEditchangeComboOperator();
        OnEditchangeComboProtocol();
        OnEditchangeComboType();
        OnCheckWorkingOrder();
        return true;
    });
}

void CVARDOMessageOnCondDlg::OnOK() {
    ReadEditField();
    // The base OnOK is not called, since CDialog's version would end the embedded editor itself.
    PressSheetOK();
}

void CVARDOMessageOnCondDlg::OnDestroy() {
    // With the lists empty, SelectedIn gives -1, so a combo handler that still ran would store
    // nothing.
    m_severityLabels.RemoveAll();
    m_operatorLabels.RemoveAll();
    m_protocolLabels.RemoveAll();
    m_protocolCodes.RemoveAll();
    CVARDOInstructionEditorDlg::OnDestroy();
}
