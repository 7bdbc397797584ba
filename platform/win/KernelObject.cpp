/*
 * Counts references, checks handles and passes wake-ups from objects to waiting threads.
 * WakeWaiters runs under the object's lock, and each Wake then takes the waiter's own.
 */
#include "win/KernelObject.h"

#include "win/WinBase.h"

#include <algorithm>

namespace win {

void Waiter::Wake() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_woken = true;
    m_wake.notify_all();
}

bool Waiter::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> guard(m_lock);
    // The flag makes a Wake that came before this wait count, and a spurious wake-up not.
    bool woken = m_wake.wait_until(guard, deadline, [this] { return m_woken; });
    m_woken = false;
    return woken;
}

KernelObject* KernelObject::FromHandle(HANDLE handle) {
    auto* object = static_cast<KernelObject*>(handle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || object->m_tag != kLiveTag) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return object;
}

void KernelObject::Release() {
    // fetch_sub gives the count before the subtraction, so 1 means the last reference went.
    if (m_refs.fetch_sub(1) == 1)
        delete this;
}

KernelObject::~KernelObject() {
    m_tag = kDeadTag;
}

void KernelObject::RemoveWaiter(Waiter* waiter) {
    m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
}

void KernelObject::WakeWaiters() {
    for (Waiter* waiter : m_waiters)
        waiter->Wake();
}

} // namespace win
