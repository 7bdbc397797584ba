// Takes over the running folder browser of a CVARDOPathDlg: its OK command checks the typed or
// chosen path first, and the path box's changes enable OK.
#pragma once

#include "afxwin/window/CWnd.h"

class CVARDOPathDlg;

class CVARDOPathDlgSub : public CWnd {
public:
    explicit CVARDOPathDlgSub(CVARDOPathDlg* owner);
    ~CVARDOPathDlgSub() override;

protected:
    // The path is made sure of (a missing folder offered for creation); the browser ends with
    // IDOK only when it exists, else it stays open with the focus in the path box.
    void OnOK();
    void OnChangeEditPath();

    DECLARE_MESSAGE_MAP()

private:
    CVARDOPathDlg* m_pOwner;
};
