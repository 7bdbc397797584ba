// The editor of a digital state input (DEF_READ_STATE, template 333): whether its signal is
// inverted.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOSignalInvertDlg.h"

class CVARDOStatusDlg : public CVARDOSignalInvertDlg {
public:
    enum { IDD = 333 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOStatusDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
};
