// A date and time as an OLE date (days since 30 December 1899 00:00, the fraction the time of
// day; before that day the whole days count back while the fraction still counts forward), with
// a status. Values made from a clock or a time_t are the local time of the process's time zone
// (TZ) unless UTC is asked for. The valid range is the years 100 to 9999; field getters of a
// value that is not valid give -1, and its texts are empty.
#pragma once

#include "zukcommon/CDateTimeSpan.h"
#include "afx/COleDateTime.h"
#include "afx/CString.h"

#include <cstdint>

namespace zuk {

class CDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // Flags of Format and ParseDateTime.
    static constexpr DWORD TimeValueOnly = 0x1;
    static constexpr DWORD DateValueOnly = 0x2;

    // 30 December 1899 00:00, valid.
    CDateTime() = default;
    CDateTime(DATE date);
    // Seconds since 1970-01-01 00:00 UTC, as the C library's time() gives, in local time.
    CDateTime(std::int64_t time);

    CDateTime& operator=(DATE date);
    operator DATE() const { return m_value; }
    DATE GetDATE() const { return m_value; }
    void SetDATE(DATE date);

    DateTimeStatus GetStatus() const;
    void SetStatus(DateTimeStatus status);

    // Set the value; the result is the new status (valid = 0 when the fields form a date).
    int SetDate(int year, int month, int day);
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    // The current clock time, in UTC when `utc` is set, else in local time. The standard-time
    // flag of the callers' clocks does not change the value.
    void SetCurrentTime(bool standardTime, bool utc);

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday ... 7 = Saturday.
    int GetDayOfWeek() const;

    // The locale's short form: 1031 (and every locale without a form of its own)
    // "DD.MM.YYYY HH:MM:SS", 1033 "M/D/YYYY h:MM:SS AM". DateValueOnly or TimeValueOnly gives
    // that part alone.
    CString Format(LCID locale, DWORD flags) const;
    // strftime codes (%d %m %Y %H %M %S %a %A %b %B %W ...) in the process's time locale.
    CString Format_special(const char* format) const;
    // Process-wide: %a, %A, %b and %B of Format_special give German names (Sa, Samstag, Mär,
    // März) instead of the C library's; the C library's own locale stays as it is.
    static void SetGermanNames(bool german);
    // Reads what Format writes for the locale: a date, a time, or both; leading zeros and the
    // seconds are optional. DateValueOnly drops the time, TimeValueOnly the date. On failure
    // the value becomes invalid and the result is false.
    bool ParseDateTime(const char* text, DWORD flags, LCID locale);

    // The summer time of the value's year as local wall-clock times: rule set 0 is the European
    // rule, from the last Sunday of March 02:00 to the last Sunday of October 03:00. False, with
    // begin and end untouched, for another rule set or a value that is not valid.
    bool CalcSummerTimeRange(int ruleSet, DATE& begin, DATE& end) const;

    CDateTime operator+(const CDateTimeSpan& span) const;
    CDateTime& operator+=(const CDateTimeSpan& span);

private:
    COleDateTime m_value;
};

} // namespace zuk
