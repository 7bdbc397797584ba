// Log lines of the M-Bus library go to the common library's monitor; one place formats them.
#pragma once

#include "afx/FormatArg.h"

namespace mbus::detail {

// Levels of the system's log convention.
inline constexpr int kLogFailure = 3;
inline constexpr int kLogWarning = 4;
inline constexpr int kLogRejected = 5;
inline constexpr int kLogInfo = 6;

void Log(int level, const char* text);

// printf-style line ("Class::Method - text %d"), the arguments kept with their types.
template <typename... Args> void LogFormat(int level, const char* format, const Args&... args) {
    Log(level, afx::FormatTyped(format, args...).c_str());
}

} // namespace mbus::detail
