// The failure convention of the application core: an operation that guards itself catches
// every exception, logs "<Class>::<operation> - unknown exception caught" at level 3 and gives
// its failure value.
#pragma once

#include "afx/CString.h"

namespace vardo {

// Level 3: failures and caught exceptions.
void LogFailure(const CString& text);
void LogLine(int level, const CString& text);

template <typename Result, typename Body> Result Guarded(const char* where, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        LogFailure(CString(where) + " - unknown exception caught");
        return failure;
    }
}

} // namespace vardo
