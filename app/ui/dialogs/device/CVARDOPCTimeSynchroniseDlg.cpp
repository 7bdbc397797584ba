/*
 * Shows the PC's time, asks a chosen time server for the difference to its own clock and sets the
 * PC's clock by it. Initialize tests the socket library, fills the server list and starts the
 * timer that refreshes the displayed time. The button handler hands the chosen entry to
 * TestSNTPServer, whose three-way result decides which texts change and whether another message
 * follows. The time of the last synchronisation lives in m_strLastSynchronise: it is read from the
 * profile at the start, replaced after a success and written back in OnCancel. Every successful
 * StartSockets must be matched by one WSACleanup.
 */
#include "app/ui/dialogs/device/CVARDOPCTimeSynchroniseDlg.h"

#include "afx/CTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDONtpServerResponse.h"
#include "app/core/CVARDONtpTime.h"
#include "app/core/CVARDOSNTPClient.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "win/WinSock.h"

#include <cstdlib>

namespace {

constexpr const char* kSyncSettings = "Settings";
// Section and entry are used both for reading in Initialize and for writing in OnCancel; a changed
// name would lose sight of the time already stored.
constexpr const char* kLastSynchroniseEntry = "Last time synchronise";
// Asks for Winsock 1.1; StartSockets accepts no other version in the library's answer.
constexpr WORD kSocketVersion = MAKEWORD(1, 1);
// Windows colour words hold red in the lowest byte: blue hands, a red second hand.
constexpr COLORREF kHandColour = 0x00FF0000;
constexpr COLORREF kSecondHandColour = 0x000000FF;

// A server entry "host" or "host:port".
void SplitServer(const CString& entry, CString& host, int& port) {
    // "host:1123" gives "host" and 1123, and a plain "host" gets kNtpPort. Testing for more than 0
    // keeps an entry that begins with its one colon whole, as its host part would be empty. A port
    // text that is not a number gives 0.
    const int colon = entry.ReverseFind(':');
    host = colon > 0 ? entry.Left(colon) : entry;
    port = colon > 0 ? std::atoi(entry.Mid(colon + 1).GetString()) : CVARDOPCTimeSynchroniseDlg::kNtpPort;
}

} // namespace

// The constructor copies kServerCount pointers from this array into m_servers, so the count must
// match the entries: surplus places would hold null pointers.
const char* const CVARDOPCTimeSynchroniseDlg::kTimeServers[kServerCount] = {
    "ptbtime1.ptb.de",        "ptbtime2.ptb.de",      "ptbtime3.ptb.de",        "ntp1.fau.de",
    "ntp2.fau.de",            "ntp.metas.ch",         "ntp1.oma.be",            "ntp.nict.jp",
    "time.nist.gov",          "time-a-g.nist.gov",    "time-b-g.nist.gov",      "time.fu-berlin.de",
    "ntps1-0.cs.tu-berlin.de", "ntps1-1.cs.tu-berlin.de", "ntp0.fau.de",        "rustime01.rus.uni-stuttgart.de",
    "ntp.se",                 "ntp1.inrim.it",        "ntp2.inrim.it",          "ntp.nat.ms",
    "ntp1.npl.co.uk",         "ntp2.npl.co.uk",       "time.esa.int",           "ntp.obspm.fr",
    "tick.usno.navy.mil",     "tock.usno.navy.mil",   "ntp1.nl.net",            "ntp.ubuntu.com",
    "ntp1.hetzner.de",        "ntp.uni-hannover.de",
};

BEGIN_MESSAGE_MAP(CVARDOPCTimeSynchroniseDlg, CVARDOBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_SYNCHRONISE, OnButtonSynchronise)
END_MESSAGE_MAP()

CVARDOPCTimeSynchroniseDlg::CVARDOPCTimeSynchroniseDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_PC_TIME_SYNC_DLG, pParent), m_servers(kTimeServers, kTimeServers + kServerCount) {}

void CVARDOPCTimeSynchroniseDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SNTP_SERVER, m_serverList);
    DDX_Text(pDX, IDC_VARDO_PC_TIME, m_strPCTime);
    DDX_Text(pDX, IDC_VARDO_LAST_SYNCHRONISE, m_strLastSynchronise);
    DDX_CBString(pDX, IDC_VARDO_SNTP_SERVER, m_strServer);
}

BOOL CVARDOPCTimeSynchroniseDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOPCTimeSynchroniseDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        return Initialize();
    });
}

BOOL CVARDOPCTimeSynchroniseDlg::Initialize() {
    return vardo::Guarded("CVARDOPCTimeSynchroniseDlg::Initialize", FALSE, [&]() -> BOOL {
        // This start only tests the library; every request starts it again.
        m_bSocketsUsable = StartSockets("CVARDOPCTimeSynchroniseDlg::OnInitDialog");
        // Just a successful start is paired with a cleanup here; StartSockets has already undone a
        // start with the wrong version.
        if (m_bSocketsUsable)
            WSACleanup();
        // If the clock cannot be attached, the dialog goes on without it; the time text does not
        // depend on it.
        if (m_clock.SubclassDlgItem(IDC_VARDO_PC_CLOCK, this)) {
            m_clock.SetHandColor(kHandColour);
            m_clock.SetSecondHandColor(kSecondHandColour);
            m_clock.Start();
        }
        // Without a usable socket library the button is disabled, yet the dialog still opens and
        // shows the time.
        if (CWnd* synchronise = GetDlgItem(IDC_VARDO_SYNCHRONISE))
            synchronise->EnableWindow(m_bSocketsUsable ? TRUE : FALSE);
        m_nTimer = SetTimer(kRefreshTimer, kRefreshPeriodMs, nullptr);
        for (const CString& server : m_servers)
            m_serverList.AddString(server);
        m_serverList.SetCurSel(0);
        if (CWinApp* app = AfxGetApp())
            m_strLastSynchronise = app->GetProfileString(kSyncSettings, kLastSynchroniseEntry, "");
        // The base class has already moved the member texts into the controls, so a text loaded
        // now has to be put into its field directly.
        SetDlgItemText(IDC_VARDO_LAST_SYNCHRONISE, m_strLastSynchronise);
        // Fills the time field at once instead of leaving it empty until the first timer tick.
        ShowPCTime();
        return TRUE;
    });
}

// True means the library is started and the caller owes one WSACleanup; after false nothing is
// left to undo.
bool CVARDOPCTimeSynchroniseDlg::StartSockets(const char* where) {
    WSADATA data{};
    if (WSAStartup(kSocketVersion, &data) != 0) {
        vardo::LogFailure(CString(where) + " - Failed to load winsock stack");
        return false;
    }
    if (data.wVersion == kSocketVersion)
        return true;
    vardo::LogFailure(CString(where) + " - Winsock stack does not support version which this program requires");
    // WSAStartup succeeded in this case, so the start must be given back even though the version
    // is unsuitable.
    WSACleanup();
    return false;
}

// Day first with a 24-hour clock. OnButtonSynchronise reads this text back from the field as the
// time of the last synchronisation, so the format also decides what the profile stores.
void CVARDOPCTimeSynchroniseDlg::ShowPCTime() {
    m_strPCTime = CTime::GetCurrentTime().Format("%d.%m.%Y %H:%M:%S");
    SetDlgItemText(IDC_VARDO_PC_TIME, m_strPCTime);
}

void CVARDOPCTimeSynchroniseDlg::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOPCTimeSynchroniseDlg::OnTimer", [&] {
        if (nIDEvent == kRefreshTimer)
            ShowPCTime();
    });
    // Outside the guard, so the base class gets the message even if the refresh throws.
    CVARDOBaseDlg::OnTimer(nIDEvent);
}

