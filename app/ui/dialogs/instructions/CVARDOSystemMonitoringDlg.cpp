#include "app/ui/dialogs/instructions/CVARDOSystemMonitoringDlg.h"

#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"

CVARDOSystemMonitoringDlg::CVARDOSystemMonitoringDlg(CWnd* pParent) : CVARDOMessageLineDlg(IDD, pParent, "CVARDOSystemMonitoringDlg") {
    Create(IDD, pParent);
}

CVARDOBaseInstruction* CVARDOSystemMonitoringDlg::EntryLineInstruction() {
    return EntryInstruction<CVARDOSystemMonitoringInstruction>("Invalid system monitoring instruction");
}
