// The user's locale settings as GetLocaleInfo gives them: one setting for the whole process,
// German by default (":" between the parts of a time, a leading zero, a 24-hour clock, weeks
// starting on Monday). Tests switch to another setting; the C library's process locale is never
// touched, so what the program reads here and what setlocale does stay apart.
#pragma once

#include "win/WinTypes.h"

#ifndef LOCALE_USER_DEFAULT
#define LOCALE_USER_DEFAULT 0x0400
#endif
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_STIME 0x0000001Eu
#define LOCALE_ITIME 0x00000023u
#define LOCALE_ITLZERO 0x00000025u
#define LOCALE_IFIRSTDAYOFWEEK 0x0000100Cu

using LCTYPE = DWORD;

// The setting's text into `data` (with its zero) and its length with the zero; with `size` 0
// only that length. 0 for an unknown type or a buffer too small.
int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size);

namespace win {

struct LocaleSetting {
    const char* timeSeparator; // LOCALE_STIME
    bool leadingZero;          // LOCALE_ITLZERO "1" / "0"
    bool twentyFourHours;      // LOCALE_ITIME "1" / "0"
    int firstDayOfWeek;        // LOCALE_IFIRSTDAYOFWEEK: 0 Monday … 6 Sunday
};

// ":", leading zero, 24 hours, Monday.
LocaleSetting GermanLocale();
// ":", no leading zero, 12 hours, Sunday.
LocaleSetting EnglishUsLocale();
// Makes `setting` the user's locale and gives the one before.
LocaleSetting SetUserLocale(const LocaleSetting& setting);

} // namespace win
