// CZukSerial on a pseudo-terminal pair: a direct line, and the AT dialogue with the modem
// simulator on the far end (wake-up, init error, dial and CONNECT, NO CARRIER, call-back with
// RING and ATA, hang-up). The layers' clock runs 20 times faster, so the dialogue's fixed waits
// stay as written.
#include "ModemSimulator.h"
#include "SerialTestSupport.h"

#include "mbus/serial/CZukSerial.h"
#include "win/Clock.h"
#include "win/SerialLineSimulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// The counters are atomic and the text is guarded because the notifications can come from another
// thread while the test polls them.
class RecordingZukSerial : public CZukSerial {
public:
    // Closing here stops the notifications while the overrides and the members they use still
    // exist.
    ~RecordingZukSerial() override { CloseSerial(); }
    void OnSerialCONNECT() override { ++connects; }
    void OnSerialDISCONNECT() override { ++disconnects; }
    void OnSerialERROR() override { ++errors; }
    // The read is done before the lock is taken, so a test polling Received is never held up by
    // the port.
    void OnSerialCANREAD() override {
        char buffer[64];
        DWORD got = 0;
        Read(buffer, sizeof buffer, &got);
        std::lock_guard<std::mutex> guard(m_lock);
        m_received.append(buffer, got);
    }
    std::string Received() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    bool Open(const char* number, const char* init, DWORD dialMs = 60000, DWORD callBackMs = 0) {
        return OpenSerial("COM7", 9600, 8, CSerial::EStop1, CSerial::EParNone, number, init, dialMs, callBackMs);
    }

    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> errors{0};

private:
    std::mutex m_lock;
    std::string m_received;
};

// The modem is declared after the line and so destroyed before it, while the pseudo-terminal is
// still there.
class CZukSerialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_line.Start());
        // A dial limit of 60000 ms passes in 3 s of real time. The scale is shared by the whole
        // process, so TearDown must set it back to 1 for the tests that follow.
        win::Clock::SetScale(20.0);
    }
    void TearDown() override { win::Clock::SetScale(1.0); }
    void StartModem(const sim::ModemBehaviour& behaviour) {
        m_modem.SetBehaviour(behaviour);
        ASSERT_TRUE(m_modem.OpenLine(m_line.Far()));
    }
    // Compares whole commands: "ATDT77" is found only if exactly this was sent.
    bool Sent(const std::string& command) {
        for (const std::string& sent : m_modem.Commands())
            if (sent == command)
                return true;
        return false;
    }

    serial_test::LinePair m_line;
    sim::ModemSimulator m_modem;
};

TEST_F(CZukSerialTest, DirectLine_ConnectsBeforeOpenReturnsAndCarriesData) {
    RecordingZukSerial port;
    ASSERT_TRUE(port.Open("", ""));
    // Checked without waiting: with no phone number there is no dialogue, and the connect
    // notification has already come when OpenSerial returns.
    EXPECT_EQ(port.connects, 1);
    EXPECT_FALSE(port.IsModemMode());
    EXPECT_EQ(port.Write("to device"), 0);
    EXPECT_EQ(m_line.ReadFar(9, 2s), "to device");
    m_line.WriteFar("from device");
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.Received() == "from device"; }, 2s));
    EXPECT_TRUE(port.CloseSerial());
    EXPECT_EQ(port.disconnects, 1);
}

TEST_F(CZukSerialTest, Modem_DialsConnectsAndHangsUpOnClose) {
    StartModem({});
    RecordingZukSerial port;
    ASSERT_TRUE(port.Open("030 1234", "ATE0 "));
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.connects == 1; }, 10s));
    EXPECT_TRUE(port.IsModemConnected());
    // The blank after "ATE0" in the init string does not reach the modem, while the one inside the
    // phone number is kept.
    const std::vector<std::string> dialogue = {"ATZ", "ATE0", "ATDT030 1234"};
    EXPECT_EQ(m_modem.Commands(), dialogue);
    EXPECT_TRUE(m_modem.InDataMode());
    EXPECT_TRUE(port.CloseSerial());
    EXPECT_TRUE(Sent("ATH"));
    EXPECT_FALSE(m_modem.InDataMode());
    EXPECT_EQ(port.errors, 0);
}

