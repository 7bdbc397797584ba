/*
 * Converts between calendar parts, C times, text and the OLE day number, and does arithmetic on
 * that number. Setting from parts, from a C time or from text ends in SetDateTime, which checks
 * the ranges and stores number and status together; a raw DATE is stored as given and only its
 * status is judged. Reading runs the other way: the getters and Format go through GetParts, which
 * refuses a date that is not valid. Sums, differences and ordering first map the number with
 * Linear, because the OLE form does not grow steadily before day 0.
 */
#include "afx/COleDateTime.h"

#include "afx/TimeFormat.h"
#include "win/WallClock.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double kSecondsPerDay = 86400.0;
// Shifts between the two day counts used here: the civil functions count from 1 January 1970, a
// DATE from 30 December 1899, so 1 January 1970 is DATE 25569.
constexpr long kDaysFrom1899To1970 = 25569;
constexpr DATE kMinDate = -657434.0;         // 1 January 100
constexpr DATE kMaxDate = 2958465.999988426; // 31 December 9999, 23:59:59

// Days since 1 January 1970 of a proleptic Gregorian date.
long DaysFromCivil(long year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2;
    // Division truncates towards zero; the -399 makes it round down for negative years, which
    // keeps yearOfEra within 0 to 399.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 306 for January.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 Gregorian years have 146097 days; 719468 is the distance from 1 March of year 0 to 1
    // January 1970.
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras; a change to one
// must be matched in the other.
void CivilFromDays(long days, int& year, int& month, int& day) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365: one per 1460 days, given back per century,
    // and taken out again for the last day of the era, which would otherwise yield year 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted to the previous March-based year, so they get one year
    // back.
    year = static_cast<int>(static_cast<long>(yearOfEra) + era * 400 + (month <= 2));
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must be 1 to 12; SetDateTime tests that earlier in the same
// condition.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The date as a number that grows with time also before day 0.
double Linear(DATE date) {
    if (date >= 0)
        return date;
    // -1.25 splits into -1 and -0.25 and gives -0.75: 06:00 on 29 December is three quarters of a
    // day before day 0.
    const double whole = std::trunc(date);
    return whole - (date - whole);
}

DATE FromLinear(double value) {
    if (value >= 0)
        return value;
    // Rounds down so that the remainder is a forward time of day: -0.75 gives whole -1 and 0.25,
    // hence -1.25 again.
    const double whole = std::floor(value);
    return whole - (value - whole);
}

// A NaN fails both comparisons and so counts as out of range.
bool InRange(DATE date) {
    return date >= kMinDate && date <= kMaxDate;
}

// Reads the fixed text forms of ParseDateTime.
class DateTextReader {
public:
    explicit DateTextReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }
    bool Skip(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // A decimal number of minDigits to maxDigits digits, not followed by a further digit.
    bool Number(std::size_t minDigits, std::size_t maxDigits, int& value, std::size_t* digits = nullptr) {
        std::size_t count = 0;
        value = 0;
        // Digits are consumed and value is overwritten even when the result is false, so a caller
        // that wants to try another form has to rewind. With maxDigits 2, "123" stops after 12 and
        // fails on the 3 that follows.
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos]) && count < maxDigits) {
            value = value * 10 + (m_text[m_pos++] - '0');
            ++count;
        }
        if (digits)
            *digits = count;
        return count >= minDigits && !(m_pos < m_text.size() && IsDigit(m_text[m_pos]));
    }
    std::size_t Position() const { return m_pos; }
    void Rewind(std::size_t pos) { m_pos = pos; }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The defaults are day 0 at midnight, so a part that the text leaves out contributes nothing to
// the resulting number.
struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

// "D.M.YYYY" (or "D.M.YY") and "YYYY-M-D"; the parts change only when one is read.
bool ReadDate(DateTextReader& reader, DateParts& parts) {
    const std::size_t start = reader.Position();
    // Works on a copy because Number writes its value even when the form fails later.
    DateParts read = parts;
    std::size_t yearDigits = 0;
    if (reader.Number(1, 2, read.day) && reader.Skip('.') && reader.Number(1, 2, read.month) && reader.Skip('.') &&
        reader.Number(2, 4, read.year, &yearDigits)) {
        // The digit count decides, not the value: "29" becomes 2029 and "30" becomes 1930, while
        // "0029" stays 29 and is later refused by SetDateTime.
        if (yearDigits == 2)
            read.year += read.year < 30 ? 2000 : 1900;
        parts = read;
        return true;
    }
    // The failed first form may have consumed text: "2024-05-01" gives up after "20". Position and
    // parts are both reset before the second form.
    reader.Rewind(start);
    read = parts;
    if (reader.Number(4, 4, read.year) && reader.Skip('-') && reader.Number(1, 2, read.month) && reader.Skip('-') &&
        reader.Number(1, 2, read.day)) {
        parts = read;
        return true;
    }
    reader.Rewind(start);
    return false;
}

