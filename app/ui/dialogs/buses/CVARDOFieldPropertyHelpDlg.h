// The help on the field bus editor's fields (template 417): fixed texts and "Beenden".
#pragma once

#include "afxwin/dialogs/CDialog.h"

class CVARDOFieldPropertyHelpDlg : public CDialog {
public:
    enum { IDD = 417 };

    explicit CVARDOFieldPropertyHelpDlg(CWnd* pParent = nullptr);
};
