// The assistant's serial gateway connection page (template 502, "Serielles Ethernet Gateway"): a
// modem behind a serial Ethernet gateway, reached at the gateway's address and port.
#pragma once

#include "app/ui/assistant/CVARDOConnectionBasePropPage.h"

class CVARDOConnectionSerialPropPage : public CVARDOConnectionBasePropPage {
    DECLARE_DYNCREATE(CVARDOConnectionSerialPropPage)
public:
    CVARDOConnectionSerialPropPage();

    CString m_strGatewayAddress;
    CString m_strGatewayPort;
    CString m_strPassword;
    CString m_strPhone;

protected:
    void ReadFields() override;
    bool HasKeyMembers() const override;
    bool HasRequiredMembers() const override;
    CComPtr<IVardoConnection> Connect() override;
    void WriteRecord(CVARDOConnection& record) const override;
    DECLARE_MESSAGE_MAP()
};
