#include "app/ui/dialogs/instructions/CVARDODataExchangeEditorDlg.h"

#include "app/core/Guard.h"

CVARDODataExchangeEditorDlg::CVARDODataExchangeEditorDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className,
                                                         std::initializer_list<IdChooser> choosers)
    : CVARDOInstructionEditorDlg(nIDTemplate, pParentWnd, className), m_choosers(choosers) {}

// A field that is no number keeps the sheet open on the framework's prompt; accepting it would
// leave that field and the ones after it with their old values.
BOOL CVARDODataExchangeEditorDlg::TestProperty() {
    return vardo::Guarded(Where("TestProperty"), FALSE, [&] { return UpdateData(TRUE); });
}

void CVARDODataExchangeEditorDlg::OnOK() {
    ReadEditField();
    PressSheetOK();
}

void CVARDODataExchangeEditorDlg::OnChoose(UINT button) {
    for (const IdChooser& chooser : m_choosers)
        if (chooser.button == button)
            Choose(*chooser.field);
}
