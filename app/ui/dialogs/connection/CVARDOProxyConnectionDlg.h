// The connection page of a device reached through a proxy: the proxy's IP address and port, the
// device's number at the proxy, user and password. Its values move through the data exchange;
// the last proxy, user and port confirmed here are offered again.
#pragma once

#include "afx/CString.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

class CVARDOProxyConnectionDlg : public CVARDOConnectionPage {
public:
    explicit CVARDOProxyConnectionDlg(CWnd* pHost);

    void UpdateEditField() override;
    int CheckProperty() override;
    void StoreRecord(CVARDOConnection& record) const override;
    // On an empty proxy IP: port, IP and user as last confirmed on this computer.
    void LoadLastProxy();

    CString m_strIp;
    int m_nPort = 0;
    int m_nDeviceNumber = 0;
    CString m_strUser;
    CString m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void StoreLastProxy();
};
