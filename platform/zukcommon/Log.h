// The system's log lines on the monitor's levels, and its failure convention: a member that has a
// failure value runs its body guarded, and any exception out of it is logged at the error level
// with the member's text and gives the failure value.
#pragma once

#include "afx/FormatArg.h"
#include "zukcommon/CMonitor.h"

namespace zuk {

inline void LogLine(CMonitor::Level level, const char* text) {
    CMonitor::getMonitor()->send(level, text);
}

// printf-style line ("Class::Method - text %d"), the arguments kept with their types.
template <typename... Args> void LogFormat(CMonitor::Level level, const char* format, const Args&... args) {
    LogLine(level, afx::FormatTyped(format, args...).c_str());
}

template <typename Result, typename Body> Result Guarded(const char* failureText, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        LogLine(CMonitor::Error, failureText);
        return failure;
    }
}

} // namespace zuk
