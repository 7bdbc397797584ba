// Formats one line in printf form and hands it to the process-wide monitor.
#pragma once

#include "afx/FormatArg.h"
#include "zukcommon/CMonitor.h"

#include <string>

namespace capi {

template <typename... Args> std::string Format(const char* format, const Args&... args) {
    return afx::FormatTyped(format, args...);
}

template <typename... Args> void Log(int level, const char* format, const Args&... args) {
    zuk::CMonitor::getMonitor()->send(level, Format(format, args...).c_str());
}

// The failure convention of the library: any exception is logged at level 3 with `text` and
// the member gives its failure value.
template <class R, class F> R Guarded(const char* text, R failure, F&& body) {
    try {
        return body();
    } catch (...) {
        zuk::CMonitor::getMonitor()->send(3, text);
        return failure;
    }
}

} // namespace capi
