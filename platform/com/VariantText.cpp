/*
 * Turns numbers and dates into text and back without regard to locale, and tests whether a number
 * fits an integer kind. A Number holds one value tagged as signed, unsigned or real. ParseNumber
 * trims the text, narrows it to ASCII, checks its grammar and then picks an exact integer or a
 * double. ParseDate and DateToText meet in the DATE day count, by way of DaysFromCivil and
 * CivilFromDays. DateToText relies on its caller having asked IsValidDate; the parsers set their
 * output on success alone.
 */
#include "com/VariantText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace com::detail {

Number Number::Integer(LONGLONG value) {
    Number number;
    number.kind = Kind::Signed;
    number.signedValue = value;
    return number;
}

Number Number::Unsigned(ULONGLONG value) {
    Number number;
    number.kind = Kind::Unsigned;
    number.unsignedValue = value;
    return number;
}

Number Number::Real(double value, bool single) {
    Number number;
    number.kind = Kind::Real;
    number.real = value;
    // `single` affects ToText alone; the value itself is kept as a double.
    number.single = single;
    return number;
}

bool Number::IsZero() const {
    switch (kind) {
    case Kind::Signed:
        return signedValue == 0;
    case Kind::Unsigned:
        return unsignedValue == 0;
    case Kind::Real:
        return real == 0;
    }
    return false;
}

double Number::AsDouble() const {
    switch (kind) {
    case Kind::Signed:
        return static_cast<double>(signedValue);
    case Kind::Unsigned:
        return static_cast<double>(unsignedValue);
    case Kind::Real:
        return real;
    }
    return 0;
}

// `bits` receives the two's complement pattern and has meaning only when the result is true, since
// some branches set it before the range test.
bool Number::FitsInteger(bool isSigned, int bytes, ULONGLONG& bits) const {
    // The sign takes one bit: a signed byte has 7 value bits and a maximum of 127, an unsigned one
    // 8 and 255.
    const int valueBits = 8 * bytes - (isSigned ? 1 : 0);
    // Largest magnitude of the kind; for 64-bit kinds the shift stays below 64.
    const ULONGLONG maximum = valueBits == 64 ? ~ULONGLONG{0} : (ULONGLONG{1} << valueBits) - 1;
    switch (kind) {
    case Kind::Signed:
        if (signedValue >= 0) {
            bits = static_cast<ULONGLONG>(signedValue);
            return bits <= maximum;
        }
        // For a negative value ~bits equals -value - 1: -128 gives 127 and fits a signed byte,
        // -129 gives 128 and does not.
        bits = static_cast<ULONGLONG>(signedValue);
        // A negative value fits a signed kind down to -(maximum + 1).
        return isSigned && ~bits <= maximum;
    case Kind::Unsigned:
        bits = unsignedValue;
        return bits <= maximum;
    case Kind::Real: {
        if (!std::isfinite(real))
            return false;
        // Rounds before the range test, so 255.4 fits an unsigned byte and 255.5 does not. In the
        // default mode ties go to even: 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(real);
        const double limit = std::ldexp(1.0, valueBits); // maximum + 1, exact in a double
        // -0.4 has become -0.0 by now, which is not below zero, so it fits an unsigned kind as 0.
        if (rounded < 0) {
            if (!isSigned || rounded < -limit)
                return false;
            bits = static_cast<ULONGLONG>(static_cast<LONGLONG>(rounded));
            return true;
        }
        // Tested before the cast, as converting an out-of-range double to an integer is undefined.
        // With `limit` itself excluded, 2^63 is refused for VT_I8.
        if (rounded >= limit)
            return false;
        bits = static_cast<ULONGLONG>(rounded);
        return true;
    }
    }
    return false;
}

std::string Number::ToText() const {
    char buffer[64];
    std::to_chars_result written{};
    switch (kind) {
    case Kind::Signed:
        written = std::to_chars(buffer, buffer + sizeof buffer, signedValue);
        break;
    case Kind::Unsigned:
        written = std::to_chars(buffer, buffer + sizeof buffer, unsignedValue);
        break;
    case Kind::Real:
        // Without a precision, to_chars gives the shortest text that reads back to the same value.
        // That holds per type, so a single has to be narrowed to float first.
        written = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(real))
                         : std::to_chars(buffer, buffer + sizeof buffer, real);
        break;
    }
    std::string text(buffer, written.ptr);
    // The platform writes the exponent mark in upper case ("1E+20").
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

