/*
 * Ties one combo box to the protocol code of the entry's instruction through two parallel lists,
 * labels to show and codes to store, that share one index. Initialize must have filled the lists
 * before UpdateEditField puts the labels into the combo and selects the stored code. A selection
 * change writes the code back, and ReadEditField simply runs that same handler again before the
 * sheet's OK.
 */
#include "app/ui/dialogs/instructions/CVARDOMessageLineDlg.h"

#include "afxwin/controls/CComboBox.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/CVARDOVocabularyLists.h"
#include "app/ui/dialogs/instructions/IVARDOInstructionHost.h"

// The send-data and system-monitoring instructions do not send over SMS.
constexpr int kMessageLineCount = 4;

CVARDOMessageLineDlg::CVARDOMessageLineDlg(UINT nIDTemplate, CWnd* pParent, const char* className)
    : CVARDOInstructionEditorDlg(nIDTemplate, pParent, className) {}

BEGIN_MESSAGE_MAP(CVARDOMessageLineDlg, CVARDOInstructionEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_MESSAGE_PROTOCOL, OnEditchangeComboProtocol)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOMessageLineDlg::Initialize() {
    CVARDOVocabularyLists::Fill(vardo::MessageLines().first(kMessageLineCount), m_labels, m_codes);
    return TRUE;
}

bool CVARDOMessageLineDlg::InitValues() {
    // Set before the combo is looked up; for an entry of another kind it becomes null, and the
    // change handler then stores nothing in an instruction.
    m_pLineInstruction = EntryLineInstruction();
    if (m_pLineInstruction == nullptr)
        return false;
    m_strProtocol = m_pLineInstruction->GetProtocol();
    auto* lines = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_MESSAGE_PROTOCOL));
    if (lines == nullptr)
        return false;
    CVARDOComboTexts::Fill(*lines, m_labels);
    return true;
}

bool CVARDOMessageLineDlg::UpdateEditField() {
    return vardo::Guarded(Where("UpdateEditField"), false, [&] {
        TakeConnectedDevice();
        if (!InitValues()) {
            LogEditorFailure("UpdateEditField", "Failed to update dialog");
            return false;
        }
        m_strProtocol = m_pLineInstruction->GetProtocol();
        auto* lines = dynamic_cast<CComboBox*>(GetDlgItem(IDC_VARDO_MESSAGE_PROTOCOL));
        if (lines == nullptr)
            return false;
        // SelectMatching leaves the selection alone when no code matches, so it is cleared first.
        // An unknown code then shows as no selection, SelectedIn gives -1, and ReadEditField
        // leaves the stored code untouched.
        lines->SetCurSel(-1);
        SelectMatching(IDC_VARDO_MESSAGE_PROTOCOL, m_codes, m_strProtocol);
        return true;
    });
}

void CVARDOMessageLineDlg::OnEditchangeComboProtocol() {
    vardo::Guarded(Where("OnEditchangeComboProtocol"), [&] {
        const int index = SelectedIn(IDC_VARDO_MESSAGE_PROTOCOL, m_codes);
        if (index >= 0) {
            m_strProtocol = m_codes[index];
            if (m_pLineInstruction != nullptr)
                m_pLineInstruction->SetProtocol(m_strProtocol);
        }
        // The page is told even when nothing is selected or no instruction is set.
        if (auto* page = dynamic_cast<IVARDOInstructionHost*>(GetParent()))
            page->UpdateAddressInfoText();
    });
}

bool CVARDOMessageLineDlg::ReadEditField() {
    OnEditchangeComboProtocol();
    return true;
}

void CVARDOMessageLineDlg::OnOK() {
    if (ReadEditField())
        PressSheetOK();
    else
        LogEditorFailure("OnOK", "Failed to read all felds");
}

void CVARDOMessageLineDlg::OnDestroy() {
    m_labels.RemoveAll();
    m_codes.RemoveAll();
    // The message map finds this handler before the base one, so the base clean-up of the picture
    // runs only through this call.
    CVARDOInstructionEditorDlg::OnDestroy();
}
