// The PC clock synchronisation against time servers on loopback: a real chronyd and a fake server
// that is 2.5 s ahead or behind. The machine's clock is never set: the layer's clock setter is
// replaced by one that records the time it was asked for, or refuses as the system does for a
// program without the right.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"
#include "TimeServerPeers.h"
#include "Wait.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/CVARDOSNTPClient.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOPCTimeSynchroniseDlg.h"
#include "win/SystemTime.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;

std::optional<timespec> g_askedFor;
// When the setter was asked: the time asked for is judged against that moment, not against the
// later moment a test looks, which a loaded machine can delay.
std::chrono::system_clock::time_point g_askedAt;

DWORD RecordingSetter(const timespec& utc) {
    g_askedFor = utc;
    g_askedAt = std::chrono::system_clock::now();
    return ERROR_SUCCESS;
}

DWORD RefusingSetter(const timespec&) {
    return ERROR_PRIVILEGE_NOT_HELD;
}

// The time asked for, in seconds from the moment it was asked.
double SecondsFromNow(const timespec& asked) {
    const auto now = std::chrono::duration<double>(g_askedAt.time_since_epoch()).count();
    return static_cast<double>(asked.tv_sec) + static_cast<double>(asked.tv_nsec) / 1e9 - now;
}

class PCTimeSynchroniseDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        g_askedFor.reset();
        previousSetter = win::SetClockSetter(RecordingSetter);
    }
    void TearDown() override {
        win::SetClockSetter(previousSetter);
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    static CString Server(int port) {
        CString server;
        server.Format("127.0.0.1:%d", port);
        return server;
    }
    // The dialog on `server`: "Synchronisieren" once, the message that follows checked for
    // `message`, then `check` on the dialog before "Beenden".
    void SynchroniseOnce(const CString& server, const std::string& message, const std::function<void(HWND)>& check) {
        CVARDOPCTimeSynchroniseDlg dialog;
        dialog.m_servers = {server};
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(Text(shown, IDC_VARDO_SNTP_SERVER), server);
            Press(shown, IDC_VARDO_SYNCHRONISE);
            check(shown);
            Press(shown, IDCANCEL);
        });
        responder.ExpectDriven(ModalKind::Dialog, [message](HWND shown) {
            messages.push_back(devicedoc::MessageText(shown));
            EXPECT_NE(messages.back().find(message), std::string::npos) << messages.back();
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
        dialog.DoModal();
    }
    CString StoredLastSynchronise() { return app.GetProfileString("Settings", "Last time synchronise", "(none)"); }

    win::ClockSetter previousSetter = nullptr;
    static inline std::vector<std::string> messages;
};

TEST_F(PCTimeSynchroniseDlgTest, ItOpensWithTheFixedServersAnEmptyLastTimeAndARunningPCTime) {
    CVARDOPCTimeSynchroniseDlg dialog;
    ASSERT_EQ(dialog.m_servers.size(), static_cast<std::size_t>(CVARDOPCTimeSynchroniseDlg::kServerCount));
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_SNTP_SERVER), CVARDOPCTimeSynchroniseDlg::kTimeServers[0]);
        EXPECT_EQ(Text(shown, IDC_VARDO_LAST_SYNCHRONISE), "");
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_SYNCHRONISE)); // the socket library gives 1.1
        const CString first = Text(shown, IDC_VARDO_PC_TIME);
        EXPECT_EQ(first.GetLength(), 19) << first;
        afxwin::testing::SaveScreenshot(shown, "CVARDOPCTimeSynchroniseDlg");
        EXPECT_TRUE(testsupport::WaitUntil([&] {
            QCoreApplication::processEvents();
            return Text(shown, IDC_VARDO_PC_TIME) != first;
        }, std::chrono::seconds(3)));
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(StoredLastSynchronise(), ""); // "Beenden" writes what it shows
}

TEST_F(PCTimeSynchroniseDlgTest, AgainstChronydTheClockIsAskedForNowAndTheLastTimeIsStoredOnlyByBeenden) {
    apptest::ChronyPeer chrony;
    ASSERT_TRUE(chrony.Started());
    CVARDOSNTPClient probe;
    CVARDONtpServerResponse response;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return probe.GetServerTime("127.0.0.1", response, chrony.Port()) != FALSE; }))
        << chrony.Output();
    SynchroniseOnce(Server(chrony.Port()), "Die PC Uhrzeit wurde erfolgreich synchronisiert.", [&](HWND shown) {
        ASSERT_TRUE(g_askedFor.has_value());
        EXPECT_LT(std::fabs(SecondsFromNow(*g_askedFor)), 1.0);
        EXPECT_EQ(Text(shown, IDC_VARDO_LAST_SYNCHRONISE).GetLength(), 19);
        EXPECT_EQ(StoredLastSynchronise(), "(none)");
    });
    EXPECT_EQ(StoredLastSynchronise().GetLength(), 19);
}

TEST_F(PCTimeSynchroniseDlgTest, TheMeasuredOffsetMovesTheRequestedTime) {
    for (const double offset : {2.5, -2.5}) {
        SCOPED_TRACE(offset);
        apptest::FakeTimeServer server(offset);
        g_askedFor.reset();
        SynchroniseOnce(Server(server.Port()), "erfolgreich", [&](HWND) {
            ASSERT_TRUE(g_askedFor.has_value());
            EXPECT_NEAR(SecondsFromNow(*g_askedFor), offset, 0.3);
        });
    }
}

// The server answered: only the refusal is shown, not a failed read, and nothing changes.
TEST_F(PCTimeSynchroniseDlgTest, ARefusedClockShowsTheRefusalOnce) {
    win::SetClockSetter(RefusingSetter);
    apptest::FakeTimeServer server(2.5);
    messages.clear();
    SynchroniseOnce(Server(server.Port()), "Konnte die PC Uhrzeit nicht setzen.", [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_LAST_SYNCHRONISE), "");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Konnte die PC Uhrzeit nicht setzen.");
    EXPECT_FALSE(g_askedFor.has_value());
}

TEST_F(PCTimeSynchroniseDlgTest, AServerThatDoesNotAnswerIsReportedAndTheClockStays) {
    apptest::FakeTimeServer silent(apptest::FakeTimeServer::Answer::Silent);
    SynchroniseOnce(Server(silent.Port()), "Fehler beim lesen der Uhrzeit vom SNTP-Server.", [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_LAST_SYNCHRONISE), "");
    });
    EXPECT_FALSE(g_askedFor.has_value());
}

} // namespace
