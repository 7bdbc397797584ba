// An OLE date: days since 30 December 1899, the fraction the time of day. Before that day the
// whole days count backwards while the fraction still runs forwards (-1.25 is 29 December 1899,
// 06:00), as OLE defines it. Valid dates lie in the years 100 to 9999.
#pragma once

#include "afx/COleDateTimeSpan.h"
#include "afx/CString.h"

#include <ctime>

using DATE = double;

// Flags and locale of Format and ParseDateTime; the OLE layer may define the same.
#ifndef VAR_TIMEVALUEONLY
#define VAR_TIMEVALUEONLY 0x00000001
#endif
#ifndef VAR_DATEVALUEONLY
#define VAR_DATEVALUEONLY 0x00000002
#endif
#ifndef LOCALE_USER_DEFAULT
#define LOCALE_USER_DEFAULT 0x0400
#endif
#ifndef LANG_USER_DEFAULT
#define LANG_USER_DEFAULT 0x0400
#endif

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(DATE date);
    // A C time value, in local time.
    COleDateTime(std::time_t time);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The current local time, to the second.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // 0 when the parts make a valid date (status valid), else 1 (status invalid, date 0).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

    // Parts rounded to the second; -1 when the date is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday
    int GetDayOfYear() const; // 1 to 366

    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE date);
    COleDateTime& operator=(std::time_t time);

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // Comparisons follow time, also before 30 December 1899.
    bool operator==(const COleDateTime& other) const;
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

    // strftime forms (see afx/TimeFormat.h). Empty for a null date, "Invalid DateTime" for an
    // invalid one.
    CString Format(LPCTSTR format) const;
    // The fixed text form "DD.MM.YYYY HH:MM:SS": the date alone at midnight, the time alone on
    // day 0. VAR_DATEVALUEONLY and VAR_TIMEVALUEONLY give only that part. The locale is ignored.
    CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;

    // Reads the fixed forms, whatever the locale: a date "D.M.YYYY" or "YYYY-M-D" (two-digit
    // years: 30 to 99 in the 1900s, else the 2000s; three digits are the years 100 to 999), a time "H:MM" or "H:MM:SS",
    // or a date, a blank (or 'T') and a time. A missing part is 0 (the date 30.12.1899, the time 00:00:00); the flags
    // drop a part that was read. A text that is not one of these forms gives false, status invalid and date 0.
    bool ParseDateTime(LPCTSTR text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    bool GetParts(std::tm& parts) const;
    int Part(int std::tm::*field, int offset) const;
    void SetInvalid();
};
