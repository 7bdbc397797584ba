/*
 * Keeps one process-wide locale setting behind a mutex and formats dates, times and single locale
 * values from it. Each public function takes a copy of the setting through UserLocale and works on
 * that, so a switch in another thread cannot mix two locales in one answer. The texts then go
 * through AnswerText, which applies the common rules for size queries and short buffers.
 */
#include "win/Locale.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace win {
namespace {

std::mutex& Guard() {
    static std::mutex mutex;
    return mutex;
}

// Call this only with Guard() held: it hands out a reference to the shared setting. As a local
// static it is built at first use, so code that runs during static initialisation can use it too.
LocaleSetting& Current() {
    static LocaleSetting setting = GermanLocale();
    return setting;
}

// The value of `type` as Win32 writes it; false for a type this layer does not know.
bool ValueOf(const LocaleSetting& setting, LCTYPE type, std::string& value) {
    switch (type) {
    case LOCALE_STIME:
        value = setting.timeSeparator;
        return true;
    case LOCALE_ITLZERO:
        value = setting.leadingZero ? "1" : "0";
        return true;
    case LOCALE_ITIME:
        value = setting.twentyFourHours ? "1" : "0";
        return true;
    case LOCALE_IFIRSTDAYOFWEEK:
        value = std::to_string(setting.firstDayOfWeek);
        return true;
    default:
        return false;
    }
}

} // namespace

LocaleSetting GermanLocale() {
    return LocaleSetting{":", true, true, 0};
}

LocaleSetting TwelveHourLocale() {
    return LocaleSetting{":", false, false, 6, true};
}

// The copy takes over the timeSeparator pointer, not its characters, so the text it points to must
// live as long as the setting is in use; a string literal does.
void SetUserLocale(const LocaleSetting& setting) {
    std::lock_guard<std::mutex> lock(Guard());
    Current() = setting;
}

LocaleSetting UserLocale() {
    std::lock_guard<std::mutex> lock(Guard());
    return Current();
}

} // namespace win

namespace {

// Copies `value` as GetLocaleInfo and the format functions answer.
int AnswerText(const std::string& value, LPSTR data, int size) {
    // The count includes the terminator, so "08:05" needs 6. A size of 0 is answered before `data`
    // is looked at and may come with a null buffer; otherwise the text is copied whole or not at
    // all.
    const int needed = static_cast<int>(value.size()) + 1;
    if (size == 0)
        return needed;
    if (data == nullptr || size < needed)
        return 0;
    std::memcpy(data, value.c_str(), static_cast<size_t>(needed));
    return needed;
}

// Indexed by wDayOfWeek, where Sunday is 0. LocaleSetting::firstDayOfWeek counts from Monday
// instead, so the two must not be mixed.
constexpr const char* kGermanDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
constexpr const char* kEnglishDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Indexed by wMonth - 1. The a-umlaut is written as its single cp1252 byte, which keeps the text
// independent of the source file's encoding.
constexpr const char* kGermanMonths[] = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr const char* kEnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

// The month and weekday limits keep the indexes into the name tables in range. The day is checked
// against 31 whatever the month, and the weekday is not compared with the date.
bool ValidDate(const SYSTEMTIME* time) {
    return time != nullptr && time->wMonth >= 1 && time->wMonth <= 12 && time->wDayOfWeek <= 6 && time->wDay >= 1 &&
           time->wDay <= 31;
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

int GetLocaleInfo(LCID, LCTYPE type, LPSTR data, int size) {
    std::string value;
    if (!win::ValueOf(win::UserLocale(), type, value))
        return 0;
    return AnswerText(value, data, size);
}

int GetDateFormat(LCID, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR data, int size) {
    // The flags are compared as whole values, so long and short together are refused; 0 gives the
    // short date.
    if (!ValidDate(time) || format != nullptr || (flags != DATE_LONGDATE && flags != DATE_SHORTDATE && flags != 0))
        return 0;
    const bool english = win::UserLocale().english;
    char text[128];
    const int day = time->wDay, month = time->wMonth, year = time->wYear;
    if (flags == DATE_LONGDATE && english)
        std::snprintf(text, sizeof text, "%s, %s %d, %d", kEnglishDays[time->wDayOfWeek], kEnglishMonths[month - 1],
                      day, year);
    else if (flags == DATE_LONGDATE)
        std::snprintf(text, sizeof text, "%s, %d. %s %d", kGermanDays[time->wDayOfWeek], day,
                      kGermanMonths[month - 1], year);
    else if (english)
        std::snprintf(text, sizeof text, "%d/%d/%d", month, day, year);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%d", day, month, year);
    return AnswerText(text, data, size);
}

int GetTimeFormat(LCID, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR data, int size) {
    if (time == nullptr || format != nullptr || (flags & ~TIME_NOSECONDS) != 0 || time->wHour > 23 ||
        time->wMinute > 59 || time->wSecond > 59)
        return 0;
    const win::LocaleSetting setting = win::UserLocale();
    // Adding 11 before the remainder keeps the result in 1 to 12: hour 0 gives 11 % 12 + 1 = 12,
    // and hour 13 gives 24 % 12 + 1 = 1.
    const int hour = setting.twentyFourHours ? time->wHour : (time->wHour + 11) % 12 + 1; // 0 and 12 are 12
    std::string text = setting.leadingZero ? TwoDigits(hour) : std::to_string(hour);
    text += setting.timeSeparator + TwoDigits(time->wMinute);
    if (!(flags & TIME_NOSECONDS))
        text += setting.timeSeparator + TwoDigits(time->wSecond);
    // The half of the day is read from wHour, since `hour` has already been reduced to 1 to 12 and
    // no longer tells it.
    if (!setting.twentyFourHours)
        text += time->wHour < 12 ? " AM" : " PM";
    return AnswerText(text, data, size);
}
