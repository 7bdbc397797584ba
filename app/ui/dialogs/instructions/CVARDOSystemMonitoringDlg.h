// The editor of a system-monitoring instruction (DEF_MESSAGEONWORKING, template 335): the message line over which the device reports its working state.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOMessageLineDlg.h"

class CVARDOSystemMonitoringDlg : public CVARDOMessageLineDlg {
public:
    enum { IDD = 335 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOSystemMonitoringDlg(CWnd* pParent);

protected:
    CVARDOBaseInstruction* EntryLineInstruction() override;
};
