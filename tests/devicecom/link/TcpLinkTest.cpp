// The TCP/IP link against the device simulator over loopback. The clock runs faster so that the
// link's fixed pauses and time-outs pass quickly; the pauses themselves stay as written.
#include "DeviceSimulator.h"
#include "LinkStopStandIn.h"
#include "LogCapture.h"
#include "devicecom/link/CLinkStop.h"
#include "devicecom/link/CTCP_IP_Connection.h"
#include "win/Synch.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using sim::FaultKind;

constexpr SHORT kEcho = 100;
constexpr double kTimeScale = 20.0;

// A loopback listener that never accepts, with its queue filled by connections of its own, so
// that the system drops every further SYN: a host that does not answer, without leaving the
// machine.
class SilentListener {
public:
    ~SilentListener() {
        for (int socket : m_fillers)
            ::close(socket);
        if (m_listener >= 0)
            ::close(m_listener);
    }

    bool Start() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        // Connections join the queue until one is left waiting: from then on the queue is full.
        for (int tries = 0; tries < kMaxFillers; ++tries)
            if (!FillOne(address))
                return true;
        return false;
    }
    std::uint16_t Port() const { return m_port; }

private:
    static constexpr int kMaxFillers = 16;
    static constexpr int kEstablishWaitMs = 300;

    // True when the connection was taken into the queue.
    bool FillOne(const sockaddr_in& address) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        m_fillers.push_back(socket);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        pollfd waiting{socket, POLLOUT, 0};
        return ::poll(&waiting, 1, kEstablishWaitMs) > 0;
    }

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::vector<int> m_fillers;
};

std::string Text(const zuk::DString& bytes) {
    return std::string(bytes.getstr(), static_cast<std::size_t>(bytes.laenge()));
}

