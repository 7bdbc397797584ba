// The user's locale as GetLocaleInfo answers it: one setting for the whole process, German by
// default (":" between hours, minutes and seconds, a leading zero, 24 hours, weeks from Monday).
// Tests switch it to a 12-hour locale whose week begins on Sunday. The C library's own locale
// stays untouched, so setlocale changes nothing the program reads here.
#pragma once

#include "win/SystemTime.h"
#include "win/WinTypes.h"

#ifndef LOCALE_USER_DEFAULT
#define LOCALE_USER_DEFAULT 0x0400
#endif
#ifndef LOCALE_SYSTEM_DEFAULT
#define LOCALE_SYSTEM_DEFAULT 0x0800
#endif

using LCTYPE = DWORD;

#define LOCALE_STIME 0x0000001Eu
#define LOCALE_ITIME 0x00000023u
#define LOCALE_ITLZERO 0x00000025u
#define LOCALE_IFIRSTDAYOFWEEK 0x0000100Cu

// Copies the value of `type` as text into `data` and answers the characters written, the
// terminating zero included; with `size` 0 it answers the room needed. 0 for an unknown type or
// too small a buffer.
int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size);

#define DATE_SHORTDATE 0x00000001u
#define DATE_LONGDATE 0x00000002u
#define TIME_NOSECONDS 0x00000002u

// The date (or, below, the time) of `time` in the user's locale, with the locale's own pattern:
// `format` must be null. German: "Samstag, 19. Dezember 2026" (long), "19.12.2026" (short) and
// "08:05:09" ("08:05" with TIME_NOSECONDS); English: "Saturday, December 19, 2026", "12/19/2026"
// and "8:05:09 AM" ("8:05 AM"). Text in the ANSI code page; the characters written, the
// terminating zero included, as GetLocaleInfo answers them; 0 for a null time, a format,
// unknown flags or too small a buffer.
int GetDateFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR data, int size);
int GetTimeFormat(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR data, int size);

namespace win {

struct LocaleSetting {
    const char* timeSeparator; // LOCALE_STIME
    bool leadingZero;          // LOCALE_ITLZERO: hours with a leading zero
    bool twentyFourHours;      // LOCALE_ITIME
    int firstDayOfWeek;        // LOCALE_IFIRSTDAYOFWEEK: 0 Monday to 6 Sunday
    bool english = false;      // English day and month names and date order, else German
};

LocaleSetting GermanLocale();
// Hours 1 to 12 without a leading zero, weeks from Sunday, English names (the United States'
// setting).
LocaleSetting TwelveHourLocale();
void SetUserLocale(const LocaleSetting& setting);
LocaleSetting UserLocale();

} // namespace win
