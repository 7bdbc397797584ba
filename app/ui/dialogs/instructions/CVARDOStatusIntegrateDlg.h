// The editor of a state integrator (DEF_STATEINTEGRATOR, template 334): whether its signal is
// inverted.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOSignalInvertDlg.h"

class CVARDOStatusIntegrateDlg : public CVARDOSignalInvertDlg {
public:
    enum { IDD = 334 };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOStatusIntegrateDlg(CWnd* pParent);

    bool UpdateEditField();
    bool ReadEditField();
};
