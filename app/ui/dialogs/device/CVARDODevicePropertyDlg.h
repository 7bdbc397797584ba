// The properties of the device handed in as m_device; OK writes them into it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDODevicePropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDODevicePropertyDlg(CWnd* pParent = nullptr);
    ~CVARDODevicePropertyDlg() override;

    CString m_strName;
    CString m_strDescription;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
