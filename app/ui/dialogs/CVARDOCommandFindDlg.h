// The search for an instruction by its name, run without a parent window.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOCommandFindDlg : public CVARDOBaseDlg {
public:
    CVARDOCommandFindDlg();
    ~CVARDOCommandFindDlg() override;

    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
