/*
 * Checks events, waits, threads, critical sections, mutexes, interlocked arithmetic and the
 * per-thread last error as callers of the Win32 API rely on them. Tests on the fixture run under a
 * clock sped up twentyfold, so a wait of 2000 lasts about 100 real milliseconds, and the former
 * scale is put back afterwards. Thread tests pass a pointer to a local of the test through the
 * LPVOID parameter, so the test has to see the thread finish before that local goes out of scope.
 * Zero waits serve as polls that read, and for auto-reset objects take, the current state.
 */
#include "ChildProcess.h"
#include "win/Clock.h"
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <thread>

namespace {

// Time-outs below are written in the code's milliseconds; the clock runs them 20 times faster.
class SynchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale found here need not be 1, so it is kept for TearDown rather than assumed;
        // without that, later tests in the process would run on the fast clock.
        m_scale = win::Clock::Scale();
        win::Clock::SetScale(20.0);
    }
    void TearDown() override { win::Clock::SetScale(m_scale); }

private:
    double m_scale = 1.0;
};

// The clock counts from its first reading in a process (the helper's, on a clock running a
// thousand times faster): that reading is 0 or a little more, never a moment before the start,
// which has no unsigned count.
TEST(TickCount, TheFirstReadingOfAProcessIsNearZero) {
    ::setenv("ZUK_TIME_SCALE", "1000", 1);
    // The variable has to be set before the helper starts, since a process gets its environment at
    // its start. It is removed straight afterwards so that helpers started later do not inherit
    // the fast clock.
    ChildProcess helper({"firsttick"});
    ::unsetenv("ZUK_TIME_SCALE");
    EXPECT_EQ(helper.Wait(), 0);
}

TEST_F(SynchTest, AutoResetEventReleasesOneWaitAndResets) {
    // Arguments two and three are manual reset and initial state: this event resets itself and
    // starts signalled, so the first poll takes the signal and the second finds nothing.
    HANDLE event = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 100), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 100), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(event));
}

