// The name of a new device: the caller puts the proposal into m_strName before DoModal and reads
// it back after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTroviboxNameDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOTroviboxNameDlg(CWnd* pParent = nullptr);
    ~CVARDOTroviboxNameDlg() override;

    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