class TcpLink : public ::testing::Test {
protected:
    void SetUp() override {
        win::Clock::SetScale(kTimeScale);
        ASSERT_TRUE(device.Start());
        link.m_strHost = "127.0.0.1";
        link.m_nPort = device.Port();
        ASSERT_TRUE(link.Connect());
    }
    void TearDown() override {
        link.Disconnect();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    // One exchange; gives the result, and the reply in payload and code.
    int Exchange(zuk::DString& payload, SHORT& code, int timeout = 5, BYTE address = 0, BYTE ownAddress = 0) {
        return link.SndRcv(payload, code, address, ownAddress, 0, timeout);
    }

    int Echo(const std::string& text, std::string* reply = nullptr, int timeout = 5) {
        zuk::DString payload(text.data(), static_cast<long>(text.size()));
        SHORT code = kEcho;
        const int result = Exchange(payload, code, timeout);
        if (reply)
            *reply = Text(payload);
        return result == 1 && code == 1 ? 1 : result == 1 ? -1 : result;
    }

    std::vector<BYTE> SequenceIds() const {
        std::vector<BYTE> ids;
        for (const sim::SimFrame& request : device.Requests())
            ids.push_back(request.sequenceId);
        return ids;
    }

    sim::DeviceSimulator device;
    QXL_VARDO::CTCP_IP_Connection link;
};

TEST_F(TcpLink, SendsTheFrameOfTheExampleAndReturnsTheReply) {
    zuk::DString payload("abc");
    SHORT code = kEcho;
    ASSERT_EQ(Exchange(payload, code, 5, 3, 4), 1);
    EXPECT_EQ(Text(payload), "abc");
    EXPECT_EQ(code, 1);
    const auto requests = device.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const sim::Bytes expected{0x23, 0x03, 0x04, 0x00, 0x64, 0x00, 0x03, 0x00, 0x00, 0xD6, 0x9D, 0x23, 'a', 'b', 'c'};
    EXPECT_EQ(sim::EncodeSimFrame(requests[0]), expected);
}

TEST_F(TcpLink, SequenceIdsFromFirmware2033) {
    EXPECT_EQ(Echo("a"), 1);
    link.SetFirmwareNumber(2033);
    EXPECT_EQ(Echo("b"), 1);
    EXPECT_EQ(Echo("c"), 1);
    EXPECT_EQ(SequenceIds(), (std::vector<BYTE>{0, 2, 3}));
}

struct BadReplyCase {
    const char* name;
    FaultKind fault;
    int firmware;
    std::size_t requests; // 1: the reply was taken; 2: it was rejected and the request repeated
};

// A frame with another sequence id answers no request, whatever the firmware; the CRC counts
// from 2034 on.
TEST_F(TcpLink, WrongSequenceIdIsNoAnswerInEveryPhaseAndCrcCountsFromFirmware2034) {
    const BadReplyCase cases[] = {
        {"wrong id, firmware not known", FaultKind::WrongSequenceId, 0, 2},
        {"wrong id, 2033", FaultKind::WrongSequenceId, 2033, 2},
        {"wrong crc, 2033", FaultKind::WrongCrc, 2033, 1},
        {"wrong id, 2034", FaultKind::WrongSequenceId, 2034, 2},
        {"wrong crc, 2034", FaultKind::WrongCrc, 2034, 2},
    };
    for (const BadReplyCase& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t before = device.Requests().size();
        link.SetFirmwareNumber(each.firmware);
        device.InjectFault(kEcho, {each.fault, 1, 0});
        std::string reply;
        EXPECT_EQ(Echo("check", &reply), 1);
        EXPECT_EQ(reply, "check");
        EXPECT_EQ(device.Requests().size() - before, each.requests);
        EXPECT_TRUE(link.m_bConnected);
    }
}

TEST_F(TcpLink, GarbageSplitFramesAndOversizeHeaders) {
    link.SetFirmwareNumber(2034);
    const struct {
        const char* name;
        FaultKind fault;
        std::size_t requests;
    } cases[] = {
        {"garbage before '#'", FaultKind::GarbageBeforeHeader, 1},
        {"split frame", FaultKind::SplitFrame, 1},
        {"oversize length", FaultKind::OversizeLength, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t before = device.Requests().size();
        device.InjectFault(kEcho, {each.fault, 1, 200});
        std::string reply;
        EXPECT_EQ(Echo("some payload", &reply), 1);
        EXPECT_EQ(reply, "some payload");
        EXPECT_EQ(device.Requests().size() - before, each.requests);
    }
}

TEST_F(TcpLink, ZeroLengthReplyCarriesItsCode) {
    device.SetHandler(9, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{7, {}});
    });
    link.SetFirmwareNumber(2034);
    zuk::DString payload("request");
    SHORT code = 9;
    ASSERT_EQ(Exchange(payload, code), 1);
    EXPECT_EQ(payload.laenge(), 0);
    EXPECT_EQ(code, 7);
}

TEST_F(TcpLink, TimeoutBelowOneOnlySends) {
    device.InjectFault(55, {FaultKind::NoAnswer, 1, 0});
    zuk::DString payload("fire and forget");
    SHORT code = 55;
    EXPECT_EQ(Exchange(payload, code, 0), 1);
    EXPECT_EQ(payload.laenge(), 0);
    EXPECT_EQ(code, 55);
    EXPECT_EQ(Echo("after"), 1);
    ASSERT_EQ(device.Requests().size(), 2u);
    const std::string sent = "fire and forget";
    EXPECT_EQ(device.Requests()[0].payload, sim::Bytes(sent.begin(), sent.end()));
}

TEST_F(TcpLink, ThreeUnansweredAttemptsThenNotConnected) {
    link.SetFirmwareNumber(2034);
    device.InjectFault(kEcho, {FaultKind::NoAnswer, -1, 0});
    zuk::DString payload("anyone?");
    SHORT code = kEcho;
    EXPECT_EQ(Exchange(payload, code, 1), 0);
    EXPECT_EQ(payload.laenge(), 0);
    EXPECT_EQ(code, -1);
    EXPECT_FALSE(link.m_bConnected);
    EXPECT_EQ(SequenceIds(), (std::vector<BYTE>{2, 3, 4}));

    // Not connected: nothing is sent and payload and code stay as they are.
    zuk::DString again("again");
    SHORT againCode = kEcho;
    EXPECT_EQ(Exchange(again, againCode, 1), 0);
    EXPECT_EQ(Text(again), "again");
    EXPECT_EQ(againCode, kEcho);
    EXPECT_EQ(device.Requests().size(), 3u);

    ASSERT_TRUE(link.Connect());
    device.ClearFaults();
    EXPECT_EQ(Echo("back"), 1);
}

