// The one way the libraries log: a line, a line in printf form, and the failure convention
// (run the member; any exception is logged at level 3 and the member gives its failure value).
// Every line goes to the process-wide monitor at one of its levels.
#pragma once

#include "afx/FormatArg.h"
#include "zukcommon/CMonitor.h"

#include <string>
#include <utility>

namespace zuk {

inline void LogLine(int level, const char* text) noexcept {
    CMonitor::getMonitor()->send(level, text);
}

// printf-style line ("Class::Method - text %d"), the arguments kept with their types.
template <typename... Args> void LogFormat(int level, const char* format, const Args&... args) {
    LogLine(level, afx::FormatTyped(format, args...).c_str());
}

// Frees the exception being handled when the class library threw it as a pointer to a new
// object: the guard is its last catcher, and nobody else could delete it. Call only in a handler.
void DropCaughtException() noexcept;

// Runs body; any exception out of it is logged at level 3 with failureText and gives failure.
template <typename Result, typename Body> Result Guarded(const char* failureText, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        DropCaughtException();
        LogLine(CMonitor::Error, failureText);
        return failure;
    }
}

// Runs body, a member without a value; any exception out of it is logged at level 3 with
// failureText.
template <typename Body> void Guarded(const char* failureText, Body&& body) {
    try {
        body();
    } catch (...) {
        DropCaughtException();
        LogLine(CMonitor::Error, failureText);
    }
}

// As Guarded, for members whose failure text is "<owner>::<member> - unknown exception caught"
// ("<owner> - ..." without a member); the text is put together only when it is logged, so a
// member run for every record of a file need not join its name first.
template <typename Result, typename Body>
Result GuardedAt(const char* owner, const char* member, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        DropCaughtException();
        std::string where(owner);
        if (member != nullptr)
            where.append("::").append(member);
        LogLine(CMonitor::Error, (where + " - unknown exception caught").c_str());
        return failure;
    }
}

// The same with the whole name in `where`.
template <typename Result, typename Body> Result GuardedAt(const char* where, Result failure, Body&& body) {
    return GuardedAt(where, nullptr, failure, std::forward<Body>(body));
}

} // namespace zuk
