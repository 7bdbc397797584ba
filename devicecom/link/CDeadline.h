// A point in time on the layers' one clock (win::Clock), fixed once when an exchange begins, so
// that what a peer sends meanwhile can never move it: every wait of the exchange takes what is
// left of it.
#pragma once

#include "win/WinTypes.h"

namespace QXL_VARDO {

class CDeadline {
public:
    // Milliseconds of clock time from now; below 0 counts as 0.
    static CDeadline In(long long milliseconds);
    static CDeadline InSeconds(int seconds) { return In(static_cast<long long>(seconds) * 1000); }

    // The earlier of the two.
    CDeadline Before(const CDeadline& other) const;
    bool Passed() const { return RemainingMs() == 0; }
    // What is left, 0 once passed.
    DWORD RemainingMs() const;

private:
    explicit CDeadline(ULONGLONG at) : m_at(at) {}

    ULONGLONG m_at;
};

} // namespace QXL_VARDO
