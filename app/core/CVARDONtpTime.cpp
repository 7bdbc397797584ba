#include "app/core/CVARDONtpTime.h"

#include <arpa/inet.h>
#include <cmath>

namespace {

constexpr long kJulianDayOf1900 = 2415021;
constexpr double kFractionScale = 4294967295.0;
constexpr std::uint64_t kSecondsPerDay = 86400;

} // namespace

long CVARDONtpTime::GetJulianDay(WORD year, WORD month, WORD day) {
    const long m = month > 2 ? month - 3 : month + 9;
    const long y = month > 2 ? year : year - 1;
    return (146097L * (y / 100)) / 4 + (1461L * (y % 100)) / 4 + (153L * m + 2) / 5 + day + 1721119L;
}

void CVARDONtpTime::GetGregorianDate(long julianDay, WORD& year, WORD& month, WORD& day) {
    long j = 4 * julianDay - 6884477;
    const long y = j / 146097;
    long d = (j % 146097) / 4;
    const long j2 = (4 * d + 3) / 1461;
    d = ((4 * d + 3) % 1461 + 4) / 4;
    const long m = (5 * d - 3) / 153;
    day = static_cast<WORD>(((5 * d - 3) % 153 + 5) / 5);
    year = static_cast<WORD>(100 * y + j2);
    if (m < 10) {
        month = static_cast<WORD>(m + 3);
    } else {
        month = static_cast<WORD>(m - 9);
        ++year;
    }
}

DWORD CVARDONtpTime::MsToNtpFraction(WORD milliseconds) {
    // round(n * 2^32 / 1000)
    return static_cast<DWORD>(((static_cast<std::uint64_t>(milliseconds) << 32) + 500) / 1000);
}

double CVARDONtpTime::NtpFractionToSecond(DWORD fraction) {
    return fraction / kFractionScale;
}

CVARDONtpTime::CVARDONtpTime(const SYSTEMTIME& time) {
    const std::uint64_t days =
        static_cast<std::uint64_t>(GetJulianDay(time.wYear, time.wMonth, time.wDay) - kJulianDayOf1900);
    const std::uint64_t seconds = ((days * 24 + time.wHour) * 60 + time.wMinute) * 60 + time.wSecond;
    m_time = (seconds << 32) | MsToNtpFraction(time.wMilliseconds);
}

CVARDONtpTime::CVARDONtpTime(const CVARDONtpTimePacket& packet)
    : m_time((static_cast<std::uint64_t>(ntohl(packet.m_dwInteger)) << 32) | ntohl(packet.m_dwFractional)) {}

CVARDONtpTime CVARDONtpTime::GetCurrentTime() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return CVARDONtpTime(now);
}

CVARDONtpTime::operator SYSTEMTIME() const {
    const std::uint64_t s = Seconds();
    SYSTEMTIME time{};
    time.wDayOfWeek = static_cast<WORD>((s / kSecondsPerDay + 2415022) % 7);
    GetGregorianDate(static_cast<long>(s / kSecondsPerDay) + kJulianDayOf1900, time.wYear, time.wMonth, time.wDay);
    time.wHour = static_cast<WORD>((s / 3600) % 24);
    time.wMinute = static_cast<WORD>((s / 60) % 60);
    time.wSecond = static_cast<WORD>(s % 60);
    time.wMilliseconds = static_cast<WORD>(Fraction() * 1000.0 / kFractionScale + 0.5);
    return time;
}

CVARDONtpTime::operator CVARDONtpTimePacket() const {
    return CVARDONtpTimePacket{htonl(Seconds()), htonl(Fraction())};
}

double operator-(const CVARDONtpTime& a, const CVARDONtpTime& b) {
    const bool negative = a.m_time < b.m_time;
    const CVARDONtpTime difference(negative ? b.m_time - a.m_time : a.m_time - b.m_time);
    const double seconds = difference.Seconds() + CVARDONtpTime::NtpFractionToSecond(difference.Fraction());
    return negative ? -seconds : seconds;
}

CVARDONtpTime CVARDONtpTime::operator+(double seconds) const {
    const double magnitude = std::fabs(seconds);
    const double whole = std::floor(magnitude);
    const std::uint64_t step =
        (static_cast<std::uint64_t>(whole) << 32) + static_cast<std::uint64_t>((magnitude - whole) * kFractionScale);
    return CVARDONtpTime(seconds >= 0 ? m_time + step : m_time - step);
}
