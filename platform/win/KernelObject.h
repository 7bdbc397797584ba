// Base of every object behind a HANDLE: a reference count (a handle holds one, a running thread
// holds one on itself), a tag that tells a live object from a stray pointer, and the waiting
// protocol of WaitForSingleObject/WaitForMultipleObjects.
//
// Waits keep no process-wide state: each object keeps the waiters that wait on it and wakes
// them when it becomes signalled. Objects whose state another process can change (named events
// and mutexes) cannot wake a waiter here: a wait on a named event alone sleeps on the event's
// change counter in the shared memory; other waits on such objects look again at short intervals.
#pragma once

#include "win/WinBase.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace win {

// One thread's wait; objects wake it through Wake().
class Waiter {
public:
    void Wake();
    // Waits until woken or until `deadline`; false on time-out.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_woken = false;
};

class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;

    // The object behind a handle, or null (ERROR_INVALID_HANDLE set) when it is none.
    static KernelObject* FromHandle(HANDLE handle);
    HANDLE ToHandle() { return this; }

    void AddRef() { m_refs.fetch_add(1); }
    void Release();

    virtual bool IsWaitable() const { return false; }
    // True when another process may signal the object.
    virtual bool NeedsPolling() const { return false; }
    // For an object another process may signal: a word in the shared memory that changes
    // whenever the object may have become signalled, so that a wait on this object alone sleeps
    // on it (SharedWord) instead of looking again at short intervals. Null where there is none.
    virtual const std::atomic<std::uint32_t>* ChangeCounter() const { return nullptr; }

    // Called with Lock() held. TryAcquire takes the signal as a successful wait does (resets an
    // automatic event, owns a mutex); `abandoned` tells a mutex whose owner ended without
    // releasing it. IsSignaled only looks.
    virtual bool TryAcquire(bool& abandoned) {
        (void)abandoned;
        return false;
    }
    virtual bool IsSignaled() { return false; }

    std::mutex& Lock() { return m_lock; }
    // Called with Lock() held.
    void AddWaiter(Waiter* waiter) { m_waiters.push_back(waiter); }
    void RemoveWaiter(Waiter* waiter);

protected:
    virtual ~KernelObject();
    // Wakes every waiter; called with Lock() held after the object became signalled.
    void WakeWaiters();

private:
    static constexpr std::uint32_t kLiveTag = 0x4B4F424Au;
    static constexpr std::uint32_t kDeadTag = 0xDEADD00Du;

    std::uint32_t m_tag = kLiveTag;
    std::atomic<int> m_refs{1};
    std::mutex m_lock;
    std::vector<Waiter*> m_waiters;
};

// The object of a handle when it is of type T, else null with ERROR_INVALID_HANDLE.
template <typename T> T* ObjectOf(HANDLE handle) {
    auto* object = dynamic_cast<T*>(KernelObject::FromHandle(handle));
    if (object == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

} // namespace win
