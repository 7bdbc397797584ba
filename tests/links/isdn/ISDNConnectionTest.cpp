// The ISDN device link over the fake CAPI driver, with the device simulator as the far end: its
// handlers answer the frames that travel on the B channel.
#include "Wait.h"
#include "CapiTestSupport.h"
#include "DeviceSimulator.h"
#include "FakeCapi.h"
#include "IsdnFarEnd.h"
#include "LinkStopStandIn.h"
#include "LogCapture.h"
#include "SimFrame.h"
#include "devicecom/link/CISDN_Connection.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kConnect = 0x02, kReq = 0x80;
constexpr std::uint16_t kEchoCode = 501;
constexpr std::uint16_t kBigCode = 502;

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

zuk::DString Payload(const Bytes& bytes) {
    zuk::DString payload;
    payload.addstr(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return payload;
}

Bytes Content(const zuk::DString& payload) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.getstr());
    return Bytes(bytes, bytes + payload.laenge());
}

class IsdnLink : public ::testing::Test {
protected:
    void SetUp() override {
        fakecapi::Reset();
        capitest::UseCapiLibrary(FAKECAPI_LIBRARY);
        m_device.SetHandler(kEchoCode, [](const sim::SimFrame& request, sim::DeviceState&) {
            Bytes reply = Text("echo:");
            reply.insert(reply.end(), request.payload.begin(), request.payload.end());
            return std::optional<sim::SimReply>(sim::SimReply{1, reply});
        });
        m_device.SetHandler(kBigCode, [](const sim::SimFrame& request, sim::DeviceState&) {
            Bytes reply(6000);
            for (std::size_t i = 0; i < reply.size(); ++i)
                reply[i] = static_cast<std::uint8_t>(i * 31 + request.payload.size());
            return std::optional<sim::SimReply>(sim::SimReply{7, reply});
        });
        ASSERT_TRUE(m_device.Start());
    }

    sim::DeviceSimulator m_device;
};

TEST_F(IsdnLink, SndRcvExchangesFramesWithTheDevice) {
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "0301234567";
    ASSERT_TRUE(link.Connect());
    const auto dials = fakecapi::Received(kConnect, kReq);
    ASSERT_EQ(dials.size(), 1u);
    sim::IsdnFarEnd bridge(m_device.Port());
    ASSERT_TRUE(bridge.Connected());

    zuk::DString payload = Payload(Text("hello"));
    SHORT code = kEchoCode;
    ASSERT_EQ(link.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Content(payload), Text("echo:hello"));

    // A request and a reply larger than one B-channel block.
    Bytes big(5000, 0x42);
    payload = Payload(big);
    code = kBigCode;
    ASSERT_EQ(link.SndRcv(payload, code, 0, 0, 1, 5), 1);
    EXPECT_EQ(code, 7);
    ASSERT_EQ(payload.laenge(), 6000);
    EXPECT_EQ(static_cast<std::uint8_t>(payload[10]), static_cast<std::uint8_t>(10 * 31 + 5000));
    const auto requests = m_device.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].payload, big);

    // A time-out below one second only sends.
    payload = Payload(Text("x"));
    code = kEchoCode;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 0), 1);
    EXPECT_EQ(payload.laenge(), 0);

    EXPECT_TRUE(link.Disconnect());
    EXPECT_FALSE(link.m_bConnected);
    payload = Payload(Text("late"));
    code = kEchoCode;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 1), 0);
}

TEST_F(IsdnLink, DeviceThatDoesNotAnswerTimesOut) {
    m_device.InjectFault(kEchoCode, sim::Fault{sim::FaultKind::NoAnswer, 1, 0});
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "0301234567";
    ASSERT_TRUE(link.Connect());
    sim::IsdnFarEnd bridge(m_device.Port());
    zuk::DString payload = Payload(Text("hello"));
    SHORT code = kEchoCode;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 1), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(payload.laenge(), 0);
}

// The user's stop ends the wait for the reply at once and keeps the call; the stopped request's
// late reply (these frames carry no sequence id) never passes for the next request's answer.
TEST_F(IsdnLink, AStoppedExchangeEndsAtOnceKeepsTheCallAndTheNextRequestGetsItsOwnAnswer) {
    m_device.InjectFault(kEchoCode, sim::Fault{sim::FaultKind::LateAnswer, 1, 1000});
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "0301234567";
    ASSERT_TRUE(link.Connect());
    sim::IsdnFarEnd bridge(m_device.Port());
    ASSERT_TRUE(bridge.Connected());
    testsupport::LogCapture log;
    const auto stop = testsupport::WatchNewStop(3);
    zuk::DString payload = Payload(Text("late"));
    SHORT code = kEchoCode;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 3), 0);
    EXPECT_LT(win::Clock::TickCount64() - start, 700u);
    EXPECT_EQ(payload.laenge(), 0);
    EXPECT_TRUE(link.m_bConnected);
    EXPECT_TRUE(log.Logged("CISDN_Connection::SndRcv - stopped by the user, the exchange ends unanswered"))
        << log.text();
    QXL_VARDO::CLinkStop::Watch(nullptr);
    payload = Payload(Text("next"));
    code = kEchoCode;
    ASSERT_EQ(link.SndRcv(payload, code, 0, 0, 0, 3), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Content(payload), Text("echo:next"));
    EXPECT_TRUE(log.Logged("the reply of the stopped exchange may still come")) << log.text();
    link.Disconnect();
}

