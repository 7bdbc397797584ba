#include "app/ui/dialogs/instructions/CVARDOSendDataDlg.h"

#include "app/model/instructions/CVARDOSendDataInstruction.h"

CVARDOSendDataDlg::CVARDOSendDataDlg(CWnd* pParent) : CVARDOMessageLineDlg(IDD, pParent, "CVARDOSendDataDlg") {
    Create(IDD, pParent);
}

CVARDOBaseInstruction* CVARDOSendDataDlg::EntryLineInstruction() {
    return EntryInstruction<CVARDOSendDataInstruction>("Invalid send data instruction");
}
