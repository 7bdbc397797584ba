// "Verbindung herstellen": how one device is reached. The dialog edits the device's own
// connection record in place, one page per kind of connection: after "Start" (IDOK) the record
// holds the chosen kind and its values, after "Abbrechen" (IDCANCEL) the device has the copy taken
// when the dialog opened back, as it was.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include "win/WinTypes.h"

#include <array>
#include <memory>

class CVARDOConnection;
class CVARDOConnectionPage;
class CVARDOIsdnConnectionDlg;
class CVARDOModemConnectionDlg;
class CVARDOProxyConnectionDlg;
class CVARDOSerialConnectionDlg;
class CVARDOTcpIpConnectionDlg;
class CVARDOWorkSpace;

class CVARDOChoiceConnectionDlg : public CVARDOBaseDlg {
    DECLARE_DYNCREATE(CVARDOChoiceConnectionDlg)

public:
    explicit CVARDOChoiceConnectionDlg(CWnd* pParent = nullptr);
    ~CVARDOChoiceConnectionDlg() override;

    void SetDevice(NYXAutoRelease<CVARDOTroviBox> device);
    void EnableOkButton(bool enable);
    // Whether `record` differs from `snapshot` in any value, the kind included: texts exactly,
    // passwords deciphered, the device number as a number.
    static BOOL HasRecordChanged(CVARDOConnection& snapshot, CVARDOConnection& record);

    CVARDOTcpIpConnectionDlg* m_pTcpIpDlg = nullptr;
    CVARDOIsdnConnectionDlg* m_pIsdnDlg = nullptr;
    CVARDOModemConnectionDlg* m_pModemDlg = nullptr;
    CVARDOSerialConnectionDlg* m_pSerialDlg = nullptr;
    CVARDOProxyConnectionDlg* m_pProxyDlg = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    void OnRadioTcpIpCoonnection();
    void OnRadioIsdnConnection();
    void OnRadioModemConnetion();
    void OnRadioSerialConnection();
    void OnBnClickedRadioProxyCon();

    DECLARE_MESSAGE_MAP()

private:
    enum Kind { kTcpIp, kIsdn, kModem, kSerial, kProxy, kKindCount, kNoKind = kKindCount };
    enum class Outcome { Refused, Written, Failed };

    static Kind KindOf(const CString& type);
    std::array<CVARDOConnectionPage*, kKindCount> Pages() const;
    void CreatePages();
    void LoadPage(Kind kind);
    Outcome WriteRecord();
    void Choose(Kind kind);
    void HandSnapshotBack();
    void RemoveAllConnectionDlgs();

    std::array<CButton, kKindCount> m_radios;
    RECT m_pageArea{0, 0, 0, 0};
    CVARDOWorkSpace* m_pWorkSpace = nullptr;
    CVARDOConnection* m_pRecord = nullptr;
    std::unique_ptr<CVARDOConnection> m_snapshot;
};
