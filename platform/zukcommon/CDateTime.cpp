#include "zukcommon/CDateTime.h"

#include "win/CodePage.h"
#include "win/WallClock.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

namespace {

// The last Sunday of March or October at the given hour.
DATE LastSundayAt(int year, int month, int hour) {
    const COleDateTime lastDay = COleDateTime(year, month + 1, 1, hour, 0, 0) - COleDateTimeSpan(1.0);
    return lastDay - COleDateTimeSpan(static_cast<double>(lastDay.GetDayOfWeek() - 1));
}

// How a locale writes a short date and time.
struct LocaleForm {
    LCID locale;
    char dateSeparator;
    bool monthFirst;
    bool padDayAndMonth;
    bool twelveHour;
};

constexpr LocaleForm kLocaleForms[] = {
    {1031, '.', false, true, false}, // German: 05.03.2024 07:08:09
    {1033, '/', true, false, true},  // US English: 3/5/2024 7:08:09 AM
};

// Locales without a form of their own (the user's and system's defaults among them) write as
// the system's own language, German.
const LocaleForm& FormOf(LCID locale) {
    for (const LocaleForm& form : kLocaleForms) {
        if (form.locale == locale)
            return form;
    }
    return kLocaleForms[0];
}

std::string FormatDatePart(const LocaleForm& form, int year, int month, int day) {
    const int first = form.monthFirst ? month : day;
    const int second = form.monthFirst ? day : month;
    char text[32];
    const char* pattern = form.padDayAndMonth ? "%02d%c%02d%c%04d" : "%d%c%d%c%04d";
    std::snprintf(text, sizeof text, pattern, first, form.dateSeparator, second, form.dateSeparator, year);
    return text;
}

std::string FormatTimePart(const LocaleForm& form, int hour, int minute, int second) {
    char text[32];
    if (form.twelveHour) {
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, minute, second, hour < 12 ? "AM" : "PM");
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    }
    return text;
}

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t position = 0;
    while (position < text.size()) {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])))
            ++position;
        const std::size_t start = position;
        while (position < text.size() && !std::isspace(static_cast<unsigned char>(text[position])))
            ++position;
        if (position > start)
            parts.push_back(text.substr(start, position - start));
    }
    return parts;
}

// Reads numbers of 1 to maxDigits[i] digits separated by `separator`; the count of numbers
// must be between minCount and the size of maxDigits.
bool ReadNumbers(std::string_view text, char separator, const std::vector<int>& maxDigits, std::size_t minCount,
                 std::vector<int>& numbers) {
    numbers.clear();
    std::size_t position = 0;
    while (numbers.size() < maxDigits.size()) {
        int value = 0;
        int digits = 0;
        while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
            value = value * 10 + (text[position++] - '0');
            if (++digits > maxDigits[numbers.size()])
                return false;
        }
        if (digits == 0)
            return false;
        numbers.push_back(value);
        if (position == text.size())
            break;
        if (text[position++] != separator)
            return false;
    }
    return position == text.size() && numbers.size() >= minCount;
}

