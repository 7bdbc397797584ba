// Holds a CNYXCriticalSection from construction (when asked to) until destruction.
#pragma once

#include "zukcommon/CNYXCriticalSection.h"

namespace zuk {

class CNYXSingleLock {
public:
    // lockNow false leaves the section free until Lock(). A null section locks nothing. The
    // source position is taken in the callers' form and not used.
    CNYXSingleLock(CNYXCriticalSection* section, const char* sourceFile, int line, bool lockNow);
    ~CNYXSingleLock();
    CNYXSingleLock(const CNYXSingleLock&) = delete;
    CNYXSingleLock& operator=(const CNYXSingleLock&) = delete;

    void Lock();
    void Unlock();
    bool IsLocked() const { return m_locked; }

private:
    CNYXCriticalSection* m_section;
    bool m_locked = false;
};

} // namespace zuk
