// Log lines of the device link, and the catch-all that every member with a failure value uses.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CMonitor.h"

namespace QXL_VARDO {

enum LogLevel { LogCritical = 2, LogError = 3, LogWarning = 4, LogNotice = 5, LogInfo = 6 };

inline void LogLine(int level, const char* text) {
    zuk::CMonitor::getMonitor()->send(level, text);
}

template <typename... Args> void LogFormat(int level, const char* format, const Args&... args) {
    CString text;
    text.Format(format, args...);
    LogLine(level, text);
}

// Runs body; any exception out of it is logged at level 3 with failureText and gives failure.
template <typename Result, typename Body> Result Guarded(const char* failureText, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        LogLine(LogError, failureText);
        return failure;
    }
}

} // namespace QXL_VARDO
