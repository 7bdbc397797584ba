// The editor of a send-data instruction (DEF_MESSAGEONDATA, template 336): the message line over which the device sends its data.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOMessageLineDlg.h"

class CVARDOSendDataDlg : public CVARDOMessageLineDlg {
public:
    enum { IDD = 336 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOSendDataDlg(CWnd* pParent);

protected:
    CVARDOBaseInstruction* EntryLineInstruction() override;
};
