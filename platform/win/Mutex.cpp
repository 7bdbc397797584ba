#include "win/Mutex.h"

#include "win/WinBase.h"

#include <cerrno>
#include <unistd.h>

namespace win {
namespace {

constexpr const char* kMutexKind = "mutex";

} // namespace

bool Mutex::Initialise(pthread_mutex_t* mutex, bool shared) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    if (shared)
        pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    bool ok = pthread_mutex_init(mutex, &attributes) == 0;
    pthread_mutexattr_destroy(&attributes);
    return ok;
}

Mutex* Mutex::Create(bool initialOwner, LPCSTR name, bool& existed) {
    existed = false;
    Mutex* mutex = nullptr;
    if (name == nullptr || *name == '\0') {
        mutex = new Mutex(nullptr, nullptr);
        Initialise(mutex->m_mutex, false);
    } else {
        auto segment = SharedSegment::Create(
            kMutexKind, name, sizeof(pthread_mutex_t),
            [](void* data) { Initialise(static_cast<pthread_mutex_t*>(data), true); }, existed);
        if (segment == nullptr)
            return nullptr;
        auto* shared = static_cast<pthread_mutex_t*>(segment->Data());
        mutex = new Mutex(std::move(segment), shared);
    }
    // As on Windows, the initial ownership is asked for, not granted, when the mutex existed.
    bool abandoned = false;
    if (initialOwner && !existed)
        mutex->TryAcquire(abandoned);
    return mutex;
}

Mutex* Mutex::Open(LPCSTR name) {
    auto segment = name != nullptr ? SharedSegment::Open(kMutexKind, name) : nullptr;
    if (segment == nullptr || segment->Size() < sizeof(pthread_mutex_t))
        return nullptr;
    auto* shared = static_cast<pthread_mutex_t*>(segment->Data());
    return new Mutex(std::move(segment), shared);
}

Mutex::Mutex(std::unique_ptr<SharedSegment> segment, pthread_mutex_t* mutex)
    : m_segment(std::move(segment)), m_mutex(mutex != nullptr ? mutex : &m_localMutex) {}

Mutex::~Mutex() {
    if (m_segment == nullptr) {
        pthread_mutex_destroy(m_mutex);
        return;
    }
    // A thread of this process may own it while the last handle here closes (a process that
    // ends holding its guard). The kernel marks the mutex abandoned in its memory when that
    // thread ends, so the memory must stay mapped. glibc keeps the owner's thread id here.
    if (m_mutex->__data.__owner != 0)
        m_segment->KeepMappedAfterClose();
}

bool Mutex::Release() {
    // Another thread's release is refused before the unlock: glibc would refuse it too, but the
    // thread checker takes the attempt itself for a fault. glibc keeps the owner's id here.
    if (m_mutex->__data.__owner != static_cast<int>(gettid()) || pthread_mutex_unlock(m_mutex) != 0) {
        SetLastError(ERROR_NOT_OWNER);
        return false;
    }
    std::lock_guard<std::mutex> guard(Lock());
    WakeWaiters();
    return true;
}

bool Mutex::TryAcquire(bool& abandoned) {
    int result = pthread_mutex_trylock(m_mutex);
    abandoned = result == EOWNERDEAD;
    if (abandoned)
        pthread_mutex_consistent(m_mutex);
    return result == 0 || abandoned;
}

bool Mutex::IsSignaled() {
    // Only a trial lock tells whether this thread could own it; give the trial back at once.
    bool abandoned = false;
    if (!TryAcquire(abandoned))
        return false;
    pthread_mutex_unlock(m_mutex);
    return true;
}

} // namespace win
