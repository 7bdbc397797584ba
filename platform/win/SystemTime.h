// The system clock in UTC as SYSTEMTIME. Setting it goes through a clock setter that tests
// replace, so that no test ever sets the machine's clock.
#pragma once

#include "win/WinTypes.h"

#include <ctime>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// UTC from the real clock (never the layers' sped-up clock).
void GetSystemTime(LPSYSTEMTIME time);
// FALSE with ERROR_INVALID_PARAMETER for a time that is no date, or with the setter's code
// (ERROR_PRIVILEGE_NOT_HELD for a user who may not set the clock).
BOOL SetSystemTime(const SYSTEMTIME* time);

namespace win {

// Sets the system clock to the UTC time; returns 0 or a Win32 error code.
using ClockSetter = DWORD (*)(const timespec& utc);
// The setter that SetSystemTime uses from now on; returns the one before. Null restores the
// real clock_settime.
ClockSetter SetClockSetter(ClockSetter setter);

} // namespace win
