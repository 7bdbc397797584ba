// The connection page of a device reached over TCP/IP: IP address or host name, port and
// password. The page takes any input; the port goes to the host as text.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

class CVARDOTcpIpConnectionDlg : public CVARDOConnectionPage {
    DECLARE_DYNAMIC(CVARDOTcpIpConnectionDlg)

public:
    explicit CVARDOTcpIpConnectionDlg(CWnd* pHost);

    void UpdateEditField() override;
    int CheckProperty() override;
    void StoreRecord(CVARDOConnection& record) const override;

    CString m_strIpAddress;
    UINT m_nPort = 2083;
    CString m_strPort = "2083";
    CString m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeIpAddress();
    void OnChangePort();
    void OnChangePassword();
    void OnButtonIpAddress();

    DECLARE_MESSAGE_MAP()

private:
    CVARDOMultiCtrl m_ipAddress;
};
