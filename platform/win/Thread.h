// A thread started by CreateThread. Its handle is signalled when the thread has ended: after its
// function returned and its thread-local objects were destroyed, so that a waiter may free what
// they still held; the exit code is the function's result. There is no forced end: a thread
// stops when its own code returns, which callers arrange with an event or flag they check.
#pragma once

#include "win/KernelObject.h"

#include <atomic>
#include <thread>

namespace win {

class Thread : public KernelObject {
public:
    using Routine = DWORD (*)(LPVOID);

    // Starts the thread, or prepares it to start on Resume() when `suspended`. Null with the last
    // error set when no thread can be made.
    static Thread* Start(Routine routine, LPVOID parameter, bool suspended, DWORD& threadId);

    // Starts a thread made suspended; the previous suspend count (1, or 0 when it runs).
    DWORD Resume();
    // STILL_ACTIVE while the thread runs.
    DWORD ExitCode();

    bool IsWaitable() const override { return true; }
    bool TryAcquire(bool& abandoned) override;
    bool IsSignaled() override { return m_finished; }

private:
    Thread(Routine routine, LPVOID parameter) : m_routine(routine), m_parameter(parameter) {}
    ~Thread() override = default;
    // Destroyed last of the thread's thread-local objects, it marks the thread as ended.
    struct EndOfThread;

    bool Launch();
    void Run();
    void Finish();

    Routine m_routine;
    LPVOID m_parameter;
    std::thread m_thread; // guarded by Lock(); handed on to be joined when the thread ends
    std::atomic<DWORD> m_threadId{0};
    bool m_started = false;  // guarded by Lock()
    bool m_finished = false; // guarded by Lock()
    DWORD m_exitCode = 0;    // guarded by Lock()
};

} // namespace win
