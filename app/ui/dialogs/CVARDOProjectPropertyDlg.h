// The properties of the project handed in; OK writes them into it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOProject;

class CVARDOProjectPropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOProjectPropertyDlg(CWnd* pParent = nullptr);
    ~CVARDOProjectPropertyDlg() override;

    CVARDOProject* m_pProject = nullptr;
    CString m_strName;
    CString m_strDescription;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
