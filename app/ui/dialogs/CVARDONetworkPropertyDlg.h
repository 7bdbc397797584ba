// A network or a device below a router: its attribute type text and number are shown; with a
// device handed in as m_device, OK writes its name into it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDONetworkPropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDONetworkPropertyDlg(CWnd* pParent = nullptr);
    ~CVARDONetworkPropertyDlg() override;

    CString m_strType;
    int m_nId = 0;
    CString m_strName;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
