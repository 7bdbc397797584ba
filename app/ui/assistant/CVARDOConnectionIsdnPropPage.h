// The assistant's ISDN connection page (template 500, "ISDN"): the device's number and password.
#pragma once

#include "app/ui/assistant/CVARDOConnectionBasePropPage.h"

class CVARDOConnectionIsdnPropPage : public CVARDOConnectionBasePropPage {
    DECLARE_DYNCREATE(CVARDOConnectionIsdnPropPage)
public:
    CVARDOConnectionIsdnPropPage();

    CString m_strPhone;
    CString m_strPassword;

protected:
    void ReadFields() override;
    bool HasKeyMembers() const override;
    CComPtr<IVardoConnection> Connect() override;
    void WriteRecord(CVARDOConnection& record) const override;
    DECLARE_MESSAGE_MAP()
};
