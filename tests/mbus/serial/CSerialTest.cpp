// CSerial over a socat pseudo-terminal pair: names, line settings, reads and writes in each
// time-out mode, error codes, and the modem lines and break through the line seam.
#include "SerialTestSupport.h"

#include "mbus/serial/CSerial.h"
#include "win/SerialLineSimulator.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using serial_test::LinePair;

class CSerialTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_line.Start()); }
    LinePair m_line;
};

struct NameCase {
    const char* name;
    // False goes with the null name, for which the test opens the pair's own device path instead.
    bool usesMap; // reaches the pair through COM7
};

// Each name form opens the near end afresh, so Close at the end of a pass must free the device for
// the next one.
TEST_F(CSerialTest, Open_AcceptsEveryNameFormAndCarriesBytesBothWays) {
    const NameCase cases[] = {{"COM7", true}, {"com7", true}, {"7", true}, {"\\\\.\\COM7", true}, {nullptr, false}};
    for (const NameCase& entry : cases) {
        const std::string name = entry.name != nullptr ? entry.name : m_line.Near();
        SCOPED_TRACE(name);
        CSerial port;
        ASSERT_EQ(port.Open(name.c_str()), 0);
        EXPECT_EQ(port.Setup(19200, 8, CSerial::EParEven, CSerial::EStop1), 0);
        EXPECT_EQ(port.GetBaudrate(), 19200);
        EXPECT_EQ(port.GetParity(), CSerial::EParEven);
        DWORD written = 0;
        EXPECT_EQ(port.Write("hello", &written), 0);
        EXPECT_EQ(written, 5u);
        EXPECT_EQ(m_line.ReadFar(5, 2s), "hello");
        m_line.WriteFar("back");
        char buffer[16] = {};
        DWORD read = 0;
        // The four bytes may come in several pieces and Read may return with none, so the pieces
        // are appended at the offset read until the count is reached.
        ASSERT_TRUE(serial_test::WaitUntil(
            [&] {
                DWORD got = 0;
                port.Read(buffer + read, sizeof buffer - read, &got);
                read += got;
                return read >= 4;
            },
            2s));
        EXPECT_EQ(std::string(buffer, read), "back");
        EXPECT_EQ(port.Close(), 0);
    }
}

// The second Open on the same object shows that a failed one leaves it closed and usable: it
// reports the missing device, not an already open port.
TEST_F(CSerialTest, Open_NumberZeroAndMissingDevicesFail) {
    CSerial port;
    EXPECT_EQ(port.Open("0"), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Open("/nonexistent/tty"), ERROR_FILE_NOT_FOUND);
}

// The second Open must fail without touching the handle of the first; the byte that still reaches
// the far end proves it.
TEST_F(CSerialTest, Open_TwiceGives1247AndKeepsThePort) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7"), 0);
    EXPECT_EQ(port.Open("COM7"), ERROR_ALREADY_INITIALIZED);
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.Write("x"), 0);
    EXPECT_EQ(m_line.ReadFar(1, 2s), "x");
}

TEST_F(CSerialTest, ClosedPort_SetupKeepsBaudrateAndGives6) {
    CSerial port;
    EXPECT_EQ(port.Setup(4800), ERROR_INVALID_HANDLE);
    // While the port is closed the query gives -1, even straight after Setup was called with 4800.
    EXPECT_EQ(port.GetBaudrate(), -1);
    EXPECT_EQ(port.Write("x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(port.GetEventMask(), 0u);
}

TEST_F(CSerialTest, BadModesGiveInvalidArgument) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7"), 0);
    // The expected code is E_INVALIDARG. As an unsigned constant it does not fit a positive LONG,
    // hence the cast. The valid modes further down are accepted after the refusals, so a bad mode
    // does no lasting harm.
    EXPECT_EQ(port.SetupHandshaking(3), static_cast<LONG>(0x80070057));
    EXPECT_EQ(port.SetupReadTimeouts(2), static_cast<LONG>(0x80070057));
    EXPECT_EQ(port.SetupHandshaking(CSerial::EHandshakeSoftware), 0);
    EXPECT_EQ(port.GetHandshaking(), CSerial::EHandshakeSoftware);
    EXPECT_EQ(port.SetupHandshaking(CSerial::EHandshakeHardware), 0);
    EXPECT_EQ(port.GetHandshaking(), CSerial::EHandshakeHardware);
}

TEST_F(CSerialTest, NonOverlappedPort_RefusesOverlappedParameters) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, false), 0);
    char buffer[4];
    // A time-out needs overlapped operation, so on this port 100 ms is refused at once instead of
    // being ignored.
    EXPECT_EQ(port.Read(buffer, sizeof buffer, nullptr, nullptr, 100), ERROR_INVALID_FUNCTION);
    OVERLAPPED overlapped{};
    EXPECT_EQ(port.WaitEvent(&overlapped), ERROR_INVALID_FUNCTION);
}

