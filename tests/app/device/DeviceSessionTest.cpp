// The device session on its own: exchanges run on its thread one at a time and in the order
// handed over, the waiter is asked only for exchanges that take longer than a glance, a cancel
// stops only an operation that allows it, and an exchange that was given up still ends on the
// session thread before the next one starts.
#include "app/device/CVARDODeviceSession.h"

#include "win/Synch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace {

// Records how it was asked to wait; cancels at once when told to, as a user's Cancel would.
class RecordingWaiter : public CVARDODeviceSession::Waiter {
public:
    void Wait(CVARDODeviceSession& session, const CVARDODeviceSession::Request& request, bool abandonable) override {
        ++waits;
        lastAbandonable = abandonable;
        if (onWait)
            onWait();
        if (cancel)
            session.Cancel();
        if (!(abandonable && session.IsCancelled()))
            WaitForSingleObject(request.done, INFINITE);
    }
    void OperationEnded() override { ++ended; }
    void WakeUp() override { ++wakeUps; }
    void Serve(CVARDODeviceSession&) override {
        ++serves;
        lastServed = GetTickCount64();
    }

    int waits = 0;
    int serves = 0;
    ULONGLONG lastServed = 0;
    int ended = 0;
    std::atomic<int> wakeUps{0};
    bool lastAbandonable = false;
    bool cancel = false;
    std::function<void()> onWait;
};

// A manual event the test sets to let a blocked exchange go on.
struct Gate {
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ~Gate() { CloseHandle(event); }
    void Open() const { SetEvent(event); }
    void Pass() const { WaitForSingleObject(event, 10000); }
};

TEST(DeviceSession, ExchangesRunOnTheSessionThreadOneAtATimeInTheirOrder) {
    CVARDODeviceSession session;
    const DWORD caller = GetCurrentThreadId();
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::vector<DWORD> threads;
    for (int index = 0; index < 5; ++index)
        session.Post([&, index] {
            most = std::max(most.load(), ++running);
            order.push_back(index);
            threads.push_back(GetCurrentThreadId());
            --running;
            return S_OK;
        });
    EXPECT_EQ(session.Run([&] { return session.OnSessionThread() ? S_FALSE : E_FAIL; }), S_FALSE);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(most.load(), 1);
    for (DWORD thread : threads)
        EXPECT_NE(thread, caller);
    EXPECT_FALSE(session.OnSessionThread());
}

TEST(DeviceSession, OnlyAnExchangeLongerThanAGlanceIsWaitedForWithTheWaiter) {
    CVARDODeviceSession session;
    RecordingWaiter waiter;
    session.SetWaiter(&waiter);
    EXPECT_EQ(session.Run([] { return S_OK; }), S_OK);
    EXPECT_EQ(waiter.waits, 0);
    Gate gate;
    session.Post([&gate] {
        gate.Pass();
        return S_OK;
    });
    {
        CVARDODeviceSession::Operation operation(session, "Lesen", false);
        EXPECT_TRUE(session.IsBusy());
        EXPECT_EQ(session.GetStep(), "Lesen");
        waiter.onWait = [&gate] { gate.Open(); };
        EXPECT_EQ(session.Run([] { return E_NOTIMPL; }), E_NOTIMPL) << "a failure comes back as it is";
        EXPECT_EQ(waiter.waits, 1);
        EXPECT_FALSE(waiter.lastAbandonable);
        EXPECT_EQ(waiter.ended, 0) << "the window stays for the whole operation";
    }
    EXPECT_EQ(waiter.ended, 1);
    EXPECT_FALSE(session.IsBusy());
    EXPECT_GE(waiter.wakeUps.load(), 2);
    session.SetWaiter(nullptr);
}

