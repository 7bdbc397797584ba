// The name of the OPC network collection, filled before DoModal and read after IDOK;
// "Übernehmen" only while a name is typed.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDONetworksDlg : public CVARDOBaseDlg {
public:
    explicit CVARDONetworksDlg(CWnd* pParent = nullptr);

    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeName();

    DECLARE_MESSAGE_MAP()

private:
    void EnableAccept();
};
