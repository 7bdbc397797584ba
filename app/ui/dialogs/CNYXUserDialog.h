// The user name asked for at start-up: the caller puts the proposed name into m_strUserName
// before DoModal and reads it back after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CNYXUserDialog : public CVARDOBaseDlg {
public:
    explicit CNYXUserDialog(CWnd* pParent = nullptr);
    ~CNYXUserDialog() override;

    CString m_strUserName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
