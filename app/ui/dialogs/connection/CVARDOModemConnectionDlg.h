// The connection page of a device reached over an analogue modem or a direct serial line:
// telephone number, password, serial port of the PC (COM1 to COM16), baud rate and the modem's
// initialisation string. It takes any input.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

#include <vector>

class CVARDOModemConnectionDlg : public CVARDOConnectionPage {
public:
    explicit CVARDOModemConnectionDlg(CWnd* pHost);

    // Builds the port and baud lists.
    int Initialize();
    void UpdateEditField() override;
    int CheckProperty() override;
    void StoreRecord(CVARDOConnection& record) const override;

    CString m_strTelephone;
    CString m_strPassword;
    CString m_strModemInit = "ATX3";
    CString m_strComPort;
    CString m_strBaud;
    std::vector<CString> m_comPorts;
    std::vector<CString> m_bauds;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeTelephone();
    void OnChangePassword();
    void OnChangeModemInit();
    void OnSelchangeComPort();
    void OnSelchangeBaud();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comPortBox;
    CComboBox m_baudBox;
};
