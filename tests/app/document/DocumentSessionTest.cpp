// The document's connects under the device session: a unit that never answers leaves the windows
// alive, shows the progress window and ends on its Cancel, and a failed connect says what
// happened at which address and port.
#include "DocumentDeviceFixture.h"

#include "SessionProgressWatch.h"

#include "win/Clock.h"
#include "win/Synch.h"

#include <QTimer>

#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devicedoc {
namespace {

using Clock = apptest::SessionProgressWatch::Clock;

// A loopback port where nothing listens: bound, then closed again.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

class DocumentSession : public DocumentDevice {
protected:
    BOOL ConnectTo(const char* address, int port) {
        CString host = address;
        CString portText;
        portText.Format("%d", port);
        CString secret = kDevicePassword;
        return doc.TcpIpConnectToVardo(host, portText, secret);
    }
};

// The unit stays silent far longer than the user waits: seconds of real time.
TEST_F(DocumentSession, ASilentUnitKeepsTheWindowsAliveAndTheConnectEndsOnCancel) {
    win::Clock::SetScale(1.0);
    device.InjectFault(99, sim::Fault{sim::FaultKind::LateAnswer, 1, 4000});
    apptest::SessionProgressWatch watch(frame.m_pSessionProgress.get(), "DocumentSession-connect-progress");
    const BOOL connected = ConnectTcpIp();
    const auto returnedAt = Clock::now();

    EXPECT_FALSE(connected);
    ASSERT_TRUE(watch.Cancelled()) << "the progress window never showed";
    EXPECT_LT(returnedAt - watch.CancelledAt(), std::chrono::seconds(1));
    EXPECT_GE(watch.Ticks(), 10) << "the UI thread's timer ran while the unit was silent";
    EXPECT_FALSE(watch.TickedOffThread());
    EXPECT_NE(watch.Step().Find("127.0.0.1"), -1) << watch.Step();
    EXPECT_FALSE(doc.m_pConnection);
    EXPECT_FALSE(doc.m_bConnected);
    EXPECT_TRUE(doc.WasConnectCancelled());
    EXPECT_TRUE(doc.GetLastConnectFailure().IsEmpty()) << "a cancel is no failure to explain";
    EXPECT_EQ(frame.m_pSessionProgress->m_hWnd, nullptr) << "the progress window went with the connect";

    // The log-in that still comes is closed on the session thread; the unit is free again.
    doc.GetSession().Run([] { return S_OK; });
    EXPECT_FALSE(doc.m_pConnection);
    EXPECT_TRUE(ConnectTcpIp());
}

// The session hands an exchange to the progress window once a glance has passed since the
// windows were last served; an exchange that ends just then must not end the wait before they are
// served, else a run of exchanges each a little longer than the glance never lets them paint.
TEST_F(DocumentSession, AWaitForAnExchangeThatHasJustEndedStillServesTheWindows) {
    CVARDODeviceSession::Operation operation(doc.GetSession(), "Lesen", false);
    CVARDODeviceSession::Request ended;
    ended.done = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    ended.result = S_OK;
    bool served = false;
    QTimer::singleShot(0, [&served] { served = true; });
    frame.m_pSessionProgress->Wait(doc.GetSession(), ended, false);
    EXPECT_TRUE(served) << "the windows were not served";
}

// A document without its frame has no progress window to show: the session waits for the slow
// unit on its own and the connect still succeeds.
TEST_F(DocumentSession, WithoutAFrameASlowUnitIsWaitedForWithoutAProgressWindow) {
    win::Clock::SetScale(1.0);
    device.InjectFault(99, sim::Fault{sim::FaultKind::LateAnswer, 1, 1500});
    apptest::SessionProgressWatch watch(frame.m_pSessionProgress.get(), "DocumentSession-frameless", false);
    doc.m_pMainFrame = nullptr;
    const auto startedAt = Clock::now();
    const BOOL connected = ConnectTcpIp();
    const auto took = Clock::now() - startedAt;
    doc.m_pMainFrame = &frame;

    EXPECT_TRUE(connected);
    EXPECT_GE(took, std::chrono::milliseconds(1400)) << "the late answer was waited for";
    EXPECT_FALSE(watch.Shown());
    EXPECT_EQ(frame.m_pSessionProgress->m_hWnd, nullptr);
}

// A loopback listener whose queue is full: a call to it goes unanswered, as to a unit that is not
// there, and the system would go on trying to the connect's own time-out.
class SilentAddress {
public:
    SilentAddress() {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(listener, 0);
        socklen_t length = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        for (int& call : calls) {
            call = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(call, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
    }
    ~SilentAddress() {
        for (int call : calls)
            close(call);
        close(listener);
    }
    SilentAddress(const SilentAddress&) = delete;
    SilentAddress& operator=(const SilentAddress&) = delete;
    int Port() const { return ntohs(address.sin_port); }

private:
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    int calls[2] = {};
};

// The given-up connect hands the session thread back at once: the next connect, to a unit that
// answers, does not wait behind it for the link's time-out (seconds of real time).
TEST_F(DocumentSession, AConnectGivenUpToASilentAddressLeavesTheSessionFreeForTheNextOne) {
    win::Clock::SetScale(1.0);
    const SilentAddress silent;
    {
        apptest::SessionProgressWatch watch(frame.m_pSessionProgress.get(), "DocumentSession-silent-address");
        EXPECT_FALSE(ConnectTo("127.0.0.1", silent.Port()));
        ASSERT_TRUE(watch.Cancelled()) << "the progress window never showed";
        EXPECT_TRUE(doc.WasConnectCancelled());
    }
    const auto startedAt = Clock::now();
    EXPECT_TRUE(ConnectTcpIp());
    EXPECT_LT(Clock::now() - startedAt, std::chrono::seconds(3)) << "the next connect waited behind the given-up one";
    EXPECT_TRUE(doc.m_bConnected);
}

// A peer that does not answer at all is told by the probe (tests/app/device); here the refusal
// and a unit that takes the connection but not the log-in.
TEST_F(DocumentSession, ARefusedConnectAndASilentUnitAreToldApartWithAddressAndPort) {
    const int closed = ClosedPort();
    EXPECT_FALSE(ConnectTo("127.0.0.1", closed));
    const CString refused = doc.GetLastConnectFailure();
    EXPECT_NE(refused.Find("abgelehnt"), -1) << refused;
    EXPECT_NE(refused.Find("127.0.0.1"), -1) << refused;
    EXPECT_NE(refused.Find(CString(std::to_string(closed).c_str())), -1) << refused;

    // The unit takes the connection but not the log-in.
    device.InjectFault(99, sim::Fault{sim::FaultKind::NoAnswer, -1});
    EXPECT_FALSE(ConnectTcpIp());
    const CString login = doc.GetLastConnectFailure();
    EXPECT_NE(login.Find("Anmeldung aber nicht beantwortet"), -1) << login;
    EXPECT_EQ(login.Find("abgelehnt"), -1) << "a silent unit refused nothing: " << login;
    EXPECT_NE(login.Find(CString(std::to_string(device.Port()).c_str())), -1) << login;
}

// A unit that answers the log-in with a refusal of the password is told as such, unlike one that
// does not answer.
TEST_F(DocumentSession, AWrongPasswordIsToldAsRefusedWithAddressAndPort) {
    CString host = "127.0.0.1";
    CString port;
    port.Format("%d", device.Port());
    CString wrong = "nicht-das";
    EXPECT_FALSE(doc.TcpIpConnectToVardo(host, port, wrong));
    const CString told = doc.GetLastConnectFailure();
    EXPECT_NE(told.Find("hat die Anmeldung abgelehnt"), -1) << told;
    EXPECT_NE(told.Find("falsches Passwort"), -1) << told;
    EXPECT_NE(told.Find(port), -1) << told;
}

} // namespace
} // namespace devicedoc
