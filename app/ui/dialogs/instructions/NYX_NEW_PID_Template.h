// The name and description under which the PID settings dialog saves its values as a new
// template (template 702). Enter in the description closes the dialog, as in the name.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"

class NYX_NEW_PID_Template : public CDialog {
public:
    enum { IDD = 702 };

    explicit NYX_NEW_PID_Template(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strDescription;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
