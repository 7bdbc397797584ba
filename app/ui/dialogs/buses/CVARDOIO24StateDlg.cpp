#include "app/ui/dialogs/buses/CVARDOIO24StateDlg.h"

#include "app/core/Guard.h"

CVARDOIO24StateDlg::CVARDOIO24StateDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOIO24StateDlg") {
    Create(IDD, pParent);
}

void CVARDOIO24StateDlg::OnOK() {
    vardo::Guarded("CVARDOIO24StateDlg::OnOK", [&] { PressSheetOK(); });
}
