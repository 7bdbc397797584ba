// The name of the OPC network collection, filled before DoModal and read after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDONetworksDlg : public CVARDOBaseDlg {
public:
    explicit CVARDONetworksDlg(CWnd* pParent = nullptr);
    ~CVARDONetworksDlg() override;

    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