struct ParsedParts {
    bool hasDate = false;
    bool hasTime = false;
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

bool ParseDatePart(std::string_view text, const LocaleForm& form, ParsedParts& parts) {
    std::vector<int> numbers;
    if (!ReadNumbers(text, form.dateSeparator, {2, 2, 4}, 3, numbers))
        return false;
    parts.day = form.monthFirst ? numbers[1] : numbers[0];
    parts.month = form.monthFirst ? numbers[0] : numbers[1];
    parts.year = numbers[2];
    parts.hasDate = true;
    return true;
}

bool ParseTimePart(std::string_view text, ParsedParts& parts) {
    std::vector<int> numbers;
    if (!ReadNumbers(text, ':', {2, 2, 2}, 2, numbers))
        return false;
    parts.hour = numbers[0];
    parts.minute = numbers[1];
    parts.second = numbers.size() > 2 ? numbers[2] : 0;
    parts.hasTime = true;
    return true;
}

bool EqualsNoCase(std::string_view a, const char* b) {
    const std::size_t length = std::strlen(b);
    if (a.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// "AM" or "PM" after a time of a twelve-hour locale: hours 1 to 12 become 0 to 23.
bool ApplyDayHalf(std::string_view marker, ParsedParts& parts) {
    const bool pm = EqualsNoCase(marker, "PM");
    if ((!pm && !EqualsNoCase(marker, "AM")) || parts.hour < 1 || parts.hour > 12)
        return false;
    parts.hour = parts.hour % 12 + (pm ? 12 : 0);
    return true;
}

bool ParseParts(std::string_view text, const LocaleForm& form, ParsedParts& parts) {
    const std::vector<std::string_view> words = SplitAtBlanks(text);
    std::size_t index = 0;
    if (index < words.size() && words[index].find(form.dateSeparator) != std::string_view::npos) {
        if (!ParseDatePart(words[index++], form, parts))
            return false;
    }
    if (index < words.size() && words[index].find(':') != std::string_view::npos) {
        if (!ParseTimePart(words[index++], parts))
            return false;
        if (form.twelveHour && index < words.size() && !ApplyDayHalf(words[index++], parts))
            return false;
    }
    return index == words.size() && (parts.hasDate || parts.hasTime);
}

} // namespace

CDateTime::CDateTime(DATE date) : m_value(date) {}

CDateTime::CDateTime(std::int64_t time) : m_value(static_cast<std::time_t>(time)) {}

CDateTime& CDateTime::operator=(DATE date) {
    m_value = date;
    return *this;
}

void CDateTime::SetDATE(DATE date) {
    m_value = date;
}

CDateTime::DateTimeStatus CDateTime::GetStatus() const {
    switch (m_value.GetStatus()) {
    case COleDateTime::valid:
        return valid;
    case COleDateTime::null:
        return null;
    default:
        return invalid;
    }
}

void CDateTime::SetStatus(DateTimeStatus status) {
    m_value.SetStatus(static_cast<COleDateTime::DateTimeStatus>(status));
}

int CDateTime::SetDate(int year, int month, int day) {
    return SetDateTime(year, month, day, 0, 0, 0);
}

int CDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    m_value.SetDateTime(year, month, day, hour, minute, second);
    return GetStatus();
}

void CDateTime::SetCurrentTime(bool /*standardTime*/, bool utc) {
    if (!utc) {
        m_value = COleDateTime::GetCurrentTime();
        return;
    }
    const std::time_t now = win::WallClock::Now();
    std::tm fields{};
    if (gmtime_r(&now, &fields) == nullptr)
        m_value.SetStatus(COleDateTime::invalid);
    else
        SetDateTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                    fields.tm_sec);
}

int CDateTime::GetYear() const {
    return m_value.GetYear();
}

int CDateTime::GetMonth() const {
    return m_value.GetMonth();
}

int CDateTime::GetDay() const {
    return m_value.GetDay();
}

int CDateTime::GetHour() const {
    return m_value.GetHour();
}

int CDateTime::GetMinute() const {
    return m_value.GetMinute();
}

int CDateTime::GetSecond() const {
    return m_value.GetSecond();
}

int CDateTime::GetDayOfWeek() const {
    return m_value.GetDayOfWeek();
}

CString CDateTime::Format(LCID locale, DWORD flags) const {
    if (GetStatus() != valid)
        return CString();
    const LocaleForm& form = FormOf(locale);
    const std::string date = FormatDatePart(form, GetYear(), GetMonth(), GetDay());
    const std::string time = FormatTimePart(form, GetHour(), GetMinute(), GetSecond());
    if (flags & DateValueOnly)
        return CString(date);
    if (flags & TimeValueOnly)
        return CString(time);
    return CString(date + ' ' + time);
}

namespace {

std::atomic<bool> germanNames{false};

constexpr const wchar_t* kGermanDays[] = {L"Sonntag",    L"Montag",  L"Dienstag", L"Mittwoch",
                                          L"Donnerstag", L"Freitag", L"Samstag"};
constexpr const wchar_t* kGermanShortDays[] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};
constexpr const wchar_t* kGermanMonths[] = {L"Januar", L"Februar", L"M\u00e4rz", L"April",   L"Mai",      L"Juni",
                                            L"Juli",   L"August",  L"September", L"Oktober", L"November", L"Dezember"};
