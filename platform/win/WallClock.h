// The one wall clock behind every "now" of the layers: CTime, COleDateTime and zuk::CDateTime
// read the current time here, so that a test can pin the whole program to a date and time.
#pragma once

#include <ctime>

namespace win {

class WallClock {
public:
    // Seconds since 1970-01-01 UTC: the pinned time while one is pinned, else the system's.
    static std::time_t Now();
    static void Pin(std::time_t when);
    static void Unpin();
    static bool IsPinned();
};

} // namespace win
