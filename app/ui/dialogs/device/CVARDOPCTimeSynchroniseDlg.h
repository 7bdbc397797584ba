// "PC Uhrzeit synchronisieren": sets the PC's clock from a time server of a fixed list through
// the core's SNTP client, corrected by the measured offset. It shows the running PC time and an
// analog clock, and keeps the time of the last synchronisation in the profile.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOClock.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <vector>

class CVARDOPCTimeSynchroniseDlg : public CVARDOBaseDlg {
public:
    static constexpr UINT_PTR kRefreshTimer = 32944;
    static constexpr UINT kRefreshPeriodMs = 300;
    static constexpr int kNtpPort = 123;
    static constexpr int kServerCount = 30;
    // The time servers offered, each a host name followed by ":port" where it is not 123.
    static const char* const kTimeServers[kServerCount];

    explicit CVARDOPCTimeSynchroniseDlg(CWnd* pParent = nullptr);

    // The servers offered in place of the fixed list, set before DoModal.
    std::vector<CString> m_servers;
    CString m_strPCTime;
    CString m_strServer;
    CString m_strLastSynchronise;
    bool m_bSocketsUsable = false;

protected:
    enum class SyncResult { Set, ServerFailed, SetFailed };

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnButtonSynchronise();
    SyncResult TestSNTPServer(const CString& server);
    // Whether the socket library started with version 1.1; only then is it left started.
    bool StartSockets(const char* where);
    void ShowPCTime();

    DECLARE_MESSAGE_MAP()

private:
    CVARDOClock m_clock;
    CComboBox m_serverList;
    UINT_PTR m_nTimer = 0;
};