constexpr const wchar_t* kGermanShortMonths[] = {L"Jan", L"Feb", L"M\u00e4r", L"Apr", L"Mai", L"Jun",
                                                 L"Jul", L"Aug", L"Sep",      L"Okt", L"Nov", L"Dez"};

// The German name a conversion stands for, or null for one the C library writes.
const wchar_t* GermanName(wchar_t conversion, const std::tm& time) {
    switch (conversion) {
    case L'a':
        return kGermanShortDays[time.tm_wday];
    case L'A':
        return kGermanDays[time.tm_wday];
    case L'b':
        return kGermanShortMonths[time.tm_mon];
    case L'B':
        return kGermanMonths[time.tm_mon];
    default:
        return nullptr;
    }
}

} // namespace

void CDateTime::SetGermanNames(bool german) {
    germanNames = german;
}

CString CDateTime::Format_special(const char* format) const {
    if (format == nullptr || *format == '\0' || GetStatus() != valid)
        return CString();
    std::tm time{};
    time.tm_year = GetYear() - 1900;
    time.tm_mon = GetMonth() - 1;
    time.tm_mday = GetDay();
    time.tm_hour = GetHour();
    time.tm_min = GetMinute();
    time.tm_sec = GetSecond();
    time.tm_wday = GetDayOfWeek() - 1;
    time.tm_yday = m_value.GetDayOfYear() - 1;
    time.tm_isdst = -1;

    // Wide characters, so that names of months and days come out right in any locale's
    // character set; they become cp1252 here.
    std::wstring wideFormat;
    for (const char* p = format; *p != '\0'; ++p)
        wideFormat += static_cast<wchar_t>(win::Cp1252ToUnicode(static_cast<unsigned char>(*p)));
    if (germanNames) {
        std::wstring named;
        for (std::size_t i = 0; i < wideFormat.size(); ++i) {
            const wchar_t* name =
                wideFormat[i] == L'%' && i + 1 < wideFormat.size() ? GermanName(wideFormat[i + 1], time) : nullptr;
            if (name != nullptr) {
                named += name;
                ++i;
            } else if (wideFormat[i] == L'%' && i + 1 < wideFormat.size()) {
                named += wideFormat.substr(i, 2);
                ++i;
            } else {
                named += wideFormat[i];
            }
        }
        wideFormat = std::move(named);
    }
    // No conversion writes more than a few dozen characters, so this is always enough.
    std::vector<wchar_t> buffer(64 + 64 * wideFormat.size());
    const std::size_t length = std::wcsftime(buffer.data(), buffer.size(), wideFormat.c_str(), &time);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += win::UnicodeToCp1252(static_cast<char32_t>(buffer[i]));
    return CString(text);
}

bool CDateTime::ParseDateTime(const char* text, DWORD flags, LCID locale) {
    ParsedParts parts;
    if (text == nullptr || !ParseParts(text, FormOf(locale), parts)) {
        m_value = 0.0;
        m_value.SetStatus(COleDateTime::invalid);
        return false;
    }
    if (flags & DateValueOnly)
        parts.hour = parts.minute = parts.second = 0;
    if (flags & TimeValueOnly) {
        parts.year = 1899;
        parts.month = 12;
        parts.day = 30;
    }
    return SetDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) == valid;
}

bool CDateTime::CalcSummerTimeRange(int ruleSet, DATE& begin, DATE& end) const {
    const int year = GetYear();
    if (ruleSet != 0 || year < 0)
        return false;
    begin = LastSundayAt(year, 3, 2);
    end = LastSundayAt(year, 10, 3);
    return true;
}

CDateTime CDateTime::operator+(const CDateTimeSpan& span) const {
    CDateTime result(*this);
    result += span;
    return result;
}

CDateTime& CDateTime::operator+=(const CDateTimeSpan& span) {
    if (GetStatus() == valid)
        m_value += COleDateTimeSpan(span.GetTotalDays());
    return *this;
}

} // namespace zuk
