// A mutex owned by a thread, taken again by its owner without blocking, and reported abandoned
// (WAIT_ABANDONED) to the next waiter when its owner ends without releasing it. A named mutex
// lives in shared memory and guards across processes.
#pragma once

#include "win/KernelObject.h"
#include "win/SharedSegment.h"

#include <memory>
#include <pthread.h>

namespace win {

class Mutex : public KernelObject {
public:
    static Mutex* Create(bool initialOwner, LPCSTR name, bool& existed);
    static Mutex* Open(LPCSTR name);

    // False with ERROR_NOT_OWNER when the calling thread does not own the mutex.
    bool Release();

    bool IsWaitable() const override { return true; }
    // An owner that ends (thread or process) cannot wake anybody.
    bool NeedsPolling() const override { return true; }
    bool TryAcquire(bool& abandoned) override;
    bool IsSignaled() override;

private:
    Mutex(std::unique_ptr<SharedSegment> segment, pthread_mutex_t* mutex);
    ~Mutex() override;
    static bool Initialise(pthread_mutex_t* mutex, bool shared);

    std::unique_ptr<SharedSegment> m_segment; // null for an unnamed mutex
    pthread_mutex_t m_localMutex{};
    pthread_mutex_t* m_mutex;
};

} // namespace win
