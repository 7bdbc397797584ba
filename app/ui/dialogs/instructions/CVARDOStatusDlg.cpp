#include "app/ui/dialogs/instructions/CVARDOStatusDlg.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOStateInstruction.h"

CVARDOStatusDlg::CVARDOStatusDlg(CWnd* pParent) : CVARDOSignalInvertDlg(IDD, pParent, "CVARDOStatusDlg") {
    Create(IDD, pParent);
}

bool CVARDOStatusDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOStatusDlg::UpdateEditField", false,
                          [&] { return UpdateInvert<CVARDOStateInstruction>("Invalid State instruction"); });
}

bool CVARDOStatusDlg::ReadEditField() {
    return vardo::Guarded("CVARDOStatusDlg::ReadEditField", false, [&] { return ReadInvert(); });
}
