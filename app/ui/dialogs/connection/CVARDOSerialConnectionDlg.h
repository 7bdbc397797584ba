// The connection page of a device whose serial line sits behind a serial-to-Ethernet gateway:
// the gateway's IP address and port (23 by default), the password and, for a modem behind the
// gateway, a telephone number. The last gateway IP confirmed here is offered again.
#pragma once

#include "afx/CString.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

class CVARDOSerialConnectionDlg : public CVARDOConnectionPage {
public:
    explicit CVARDOSerialConnectionDlg(CWnd* pHost);

    void UpdateEditField() override;
    int CheckProperty() override;
    void StoreRecord(CVARDOConnection& record) const override;
    // An empty IP edit gets the last gateway IP confirmed on this computer.
    void LoadLastGatewayIP();

    CString m_strIp;
    CString m_strPort = "23";
    UINT m_nPort = 23;
    CString m_strPassword;
    CString m_strTelephone;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChangeIp();
    void OnChangePort();
    void OnChangePassword();
    void OnChangeTelephone();

    DECLARE_MESSAGE_MAP()

private:
    CString LastGatewayIp() const;
    void StoreGatewayIp();
};
