#include "win/Thread.h"

#include "win/Synch.h"
#include "win/WinBase.h"

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace win {

namespace {

// Threads whose routine and thread-local objects have ended, still to be joined. A thread is
// joined, never left detached: the join is what tells the thread sanitizer, as it tells the
// system, that all the thread did (the release of its thread-local storage among it) came before
// what follows. A thread cannot join itself at its end, so the next start joins the ended ones.
class EndedThreads {
public:
    void Add(std::thread thread) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_threads.push_back(std::move(thread));
    }
    void JoinAll() {
        std::vector<std::thread> ended;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            ended.swap(m_threads);
        }
        for (std::thread& thread : ended)
            thread.join();
    }

private:
    std::mutex m_lock;
    std::vector<std::thread> m_threads;
};

// Kept to the process's end, which joins the threads ended by then; a thread may still end
// while the statics are destroyed.
EndedThreads& Ended() {
    static auto* threads = [] {
        auto* ended = new EndedThreads;
        std::atexit([] { Ended().JoinAll(); });
        return ended;
    }();
    return *threads;
}

} // namespace

Thread* Thread::Start(Routine routine, LPVOID parameter, bool suspended, DWORD& threadId) {
    threadId = 0;
    if (routine == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* thread = new Thread(routine, parameter);
    if (!suspended && !thread->Launch()) {
        thread->Release();
        return nullptr;
    }
    threadId = thread->m_threadId.load();
    return thread;
}

struct Thread::EndOfThread {
    Thread& thread;
    ~EndOfThread() { thread.Finish(); }
};

bool Thread::Launch() {
    AddRef(); // the running thread keeps its object until it ends
    Ended().JoinAll();
    std::atomic<bool> idKnown{false};
    try {
        // Under the lock, so that the thread's end, which hands its std::thread on, finds it.
        std::lock_guard<std::mutex> guard(Lock());
        m_thread = std::thread([this, &idKnown] {
            // Made before anything else of the thread, so destroyed after every thread-local
            // object its routine makes: the thread's end is told once they are gone.
            thread_local EndOfThread end{*this};
            m_threadId.store(GetCurrentThreadId());
            idKnown.store(true);
            idKnown.notify_one();
            Run();
        });
    } catch (const std::system_error&) {
        Release();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    idKnown.wait(false); // the caller gets the new thread's id
    std::lock_guard<std::mutex> guard(Lock());
    m_started = true;
    return true;
}

void Thread::Run() {
    const DWORD exitCode = m_routine(m_parameter);
    std::lock_guard<std::mutex> guard(Lock());
    m_exitCode = exitCode;
}

void Thread::Finish() {
    {
        std::lock_guard<std::mutex> guard(Lock());
        m_finished = true;
        Ended().Add(std::move(m_thread));
        WakeWaiters();
    }
    Release();
}

DWORD Thread::Resume() {
    {
        std::lock_guard<std::mutex> guard(Lock());
        if (m_started)
            return 0;
    }
    return Launch() ? 1 : static_cast<DWORD>(-1);
}

DWORD Thread::ExitCode() {
    std::lock_guard<std::mutex> guard(Lock());
    return m_finished ? m_exitCode : STILL_ACTIVE;
}

bool Thread::TryAcquire(bool& abandoned) {
    abandoned = false;
    return m_finished;
}

} // namespace win