TEST_F(TcpLink, LateReplyIsFlushedBeforeTheRepeat) {
    // The reply comes after the 2 s wait but within the 3 s pause before the repeat; the clock
    // runs slower here so that a busy machine keeps the reply inside the pause.
    win::Clock::SetScale(5.0);
    device.InjectFault(kEcho, {FaultKind::LateAnswer, 1, 2500});
    std::string reply;
    EXPECT_EQ(Echo("late", &reply, 2), 1);
    EXPECT_EQ(reply, "late");
    EXPECT_EQ(device.Requests().size(), 2u);
    // The late reply did not stay behind to answer the next request.
    EXPECT_EQ(Echo("next", &reply), 1);
    EXPECT_EQ(reply, "next");
}

TEST_F(TcpLink, CutConnectionEndsTheLink) {
    device.InjectFault(kEcho, {FaultKind::CutConnection, 1, 0});
    zuk::DString payload("bye");
    SHORT code = kEcho;
    // A closed link is seen at once: the exchange does not wait out its time-out for a reply
    // that can no longer come.
    constexpr int kLongTimeout = 30;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(Exchange(payload, code, kLongTimeout), 0);
    EXPECT_LT(win::Clock::TickCount64() - start, kLongTimeout * 1000ULL);
    EXPECT_FALSE(link.m_bConnected);
    // A new Connect opens a new connection, with a fresh frame object.
    link.SetFirmwareNumber(2034);
    ASSERT_TRUE(link.Connect());
    EXPECT_EQ(link.GetFirmwareNumber(), 0);
    EXPECT_EQ(Echo("again"), 1);
    EXPECT_EQ(device.ConnectionsAccepted(), 2u);
}

TEST_F(TcpLink, HostNameThatCannotBeResolvedFailsConnect) {
    QXL_VARDO::CTCP_IP_Connection other;
    EXPECT_EQ(other.m_nPort, 2323);
    other.m_strHost = "no-such-host.invalid";
    EXPECT_FALSE(other.Connect());
    EXPECT_FALSE(other.m_bConnected);
    zuk::DString payload("x");
    SHORT code = kEcho;
    EXPECT_EQ(other.SndRcv(payload, code, 0, 0, 0, 1), 0);
}

// A payload too long for one frame is refused at once; the link stays up.
TEST_F(TcpLink, OversizePayloadIsRefusedAtOnceAndTheLinkStaysUsable) {
    for (long length : {32757L, 40000L}) {
        SCOPED_TRACE(length);
        const std::string big(static_cast<std::size_t>(length), 'x');
        zuk::DString payload(big.data(), length);
        SHORT code = kEcho;
        EXPECT_EQ(Exchange(payload, code), 0);
        EXPECT_EQ(payload.laenge(), length);
        EXPECT_EQ(code, kEcho);
        EXPECT_TRUE(link.m_bConnected);
    }
    EXPECT_TRUE(device.Requests().empty());
    // The largest payload that fits goes through.
    std::string reply;
    EXPECT_EQ(Echo(std::string(32756, 'y'), &reply), 1);
    EXPECT_EQ(reply.size(), 32756u);
}

// A long body over a slow line takes longer than one pause may last, in pauses shorter than that:
// it comes in whole; a pause of its own length ends it.
TEST_F(TcpLink, ABodyThatKeepsComingInPausesShorterThanThePauseLimitArrivesWhole) {
    const std::string body(4000, 'b');
    const unsigned pauseMs = QXL_VARDO::CSession::kPayloadTimeoutSeconds * 1000 * 3 / 5;
    device.InjectFault(kEcho, {FaultKind::SplitFrame, -1, pauseMs});
    std::string reply;
    EXPECT_EQ(Echo(body, &reply, 15), 1);
    EXPECT_EQ(reply, body);
    EXPECT_EQ(device.Requests().size(), 1u) << "the first attempt took it";
    device.ClearFaults();

    device.InjectFault(kEcho, {FaultKind::SplitFrame, -1, QXL_VARDO::CSession::kPayloadTimeoutSeconds * 1000 + 2000});
    testsupport::LogCapture log;
    EXPECT_NE(Echo(body, nullptr, 30), 1);
    EXPECT_TRUE(log.Logged("CSession::receiveMessage - no message data received")) << log.text();
}