// A waiter that comes back before the exchange ended (its window could not open, a nested wait
// ended its loop) does not end the caller's wait: the exchange still writes to the caller's
// locals, and only a cancelled abandonable one may be left.
TEST(DeviceSession, AnExchangeIsWaitedForWhateverTheWaiterDoes) {
    // Comes back at once each time; lets the exchange end only on its third call.
    class ImpatientWaiter : public CVARDODeviceSession::Waiter {
    public:
        explicit ImpatientWaiter(const Gate& gate) : m_gate(gate) {}
        void Wait(CVARDODeviceSession&, const CVARDODeviceSession::Request&, bool) override {
            if (++waits == 3)
                m_gate.Open();
        }
        void OperationEnded() override {}
        void WakeUp() override {}
        int waits = 0;

    private:
        const Gate& m_gate;
    };
    Gate gate;
    ImpatientWaiter waiter(gate);
    CVARDODeviceSession session;
    session.SetWaiter(&waiter);
    int written = 0;
    EXPECT_EQ(session.Run([&written, &gate] {
        gate.Pass();
        written = 7;
        return S_OK;
    }),
              S_OK);
    EXPECT_EQ(written, 7) << "the caller went on while the exchange still ran";
    EXPECT_GE(waiter.waits, 3);
    session.SetWaiter(nullptr);
}

TEST(DeviceSession, ACancelStopsOnlyAnOperationThatAllowsIt) {
    CVARDODeviceSession session;
    {
        CVARDODeviceSession::Operation transfer(session, "Senden", false);
        session.Cancel();
        EXPECT_FALSE(session.IsCancelled());
    }
    {
        CVARDODeviceSession::Operation readout(session, "Lesen", true);
        {
            CVARDODeviceSession::Operation inner(session, "innen", false);
            EXPECT_EQ(session.GetStep(), "Lesen") << "the outer operation stands for all";
            session.Cancel();
        }
        EXPECT_TRUE(session.IsCancelled());
        EXPECT_EQ(session.RunAbandonable([] { return S_OK; }), CVARDODeviceSession::kAbandoned)
            << "nothing new starts after a cancel";
    }
    EXPECT_FALSE(session.IsCancelled()) << "the next operation starts afresh";
}

TEST(DeviceSession, AGivenUpExchangeEndsOnTheSessionThreadBeforeTheNextOne) {
    CVARDODeviceSession session;
    RecordingWaiter waiter;
    waiter.cancel = true;
    session.SetWaiter(&waiter);
    Gate gate;
    std::vector<const char*> done;
    {
        CVARDODeviceSession::Operation connect(session, "Verbinden", true);
        EXPECT_EQ(session.RunAbandonable([&] {
            gate.Pass();
            done.push_back("connect");
            return S_OK;
        }),
                  CVARDODeviceSession::kAbandoned);
        EXPECT_TRUE(done.empty()) << "the caller did not wait for it";
        session.Post([&] {
            done.push_back("close what came");
            return S_OK;
        });
    }
    gate.Open();
    session.Run([] { return S_OK; });
    EXPECT_EQ(done, (std::vector<const char*>{"connect", "close what came"}));
    session.SetWaiter(nullptr);
}

TEST(DeviceSession, AnExchangeGivenUpBeforeItBeganNeverRuns) {
    CVARDODeviceSession session;
    RecordingWaiter waiter;
    waiter.cancel = true;
    session.SetWaiter(&waiter);
    Gate gate;
    session.Post([&gate] {
        gate.Pass();
        return S_OK;
    });
    bool ran = false;
    {
        CVARDODeviceSession::Operation connect(session, "Verbinden", true);
        EXPECT_EQ(session.RunAbandonable([&ran] {
            ran = true;
            return S_OK;
        }),
                  CVARDODeviceSession::kAbandoned);
    }
    gate.Open();
    session.Run([] { return S_OK; });
    EXPECT_FALSE(ran) << "a connect given up while it waited its turn must not reach the unit";
    session.SetWaiter(nullptr);
}

