// The port library over a socat pseudo-terminal pair mapped as COM7: description forms, its
// event thread's callbacks, the AT dialogue with the modem simulator, and the hang-up.
#include "ModemSimulator.h"
#include "PtyPair.h"

#include "win/Clock.h"
#include "zuzu/Zuzu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The counters are atomic because the library's thread raises them while the test thread polls
// them in WaitFor. The address of this object is the context of the four registered callbacks, so
// it has to outlive the open port.
struct Events {
    std::atomic<int> connected{0};
    std::atomic<int> canRead{0};
    std::atomic<int> disconnected{0};
    std::atomic<int> failures{0};
    int handle = -1;
    bool closeOnDisconnect = false;
};

// Only four event bits are registered, so the default branch stands for ZUZU_EVENT_FAILURE.
void Count(int bit, Events& events) {
    switch (bit) {
    case ZUZU_EVENT_CONNECTED:
        ++events.connected;
        break;
    case ZUZU_EVENT_CANREAD:
        ++events.canRead;
        break;
    case ZUZU_EVENT_DISCONNECTED:
        // As the RS-232 link does: the port is closed from within the library's own callback.
        if (events.closeOnDisconnect)
            ZuzuClose(events.handle);
        // Counted after the close: a test that sees this count reach 1 knows that ZuzuClose has
        // returned and can open the line again.
        ++events.disconnected;
        break;
    default:
        ++events.failures;
    }
}

// The event comes from the template argument and not from the callback's int, which is ignored.
// Each event thus gets its own function, and the context pointer is free to carry the Events.
template <int Bit> void OnEvent(int, void* context) {
    Count(Bit, *static_cast<Events*>(context));
}

int OpenWithEvents(const char* description, Events& events) {
    const int handle = ZuzuOpen(description);
    // Stored before the callbacks are registered, because the disconnect callback closes the port
    // through this field. A refused open leaves the negative code here and registers nothing.
    events.handle = handle;
    if (handle >= 0) {
        ZuzuRegisterEvent(handle, ZUZU_EVENT_CONNECTED, OnEvent<ZUZU_EVENT_CONNECTED>, &events);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_CANREAD, OnEvent<ZUZU_EVENT_CANREAD>, &events);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_DISCONNECTED, OnEvent<ZUZU_EVENT_DISCONNECTED>, &events);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_FAILURE, OnEvent<ZUZU_EVENT_FAILURE>, &events);
    }
    return handle;
}

// The limit runs on the steady clock, not on the scaled win::Clock. A count above the wanted value
// passes too, and the last comparison still accepts an event that came in just as the time ran
// out.
bool WaitFor(const std::atomic<int>& counter, int value, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (counter < value && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    return counter >= value;
}

// Takes an open handle or the negative result of a failed ZuzuOpen. The buffer starts zeroed, so
// it reads as an empty text if nothing is written to it.
std::string ErrorText(int handle) {
    char text[ZUZU_ERROR_TEXT_SIZE] = {};
    ZuzuGetErrorText(handle, text);
    return text;
}

class ZuzuTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PtyPair::UseTemporaryRegistry();
        ASSERT_TRUE(m_pair.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(7, m_pair.Near()));
        // The scale is set for the whole process, so TearDown puts it back to 1 for the tests that
        // follow.
        win::Clock::SetScale(10.0);
    }
    void TearDown() override { win::Clock::SetScale(1.0); }
    // Raw mode turns off echo and line translation, so the test sees exactly the bytes that the
    // port wrote. The caller closes the descriptor.
    int OpenFar() {
        const int fd = ::open(m_pair.Far().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ::tcgetattr(fd, &settings);
        cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
        return fd;
    }
    sim::PtyPair m_pair;
};

TEST_F(ZuzuTest, Open_RefusesDescriptionsOutsideTheForms) {
    // The doubled backslash before n puts a literal backslash and n between the modem part and its
    // line part. The single \r and \n are real control characters inside a quoted value; a
    // carriage return there would end an AT command early.
    const char* descriptions[] = {
        "",
        "ASYNC/COM:x,speed=9600",
        "ASYNC/COM:7,speed=9600,frame=9x1",
        "ATMODEM:'123',LINE=NONE,INIT='',OTIMEOUT=1",
        "ATMODEM:'12\r3',LINE=NONE,INIT='',OTIMEOUT=1\\n/ASYNC/COM:7,speed=9600,flow=RTSCTS",
        "ATMODEM:'123',LINE=NONE,INIT='AT\nZ',OTIMEOUT=1\\n/ASYNC/COM:7,speed=9600,flow=RTSCTS",
    };
    for (const char* description : descriptions) {
        SCOPED_TRACE(description);
        const int result = ZuzuOpen(description);
        EXPECT_LT(result, 0);
        EXPECT_EQ(ErrorText(result), "invalid port description");
    }
    EXPECT_LT(ZuzuOpen("ASYNC/COM:99,speed=9600,frame=8N1"), 0);
    // The text is looked up by the error code alone, as there is no open handle, and it still
    // names the port from the description.
    EXPECT_EQ(ErrorText(-2), "unable to open COM99");
    ZuzuGetErrorText(-2, nullptr); // a null buffer is left alone
}

