// Which of the ports 4 to 7 are outputs: 0 or 1 each, set before DoModal and read after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOPortsDefinitionDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOPortsDefinitionDlg(CWnd* pParent = nullptr);
    ~CVARDOPortsDefinitionDlg() override;

    int m_nPort4 = 0;
    int m_nPort5 = 0;
    int m_nPort6 = 0;
    int m_nPort7 = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
