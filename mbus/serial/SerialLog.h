// Log lines of the serial classes, through the common library's monitor.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CMonitor.h"

namespace serial_log {

inline constexpr int kOutOfMemory = 2;
inline constexpr int kFailure = 3;
inline constexpr int kWarning = 4;
inline constexpr int kNotice = 5;
inline constexpr int kInfo = 6;

inline void Line(int level, const char* text) {
    zuk::CMonitor::getMonitor()->send(level, text);
}

template <typename... Args> void Format(int level, const char* format, const Args&... args) {
    CString text;
    text.Format(format, args...);
    Line(level, text);
}

} // namespace serial_log