// Whatever the device sends, or fails to send, the exchange ends within the limit it fixed as it
// began, measured on the layers' clock, with a line that says why.
TEST_F(TcpLink, EveryExchangeEndsWithinItsLimitWhateverThePeerSends) {
    win::Clock::SetScale(10.0);
    constexpr int kTimeout = 2;
    const long long limit = QXL_VARDO::CSessionConnection::ExchangeLimitMs(kTimeout, link.m_nAttempts,
                                                                           QXL_VARDO::CConnection::kMaxPayloadLength);
    // Thread switches and the clock's speed-up may add a little clock time after the limit.
    constexpr long long kSlackMs = 1500;
    const struct {
        const char* name;
        sim::Fault fault;
        const char* logged;
    } cases[] = {
        {"stall", {FaultKind::NoAnswer, -1, 0}, "CTCP_IP_Connection::SndRcv - no data. Trying to repeat..."},
        {"trickle", {FaultKind::Trickle, -1, 100}, "CSession::receiveMessage - no response"},
        {"garbage flood", {FaultKind::GarbageFlood, -1, 0}, "CSession::receiveMessage - no response"},
        {"truncated frame", {FaultKind::ShortPayload, -1, 0}, "CSession::receiveMessage - no message data received"},
        {"link dropped", {FaultKind::CutConnection, 1, 0}, "CSession::receiveMessage - no response"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        link.SetFirmwareNumber(2034);
        device.InjectFault(kEcho, each.fault);
        testsupport::LogCapture log;
        zuk::DString payload("twelve bytes");
        SHORT code = kEcho;
        const ULONGLONG start = win::Clock::TickCount64();
        EXPECT_EQ(Exchange(payload, code, kTimeout), 0);
        const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
        EXPECT_LE(elapsed, limit + kSlackMs);
        EXPECT_TRUE(log.Logged(each.logged)) << log.text();
        EXPECT_FALSE(link.m_bConnected);
        link.Disconnect();
        device.ClearFaults();
        ASSERT_TRUE(link.Connect());
    }
}

// A connect whose SYNs are never answered (the listener's queue is full, so the system drops
// them) gives up after the link's connect time-out, not after the system's own retries.
TEST(TcpConnect, HostThatNeverAnswersEndsWithinTheConnectTimeout) {
    win::Clock::SetScale(10.0);
    SilentListener silent;
    ASSERT_TRUE(silent.Start()) << "the listener's queue could not be filled";
    QXL_VARDO::CTCP_IP_Connection link;
    link.m_strHost = "127.0.0.1";
    link.m_nPort = silent.Port();
    link.m_nConnectTimeout = 5;
    testsupport::LogCapture log;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_FALSE(link.Connect());
    const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
    EXPECT_LE(elapsed, link.m_nConnectTimeout * 1000LL + 1500);
    EXPECT_GE(elapsed, link.m_nConnectTimeout * 1000LL);
    EXPECT_TRUE(log.Logged("CSession::Log - Connect - Connection timed out. (#10060)")) << log.text();
    EXPECT_FALSE(link.m_bConnected);
    win::Clock::SetScale(1.0);
}

using testsupport::StopDuringTheWait;
using testsupport::WatchNewStop;

// A connect that the user gives up ends soon after the stop, as at its time-out, whichever wait
// it is in: the socket's (TCP/IP, gateway) or the dial's (modem, ISDN). Real time.
TEST(TcpConnect, AStopEndsTheWaitsOfTheConnectOnItsThreadAtOnce) {
    SilentListener silent;
    ASSERT_TRUE(silent.Start()) << "the listener's queue could not be filled";
    QXL_VARDO::CTCP_IP_Connection link;
    link.m_strHost = "127.0.0.1";
    link.m_nPort = silent.Port();
    link.m_nConnectTimeout = 30;
    testsupport::LogCapture log;
    CComPtr<StopDuringTheWait> stop = WatchNewStop();
    ULONGLONG start = win::Clock::TickCount64();
    EXPECT_FALSE(link.Connect());
    EXPECT_LT(win::Clock::TickCount64() - start, 1000u);
    EXPECT_GT(stop->Asked(), 2);
    EXPECT_TRUE(log.Logged("CSession::Log - Connect - Connection timed out. (#10060)")) << log.text();

    const HANDLE never = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const HANDLE set = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    stop = WatchNewStop();
    start = win::Clock::TickCount64();
    EXPECT_EQ(QXL_VARDO::CLinkStop::WaitForAny(1, &never, 30000), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_LT(win::Clock::TickCount64() - start, 1000u);
    stop = WatchNewStop();
    const HANDLE both[] = {never, set};
    EXPECT_EQ(QXL_VARDO::CLinkStop::WaitForAny(2, both, 30000), static_cast<DWORD>(WAIT_OBJECT_0 + 1));

    // Once the connect is over, the thread's waits watch no stop any more.
    QXL_VARDO::CLinkStop::Watch(nullptr);
    EXPECT_FALSE(QXL_VARDO::CLinkStop::Requested());
    EXPECT_EQ(QXL_VARDO::CLinkStop::WaitForAny(1, &never, 200), static_cast<DWORD>(WAIT_TIMEOUT));
    CloseHandle(never);
    CloseHandle(set);
}

// An exchange the user stops ends soon after, without its repeats, and keeps the link up; the
// reply that comes after the stop does not answer the next request. Real time.
TEST_F(TcpLink, AStoppedExchangeEndsAtOnceKeepsTheLinkAndItsLateReplyIsDropped) {
    win::Clock::SetScale(1.0);
    link.SetFirmwareNumber(2034);
    device.InjectFault(kEcho, {FaultKind::LateAnswer, 1, 800});
    testsupport::LogCapture log;
    // Past the send's asks: the stop comes while the reply is awaited.
    const CComPtr<StopDuringTheWait> stop = WatchNewStop(5);
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(Echo("late", nullptr, 30), 0);
    EXPECT_LT(win::Clock::TickCount64() - start, 700u);
    EXPECT_TRUE(link.m_bConnected);
    EXPECT_EQ(device.Requests().size(), 1u) << "no repeat after the stop";
    EXPECT_TRUE(log.Logged("the exchange ends unanswered")) << log.text();
    QXL_VARDO::CLinkStop::Watch(nullptr);
    std::string reply;
    EXPECT_EQ(Echo("next", &reply), 1);
    EXPECT_EQ(reply, "next");
    EXPECT_TRUE(log.Logged("unasked frame dropped")) << log.text();
}

// A unit whose replies carry no sequence id: the stopped request's late reply would pass for the
// next request's answer, so the next request drops what arrives until that reply was due, and
// gets its own; the one after it waits for nothing.
TEST_F(TcpLink, AfterAStoppedExchangeOfAUnitWithoutIdsTheNextRequestGetsItsOwnAnswer) {
    ASSERT_EQ(link.GetFirmwareNumber(), 0) << "frames without sequence id";
    device.InjectFault(kEcho, {FaultKind::LateAnswer, 1, 2000});
    testsupport::LogCapture log;
    const CComPtr<StopDuringTheWait> stop = WatchNewStop(5);
    EXPECT_EQ(Echo("late", nullptr, 5), 0);
    EXPECT_TRUE(link.m_bConnected);
    QXL_VARDO::CLinkStop::Watch(nullptr);
    std::string reply;
    EXPECT_EQ(Echo("next", &reply), 1);
    EXPECT_EQ(reply, "next");
    EXPECT_TRUE(log.Logged("the reply of the stopped exchange may still come")) << log.text();
    EXPECT_TRUE(log.Logged("bytes of a stopped exchange dropped")) << log.text();
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(Echo("again", &reply), 1);
    EXPECT_EQ(reply, "again");
    EXPECT_LT(win::Clock::TickCount64() - start, 3000u) << "a normal exchange waits out nothing";
    EXPECT_EQ(device.Requests().size(), 3u);
}

} // namespace
