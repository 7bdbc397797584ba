/*
 * Converts by shifting between the two epochs in whole seconds and scaling by the tick rate; no
 * range is checked.
 */
#include "win/FileInformation.h"

namespace {

constexpr ULONGLONG kEpochDifference = 11644473600ull; // seconds from 1601-01-01 to 1970-01-01
constexpr ULONGLONG kTicksPerSecond = 10000000ull;

} // namespace

namespace win {

FILETIME FileTimeOf(const timespec& time) {
    // A tv_sec before 1970 wraps as unsigned and the added difference brings it back; -1 becomes
    // 11644473599 seconds.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.tv_sec) + kEpochDifference) * kTicksPerSecond +
                            static_cast<ULONGLONG>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

std::time_t UnixTimeOfFileTime(const FILETIME& time) {
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<std::time_t>(ticks / kTicksPerSecond) - static_cast<std::time_t>(kEpochDifference);
}

} // namespace win
