// The serial-over-TCP link against the modem simulator behind a TCP port (the serial server),
// whose calls lead to the device simulator.
#include "DeviceSimulator.h"
#include "LinkStopStandIn.h"
#include "LogCapture.h"
#include "ModemSimulator.h"

#include "PtyPair.h"

#include "devicecom/link/CSerialViaTCPConnection.h"
#include "devicecom/link/CVirtualCOMThread.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

namespace {

constexpr SHORT kTcpEcho = 100;

class SerialViaTCPLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_device.Start());
        win::Clock::SetScale(20.0);
    }
    void TearDown() override {
        m_modem.Stop();
        m_device.Stop();
        win::Clock::SetScale(1.0);
    }
    void StartModem(sim::ModemBehaviour behaviour) {
        behaviour.devicePort = m_device.Port();
        m_modem.SetBehaviour(behaviour);
        ASSERT_TRUE(m_modem.ListenTcp());
        m_link.m_strHost = "127.0.0.1";
        m_link.m_nPort = m_modem.Port();
        m_link.m_strPhoneNumber = "0301234";
    }
    bool Sent(const std::string& command) {
        const auto commands = m_modem.Commands();
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    sim::DeviceSimulator m_device;
    sim::ModemSimulator m_modem;
    QXL_VARDO::CSerialViaTCPConnection m_link;
};

TEST_F(SerialViaTCPLink, DialsThroughTheModemThenExchangesFrames) {
    StartModem({});
    m_link.m_strModemInit = "ATE0";
    ASSERT_TRUE(m_link.Connect());
    zuk::DString payload("over tcp and modem");
    SHORT code = kTcpEcho;
    ASSERT_EQ(m_link.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::string(payload.getstr()), "over tcp and modem");
    const std::vector<std::string> dialogue = {"ATZ", "ATE0", "ATD0301234"};
    EXPECT_EQ(m_modem.Commands(), dialogue);
    EXPECT_TRUE(m_link.Disconnect());
    EXPECT_TRUE(Sent("ATH"));
    EXPECT_FALSE(m_link.m_bConnected);
}

// The user's stop ends the exchange without a repeat and keeps the call; the stopped request's
// late reply (these frames carry no sequence id) never passes for the next request's answer.
TEST_F(SerialViaTCPLink, AStoppedExchangeEndsAtOnceAndTheNextGetsItsOwnAnswer) {
    StartModem({});
    m_link.m_strModemInit = "ATE0";
    ASSERT_TRUE(m_link.Connect());
    m_device.InjectFault(kTcpEcho, {sim::FaultKind::LateAnswer, 1, 3000});
    testsupport::LogCapture log;
    const auto stop = testsupport::WatchNewStop(5);
    zuk::DString payload("late");
    SHORT code = kTcpEcho;
    // Answered within the time-out of 5 s, were it not for the stop.
    EXPECT_EQ(m_link.SndRcv(payload, code, 0, 0, 0, 5), 0);
    EXPECT_EQ(payload.laenge(), 0);
    EXPECT_TRUE(m_link.m_bConnected);
    EXPECT_EQ(m_device.Requests().size(), 1u) << "no repeat after the stop";
    EXPECT_TRUE(log.Logged("CSerialViaTCPConnection::SndRcv - stopped by the user, the exchange ends unanswered"))
        << log.text();
    QXL_VARDO::CLinkStop::Watch(nullptr);
    payload = zuk::DString("next");
    code = kTcpEcho;
    ASSERT_EQ(m_link.SndRcv(payload, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::string(payload.getstr(), static_cast<std::size_t>(payload.laenge())), "next");
    EXPECT_TRUE(m_modem.InDataMode()) << "the call stays up";
}

TEST_F(SerialViaTCPLink, ExchangesFailWhileTheBridgeUsesTheSocket) {
    sim::PtyPair::UseTemporaryRegistry();
    sim::PtyPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(sim::PtyPair::MapCom(8, pair.Near()));
    StartModem({});
    ASSERT_TRUE(m_link.Connect());
    QXL_VARDO::CVirtualCOMThread bridge;
    bridge.m_strPortName = "COM8";
    bridge.m_pSocket = &m_link.GetSocket();
    ASSERT_TRUE(bridge.StartCOMThread());
    zuk::DString payload("must not mix");
    SHORT code = kTcpEcho;
    EXPECT_EQ(m_link.SndRcv(payload, code, 0, 0, 0, 5), 0);
    EXPECT_TRUE(m_device.Requests().empty());
    ASSERT_TRUE(bridge.StopCOMThread());
    zuk::DString after("after the bridge");
    code = kTcpEcho;
    m_device.ClearFaults();
    EXPECT_EQ(m_link.SndRcv(after, code, 0, 0, 0, 5), 1);
    EXPECT_EQ(std::string(after.getstr()), "after the bridge");
}

TEST_F(SerialViaTCPLink, LowerCaseOkFindsTheModemAtOnce) {
    sim::ModemBehaviour behaviour;
    behaviour.lowerCaseOk = true;
    StartModem(behaviour);
    ASSERT_TRUE(m_link.Connect());
    EXPECT_EQ(m_modem.Commands().front(), "ATZ");
    EXPECT_FALSE(Sent("AT"));
}

TEST_F(SerialViaTCPLink, RefusalsEndTheConnect) {
    struct Case {
        sim::ModemBehaviour::Dial dial;
        std::set<std::string> refused;
        const char* init;
    };
    const Case cases[] = {
        {sim::ModemBehaviour::Dial::NoCarrier, {}, ""},
        {sim::ModemBehaviour::Dial::Error, {}, ""},
        {sim::ModemBehaviour::Dial::Connect, {"AT+BAD"}, "AT+BAD"},
    };
    for (const Case& entry : cases) {
        sim::ModemSimulator modem;
        sim::ModemBehaviour behaviour;
        behaviour.dial = entry.dial;
        behaviour.refused = entry.refused;
        modem.SetBehaviour(behaviour);
        ASSERT_TRUE(modem.ListenTcp());
        QXL_VARDO::CSerialViaTCPConnection link;
        link.m_strHost = "127.0.0.1";
        link.m_nPort = modem.Port();
        link.m_strPhoneNumber = "5";
        link.m_strModemInit = entry.init;
        EXPECT_FALSE(link.Connect());
        EXPECT_FALSE(link.m_bConnected);
        modem.Stop();
    }
}

TEST_F(SerialViaTCPLink, RefusesNumbersThatCarryCommands) {
    StartModem({});
    m_link.m_strPhoneNumber = "123\r\nATH";
    EXPECT_FALSE(m_link.Connect());
    EXPECT_TRUE(m_modem.Commands().empty());
}

TEST_F(SerialViaTCPLink, ClassifyAnswer_TakesTheFirstWordOfTheTable) {
    struct Case {
        const char* answer;
        int answerClass;
    };
    const Case cases[] = {{"\r\nOK\r\nCONNECT 9600", 2},
                          {"+FCERROR", 3},
                          {"NO DIALTONE", 7},
                          {"ok", -2},
                          {"BUSY\r\n", 8},
                          {"NO CARRIER", 4}};
    for (const Case& entry : cases)
        EXPECT_EQ(QXL_VARDO::CSerialViaTCPConnection::ClassifyAnswer(zuk::DString(entry.answer)), entry.answerClass)
            << entry.answer;
}

} // namespace