// A refusal to set the clock is the PC's, not the server's: the server answered, so only the
// refusal is shown, and the last synchronisation stays as it was.
void CVARDOPCTimeSynchroniseDlg::OnButtonSynchronise() {
    vardo::Guarded("CVARDOPCTimeSynchroniseDlg::OnButtonSynchronise", [&] {
        const int selected = m_serverList.GetCurSel();
        // GetCurSel gives -1 when nothing is selected.
        if (selected < 0)
            return;
        // Takes the text from the list itself, not from m_servers by index, so the two need not be
        // in the same order.
        m_serverList.GetLBText(selected, m_strServer);
        const SyncResult result = TestSNTPServer(m_strServer);
        if (result == SyncResult::Set) {
            // Takes the text the field shows at this moment, which comes from its latest refresh.
            // It is kept in the member and reaches the profile when the dialog is cancelled.
            GetDlgItemText(IDC_VARDO_PC_TIME, m_strLastSynchronise);
            SetDlgItemText(IDC_VARDO_LAST_SYNCHRONISE, m_strLastSynchronise);
        } else if (result == SyncResult::ServerFailed) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_SNTP_READ_FAILED), this, IDS_VARDO_QUIT);
        }
    });
}

// Set and SetFailed have already been reported to the user when this returns; ServerFailed has
// not, and the caller shows that message. ServerFailed also covers a socket library that does not
// start and an exception during the request.
CVARDOPCTimeSynchroniseDlg::SyncResult CVARDOPCTimeSynchroniseDlg::TestSNTPServer(const CString& server) {
    CWaitCursor wait;
    if (!StartSockets("CVARDOPCTimeSynchroniseDlg::TestSNTPServer"))
        return SyncResult::ServerFailed;
    // The guard turns an exception into ServerFailed, so control still reaches the WSACleanup
    // below.
    const SyncResult result = vardo::Guarded("CVARDOPCTimeSynchroniseDlg::TestSNTPServer", SyncResult::ServerFailed, [&] {
        CString host;
        int port = kNtpPort;
        SplitServer(server, host, port);
        CVARDOSNTPClient client;
        CVARDONtpServerResponse response;
        if (!client.GetServerTime(host, response, port)) {
            vardo::LogFailure("CVARDOPCTimeSynchroniseDlg::TestSNTPServer - Failed to retreive time from NTP server");
            return SyncResult::ServerFailed;
        }
        // The offset is how far the PC is behind the server, negative when it is ahead. It is
        // added to the time read now, after the reply, so the duration of the request does not
        // matter: at 12:00:00 an offset of 2.5 s gives 12:00:02.5.
        const CVARDONtpTime corrected = CVARDONtpTime::GetCurrentTime() + response.m_LocalClockOffset;
        if (client.SetClientTime(corrected)) {
            CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PC_TIME_SET), this, IDS_VARDO_QUIT);
            return SyncResult::Set;
        }
        CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_PC_TIME_NOT_SET), this, IDS_VARDO_QUIT);
        return SyncResult::SetFailed;
    });
    WSACleanup();
    return result;
}

// The one place that stores the last synchronisation. The base class closes the dialog outside the
// guard, so a failed write does not keep it open.
void CVARDOPCTimeSynchroniseDlg::OnCancel() {
    vardo::Guarded("CVARDOPCTimeSynchroniseDlg::OnCancel", [&] {
        if (CWinApp* app = AfxGetApp())
            app->WriteProfileString(kSyncSettings, kLastSynchroniseEntry, m_strLastSynchronise);
    });
    CVARDOBaseDlg::OnCancel();
}

void CVARDOPCTimeSynchroniseDlg::OnDestroy() {
    vardo::Guarded("CVARDOPCTimeSynchroniseDlg::OnDestroy", [&] {
        // The list may never have been attached if set-up failed early, so its window is checked
        // before it is emptied.
        if (::IsWindow(m_serverList.GetSafeHwnd()))
            m_serverList.ResetContent();
        // The ID is 0 when SetTimer failed or was never reached, and there is then no timer to
        // stop. Clearing it afterwards keeps the same timer from being stopped twice.
        if (m_nTimer != 0)
            KillTimer(m_nTimer);
        m_nTimer = 0;
    });
    CVARDOBaseDlg::OnDestroy();
}
