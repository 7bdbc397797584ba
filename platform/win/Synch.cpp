#include "win/Synch.h"

#include "win/Clock.h"
#include "win/Event.h"
#include "win/FileMapping.h"
#include "win/Mutex.h"
#include "win/SharedWord.h"
#include "win/Thread.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// How often a wait looks again at objects that another process may signal.
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// The handle of a created object with the last error Windows leaves: ERROR_ALREADY_EXISTS
// when a named object was opened instead of made. (Callers find `existed` before the call: the
// order in which arguments are evaluated is open.)
HANDLE Created(win::KernelObject* object, bool existed) {
    if (object == nullptr)
        return nullptr;
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return object->ToHandle();
}

HANDLE Opened(win::KernelObject* object) {
    if (object == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return object->ToHandle();
}

// The objects of one wait, in handle order, and the same set in address order for locking.
// The set holds a reference on each object, so a handle closed during the wait does not take
// the object away under it.
class WaitSet {
public:
    WaitSet() = default;
    WaitSet(const WaitSet&) = delete;
    WaitSet& operator=(const WaitSet&) = delete;
    ~WaitSet() {
        for (auto* object : m_objects)
            object->Release();
    }

    bool Collect(DWORD count, const HANDLE* handles) {
        for (DWORD i = 0; i < count; ++i) {
            win::KernelObject* object = win::KernelObject::FromHandle(handles[i]);
            if (object == nullptr || !object->IsWaitable()) {
                SetLastError(ERROR_INVALID_HANDLE);
                return false;
            }
            object->AddRef();
            m_objects.push_back(object);
        }
        m_lockOrder = m_objects;
        std::sort(m_lockOrder.begin(), m_lockOrder.end());
        m_lockOrder.erase(std::unique(m_lockOrder.begin(), m_lockOrder.end()), m_lockOrder.end());
        return true;
    }

    // The change counter of the set's only object, when it has one.
    const std::atomic<std::uint32_t>* LoneChangeCounter() const {
        return m_objects.size() == 1 ? m_objects.front()->ChangeCounter() : nullptr;
    }
    bool NeedsPolling() const {
        return std::any_of(m_objects.begin(), m_objects.end(), [](auto* object) { return object->NeedsPolling(); });
    }

    void Attach(win::Waiter* waiter) {
        for (auto* object : m_lockOrder) {
            std::lock_guard<std::mutex> guard(object->Lock());
            object->AddWaiter(waiter);
        }
    }

    void Detach(win::Waiter* waiter) {
        for (auto* object : m_lockOrder) {
            std::lock_guard<std::mutex> guard(object->Lock());
            object->RemoveWaiter(waiter);
        }
    }

    // The wait's result when it can be satisfied now, else WAIT_TIMEOUT.
    DWORD TryAny() {
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            std::lock_guard<std::mutex> guard(m_objects[i]->Lock());
            bool abandoned = false;
            if (m_objects[i]->TryAcquire(abandoned))
                return (abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + static_cast<DWORD>(i);
        }
        return WAIT_TIMEOUT;
    }

    DWORD TryAll() {
        std::vector<std::unique_lock<std::mutex>> guards;
        for (auto* object : m_lockOrder)
            guards.emplace_back(object->Lock());
        if (!std::all_of(m_lockOrder.begin(), m_lockOrder.end(), [](auto* object) { return object->IsSignaled(); }))
            return WAIT_TIMEOUT;
        bool anyAbandoned = false;
        for (auto* object : m_lockOrder) {
            bool abandoned = false;
            object->TryAcquire(abandoned);
            anyAbandoned = anyAbandoned || abandoned;
        }
        return anyAbandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
    }

private:
    std::vector<win::KernelObject*> m_objects;
    std::vector<win::KernelObject*> m_lockOrder;
};

// A wait on one object that another process may signal and that counts its changes: sleeps on
// the counter, read before each look so that a change in between ends the sleep at once.
DWORD WaitOnChangeCounter(WaitSet& set, const std::atomic<std::uint32_t>& changes, DWORD milliseconds) {
    const auto deadline = win::Clock::Deadline(milliseconds);
    for (;;) {
        const std::uint32_t seen = changes.load();
        const DWORD result = set.TryAny();
        if (result != WAIT_TIMEOUT || win::Clock::RealClock::now() >= deadline)
            return result;
        win::SharedWord::WaitWhile(changes, seen, deadline);
    }
}

DWORD WaitOn(WaitSet& set, bool waitAll, DWORD milliseconds) {
    if (const std::atomic<std::uint32_t>* changes = set.LoneChangeCounter())
        return WaitOnChangeCounter(set, *changes, milliseconds);
    win::Waiter waiter;
    set.Attach(&waiter);
    const auto deadline = win::Clock::Deadline(milliseconds);
    const bool polling = set.NeedsPolling();
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        result = waitAll ? set.TryAll() : set.TryAny();
        auto now = win::Clock::RealClock::now();
        if (result != WAIT_TIMEOUT || now >= deadline)
            break;
        waiter.WaitUntil(polling ? std::min(deadline, now + kPollInterval) : deadline);
    }
    set.Detach(&waiter);
    return result;
}

} // namespace

