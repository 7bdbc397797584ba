#include "app/model/instructions/CVARDONumberReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

bool IsNumberDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text after leading white space.
std::string_view Unblanked(const CString& text) {
    std::string_view view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    return view;
}

std::size_t DigitsFrom(std::string_view view, std::size_t at) {
    while (at < view.size() && IsNumberDigit(view[at]))
        ++at;
    return at;
}

// A decimal number too large or too small for a double, held at the largest double of its sign
// or at zero, as the C library holds it: its magnitude is that of its first significant digit
// times ten to the power of the exponent.
double OutOfRange(std::string_view number) {
    const bool negative = number.front() == '-';
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t significant = mantissa.find_first_of("123456789");
    // The power of ten of the first significant digit, before the exponent.
    const long long lead = significant < point ? static_cast<long long>(point - significant - 1)
                                               : -static_cast<long long>(significant - point);
    long long exponent = 0;
    if (exponentAt < number.size()) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool down = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        // Nine digits are beyond any double's range either way; more change nothing.
        digits = digits.substr(0, 9);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        exponent = down ? -exponent : exponent;
    }
    const double held = lead + exponent >= 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -held : held;
}

// The number cut toward zero, held within what a 64-bit number takes; NaN gives 0.
long long Saturated(double value) {
    constexpr double limit = 9.2e18;
    if (!(value > -limit))
        return value < 0 ? static_cast<long long>(-limit) : 0;
    return value < limit ? static_cast<long long>(value) : static_cast<long long>(limit);
}

} // namespace

long CVARDONumberReader::ToLong(const CString& text) {
    const std::string_view view = Unblanked(text);
    const bool negative = !view.empty() && view.front() == '-';
    const std::size_t first = !view.empty() && (view.front() == '-' || view.front() == '+') ? 1 : 0;
    const std::size_t end = DigitsFrom(view, first);
    // Accumulated negatively, so the most negative value is reached too.
    constexpr long lowest = std::numeric_limits<long>::min();
    long value = 0;
    for (std::size_t at = first; at < end; ++at) {
        const int digit = view[at] - '0';
        value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    }
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<long>::max() : -value;
}

int CVARDONumberReader::ToInt(const CString& text) {
    return static_cast<int>(
        std::clamp<long>(ToLong(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double CVARDONumberReader::ToDouble(const CString& text) {
    std::string_view view = Unblanked(text);
    // from_chars takes no '+'.
    if (!view.empty() && view.front() == '+' && (view.size() < 2 || view[1] != '-'))
        view.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return OutOfRange(view.substr(0, static_cast<std::size_t>(result.ptr - view.data())));
    return result.ec == std::errc() ? value : 0.0;
}

long long CVARDONumberReader::ToTruncated(const CString& text) {
    return Saturated(ToDouble(text));
}

long long CVARDONumberReader::ToFixedPoint(const CString& text, int decimals) {
    std::string_view view = Unblanked(text);
    const bool negative = !view.empty() && view.front() == '-';
    if (!view.empty() && (view.front() == '-' || view.front() == '+'))
        view.remove_prefix(1);
    const std::size_t wholeEnd = DigitsFrom(view, 0);
    const bool point = wholeEnd < view.size() && view[wholeEnd] == '.';
    const std::size_t fractionEnd = point ? DigitsFrom(view, wholeEnd + 1) : wholeEnd;
    if (fractionEnd < view.size() && (view[fractionEnd] == 'e' || view[fractionEnd] == 'E'))
        return Saturated(ToDouble(text) * std::pow(10.0, decimals));
    constexpr long long limit = 9200000000000000000LL;
    long long value = 0;
    const auto append = [&](char digit) {
        value = value > (limit - (digit - '0')) / 10 ? limit : value * 10 + (digit - '0');
    };
    for (std::size_t at = 0; at < wholeEnd; ++at)
        append(view[at]);
    for (int place = 0; place < decimals; ++place) {
        const std::size_t at = wholeEnd + 1 + static_cast<std::size_t>(place);
        append(point && at < fractionEnd ? view[at] : '0');
    }
    return negative ? -value : value;
}

unsigned long CVARDONumberReader::ToHex(const CString& text) {
    std::string_view view = Unblanked(text);
    if (view.size() > 2 && view[0] == '0' && (view[1] == 'x' || view[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(view[2])))
        view.remove_prefix(2);
    unsigned long value = 0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), value, 16);
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<unsigned long>::max() : value;
}

bool CVARDONumberReader::IsDecimalUpTo(const CString& text, long highest) {
    const std::string_view view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    long value = 0;
    const auto result = std::from_chars(view.data(), view.data() + view.size(), value, 10);
    return !view.empty() && IsNumberDigit(view.front()) && result.ec == std::errc() &&
           result.ptr == view.data() + view.size() && value <= highest;
}
