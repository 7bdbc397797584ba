// The failure convention of a page's steps: a step that fails logs "<Class>::<operation> -
// <failure>" at level 3 and gives FALSE to its caller, which goes on or stops as its own
// protocol says.
#pragma once

#include "app/core/Guard.h"

#include "afx/CString.h"

namespace vardo {

// `done`, after logging "<where> - <failure>" when it is FALSE.
inline BOOL CheckedStep(BOOL done, const char* where, const char* failure) {
    if (!done)
        LogFailure(CString(where) + " - " + failure);
    return done;
}

// What `step` gives, run under the guard of `where`, logged as CheckedStep logs it.
template <class Step> BOOL GuardedStep(const char* where, const char* failure, Step&& step) {
    return Guarded(where, FALSE, [&]() -> BOOL { return CheckedStep(step(), where, failure); });
}

} // namespace vardo
