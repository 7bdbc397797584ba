// The editor of a VE24 module's relay output (DEF_VE24SWITCH, template 567): the switch editor's
// limits, leading value, hysteresis, inversion and picture on the relay instruction. A limit
// typed with a decimal comma is stored with a point, and a typed ID is named as the program
// view knows it (program entries, global and network variables, constants).
#pragma once

#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"

class CVARDOIO24RelayDlg : public CVARDOSwitchDlg {
public:
    enum { IDD = 567 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOIO24RelayDlg(CWnd* pParent);

protected:
    CVARDOThresholdSwitchInstruction* EditedInstruction() override;
    CString StoredLimit(const CString& typed) const override;
    CString NameOf(const CString& id, const CString& keptId, const CString& keptName) const override;
};
