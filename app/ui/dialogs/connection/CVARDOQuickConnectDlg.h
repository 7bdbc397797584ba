// "Schnellverbindung": connects at once to a device that is not in the workspace. The user picks
// the kind of connection, fills its page and presses "Start"; a new device object of the dialog's
// own carries the record of the try. On success the program view takes that device as the
// connected one; on failure the server's text shows and the dialog stays open for another try.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include "win/WinTypes.h"

#include <array>

class CVARDOConnection;
class CVARDOConnectionPage;
class CVARDOIsdnConnectionDlg;
class CVARDOModemConnectionDlg;
class CVARDOSerialConnectionDlg;
class CVARDOTcpIpConnectionDlg;

class CVARDOQuickConnectDlg : public CVARDOBaseDlg {
    DECLARE_DYNCREATE(CVARDOQuickConnectDlg)

public:
    explicit CVARDOQuickConnectDlg(CWnd* pParent = nullptr);
    ~CVARDOQuickConnectDlg() override;

    // Creates the temporary device with an empty record of kind "TCP_IP": 1 on success.
    int Initialize();
    void EnableOkButton(bool enable);

    CString m_strConnectionType = "TCP_IP";
    CComboBox m_connectionTypeBox;
    NYXAutoRelease<CVARDOTroviBox> m_temporaryDevice;
    CVARDOConnection* m_pRecord = nullptr;

    CVARDOTcpIpConnectionDlg* m_pTcpIpDlg = nullptr;
    CVARDOIsdnConnectionDlg* m_pIsdnDlg = nullptr;
    CVARDOModemConnectionDlg* m_pModemDlg = nullptr;
    CVARDOSerialConnectionDlg* m_pSerialDlg = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeConnectionType();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    enum Kind { kTcpIp, kIsdn, kModem, kSerial, kKindCount, kNoKind = kKindCount };

    std::array<CVARDOConnectionPage*, kKindCount> Pages() const;
    // Checks the page of `kind`, connects through the document and writes the record:
    // -1 when the page refused, else the connect's result.
    int Connect(Kind kind);
    void ShowConnectFailure();
    void RemovePages();

    std::array<CString, kKindCount> m_captions;
    RECT m_pageArea{0, 0, 0, 0};
};
