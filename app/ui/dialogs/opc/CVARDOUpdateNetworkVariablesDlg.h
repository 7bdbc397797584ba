// The interval, in seconds, at which a router network's variables are updated: one of eight
// choices, preselected when the opener's text is one of them.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"

class CVARDOUpdateNetworkVariablesDlg : public CDialog {
public:
    explicit CVARDOUpdateNetworkVariablesDlg(CWnd* pParent = nullptr);

    CString m_strInterval = "60";

protected:
    BOOL OnInitDialog() override;
    void OnSelchangeInterval();

    DECLARE_MESSAGE_MAP()
};
