// The failure convention of the application core: an operation that guards itself catches
// every exception, logs "<Class>::<operation> - unknown exception caught" at level 3 and gives
// its failure value. The lines go through the libraries' one log helper.
#pragma once

#include "afx/CString.h"
#include "zukcommon/Log.h"

#include <utility>

namespace vardo {

using zuk::LogLine;

// Level 3: failures and caught exceptions.
inline void LogFailure(const CString& text) {
    zuk::LogLine(zuk::CMonitor::Error, text);
}

template <typename Result, typename Body> Result Guarded(const char* where, Result failure, Body&& body) {
    return zuk::GuardedAt(where, failure, std::forward<Body>(body));
}

// The same with the class and the member given apart, joined only when a failure is logged, so
// that a member run for every element of a file does not build its name first.
template <typename Result, typename Body>
Result Guarded(const char* owner, const char* member, Result failure, Body&& body) {
    return zuk::GuardedAt(owner, member, failure, std::forward<Body>(body));
}

// "<Class>::<operation>", as the log lines name where they come from.
inline CString Where(const char* owner, const char* member) {
    return CString(owner) + "::" + member;
}

// The same for a member without a value.
template <typename Body> void Guarded(const char* where, Body&& body) {
    zuk::GuardedAt(where, 0, [&] {
        body();
        return 0;
    });
}

} // namespace vardo
