#include "devicecom/link/CDeadline.h"

#include "win/Clock.h"

#include <algorithm>

namespace QXL_VARDO {

CDeadline CDeadline::In(long long milliseconds) {
    return CDeadline(win::Clock::TickCount64() + static_cast<ULONGLONG>(std::max(milliseconds, 0LL)));
}

CDeadline CDeadline::Before(const CDeadline& other) const {
    return CDeadline(std::min(m_at, other.m_at));
}

DWORD CDeadline::RemainingMs() const {
    const ULONGLONG now = win::Clock::TickCount64();
    return now >= m_at ? 0 : static_cast<DWORD>(std::min<ULONGLONG>(m_at - now, 0x7FFFFFFF));
}

} // namespace QXL_VARDO