BOOL CloseHandle(HANDLE handle) {
    win::KernelObject* object = win::KernelObject::FromHandle(handle);
    if (object == nullptr)
        return FALSE;
    object->Release();
    return TRUE;
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
    bool existed = false;
    win::Event* event = win::Event::Create(manualReset != FALSE, initialState != FALSE, name, existed);
    return Created(event, existed);
}

HANDLE OpenEvent(DWORD, BOOL, LPCSTR name) {
    return Opened(win::Event::Open(name));
}

BOOL SetEvent(HANDLE event) {
    auto* object = win::ObjectOf<win::Event>(event);
    if (object == nullptr)
        return FALSE;
    object->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    auto* object = win::ObjectOf<win::Event>(event);
    if (object == nullptr)
        return FALSE;
    object->Reset();
    return TRUE;
}

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
    bool existed = false;
    win::Mutex* mutex = win::Mutex::Create(initialOwner != FALSE, name, existed);
    return Created(mutex, existed);
}

HANDLE OpenMutex(DWORD, BOOL, LPCSTR name) {
    return Opened(win::Mutex::Open(name));
}

BOOL ReleaseMutex(HANDLE mutex) {
    auto* object = win::ObjectOf<win::Mutex>(mutex);
    return object != nullptr && object->Release() ? TRUE : FALSE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    WaitSet set;
    if (!set.Collect(count, handles))
        return WAIT_FAILED;
    return WaitOn(set, waitAll != FALSE, milliseconds);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD creationFlags,
                    LPDWORD threadId) {
    DWORD id = 0;
    win::Thread* thread = win::Thread::Start(start, parameter, (creationFlags & CREATE_SUSPENDED) != 0, id);
    if (threadId != nullptr)
        *threadId = id;
    return thread != nullptr ? thread->ToHandle() : nullptr;
}

DWORD ResumeThread(HANDLE thread) {
    auto* object = win::ObjectOf<win::Thread>(thread);
    return object != nullptr ? object->Resume() : static_cast<DWORD>(-1);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
    auto* object = win::ObjectOf<win::Thread>(thread);
    if (object == nullptr || exitCode == nullptr)
        return FALSE;
    *exitCode = object->ExitCode();
    return TRUE;
}

namespace {

std::recursive_mutex& SectionLock(LPCRITICAL_SECTION section) {
    return *static_cast<std::recursive_mutex*>(section->impl);
}

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    section->impl = new std::recursive_mutex;
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
    delete static_cast<std::recursive_mutex*>(section->impl);
    section->impl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    SectionLock(section).lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    return SectionLock(section).try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    SectionLock(section).unlock();
}

HANDLE CreateFileMapping(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD, DWORD maximumSizeHigh, DWORD maximumSizeLow,
                         LPCSTR name) {
    if (file != INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    ULONGLONG size = (static_cast<ULONGLONG>(maximumSizeHigh) << 32) | maximumSizeLow;
    bool existed = false;
    win::FileMapping* mapping = win::FileMapping::Create(size, name, existed);
    return Created(mapping, existed);
}

HANDLE OpenFileMapping(DWORD, BOOL, LPCSTR name) {
    return Opened(win::FileMapping::Open(name));
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes) {
    auto* object = win::ObjectOf<win::FileMapping>(mapping);
    if (object == nullptr)
        return nullptr;
    ULONGLONG offset = (static_cast<ULONGLONG>(offsetHigh) << 32) | offsetLow;
    bool writable = (access & FILE_MAP_WRITE) != 0;
    return object->MapView(offset, bytes, writable);
}

BOOL UnmapViewOfFile(LPCVOID address) {
    return win::FileMapping::UnmapView(address) ? TRUE : FALSE;
}