std::u16string_view Trimmed(std::u16string_view text) {
    // Line breaks are not blanks here, so text ending in one is neither a number nor a date.
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Number and date texts are ASCII; any other character makes the text no number or date.
std::optional<std::string> AsciiOf(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) {
        // An embedded zero character is refused too, so "12" followed by a zero does not pass as
        // 12.
        if (c == 0 || c > 0x7F)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    return narrow;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t DigitRun(std::string_view text, std::size_t at) {
    // A start beyond the end yields 0, which lets callers look past a final '.' or 'e' without a
    // test of their own.
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

// digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool IsDecimal(std::string_view text) {
    std::size_t at = DigitRun(text, 0);
    std::size_t mantissaDigits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = DigitRun(text, at + 1);
        mantissaDigits += fraction;
        at += 1 + fraction;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (mantissaDigits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent = DigitRun(text, at);
        if (exponent == 0)
            return false;
        at += exponent;
    }
    return at == text.size();
}

// Whole numbers stay exact integers as long as 64 bits hold them.
std::optional<Number> ExactInteger(std::string_view digits, bool negative) {
    ULONGLONG magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Out of range means more than 64 bits; the caller then falls back to a double.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    constexpr ULONGLONG kSignedLimit = ULONGLONG{1} << 63;
    // Signed is preferred: 9223372036854775807 stays signed, and one more becomes unsigned.
    if (!negative)
        return magnitude < kSignedLimit ? Number::Integer(static_cast<LONGLONG>(magnitude))
                                        : Number::Unsigned(magnitude);
    if (magnitude > kSignedLimit)
        return std::nullopt;
    // Negates in unsigned arithmetic, because the magnitude 2^63 has no positive signed
    // counterpart; it comes out as the smallest LONGLONG.
    return Number::Integer(static_cast<LONGLONG>(~magnitude + 1));
}

} // namespace

HRESULT ParseNumber(std::u16string_view text, Number& number) {
    const std::optional<std::string> ascii = AsciiOf(Trimmed(text));
    if (!ascii || ascii->empty())
        return DISP_E_TYPEMISMATCH;
    std::string_view body = *ascii;
    const bool negative = body.front() == '-';
    // The sign is taken off here because from_chars does not accept a '+'. A second sign, as in
    // "--5", then fails the grammar check.
    if (body.front() == '-' || body.front() == '+')
        body.remove_prefix(1);
    // Keeps out "inf" and "nan", which from_chars would read as numbers.
    if (!IsDecimal(body))
        return DISP_E_TYPEMISMATCH;
    // Digits alone go the exact way, as a double could not hold 9007199254740993. "1.0" and "1e3"
    // become reals.
    if (DigitRun(body, 0) == body.size()) {
        if (const std::optional<Number> exact = ExactInteger(body, negative)) {
            number = *exact;
            return S_OK;
        }
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    // "1e400" ends here: well formed, but too large for a double.
    if (error == std::errc::result_out_of_range)
        return DISP_E_OVERFLOW;
    if (error != std::errc() || end != body.data() + body.size())
        return DISP_E_TYPEMISMATCH;
    number = Number::Real(negative ? -magnitude : magnitude, false);
    return S_OK;
}

namespace {

constexpr double kFirstDate = -657434.0;  // 0100-01-01
// The first day no longer valid, so 9999-12-31 with any time of day is still below it.
constexpr double kEndOfDates = 2958466.0; // 10000-01-01
// Added to a DATE day it gives days from 1970-01-01, subtracted it goes the other way: 1970-01-01
// is DATE 25569.
constexpr LONGLONG kEpochDays = -25569;   // 1899-12-30, the day of DATE 0, counted from 1970-01-01
constexpr LONGLONG kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
LONGLONG DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that a leap day falls at the end; January and February
    // belong to the year before.
    year -= month <= 2;
    const LONGLONG era = (year >= 0 ? year : year - 399) / 400;
    const LONGLONG yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0: April gives 31, May
    // 61.
    const LONGLONG dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const LONGLONG dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2000-03-01 the era is 5 and the day of the era 0, which gives 730485 - 719468 = 11017.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(LONGLONG days, int& year, int& month, int& day) {
    days += 719468;
    const LONGLONG era = (days >= 0 ? days : days - 146096) / 146097;
    const LONGLONG dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, such as 2000-02-29,
    // this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const LONGLONG yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const LONGLONG dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const LONGLONG monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Index 0 is March, so 10 and 11 are January and February, which the next line moves into the
    // following calendar year.
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// `month` must be 1 to 12, as it indexes the table. 1900 has 28 days in February, 2000 has 29.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A fixed-width decimal field at `at`, or -1.
int Field(std::string_view text, std::size_t at, std::size_t width) {
    // Signs and blanks are refused as well, since DigitRun has to cover the full width. Callers
    // catch the -1 with their lower bounds.
    if (at + width > text.size() || DigitRun(text, at) < width)
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

// The day of a date is its whole part, also below zero, where the fraction counts forward in the day.
bool IsValidDate(DATE date) {
    // Truncation keeps the first day whole: -657434.75 is 18:00 on 0100-01-01, though it lies
    // below kFirstDate.
    return std::isfinite(date) && std::trunc(date) >= kFirstDate && date < kEndOfDates;
}

std::string DateToText(DATE date) {
    // The day is the whole part; the fraction is the time of day, also for dates before 1899-12-30.
    const double whole = std::trunc(date);
    LONGLONG day = static_cast<LONGLONG>(whole);
    // The absolute value makes the time run forward below zero: -1.25 is day -1 at 21600 seconds,
    // printed as 1899-12-29 06:00:00.
    LONGLONG seconds = std::llround(std::fabs(date - whole) * kSecondsPerDay);
    // Rounding can reach a full 86400 seconds, which would print as 24:00:00; it becomes midnight
    // of the next day.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++day;
    }
    char text[32];
    // A time of day alone (the day 0, 1899-12-30) is told without the day, as the system's
    // conversion does; ParseDate reads it back.
    if (day == 0) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        return text;
    }
    int year = 0, month = 0, dayOfMonth = 0;
    CivilFromDays(day + kEpochDays, year, month, dayOfMonth);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, dayOfMonth,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

bool ParseDate(std::u16string_view text, DATE& date) {
    const std::optional<std::string> ascii = AsciiOf(Trimmed(text));
    if (!ascii)
        return false;
    const std::string_view s = *ascii;
    // The length picks the form, which also makes the fixed indexes below valid: 8 for a time, 10
    // for a date, 19 for both.
    if (s.size() == 8) { // a time of day alone
        const int hour = Field(s, 0, 2), minute = Field(s, 3, 2), second = Field(s, 6, 2);
        if (s[2] != ':' || s[5] != ':' || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
            second > 59)
            return false;
        date = static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
        return true;
    }
    if (s.size() != 10 && s.size() != 19)
        return false;
    const int year = Field(s, 0, 4), month = Field(s, 5, 2), day = Field(s, 8, 2);
    // `month` is tested before DaysInMonth uses it as an index. The year 100 matches kFirstDate,
    // and four digits cannot pass 9999.
    if (s[4] != '-' || s[7] != '-' || year < 100 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    int hour = 0, minute = 0, second = 0;
    if (s.size() == 19) {
        hour = Field(s, 11, 2), minute = Field(s, 14, 2), second = Field(s, 17, 2);
        if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':' || hour < 0 || hour > 23 || minute < 0 ||
            minute > 59 || second < 0 || second > 59)
            return false;
    }
    const LONGLONG days = DaysFromCivil(year, month, day) - kEpochDays;
    const double fraction = static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
    // Mirrors DateToText: below zero the time moves away from zero, so 1899-12-29 06:00:00 gives
    // -1 - 0.25 = -1.25, while 2000-03-01 12:00:00 gives 36586.5.
    date = days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
    return true;
}

} // namespace com::detail