TEST_F(ZuzuTest, DirectLine_ConnectsReportsReadableBytesAndHangsUp) {
    const int far = OpenFar();
    Events events;
    const int handle = OpenWithEvents("ASYNC/COM:7,speed=9600,frame=8N1", events);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitFor(events.connected, 1));
    EXPECT_EQ(ZuzuWrite(handle, "ping", 4), 4);
    char buffer[16] = {};
    // The poll bounds the wait to two seconds; the blocking read below would otherwise hang the
    // test if nothing arrived.
    pollfd waiting{far, POLLIN, 0};
    ASSERT_GT(::poll(&waiting, 1, 2000), 0);
    EXPECT_EQ(::read(far, buffer, sizeof buffer), 4);
    ASSERT_EQ(::write(far, "pong", 4), 4);
    ASSERT_TRUE(WaitFor(events.canRead, 1));
    // The event can be counted before all four bytes are in, so the pause lets the rest arrive for
    // a single read.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ZuzuRead(handle, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "pong");
    EXPECT_EQ(ZuzuSetOption(handle, ZUZU_OPTION_HANGUP, 0), 0);
    ASSERT_TRUE(WaitFor(events.disconnected, 1));
    // A hang-up does not release the handle: closing it still succeeds after the disconnect event,
    // and only then does a read on it fail.
    EXPECT_EQ(ZuzuClose(handle), 0);
    EXPECT_LT(ZuzuRead(handle, buffer, sizeof buffer), 0);
    ::close(far);
}

TEST_F(ZuzuTest, DialOut_RunsTheAtDialogueAndReportsRefusals) {
    sim::ModemSimulator modem;
    ASSERT_TRUE(modem.OpenLine(m_pair.Far()));
    const char* description = "ATMODEM:'0301234',LINE=NONE,INIT='ATE0',OTIMEOUT=5000\\n/ASYNC/COM:7,speed=9600,"
                              "flow=RTSCTS";
    Events events;
    int handle = OpenWithEvents(description, events);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitFor(events.connected, 1));
    // The reset comes first, then the INIT text as given, then ATDT with the number from the
    // description. The whole list is compared, so an extra command fails the test as well.
    const std::vector<std::string> dialogue = {"ATZ", "ATE0", "ATDT0301234"};
    EXPECT_EQ(modem.Commands(), dialogue);
    ZuzuSetOption(handle, ZUZU_OPTION_HANGUP, 0);
    ASSERT_TRUE(WaitFor(events.disconnected, 1));
    EXPECT_EQ(modem.Commands().back(), "ATH");
    EXPECT_FALSE(modem.InDataMode());
    ZuzuClose(handle);

    sim::ModemBehaviour busy;
    busy.dial = sim::ModemBehaviour::Dial::Busy;
    modem.SetBehaviour(busy);
    Events refused;
    handle = OpenWithEvents(description, refused);
    // Callbacks are registered only for a valid handle, so reaching this count also shows that the
    // open succeeded and that the refusal came later, as an event.
    ASSERT_TRUE(WaitFor(refused.failures, 1));
    EXPECT_EQ(ErrorText(handle), "dial failed: BUSY");
    EXPECT_EQ(refused.connected, 0);
    ZuzuClose(handle);
}

TEST_F(ZuzuTest, WaitForCalls_AnswersTheRingAndCanCloseFromItsCallback) {
    sim::ModemSimulator modem;
    ASSERT_TRUE(modem.OpenLine(m_pair.Far()));
    Events events;
    // Set before the port is opened, since the callback reads this plain bool on the library's
    // thread.
    events.closeOnDisconnect = true;
    const int handle = OpenWithEvents("ATMODEM:*,LINE=NONE,OTIMEOUT=0\\n/ASYNC/COM:7,speed=115200,flow=RTSCTS", events);
    ASSERT_GE(handle, 0);
    // The ring waits until the port has sent its first command, which shows that it is already
    // talking to the modem.
    ASSERT_TRUE(modem.WaitForCommands(1, 5s));
    modem.Ring();
    ASSERT_TRUE(WaitFor(events.connected, 1));
    EXPECT_EQ(modem.Commands().back(), "ATA");
    ZuzuSetOption(handle, ZUZU_OPTION_HANGUP, 0);
    ASSERT_TRUE(WaitFor(events.disconnected, 1));
    // The line is free again once the callback closed it.
    Events again;
    // The same COM7 is opened as a direct line this time, so it connects without any AT dialogue
    // although the modem simulator is still at the far end.
    const int reopened = OpenWithEvents("ASYNC/COM:7,speed=9600,frame=8N1", again);
    EXPECT_GE(reopened, 0);
    EXPECT_TRUE(WaitFor(again.connected, 1));
    ZuzuClose(reopened);
}

} // namespace
