// "TCP/IP Port umsetzen": moves two of the connected device's three sockets to a port of the
// user's; the first stays on 2083. The device takes the new port after a restart.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CNYX_TCPIPportDlg : public CDialog {
    DECLARE_DYNAMIC(CNYX_TCPIPportDlg)

public:
    static constexpr UINT kMinPort = 1;
    static constexpr UINT kMaxPort = 65534;

    explicit CNYX_TCPIPportDlg(CWnd* pParent = nullptr);

    // Set by the caller before DoModal.
    CComPtr<IVardoConnection> m_pConnection;
    UINT m_nPort = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void EnableInput(BOOL enable);
};
