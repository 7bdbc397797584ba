/*
 * Parses numbers from the start of a text with from_chars, which ignores the locale, and swaps
 * decimal marks. Parsing stops at the first character that does not fit, so "12 kg" reads as 12.
 */
#include "controls/grid/CellText.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace grid {
namespace {

// The text after leading blanks and a '+' (which from_chars does not take).
const char* NumberStart(const CString& text) {
    const char* at = text;
    while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r' || *at == '\v' || *at == '\f')
        ++at;
    // In "+-5" the plus stays, so parsing fails and gives 0 instead of -5.
    if (*at == '+' && at[1] != '-')
        ++at;
    return at;
}

CString Replaced(CString text, char from, char to) {
    text.Replace(from, to);
    return text;
}

} // namespace

long LeadingInteger(const CString& text) {
    const char* start = NumberStart(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(start, start + std::strlen(start), value);
    // Beyond 64 bits from_chars leaves value unchanged, so the sign must come from the text.
    if (error == std::errc::result_out_of_range)
        return *start == '-' ? INT_MIN : INT_MAX;
    if (error != std::errc())
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<long>(value);
}

double LeadingNumber(const CString& text) {
    // A comma ends the number: "3,5" gives 3 unless DecimalPoint is applied first.
    const char* start = NumberStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(start, start + std::strlen(start), value);
    return error == std::errc() ? value : 0.0;
}

CString DecimalPoint(const CString& text) {
    return Replaced(text, ',', '.');
}

CString DecimalComma(const CString& text) {
    return Replaced(text, '.', ',');
}

} // namespace grid
