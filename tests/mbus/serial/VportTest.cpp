// Vport over the port library on a pseudo-terminal pair mapped as COM7.
#include "SerialTestSupport.h"

#include "mbus/serial/Vport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace std::chrono_literals;

class CountingPort : public Vport {
public:
    ~CountingPort() {
        if (IsPortOpen())
            Close();
    }
    void OnCONNECT() override { ++connects; }
    void OnCANREAD() override {
        char buffer[64];
        const int got = Read(buffer, sizeof buffer);
        if (got > 0)
            received += got;
    }
    std::atomic<int> connects{0};
    std::atomic<int> received{0};
};

TEST(Vport, OpenTwiceKeepsTheFirstLineAndEventsReachTheSlots) {
    serial_test::LinePair line;
    ASSERT_TRUE(line.Start());
    CountingPort port;
    const int handle = port.Open("ASYNC/COM:7,speed=9600,frame=8N1");
    ASSERT_GE(handle, 0);
    EXPECT_EQ(port.Open("ASYNC/COM:7,speed=9600,frame=8N1"), 0);
    ASSERT_TRUE(serial_test::WaitUntil([&] { return port.connects == 1; }, 5s));
    EXPECT_EQ(port.Write("abc", 3), 3);
    EXPECT_EQ(line.ReadFar(3, 2s), "abc");
    line.WriteFar("12345");
    EXPECT_TRUE(serial_test::WaitUntil([&] { return port.received == 5; }, 5s));
    EXPECT_EQ(port.Close(), 0);
    EXPECT_FALSE(port.IsPortOpen());
}

TEST(Vport, FailedOpenStaysClosedAndCanBeTriedAgain) {
    serial_test::LinePair line;
    ASSERT_TRUE(line.Start());
    CountingPort port;
    EXPECT_LT(port.Open("ASYNC/COM:70,speed=9600,frame=8N1"), 0);
    EXPECT_FALSE(port.IsPortOpen());
    char text[Vport::kErrorTextSize] = {};
    port.GetErrorText(text);
    EXPECT_STREQ(text, "unable to open COM70");
    EXPECT_GE(port.Open("ASYNC/COM:7,speed=9600,frame=8N1"), 0);
    EXPECT_TRUE(port.IsPortOpen());
}

} // namespace
