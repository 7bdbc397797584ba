// The RS-232 link over a socat pseudo-terminal pair mapped as COM7. On the far end the modem
// simulator either stands in for a plain cable or runs the AT dialogue; either way the call
// leads to the device simulator, so frames reach a real peer.
#include "Wait.h"
#include "DeviceSimulator.h"
#include "LinkStopStandIn.h"
#include "LogCapture.h"
#include "ModemSimulator.h"
#include "PtyPair.h"

#include "devicecom/link/CRS232Connection.h"
#include "devicecom/link/NYXQVProtocolFrame.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr SHORT kEcho = 100;
constexpr int kCom = 7;

std::string Text(const zuk::DString& bytes) {
    return std::string(bytes.getstr(), static_cast<std::size_t>(bytes.laenge()));
}

class RS232Link : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PtyPair::UseTemporaryRegistry();
        ASSERT_TRUE(m_pair.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(kCom, m_pair.Near()));
        ASSERT_TRUE(m_device.Start());
        win::Clock::SetScale(20.0);
        m_link.m_nComPort = kCom;
        m_link.m_nSpeed = 9600;
        m_link.m_nConnectTimeout = 20;
    }
    void TearDown() override {
        m_link.Disconnect();
        m_modem.Stop();
        m_device.Stop();
        win::Clock::SetScale(1.0);
    }
    void StartModem(sim::ModemBehaviour behaviour) {
        behaviour.devicePort = m_device.Port();
        m_modem.SetBehaviour(behaviour);
        ASSERT_TRUE(m_modem.OpenLine(m_pair.Far()));
    }
    int Echo(const std::string& text, std::string& reply, SHORT& code) {
        zuk::DString payload(text.data(), static_cast<long>(text.size()));
        code = kEcho;
        const int result = m_link.SndRcv(payload, code, 0, 0, 0, 5);
        reply = Text(payload);
        return result;
    }

    // The user's stop ends the wait for the reply at once and keeps the line; the stopped
    // request's late reply (these frames carry no sequence id) never passes for the next
    // request's answer.
    void StopTheWaitAndExchangeAgain() {
        ASSERT_TRUE(m_link.Connect());
        m_device.InjectFault(kEcho, {sim::FaultKind::LateAnswer, 1, 3000});
        testsupport::LogCapture log;
        const auto stop = testsupport::WatchNewStop(3);
        std::string reply;
        SHORT code = 0;
        const ULONGLONG start = win::Clock::TickCount64();
        // Answered within the time-out of 5 s, were it not for the stop.
        EXPECT_EQ(Echo("late", reply, code), 0);
        EXPECT_LT(win::Clock::TickCount64() - start, 2500u);
        EXPECT_EQ(reply, "");
        EXPECT_TRUE(m_link.m_bConnected);
        EXPECT_TRUE(log.Logged("CRS232Connection::SndRcv - stopped by the user, the exchange ends unanswered"))
            << log.text();
        QXL_VARDO::CLinkStop::Watch(nullptr);
        ASSERT_EQ(Echo("next", reply, code), 1);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(reply, "next");
        EXPECT_TRUE(log.Logged("the reply of the stopped exchange may still come")) << log.text();
        ASSERT_EQ(Echo("again", reply, code), 1);
        EXPECT_EQ(reply, "again");
    }

    sim::PtyPair m_pair;
    sim::DeviceSimulator m_device;
    sim::ModemSimulator m_modem;
    QXL_VARDO::CRS232Connection m_link;
};

TEST_F(RS232Link, DirectLine_ExchangesFramesWithTheDevice) {
    sim::ModemBehaviour cable;
    cable.startsConnected = true;
    StartModem(cable);
    ASSERT_TRUE(m_link.Connect());
    EXPECT_TRUE(m_link.m_bConnected);
    std::string reply;
    SHORT code = 0;
    ASSERT_EQ(Echo("over the cable", reply, code), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(reply, "over the cable");
    ASSERT_EQ(Echo("second", reply, code), 1);
    EXPECT_EQ(reply, "second");
    EXPECT_TRUE(m_link.Disconnect());
    EXPECT_FALSE(m_link.m_bConnected);
}

TEST_F(RS232Link, ModemLine_DialsAndExchangesFrames) {
    StartModem({});
    m_link.m_strPhoneNumber = "0301234";
    m_link.m_strModemInit = "ATE0";
    ASSERT_TRUE(m_link.Connect());
    std::string reply;
    SHORT code = 0;
    ASSERT_EQ(Echo("through the modem", reply, code), 1);
    EXPECT_EQ(reply, "through the modem");
    const auto commands = m_modem.Commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[2], "ATDT0301234");
}

TEST_F(RS232Link, DirectLine_AStoppedExchangeEndsAtOnceAndTheNextGetsItsOwnAnswer) {
    sim::ModemBehaviour cable;
    cable.startsConnected = true;
    StartModem(cable);
    StopTheWaitAndExchangeAgain();
}

TEST_F(RS232Link, ModemLine_AStoppedExchangeEndsAtOnceAndTheNextGetsItsOwnAnswer) {
    StartModem({});
    m_link.m_strPhoneNumber = "0301234";
    m_link.m_strModemInit = "ATE0";
    StopTheWaitAndExchangeAgain();
    EXPECT_TRUE(m_modem.InDataMode()) << "the call stays up";
}

