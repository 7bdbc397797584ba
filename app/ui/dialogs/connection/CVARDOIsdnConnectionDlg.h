// The connection page of a device reached over ISDN: telephone number and password. It refuses
// an empty number.
#pragma once

#include "afx/CString.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

class CVARDOIsdnConnectionDlg : public CVARDOConnectionPage {
public:
    explicit CVARDOIsdnConnectionDlg(CWnd* pHost);

    void UpdateEditField() override;
    int CheckProperty() override;
    void StoreRecord(CVARDOConnection& record) const override;

    CString m_strTelephone;
    CString m_strPassword;

protected:
    BOOL OnInitDialog() override;
    void OnChangeTelephone();
    void OnChangePassword();

    DECLARE_MESSAGE_MAP()
};
