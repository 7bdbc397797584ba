// The properties of the workspace handed in with its file path; OK writes them into it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOWorkSpace;

class CVARDOWorkSpacePropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOWorkSpacePropertyDlg(CWnd* pParent = nullptr);
    ~CVARDOWorkSpacePropertyDlg() override;

    CVARDOWorkSpace* m_pWorkSpace = nullptr;
    CString m_strName;
    CString m_strDescription;
    CString m_strPath;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