TEST_F(RS232Link, ModemRefusal_FailsTheConnect) {
    sim::ModemBehaviour busy;
    busy.dial = sim::ModemBehaviour::Dial::Busy;
    StartModem(busy);
    m_link.m_strPhoneNumber = "1";
    EXPECT_FALSE(m_link.Connect());
    EXPECT_NE(m_link.m_strLastError.Find("BUSY"), -1);
}

TEST_F(RS232Link, CutOffReply_GivesMinusTwoWithCodeAndPartOfThePayload) {
    sim::ModemBehaviour cable;
    cable.startsConnected = true;
    StartModem(cable);
    ASSERT_TRUE(m_link.Connect());
    m_device.InjectFault(kEcho, {sim::FaultKind::ShortPayload, 1, 0});
    std::string reply;
    SHORT code = 0;
    EXPECT_EQ(Echo("0123456789", reply, code), -2);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(reply, "01234");
    // Without any answer there is no header: 0.
    m_device.InjectFault(kEcho, {sim::FaultKind::NoAnswer, 1, 0});
    EXPECT_EQ(Echo("x", reply, code), 0);
    EXPECT_EQ(code, 0);
}

// Bytes that keep coming without ever making a frame stretch the wait only as long as the
// largest frame takes at the line's speed.
TEST_F(RS232Link, TrickleThatNeverEndsAFrameEndsWithinTheLinesLimit) {
    sim::ModemBehaviour cable;
    cable.startsConnected = true;
    StartModem(cable);
    ASSERT_TRUE(m_link.Connect());
    m_device.InjectFault(kEcho, {sim::FaultKind::Trickle, 1, 200});
    std::string reply;
    SHORT code = 0;
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(Echo("anyone?", reply, code), 0);
    const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
    // 5 s, 34.2 s for 32 KB at 9600 baud, one step of 10 s; a little clock time on top for the
    // speed-up.
    EXPECT_LE(elapsed, QXL_VARDO::CConnection::ReplyLimitMs(5, 10000, 960) + 2000);
    EXPECT_GT(elapsed, 15000); // the trickle did stretch the wait
}

// A request that can get only a short reply stretches its wait only as long as that reply takes.
TEST_F(RS232Link, TheStretchFollowsTheLongestReplyOfTheRequest) {
    sim::ModemBehaviour cable;
    cable.startsConnected = true;
    StartModem(cable);
    ASSERT_TRUE(m_link.Connect());
    m_device.InjectFault(kEcho, {sim::FaultKind::Trickle, 1, 200});
    zuk::DString payload("anyone?");
    const ULONGLONG start = win::Clock::TickCount64();
    EXPECT_EQ(m_link.Request(payload, kEcho, 0, 0, 0, 5, nullptr, payload.laenge()), QXL_VARDO::CConnection::kNoReply);
    const auto elapsed = static_cast<long long>(win::Clock::TickCount64() - start);
    EXPECT_LE(elapsed, QXL_VARDO::CConnection::ReplyLimitMs(5, 10000, 960, 7) + 2000);
}

TEST_F(RS232Link, OpenConnection_RefusesTextsThatWouldChangeTheDescription) {
    EXPECT_FALSE(m_link.OpenConnection("123',LINE=PBX", kCom, 9600, "", false));
    EXPECT_EQ(m_link.m_strLastError, "invalid phone number");
    EXPECT_FALSE(m_link.OpenConnection("123", kCom, 9600, "AT'Z", false));
    EXPECT_EQ(m_link.m_strLastError, "invalid modem init string");
}

std::mutex g_incomingLock;
std::vector<std::pair<WORD, std::string>> g_incoming;

void OnIncoming(WORD code, zuk::DString* payload) {
    std::lock_guard<std::mutex> guard(g_incomingLock);
    g_incoming.emplace_back(code, Text(*payload));
}

std::size_t IncomingCount() {
    std::lock_guard<std::mutex> guard(g_incomingLock);
    return g_incoming.size();
}

using testsupport::WaitUntil;

std::size_t CountOf(const std::vector<std::string>& commands, const std::string& command) {
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
}

TEST_F(RS232Link, Listener_TakesIncomingFramesAndReopensAfterTheLineGoes) {
    StartModem({});
    m_link.m_pIncomingMessage = OnIncoming;
    ASSERT_TRUE(m_link.Listen());
    ASSERT_TRUE(m_modem.WaitForCommands(1, 10s)); // the listener's modem reset
    m_modem.Ring();
    ASSERT_TRUE(WaitUntil([this] { return m_link.m_bConnected.load(); }, 10s));
    QXL_VARDO::NYXQVProtocolFrame frame;
    zuk::DString call("calling in");
    frame.BuildFrame(call, 42, 0, 0);
    m_modem.SendToLine(Text(call));
    ASSERT_TRUE(WaitUntil([] { return IncomingCount() == 1; }, 10s));
    {
        std::lock_guard<std::mutex> guard(g_incomingLock);
        EXPECT_EQ(g_incoming.front(), std::make_pair(WORD{42}, std::string("calling in")));
    }
    // The line goes; the listener opens the port again and waits for the next call.
    const std::size_t resets = CountOf(m_modem.Commands(), "ATZ");
    EXPECT_TRUE(m_link.Disconnect());
    ASSERT_TRUE(WaitUntil([&] { return CountOf(m_modem.Commands(), "ATZ") > resets; }, 10s));
    m_modem.Ring();
    ASSERT_TRUE(WaitUntil([this] { return m_link.m_bConnected.load(); }, 10s));
    EXPECT_TRUE(m_link.StopListen());
    EXPECT_FALSE(m_link.m_bListening);
}

} // namespace
