// The editor of a VE24 module's state instruction (DEF_VE24STATE, template 619): an empty frame,
// as the instruction has nothing to edit in the element page; Enter is the sheet's OK.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOIO24StateDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 619 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOIO24StateDlg(CWnd* pParent);

protected:
    void OnOK() override;
};
