// An NTP timestamp: seconds since 1 January 1900 00:00 UTC in the high 32 bits, the binary
// fraction of a second in the low 32 bits.
#pragma once

#include "win/SystemTime.h"

#include <cstdint>

// A timestamp as it travels: seconds first, each word in network byte order.
struct CVARDONtpTimePacket {
    DWORD m_dwInteger;
    DWORD m_dwFractional;
};

class CVARDONtpTime {
public:
    CVARDONtpTime() = default;
    explicit CVARDONtpTime(std::uint64_t value) : m_time(value) {}
    explicit CVARDONtpTime(const SYSTEMTIME& time);
    explicit CVARDONtpTime(const CVARDONtpTimePacket& packet);

    // The PC's current UTC time.
    static CVARDONtpTime GetCurrentTime();

    operator SYSTEMTIME() const;
    operator CVARDONtpTimePacket() const;
    std::uint64_t Value() const { return m_time; }
    DWORD Seconds() const { return static_cast<DWORD>(m_time >> 32); }
    DWORD Fraction() const { return static_cast<DWORD>(m_time); }

    static double NtpFractionToSecond(DWORD fraction);
    static DWORD MsToNtpFraction(WORD milliseconds);
    static long GetJulianDay(WORD year, WORD month, WORD day);
    static void GetGregorianDate(long julianDay, WORD& year, WORD& month, WORD& day);

    // a - b in seconds.
    friend double operator-(const CVARDONtpTime& a, const CVARDONtpTime& b);
    CVARDONtpTime operator+(double seconds) const;
    friend bool operator==(const CVARDONtpTime& a, const CVARDONtpTime& b) { return a.m_time == b.m_time; }

private:
    std::uint64_t m_time = 0;
};
