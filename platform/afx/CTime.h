// A moment as a C time value (seconds since 1970, UTC); its parts are read in local time.
#pragma once

#include "afx/CString.h"
#include "afx/CTimeSpan.h"
#include "win/WallClock.h"

#include <ctime>

class CTime {
public:
    CTime() = default;
    CTime(std::time_t time) : m_time(time) {}
    // Local time parts; dst < 0 lets the C library decide whether summer time applies.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static CTime GetCurrentTime() { return CTime(win::WallClock::Now()); }

    std::time_t GetTime() const { return m_time; }
    // Local parts; each is -1 when the time cannot be broken down.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday

    // strftime forms (see afx/TimeFormat.h), in local time or in UTC.
    CString Format(LPCTSTR format) const;
    CString FormatGmt(LPCTSTR format) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime& operator+=(CTimeSpan span) { return *this = *this + span; }
    CTime& operator-=(CTimeSpan span) { return *this = *this - span; }
    auto operator<=>(const CTime&) const = default;

private:
    int LocalPart(int std::tm::*field, int offset) const;

    std::time_t m_time = 0;
};
