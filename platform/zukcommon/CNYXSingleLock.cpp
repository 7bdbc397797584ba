/*
 * Scoped locking in which m_locked records whether this object holds the section, so a repeated
 * Lock() or Unlock() does nothing and the destructor releases at most once.
 */
#include "zukcommon/CNYXSingleLock.h"

namespace zuk {

CNYXSingleLock::CNYXSingleLock(CNYXCriticalSection* section, const char*, int, bool lockNow) : m_section(section) {
    if (lockNow)
        Lock();
}

CNYXSingleLock::~CNYXSingleLock() {
    Unlock();
}

void CNYXSingleLock::Lock() {
    if (m_section == nullptr || m_locked)
        return;
    m_section->Lock();
    m_locked = true;
}

void CNYXSingleLock::Unlock() {
    if (!m_locked)
        return;
    m_section->Unlock();
    m_locked = false;
}

} // namespace zuk