// A send whose confirmation never comes reports failure, yet its bytes reached the device: the
// reply that the device sends all the same is taken.
TEST_F(IsdnLink, ReplyToASendWithoutConfirmationIsStillTaken) {
    fakecapi::Options options;
    options.withheldDataConfs = 1;
    fakecapi::Reset(options);
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "0301234567";
    ASSERT_TRUE(link.Connect());
    sim::IsdnFarEnd bridge(m_device.Port());
    ASSERT_TRUE(bridge.Connected());
    zuk::DString payload = Payload(Text("hello"));
    SHORT code = kEchoCode;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Content(payload), Text("echo:hello"));
    link.Disconnect();
}

// Bytes that keep coming without ever making a frame stretch the wait only as long as the
// largest frame takes on the B channel; the clock runs faster for it.
TEST_F(IsdnLink, TrickleThatNeverEndsAFrameEndsWithinTheChannelsLimit) {
    win::Clock::SetScale(10.0);
    m_device.InjectFault(kEchoCode, sim::Fault{sim::FaultKind::Trickle, 1, 200});
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "0301234567";
    ASSERT_TRUE(link.Connect());
    sim::IsdnFarEnd bridge(m_device.Port());
    zuk::DString payload = Payload(Text("hello"));
    SHORT code = kEchoCode;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 1), 0);
    const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
    // 1 s, 4.1 s for 32 KB at 64 kbit/s, one step of 10 s; a little clock time on top for the
    // speed-up.
    EXPECT_LE(elapsed, QXL_VARDO::CConnection::ReplyLimitMs(1, 10000, 8000) + 2000);
    EXPECT_GT(elapsed, 5000); // the trickle did stretch the wait
    link.Disconnect();
    m_device.Stop();
    win::Clock::SetScale(1.0);
}

TEST_F(IsdnLink, EmptyNumberFailsTheConnectWithoutCapi) {
    QXL_VARDO::CISDN_Connection link;
    EXPECT_FALSE(link.Connect());
    EXPECT_EQ(link.m_strLastError, "empty phone number");
    EXPECT_TRUE(fakecapi::Received().empty());
    EXPECT_EQ(fakecapi::Registrations(), 0);
    zuk::DString payload = Payload(Text("hello"));
    SHORT code = kEchoCode;
    EXPECT_EQ(link.SndRcv(payload, code, 0, 0, 0, 1), 0);
}

TEST_F(IsdnLink, FailedCallsEndConnectAtOnce) {
    {
        capitest::UseCapiLibrary("/nonexistent/libcapi20.so.3");
        QXL_VARDO::CISDN_Connection link;
        link.m_strNumber = "123";
        EXPECT_FALSE(link.Connect());
        EXPECT_EQ(link.m_strLastError, "CAPI not installed");
    }
    capitest::UseCapiLibrary(FAKECAPI_LIBRARY);
    fakecapi::Options refusing;
    refusing.refuseNextConnects = 1;
    refusing.connectConfInfo = 0x3302;
    refusing.answerDelayMs = 1500; // longer than the dial's own pause
    fakecapi::Reset(refusing);
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "123";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(link.Connect());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The next call's wait is not ended by the error of the refused one.
    EXPECT_TRUE(link.Connect());
}

// Frames the listening link handed on.
std::mutex g_heardMutex;
std::vector<std::pair<WORD, Bytes>> g_heard;

void Heard(WORD code, zuk::DString* payload) {
    std::lock_guard lock(g_heardMutex);
    g_heard.emplace_back(code, Content(*payload));
}

std::size_t HeardCount() {
    std::lock_guard lock(g_heardMutex);
    return g_heard.size();
}

TEST_F(IsdnLink, ListenHandsCalledInFramesToTheCallback) {
    QXL_VARDO::CISDN_Connection link;
    link.m_strNumber = "5551";
    ASSERT_TRUE(link.Listen());
    EXPECT_EQ(link.m_strProtocol, "X.75");
    EXPECT_TRUE(link.m_bListening);

    const std::uint32_t call = fakecapi::IncomingCall("5551", "0307654321");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return link.m_bConnected.load(); }));

    // Without a callback the frame is dropped; the thread listens on.
    fakecapi::FarEndSends(sim::EncodeSimFrame(sim::MakeSimFrame(33, Text("lost"))), call);
    ASSERT_TRUE(testsupport::WaitUntil([] { return fakecapi::Pending() == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    g_heard.clear();
    link.m_pIncomingMessage = &Heard;
    fakecapi::FarEndSends(sim::EncodeSimFrame(sim::MakeSimFrame(34, Text("alarm"))), call);
    ASSERT_TRUE(testsupport::WaitUntil([] { return HeardCount() == 1; }));
    {
        std::lock_guard lock(g_heardMutex);
        EXPECT_EQ(g_heard[0].first, 34);
        EXPECT_EQ(g_heard[0].second, Text("alarm"));
    }
    EXPECT_TRUE(link.StopListen());
    EXPECT_FALSE(link.m_bListening);
    EXPECT_FALSE(link.StopListen());
}

} // namespace