TEST_F(CZukSerialTest, Modem_InitStringErrorFailsBeforeDialling) {
    sim::ModemBehaviour behaviour;
    behaviour.refused = {"AT+BAD"};
    StartModem(behaviour);
    RecordingZukSerial port;
    // Opening succeeds although the init string will be refused: the dialogue runs afterwards, and
    // its failure shows only through OnSerialERROR.
    ASSERT_TRUE(port.Open("123", "AT+BAD"));
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.errors == 1; }, 10s));
    EXPECT_EQ(port.connects, 0);
    EXPECT_FALSE(Sent("ATDT123"));
}

TEST_F(CZukSerialTest, Modem_DialAnswersOtherThanConnectFail) {
    for (auto dial : {sim::ModemBehaviour::Dial::NoCarrier, sim::ModemBehaviour::Dial::Busy}) {
        sim::ModemSimulator modem;
        sim::ModemBehaviour behaviour;
        behaviour.dial = dial;
        modem.SetBehaviour(behaviour);
        ASSERT_TRUE(modem.OpenLine(m_line.Far()));
        RecordingZukSerial port;
        ASSERT_TRUE(port.Open("5", ""));
        ASSERT_TRUE(serial_test::WaitUntil([&] { return port.errors >= 1; }, 10s));
        EXPECT_EQ(port.connects, 0);
        EXPECT_TRUE(port.CloseSerial());
        // The next pass opens a new modem on the same far end, so this one must be stopped first
        // or two would read the same line.
        modem.Stop();
    }
}

TEST_F(CZukSerialTest, Modem_CallBackIsAnsweredWithATA) {
    sim::ModemBehaviour behaviour;
    behaviour.dial = sim::ModemBehaviour::Dial::Silent; // the device hangs up and calls back
    behaviour.callBackAfterMs = 50;
    StartModem(behaviour);
    RecordingZukSerial port;
    // The dial wait of 1000 ms takes 50 ms of real time and the call-back wait of 60000 ms takes 3
    // s. The dial is never answered, so the connection can come only from the RING that is
    // answered with ATA.
    ASSERT_TRUE(port.Open("77", "", 1000, 60000));
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.connects == 1; }, 10s));
    EXPECT_TRUE(Sent("ATDT77"));
    EXPECT_TRUE(Sent("ATA"));
    EXPECT_TRUE(port.CloseSerial());
}

TEST_F(CZukSerialTest, Modem_SilentModemGetsTheWakeUpSequenceAndFails) {
    sim::ModemBehaviour behaviour;
    behaviour.mute = true;
    StartModem(behaviour);
    win::SerialLineSimulator lines(m_line.Near());
    RecordingZukSerial port;
    ASSERT_TRUE(port.Open("1", ""));
    // A line error while the dialogue owns the line is logged, not reported to the owner.
    ASSERT_TRUE(m_modem.WaitForCommands(1, 5s));
    lines.RaiseLineErrors(CE_FRAME);
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.errors == 1; }, 20s));
    // The list is compared as a whole, so it also shows that no ATDT follows once the modem has
    // failed to answer.
    const std::vector<std::string> sequence = {"ATZ", "AT", "AT", "ATZ", "ATZ", "AT&F"};
    EXPECT_EQ(m_modem.Commands(), sequence);
    EXPECT_EQ(port.GetErrorText(), "framing error");
}

TEST_F(CZukSerialTest, OpenSerial_RefusesNumbersAndInitTextsThatCouldCarryCommands) {
    RecordingZukSerial port;
    // A carriage return ends an AT command, so the text after it would run as a command of its
    // own.
    EXPECT_FALSE(port.Open("123\rATH", ""));
    EXPECT_EQ(port.GetErrorText(), "invalid phone number");
    EXPECT_FALSE(port.Open("123", "AT\"X"));
    EXPECT_EQ(port.GetErrorText(), "invalid modem init string");
    EXPECT_FALSE(port.IsOpen());
    // Blanks are accepted in a number, as "030 1234" shows above, but this international form with
    // plus sign and brackets is refused.
    EXPECT_FALSE(port.Open("+49 (30) 1", ""));
}

} // namespace
