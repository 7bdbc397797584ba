#include "app/ui/dialogs/instructions/CVARDOSignalInvertDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOInvertedInputInstruction.h"
#include "app/ui/Resource.h"

CVARDOSignalInvertDlg::CVARDOSignalInvertDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className)
    : CVARDOInstructionEditorDlg(nIDTemplate, pParentWnd, className) {}

void CVARDOSignalInvertDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SIGNAL_INVERT, m_checkInvert);
}

BEGIN_MESSAGE_MAP(CVARDOSignalInvertDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_VARDO_SIGNAL_INVERT, OnCheckSignalInvert)
END_MESSAGE_MAP()

bool CVARDOSignalInvertDlg::TakeInstruction(CVARDOInvertedInputInstruction* instruction) {
    m_pInvertedInstruction = instruction;
    if (instruction == nullptr)
        return false;
    m_checkInvert.SetCheck(BST_UNCHECKED);
    return true;
}

bool CVARDOSignalInvertDlg::LoadInvert(bool initialised) {
    if (!initialised) {
        LogEditorFailure("UpdateEditField", "Failed to init values");
        return false;
    }
    m_nInvert = m_pInvertedInstruction->IsInvert() ? 1 : 0;
    m_checkInvert.SetCheck(m_nInvert != 0 ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

void CVARDOSignalInvertDlg::OnCheckSignalInvert() {
    vardo::Guarded(Where("OnCheckSignalInvert"), [&] {
        m_nInvert = m_checkInvert.GetCheck() == BST_CHECKED ? 1 : 0;
        if (m_pInvertedInstruction != nullptr)
            m_pInvertedInstruction->SetInvert(m_nInvert != 0);
    });
}

bool CVARDOSignalInvertDlg::ReadInvert() {
    OnCheckSignalInvert();
    return true;
}

void CVARDOSignalInvertDlg::OnOK() {
    OnCheckSignalInvert();
    PressSheetOK();
}
