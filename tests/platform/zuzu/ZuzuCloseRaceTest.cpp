// Closing a port from its own disconnect callback while other threads still call the library on
// it, as the M-Bus transceiver and the RS-232 link do: hang-up from the owner's thread, close
// from the library's thread, reads racing both. Over a socat pseudo-terminal pair mapped as COM7.
#include "PtyPair.h"

#include "win/Clock.h"
#include "zuzu/Zuzu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* kDirectLine = "ASYNC/COM:7,speed=9600,frame=8N1";
constexpr int kRounds = 100;
constexpr int kUnknownHandle = -3;
const unsigned kUsers = 2 * std::max(2u, std::thread::hardware_concurrency());

// What the callbacks of one open port saw, and what the disconnect callback does besides
// closing the port.
struct Port {
    std::atomic<int> handle{-1};
    std::atomic<int> connected{0};
    std::atomic<int> disconnected{0};
    std::atomic<int> closeResult{1};
    std::mutex* ownerLock = nullptr; // taken after the close, as an owner's handler takes its own lock
    std::atomic<int> callbackEnded{0}; // nothing waits for a callback that closed its own port
};

void OnConnected(int, void* context) {
    ++static_cast<Port*>(context)->connected;
}

void OnDisconnected(int, void* context) {
    auto& port = *static_cast<Port*>(context);
    port.closeResult = ZuzuClose(port.handle);
    ++port.disconnected;
    if (port.ownerLock != nullptr)
        std::lock_guard<std::mutex> guard(*port.ownerLock);
    ++port.callbackEnded;
}

void Ignore(int, void*) {}

int Open(Port& port) {
    const int handle = ZuzuOpen(kDirectLine);
    port.handle = handle;
    if (handle >= 0) {
        ZuzuRegisterEvent(handle, ZUZU_EVENT_CONNECTED, OnConnected, &port);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_CANREAD, Ignore, &port);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_DISCONNECTED, OnDisconnected, &port);
        ZuzuRegisterEvent(handle, ZUZU_EVENT_FAILURE, Ignore, &port);
    }
    return handle;
}

bool WaitForCount(const std::atomic<int>& counter, int value, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (counter < value && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return counter >= value;
}

// Reads and hangs up on the handle until the library no longer knows it.
void UseUntilClosed(int handle) {
    char buffer[64];
    while (ZuzuRead(handle, buffer, sizeof buffer) != kUnknownHandle)
        ZuzuSetOption(handle, ZUZU_OPTION_HANGUP, 0);
}

class ZuzuCloseRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::PtyPair::UseTemporaryRegistry();
        ASSERT_TRUE(m_pair.Start());
        ASSERT_TRUE(sim::PtyPair::MapCom(7, m_pair.Near()));
        win::Clock::SetScale(10.0);
    }
    void TearDown() override { win::Clock::SetScale(1.0); }

    sim::PtyPair m_pair;
};

TEST_F(ZuzuCloseRaceTest, CloseFromCallback_WhileOtherThreadsReadAndHangUp) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        Port port;
        const int handle = Open(port);
        ASSERT_GE(handle, 0);
        ASSERT_TRUE(WaitForCount(port.connected, 1));
        // More users than processors, so that some are preempted in the middle of a call.
        std::vector<std::thread> users;
        for (unsigned i = 0; i < kUsers; ++i)
            users.emplace_back(UseUntilClosed, handle);
        ZuzuSetOption(handle, ZUZU_OPTION_HANGUP, 0); // as the owner's disconnect does
        for (std::thread& user : users)
            user.join();
        ASSERT_TRUE(WaitForCount(port.callbackEnded, 1));
        EXPECT_EQ(port.disconnected, 1);
        EXPECT_EQ(port.closeResult, 0);
        // Whoever used the line last closed it: it opens again at once.
        Port again;
        const int reopened = Open(again);
        ASSERT_GE(reopened, 0);
        EXPECT_EQ(ZuzuClose(reopened), 0);
        EXPECT_EQ(again.disconnected, 0);
    }
}

TEST_F(ZuzuCloseRaceTest, CloseFromCallback_DoesNotMakeTheNextOpenWaitForThatCallback) {
    std::mutex ownerLock;
    Port first;
    first.ownerLock = &ownerLock;
    // Taken after the port, so that a failed check leaving early unlocks it before the port is
    // closed: the port's close waits for its callback, which waits for this lock.
    std::unique_lock<std::mutex> owner(ownerLock);
    ASSERT_GE(Open(first), 0);
    ASSERT_TRUE(WaitForCount(first.connected, 1));
    ZuzuSetOption(first.handle, ZUZU_OPTION_HANGUP, 0);
    ASSERT_TRUE(WaitForCount(first.disconnected, 1));

    // The first port's callback now waits for the owner's lock; the owner opens the line again
    // while holding it.
    Port second;
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool opened = false;
    std::thread opener([&] {
        Open(second);
        std::lock_guard<std::mutex> guard(doneLock);
        opened = true;
        doneSignal.notify_all();
    });
    bool openedWhileHeld = false;
    {
        std::unique_lock<std::mutex> done(doneLock);
        openedWhileHeld = doneSignal.wait_for(done, 10s, [&] { return opened; });
    }
    owner.unlock(); // ends a deadlock, if there is one, so that the test can report it
    opener.join();
    EXPECT_TRUE(openedWhileHeld);
    EXPECT_GE(second.handle, 0);
    EXPECT_TRUE(WaitForCount(second.connected, 1));
    ZuzuClose(second.handle);
    // The first port's callback still runs on the library's thread after its close: it must be
    // out of the owner's lock and of the port before both leave the test's stack.
    EXPECT_TRUE(WaitForCount(first.callbackEnded, 1));
}

} // namespace