// "H:MM" and "H:MM:SS".
bool ReadTime(DateTextReader& reader, DateParts& parts) {
    if (!reader.Number(1, 2, parts.hour) || !reader.Skip(':') || !reader.Number(2, 2, parts.minute))
        return false;
    // Seconds are optional, but a second colon commits to them: "12:30" is read, "12:30:" is not.
    return !reader.Skip(':') || reader.Number(2, 2, parts.second);
}

bool ReadDateText(std::string_view text, DateParts& parts, bool& hasDate, bool& hasTime) {
    DateTextReader reader(text);
    hasDate = ReadDate(reader, parts);
    if (hasDate && reader.AtEnd()) {
        hasTime = false;
        return true;
    }
    // Without a date the reader is back at the start and the time is read from there. After a date
    // a 'T' or at least one blank must come first.
    if (hasDate && !reader.Skip('T')) {
        if (!reader.Skip(' '))
            return false;
        while (reader.Skip(' ')) {
        }
    }
    hasTime = ReadTime(reader, parts);
    return hasTime && reader.AtEnd();
}

std::string_view Trimmed(const char* text) {
    // A string_view must not be built from a null pointer, so null becomes an empty view, which
    // neither form accepts.
    std::string_view view = text ? std::string_view(text) : std::string_view();
    const auto first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return view.substr(first, view.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

COleDateTime::COleDateTime(DATE date) {
    *this = date;
}

COleDateTime::COleDateTime(std::time_t time) {
    *this = time;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
    return COleDateTime(win::WallClock::Now());
}

COleDateTime& COleDateTime::operator=(DATE date) {
    m_dt = date;
    // Unlike SetInvalid, this keeps an out-of-range number in m_dt; only the status tells that it
    // is unusable.
    m_status = InRange(date) ? valid : invalid;
    return *this;
}

COleDateTime& COleDateTime::operator=(std::time_t time) {
    std::tm local{};
    // localtime_r returns null when the time cannot be expressed as a calendar date.
    if (!localtime_r(&time, &local)) {
        SetInvalid();
        return *this;
    }
    SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return *this;
}

void COleDateTime::SetInvalid() {
    m_dt = 0.0;
    m_status = invalid;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Order matters: the month is checked before DaysInMonth uses it as an index.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        SetInvalid();
        return 1;
    }
    const double days = static_cast<double>(DaysFromCivil(year, month, day) + kDaysFrom1899To1970);
    const double time = (hour * 3600 + minute * 60 + second) / kSecondsPerDay;
    // Before day 0 the time is subtracted, since the fraction runs away from zero: 29 December
    // 1899, 06:00 has days -1 and time 0.25, giving -1.25.
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

bool COleDateTime::GetParts(std::tm& parts) const {
    if (m_status != valid || !InRange(m_dt))
        return false;
    long days = static_cast<long>(std::trunc(m_dt));
    // Most seconds have no exact binary fraction, so cutting off instead of rounding could show a
    // time one second early.
    long seconds = std::lround(std::fabs(m_dt - std::trunc(m_dt)) * kSecondsPerDay);
    if (seconds >= 86400) { // rounded up to the next midnight, which follows in time
        seconds -= 86400;
        // -1.999999 is the last moment of 29 December 1899 and rounds to 86400 seconds. Its linear
        // value is just below 0, floor gives -1, and adding 1 gives day 0 at 00:00.
        days = static_cast<long>(std::floor(Linear(m_dt))) + 1;
    }
    int year = 0, month = 0, day = 0;
    CivilFromDays(days - kDaysFrom1899To1970, year, month, day);
    parts = std::tm{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = static_cast<int>(seconds / 3600);
    parts.tm_min = static_cast<int>(seconds / 60 % 60);
    parts.tm_sec = static_cast<int>(seconds % 60);
    // 30 December 1899 was a Saturday.
    parts.tm_wday = static_cast<int>(((days % 7) + 7 + 6) % 7);
    parts.tm_yday = static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1));
    return true;
}

// Shared by the getters: the offset turns the counting of std::tm into that of the class, such as
// years since 1900 or months from 0. A failure gives -1 without the offset.
int COleDateTime::Part(int std::tm::*field, int offset) const {
    std::tm parts;
    return GetParts(parts) ? parts.*field + offset : -1;
}

int COleDateTime::GetYear() const {
    return Part(&std::tm::tm_year, 1900);
}

int COleDateTime::GetMonth() const {
    return Part(&std::tm::tm_mon, 1);
}

int COleDateTime::GetDay() const {
    return Part(&std::tm::tm_mday, 0);
}

int COleDateTime::GetHour() const {
    return Part(&std::tm::tm_hour, 0);
}

int COleDateTime::GetMinute() const {
    return Part(&std::tm::tm_min, 0);
}

int COleDateTime::GetSecond() const {
    return Part(&std::tm::tm_sec, 0);
}

int COleDateTime::GetDayOfWeek() const {
    return Part(&std::tm::tm_wday, 1);
}

int COleDateTime::GetDayOfYear() const {
    return Part(&std::tm::tm_yday, 1);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    if (m_status != valid || span.GetStatus() != COleDateTimeSpan::valid) {
        COleDateTime result;
        result.SetInvalid();
        return result;
    }
    // Adding on the linear scale keeps the time of day right before day 0: -1.25 plus half a day
    // is -0.75 + 0.5 = -0.25, stored as -1.75, 18:00 the same day. The constructor marks a sum
    // outside the valid years invalid.
    return COleDateTime(FromLinear(Linear(m_dt) + span.m_span));
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    return *this + (-span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan span(Linear(m_dt) - Linear(other.m_dt));
    // The difference is computed regardless of status, so callers must look at the span's status
    // before using its value.
    if (m_status != valid || other.m_status != valid)
        span.SetStatus(COleDateTimeSpan::invalid);
    return span;
}

bool COleDateTime::operator==(const COleDateTime& other) const {
    return m_status == other.m_status && m_dt == other.m_dt;
}

bool COleDateTime::operator<(const COleDateTime& other) const {
    // Raw numbers would order times within a day backwards before day 0: -1.75 (18:00) is less
    // than -1.25 (06:00), but their linear values are -0.25 and -0.75.
    return Linear(m_dt) < Linear(other.m_dt);
}

CString COleDateTime::Format(LPCTSTR format) const {
    // Null is tested first because GetParts refuses it too and would lead to the text for invalid
    // dates.
    if (m_status == null)
        return CString();
    std::tm parts;
    if (!GetParts(parts))
        return CString("Invalid DateTime");
    return afx::FormatTime(parts, format);
}

CString COleDateTime::Format(DWORD flags, LCID locale) const {
    static_cast<void>(locale);
    // For a date that is not valid the getters give -1, so this is false; whichever form is
    // chosen, the other Format then returns its text for that status.
    const bool midnight = GetHour() == 0 && GetMinute() == 0 && GetSecond() == 0;
    const bool dayZero = std::trunc(m_dt) == 0;
    // Comes before the midnight test, so day 0 at midnight prints "00:00:00" rather than a date.
    // With both flags set, the time wins.
    if ((flags & VAR_TIMEVALUEONLY) || (dayZero && !(flags & VAR_DATEVALUEONLY)))
        return Format("%H:%M:%S");
    if ((flags & VAR_DATEVALUEONLY) || midnight)
        return Format("%d.%m.%Y");
    return Format("%d.%m.%Y %H:%M:%S");
}

bool COleDateTime::ParseDateTime(LPCTSTR text, DWORD flags, LCID locale) {
    static_cast<void>(locale);
    DateParts parts;
    bool hasDate = false;
    bool hasTime = false;
    if (!ReadDateText(Trimmed(text), parts, hasDate, hasTime)) {
        SetInvalid();
        return false;
    }
    // The flags act before the range check, so a dropped part cannot make the text fail: "1.1.2000
    // 25:00" passes with VAR_DATEVALUEONLY. Both flags together leave day 0 at midnight.
    if (flags & VAR_DATEVALUEONLY)
        parts.hour = parts.minute = parts.second = 0;
    if (flags & VAR_TIMEVALUEONLY) {
        parts.year = 1899;
        parts.month = 12;
        parts.day = 30;
    }
    // The reader only checks the form; values such as 31.2.2024 are refused here, which also sets
    // status and date.
    return SetDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) == 0;
}
