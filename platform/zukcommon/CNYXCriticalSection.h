// A critical section, named by init() as the callers label their locks. Like a Win32 critical section, the thread that
// holds it may enter it again.
#pragma once

#include "afx/CString.h"

#include <mutex>

namespace zuk {

class CNYXCriticalSection {
public:
    CNYXCriticalSection() = default;
    CNYXCriticalSection(const CNYXCriticalSection&) = delete;
    CNYXCriticalSection& operator=(const CNYXCriticalSection&) = delete;

    void init(const char* name) { m_name = name; }

    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
    CString m_name;
};

} // namespace zuk