// Asks the session to serve the windows, as the UI thread's work between exchanges does, until
// the waiter served them or the tick count passed `deadline`; gives whether it served them.
bool ServedBefore(CVARDODeviceSession& session, const RecordingWaiter& waiter, ULONGLONG deadline) {
    const int before = waiter.serves;
    do
        session.ServeWindowsIfDue();
    while (waiter.serves == before && GetTickCount64() < deadline);
    return waiter.serves > before;
}

// Work of the UI thread between exchanges has the waiter serve the windows only while it is up
// for the operation (the user's window takes no input then), and no sooner than a glance after
// they were last served. Where the machine shows less than a glance since then, no serve may
// come (a paused test machine only leaves that check out).
TEST(DeviceSession, TheWaiterServesTheWindowsOnlyAGlanceAfterTheyWereLastServedDuringAnOperation) {
    constexpr ULONGLONG kGlanceMs = 20; // the session's pace of serving the windows
    constexpr ULONGLONG kPatienceMs = 10000;
    CVARDODeviceSession session;
    RecordingWaiter waiter;
    session.SetWaiter(&waiter);
    {
        const ULONGLONG entered = GetTickCount64();
        CVARDODeviceSession::Operation operation(session, "Lesen", false);
        EXPECT_EQ(session.Run([] { return S_OK; }), S_OK);
        // Past twice the glance a serve would long have been due, had the waiter been up.
        EXPECT_FALSE(ServedBefore(session, waiter, entered + 2 * kGlanceMs)) << "the waiter never came up";
    }
    Gate gate;
    {
        CVARDODeviceSession::Operation operation(session, "Lesen", false);
        waiter.onWait = [&gate] { gate.Open(); };
        const ULONGLONG started = GetTickCount64();
        EXPECT_EQ(session.Run([&gate] {
            gate.Pass();
            return S_OK;
        }),
                  S_OK);
        ASSERT_EQ(waiter.waits, 1);
        session.ServeWindowsIfDue();
        if (GetTickCount64() - started < kGlanceMs)
            EXPECT_EQ(waiter.serves, 0) << "the waiter has just served them";
        EXPECT_TRUE(ServedBefore(session, waiter, GetTickCount64() + kPatienceMs));
        const int served = waiter.serves;
        session.ServeWindowsIfDue();
        if (GetTickCount64() - waiter.lastServed < kGlanceMs)
            EXPECT_EQ(waiter.serves, served);
        EXPECT_TRUE(ServedBefore(session, waiter, GetTickCount64() + kPatienceMs));
    }
    const int served = waiter.serves;
    session.ServeWindowsIfDue();
    EXPECT_EQ(waiter.serves, served) << "no operation is open";
    session.SetWaiter(nullptr);
}

// A slow exchange that no operation named still says what the program waits for; the operation
// last under way stays named until an exchange of no operation runs.
TEST(DeviceSession, ALoneSlowExchangeShowsWhatItWaitsForAndTheLastOperationIsKept) {
    CVARDODeviceSession session;
    RecordingWaiter waiter;
    session.SetWaiter(&waiter);
    {
        CVARDODeviceSession::Operation operation(session, "Lesen", false);
        session.SetStep("Lesen: Programme");
    }
    EXPECT_EQ(session.GetLastOperation(), "Lesen: Programme");
    CString shown;
    Gate gate;
    session.Post([&gate] {
        gate.Pass();
        return S_OK;
    });
    waiter.onWait = [&] {
        shown = session.GetStep();
        gate.Open();
    };
    EXPECT_EQ(session.Run([] { return S_OK; }), S_OK);
    EXPECT_EQ(waiter.waits, 1);
    EXPECT_EQ(shown, "Das Programm wartet auf die Antwort des Ger\xE4ts ...");
    EXPECT_EQ(session.GetLastOperation(), "") << "the lone exchange came after the operation";
    // The session thread wakes its waiter after each exchange: the waiter is taken away before
    // it goes out of scope ahead of the session.
    session.SetWaiter(nullptr);
}

} // namespace
