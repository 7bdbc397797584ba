#include "app/ui/dialogs/instructions/CVARDOStatusIntegrateDlg.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"

CVARDOStatusIntegrateDlg::CVARDOStatusIntegrateDlg(CWnd* pParent)
    : CVARDOSignalInvertDlg(IDD, pParent, "CVARDOStatusIntegrateDlg") {
    Create(IDD, pParent);
}

bool CVARDOStatusIntegrateDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOStatusIntegrateDlg::UpdateEditField", false, [&] {
        return UpdateInvert<CVARDOStateIntegrateInstruction>("Invalid state integrate instruction");
    });
}

bool CVARDOStatusIntegrateDlg::ReadEditField() {
    return vardo::Guarded("CVARDOStatusIntegrateDlg::ReadEditField", false, [&] { return ReadInvert(); });
}
