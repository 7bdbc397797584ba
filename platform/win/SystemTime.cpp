#include "win/SystemTime.h"

#include "win/WinBase.h"

#include <atomic>
#include <cerrno>
#include <chrono>

namespace {

DWORD RealClockSetter(const timespec& utc) {
    if (::clock_settime(CLOCK_REALTIME, &utc) == 0)
        return ERROR_SUCCESS;
    return errno == EPERM ? static_cast<DWORD>(ERROR_PRIVILEGE_NOT_HELD) : static_cast<DWORD>(ERROR_INVALID_PARAMETER);
}

std::atomic<win::ClockSetter>& Setter() {
    static std::atomic<win::ClockSetter> setter{RealClockSetter};
    return setter;
}

} // namespace

void GetSystemTime(LPSYSTEMTIME time) {
    if (time == nullptr)
        return;
    const auto now = std::chrono::system_clock::now();
    const auto days = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::milliseconds>(now - days));
    time->wYear = static_cast<WORD>(static_cast<int>(date.year()));
    time->wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    time->wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    time->wDayOfWeek = static_cast<WORD>(std::chrono::weekday(days).c_encoding());
    time->wHour = static_cast<WORD>(clock.hours().count());
    time->wMinute = static_cast<WORD>(clock.minutes().count());
    time->wSecond = static_cast<WORD>(clock.seconds().count());
    time->wMilliseconds = static_cast<WORD>(clock.subseconds().count());
}

BOOL SetSystemTime(const SYSTEMTIME* time) {
    if (time == nullptr || time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59 || time->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::chrono::year_month_day date{std::chrono::year(time->wYear), std::chrono::month(time->wMonth),
                                           std::chrono::day(time->wDay)};
    if (!date.ok()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto seconds = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(time->wHour) +
                         std::chrono::minutes(time->wMinute) + std::chrono::seconds(time->wSecond);
    const timespec utc{static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(seconds).count()),
                       static_cast<long>(time->wMilliseconds) * 1000000L};
    const DWORD result = Setter().load()(utc);
    if (result != ERROR_SUCCESS) {
        SetLastError(result);
        return FALSE;
    }
    return TRUE;
}

namespace win {

ClockSetter SetClockSetter(ClockSetter setter) {
    return Setter().exchange(setter != nullptr ? setter : RealClockSetter);
}

} // namespace win
