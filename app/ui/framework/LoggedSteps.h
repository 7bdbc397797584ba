// The failure convention of a window's steps: a step that fails, or a lookup that finds nothing,
// logs "<Class>::<operation> - <failure>" at level 3 and gives its failure to the caller, which
// goes on or stops as its own protocol says.
#pragma once

#include "app/core/Guard.h"

#include "afx/CString.h"

#include <utility>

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

// Keeps `found` in `held`; false, logged as CheckedStep logs it, when it is null.
template <class Held, class Found> bool Kept(Held& held, Found&& found, const char* where, const char* failure) {
    held = std::forward<Found>(found);
    return CheckedStep(held != nullptr, where, failure);
}

} // namespace vardo
