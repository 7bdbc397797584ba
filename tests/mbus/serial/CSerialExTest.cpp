// The listener of CSerialEx over a pseudo-terminal pair: events as the mask lets them through,
// the final stop notification once, and no restart before a new open.
#include "SerialTestSupport.h"

#include "mbus/serial/CSerialEx.h"
#include "win/SerialLineSimulator.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;

// OnEvent runs on the listener's thread while the test polls from its own. Both sides go through
// m_lock, and the test gets copies, never references into the vectors.
class RecordingSerial : public CSerialEx {
public:
    // The listener must end here, while this class's OnEvent and members still exist. In the base
    // destructor the mutex and the vectors would already be gone.
    ~RecordingSerial() override { CloseListenerAndPort(); }
    void OnEvent(DWORD events, DWORD errors) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back({events, errors});
        if ((events & EV_RXCHAR) != 0) {
            char buffer[64];
            DWORD got = 0;
            Read(buffer, sizeof buffer, &got);
            m_received.append(buffer, got);
        }
    }
    std::vector<std::pair<DWORD, DWORD>> Events() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_events;
    }
    std::string Received() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    // Events takes the lock itself and std::mutex is not recursive, so this method must not hold
    // it.
    int Count(DWORD bit) {
        int count = 0;
        for (const auto& event : Events())
            count += (event.first & bit) != 0 ? 1 : 0;
        return count;
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<DWORD, DWORD>> m_events;
    std::string m_received;
};

class CSerialExTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_line.Start()); }
    serial_test::LinePair m_line;
};

TEST_F(CSerialExTest, Listener_DeliversMaskedEventsAndOneFinalStop) {
    win::SerialLineSimulator lines(m_line.Near());
    RecordingSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    ASSERT_EQ(port.SetMask(EV_RXCHAR | EV_CTS), 0);
    m_line.WriteFar("data");
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.Received() == "data"; }, 2s));
    lines.SetModemStatus(MS_CTS_ON);
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.Count(EV_CTS) == 1; }, 2s));
    // CTS stays on, so DSR is the only line that changes and no second CTS event can arise.
    lines.SetModemStatus(MS_CTS_ON | MS_DSR_ON); // DSR is masked out
    // An event that must not come cannot be waited for, so the listener gets a fixed time in which
    // it could have delivered one.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(port.Count(EV_DSR), 0);
    EXPECT_EQ(port.Close(), 0);
    EXPECT_FALSE(port.IsOpen());
    const auto events = port.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), std::make_pair(CSerialEx::EEventStopped, DWORD{0}));
    EXPECT_EQ(port.Count(CSerialEx::EEventStopped), 1);
}

TEST_F(CSerialExTest, LineErrorsReachOnEventWithTheirFlags) {
    win::SerialLineSimulator lines(m_line.Near());
    RecordingSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    lines.RaiseLineErrors(CE_OVERRUN);
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.Count(EV_ERR) == 1; }, 2s));
    // The front entry can be checked because nothing was sent on the line before the error was
    // raised.
    EXPECT_EQ(port.Events().front().second, static_cast<DWORD>(CE_OVERRUN));
}

TEST_F(CSerialExTest, StartListener_AfterStopStartsNothingUntilReopened) {
    RecordingSerial port;
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    EXPECT_EQ(port.StopListener(), 0);
    EXPECT_EQ(port.Count(CSerialEx::EEventStopped), 1);
    EXPECT_EQ(port.StartListener(), 0);
    m_line.WriteFar("ignored");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(port.Received(), "");
    ASSERT_EQ(port.Close(), 0);
    ASSERT_EQ(port.Open("COM7", 0, 0, true), 0);
    m_line.WriteFar("again");
    // Searched for, not compared: "ignored" was never read and may still come in ahead of "again".
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.Received().find("again") != std::string::npos; }, 2s));
    EXPECT_EQ(port.Close(), 0);
    // One stop comes from StopListener and one from the last Close. The Close in between finds the
    // listener already stopped and adds none.
    EXPECT_EQ(port.Count(CSerialEx::EEventStopped), 2);
}

} // namespace
