// The one clock of the layers. Every sleep, wait and tick goes through it, so that tests can
// run time faster (scale > 1) while the code keeps the waits it is written with.
#pragma once

#include "win/WinTypes.h"

#include <chrono>

namespace win {

class Clock {
public:
    using RealClock = std::chrono::steady_clock;

    // Speed-up factor: 1 is real time. Read once from ZUK_TIME_SCALE, changeable by tests.
    static double Scale();
    static void SetScale(double scale);

    // Milliseconds of scaled time since an arbitrary start, wrapping as GetTickCount does.
    static DWORD TickCount();
    static ULONGLONG TickCount64();

    // Real duration for a number of scaled milliseconds.
    static RealClock::duration RealDuration(DWORD milliseconds);
    // Real deadline for a wait of scaled milliseconds; INFINITE gives time_point::max().
    static RealClock::time_point Deadline(DWORD milliseconds);

    static void SleepMs(DWORD milliseconds);

    // Real wall-clock time, never scaled, in nanoseconds since 1970-01-01 UTC: for time stamps.
    // Read without a system call.
    static long long WallNanoseconds();
};

} // namespace win