TEST_F(CSerialTest, ReadTimeoutModes_NonblockingReturnsAtOnceBlockingWaitsForTheCount) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    char buffer[8] = {};
    // Starts at 99 so that the 0 checked below must have been written by Read.
    DWORD read = 99;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &read, nullptr, 1000), 0);
    EXPECT_EQ(read, 0u);

    ASSERT_EQ(port.SetupReadTimeouts(CSerial::EReadTimeoutBlocking), 0);
    // This read ends without data. It must not stay pending, or it would take the "ab" that is
    // meant for the next one.
    EXPECT_EQ(port.Read(buffer, 4, &read, nullptr, 200), ERROR_TIMEOUT);
    std::thread writer([this] {
        std::this_thread::sleep_for(50ms);
        m_line.WriteFar("ab");
        std::this_thread::sleep_for(50ms);
        m_line.WriteFar("cd");
    });
    // The bytes come in two halves, after about 50 and 100 ms, and one call collects both. EXPECT
    // rather than ASSERT: leaving the test before join would destroy a running std::thread and
    // terminate the program.
    EXPECT_EQ(port.Read(buffer, 4, &read, nullptr, 5000), 0);
    writer.join();
    EXPECT_EQ(std::string(buffer, read), "abcd");
}

TEST_F(CSerialTest, WaitEvent_ReportsReceivedCharacterAndTimesOut) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    EXPECT_EQ(port.WaitEvent(nullptr, 100), ERROR_TIMEOUT);
    m_line.WriteFar("z");
    EXPECT_EQ(port.WaitEvent(nullptr, 2000), 0);
    EXPECT_EQ(port.TakeEventType(), static_cast<DWORD>(EV_RXCHAR));
    // Taking the event type also clears it, so a second call gives 0.
    EXPECT_EQ(port.TakeEventType(), 0u);
}

TEST_F(CSerialTest, ModemLinesBreakAndLineErrorsThroughTheSeam) {
    win::SerialLineSimulator lines(m_line.Near());
    CSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    lines.SetModemStatus(MS_CTS_ON | MS_RLSD_ON);
    EXPECT_TRUE(port.GetCTS());
    EXPECT_FALSE(port.GetDSR());
    EXPECT_FALSE(port.GetRing());
    EXPECT_TRUE(port.GetRLSD());
    EXPECT_EQ(port.Break(), 0);
    EXPECT_EQ(lines.BreakCount(), 1);
    // Break returns only after the line is switched off again: one break counted, none still on.
    EXPECT_FALSE(lines.BreakOn());
    lines.RaiseLineErrors(CE_FRAME);
    EXPECT_EQ(port.WaitEvent(nullptr, 2000), 0);
    EXPECT_EQ(port.TakeEventType(), static_cast<DWORD>(EV_ERR));
    EXPECT_EQ(port.GetError(), static_cast<DWORD>(CE_FRAME));
    // GetError hands out the collected flags once; the second call finds none.
    EXPECT_EQ(port.GetError(), 0u);
}

// The results are 0 for free, 1 for missing and 2 for busy. The first check must release the
// device again, as the Open after it has to succeed. The busy check uses the device path although
// the port was opened as COM7: both lead to the same line.
TEST_F(CSerialTest, CheckPort_TellsFreeBusyAndMissing) {
    EXPECT_EQ(CSerial::CheckPort(m_line.Near().c_str()), 0);
    CSerial port;
    ASSERT_EQ(port.Open("COM7"), 0);
    EXPECT_EQ(CSerial::CheckPort(m_line.Near().c_str()), 2);
    EXPECT_EQ(CSerial::CheckPort("/nonexistent/tty"), 1);
}

TEST_F(CSerialTest, Purge_DropsUnreadInput) {
    CSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    m_line.WriteFar("stale");
    // Without this pause the bytes could arrive after Purge and be read as if it had failed.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(port.Purge(), 0);
    char buffer[8];
    DWORD read = 99;
    EXPECT_EQ(port.Read(buffer, sizeof buffer, &read), 0);
    EXPECT_EQ(read, 0u);
}

} // namespace