TEST_F(SynchTest, ManualResetEventStaysSignalledUntilReset) {
    // Manual reset, not signalled at first. Two polls in a row succeed after one SetEvent because
    // a wait does not consume this kind of event.
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST_F(SynchTest, TimeOutFollowsTheScaledClock) {
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    // The difference of two unsigned tick counts stays right even if the counter wraps between the
    // readings.
    DWORD before = GetTickCount();
    EXPECT_EQ(WaitForSingleObject(event, 2000), WAIT_TIMEOUT);
    EXPECT_GE(GetTickCount() - before, 2000u); // at least the wait asked for, in the clock's time
    CloseHandle(event);
}

TEST_F(SynchTest, WaitWakesWhenAnotherThreadSignals) {
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    std::thread setter([&] {
        Sleep(200);
        SetEvent(event);
    });
    // An endless wait, so a signal that got lost would show as a hang instead of a failed
    // comparison.
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    setter.join();
    CloseHandle(event);
}

TEST_F(SynchTest, WaitAnyReportsTheLowestSignalledIndexAndTakesOnlyIt) {
    // Events 1 and 2 start signalled, event 0 does not. The first wait returns index 1 and resets
    // that event alone; the second can return index 2 only because the first left it signalled;
    // the third finds nothing and times out.
    HANDLE events[3] = {CreateEvent(nullptr, FALSE, FALSE, nullptr), CreateEvent(nullptr, FALSE, TRUE, nullptr),
                        CreateEvent(nullptr, FALSE, TRUE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 50), WAIT_TIMEOUT);
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST_F(SynchTest, WaitAllTakesNothingUntilEveryObjectIsSignalled) {
    HANDLE events[2] = {CreateEvent(nullptr, FALSE, TRUE, nullptr), CreateEvent(nullptr, FALSE, FALSE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 50), WAIT_TIMEOUT);
    // The first event was not consumed by the failed wait.
    EXPECT_EQ(WaitForSingleObject(events[0], 0), WAIT_OBJECT_0);
    // The poll above took the first event, so it is signalled again; otherwise the wait for both
    // could not be met by the setter's one signal.
    SetEvent(events[0]);
    std::thread setter([&] {
        Sleep(100);
        SetEvent(events[1]);
    });
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 5000), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 0), WAIT_TIMEOUT); // both were taken
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST_F(SynchTest, BadArgumentsFail) {
    HANDLE none[1] = {nullptr};
    EXPECT_EQ(WaitForMultipleObjects(1, none, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForMultipleObjects(0, none, FALSE, 0), WAIT_FAILED);
    // The array holds one handle while the count claims more, so this case depends on the count
    // being refused before the handles are read.
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, none, FALSE, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(SetEvent(nullptr));
}

// Shared between a test and its thread: the thread blocks on the event, then returns the code. It
// lives on the test's stack, so it must outlast the thread.
struct ExitRequest {
    HANDLE go;
    DWORD code;
};

DWORD ReturnCodeWhenTold(LPVOID parameter) {
    auto* request = static_cast<ExitRequest*>(parameter);
    WaitForSingleObject(request->go, INFINITE);
    return request->code;
}

TEST_F(SynchTest, ThreadHandleSignalsAtReturnWithItsExitCode) {
    ExitRequest request{CreateEvent(nullptr, TRUE, FALSE, nullptr), 42};
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, ReturnCodeWhenTold, &request, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    // Asking for the exit code of a running thread succeeds and yields STILL_ACTIVE, so the
    // success of the call does not show that the thread has ended.
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    SetEvent(request.go);
    EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    // The code is read again only after the handle is signalled; from then on it is the routine's
    // return value.
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    CloseHandle(thread);
    CloseHandle(request.go);
}

// A thread-local object of the thread's routine, whose end takes a while and writes to the
// waiter's memory: the waiter may free what it points to once the thread's handle is signalled.
struct SlowToEnd {
    int* ended = nullptr;
    ~SlowToEnd() {
        // The object begins with a null pointer and gets its target after construction; without a
        // target its end writes nothing.
        if (ended == nullptr)
            return;
        // This sleep is in real time, outside the scaled clock: 50 real milliseconds are 1000 of
        // the clock's, well inside the waiter's 10000. A handle signalled as soon as the routine
        // returned would let the waiter read 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        *ended = 1;
    }
};

DWORD LeaveASlowThreadLocal(LPVOID parameter) {
    // Constructed when the thread first passes here and destroyed at thread exit, after the return
    // value has been set.
    thread_local SlowToEnd slow;
    slow.ended = static_cast<int*>(parameter);
    return 5;
}

TEST_F(SynchTest, ThreadHandleSignalsOnlyAfterTheThreadLocalObjectsAreGone) {
    int ended = 0; // not atomic: the thread's end orders it, as the session's end orders its memory
    HANDLE thread = CreateThread(nullptr, 0, LeaveASlowThreadLocal, &ended, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(ended, 1);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 5u);
    CloseHandle(thread);
}

// Handed to LoopUntilStopped. The counter is atomic because the test reads it while the thread may
// exist.
struct StopRequest {
    HANDLE stop;
    std::atomic<int> loops{0};
};

DWORD LoopUntilStopped(LPVOID parameter) {
    auto* request = static_cast<StopRequest*>(parameter);
    // The wait doubles as the loop's pause: a time-out counts one round, and any other result, a
    // failed wait included, ends the loop.
    while (WaitForSingleObject(request->stop, 10) == WAIT_TIMEOUT)
        ++request->loops;
    return 7;
}

TEST_F(SynchTest, SuspendedThreadRunsOnResumeAndStopsOnRequest) {
    StopRequest request{CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    HANDLE thread = CreateThread(nullptr, 0, LoopUntilStopped, &request, CREATE_SUSPENDED, nullptr);
    // A thread that was running would have counted several 10 ms rounds in this time, so a count
    // of 0 shows that the routine has not begun.
    EXPECT_EQ(WaitForSingleObject(thread, 100), WAIT_TIMEOUT);
    EXPECT_EQ(request.loops.load(), 0);
    // The result is the suspend count before the call: 1 from CREATE_SUSPENDED, which drops to 0
    // and lets the thread run.
    EXPECT_EQ(ResumeThread(thread), 1u);
    // The stop may arrive before the first round is over, so the number of loops is not checked
    // after the resume.
    SetEvent(request.stop);
    EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 7u);
    CloseHandle(thread);
    CloseHandle(request.stop);
}

TEST_F(SynchTest, ClosingARunningThreadsHandleLetsItFinish) {
    std::atomic<bool> finished{false};
    auto routine = [](LPVOID parameter) -> DWORD {
        Sleep(100);
        static_cast<std::atomic<bool>*>(parameter)->store(true);
        return 0;
    };
    HANDLE thread = CreateThread(nullptr, 0, routine, &finished, 0, nullptr);
    EXPECT_TRUE(CloseHandle(thread));
    // With the handle closed there is nothing left to wait on, so the flag is polled. The bound is
    // 100000 rounds of 10 ms, a million clock milliseconds or about 50 real seconds.
    for (int i = 0; i < 100000 && !finished.load(); ++i)
        Sleep(10);
    EXPECT_TRUE(finished.load());
}

TEST_F(SynchTest, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    // Starts as TRUE so that the FALSE expected below can only come from the other thread's
    // attempt. That attempt needs a thread of its own, because the owner's would succeed.
    BOOL otherGotIt = TRUE;
    std::thread([&] { otherGotIt = TryEnterCriticalSection(&section); }).join();
    EXPECT_FALSE(otherGotIt);
    // Two leaves match the enter and the successful try; after one alone the section would still
    // be held and the second thread would be refused.
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    std::thread([&] {
        otherGotIt = TryEnterCriticalSection(&section);
        if (otherGotIt)
            LeaveCriticalSection(&section);
    }).join();
    EXPECT_TRUE(otherGotIt);
    DeleteCriticalSection(&section);
}

TEST_F(SynchTest, MutexIsOwnedRecursivelyAndReleasedOnlyByItsOwner) {
    // Created already owned by this thread, which counts as one hold; the wait below adds a
    // second, hence the two releases further down.
    HANDLE mutex = CreateMutex(nullptr, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0); // owner takes it again
    DWORD otherResult = 0;
    BOOL otherRelease = TRUE;
    std::thread([&] {
        otherResult = WaitForSingleObject(mutex, 50);
        otherRelease = ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(otherResult, WAIT_TIMEOUT);
    EXPECT_FALSE(otherRelease);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    std::thread([&] {
        otherResult = WaitForSingleObject(mutex, 50);
        ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(otherResult, WAIT_OBJECT_0);
    CloseHandle(mutex);
}

TEST_F(SynchTest, MutexOfAThreadThatEndedIsReportedAbandoned) {
    HANDLE mutex = CreateMutex(nullptr, FALSE, nullptr);
    // The thread takes the mutex and ends without releasing it, which is what makes it abandoned.
    std::thread([&] { WaitForSingleObject(mutex, 0); }).join();
    // An abandoned result still grants ownership, so a release must follow. The next wait then
    // reports a plain WAIT_OBJECT_0, as the abandonment is told once.
    EXPECT_EQ(WaitForSingleObject(mutex, 1000), WAIT_ABANDONED_0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

TEST(InterlockedTest, ReturnsTheWin32Results) {
    // The value goes 5, 6, 5, 9, 12, 12, 1. Increment and decrement return the new value, while
    // the exchange calls return the one before.
    volatile LONG value = 5;
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchange(&value, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 3), 9);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 0), 12); // no match: unchanged
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 12), 12);
    EXPECT_EQ(value, 1);
}

TEST(InterlockedTest, CountsWithoutLossUnderManyThreads) {
    volatile LONG counter = 0;
    std::vector<std::thread> threads;
    // Eight threads add 10000 each, so a single lost update would leave the sum below 80000.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
                InterlockedIncrement(&counter);
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 80000);
}

TEST(LastErrorTest, IsKeptPerThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    // Starts as 1 so that the expected 0 proves the new thread read its own, still untouched,
    // error value.
    DWORD other = 1;
    std::thread([&] { other = GetLastError(); }).join();
    EXPECT_EQ(other, 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

} // namespace
