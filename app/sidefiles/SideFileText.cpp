#include "app/sidefiles/SideFileText.h"

#include <cctype>
#include <limits>

namespace sidefiles {

namespace {

constexpr std::uint32_t kUnsignedInvalid = std::numeric_limits<std::uint32_t>::max();

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips white space and one sign; `negative` tells which sign it was.
std::size_t SkipToDigits(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

} // namespace

std::int32_t DecimalInt(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipToDigits(text, negative);
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            break;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

bool ReadUnsigned(std::string_view text, std::uint32_t& value) {
    value = 0;
    if (text.empty())
        return true;
    bool negative = false;
    std::size_t i = SkipToDigits(text, negative);
    const std::size_t digits = i;
    std::uint64_t number = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (number <= kUnsignedInvalid)
            number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (i == digits || i != text.size())
        return false;
    std::uint32_t result = number > kUnsignedInvalid ? kUnsignedInvalid : static_cast<std::uint32_t>(number);
    if (negative && number <= kUnsignedInvalid)
        result = static_cast<std::uint32_t>(0u - result);
    value = result;
    return result != kUnsignedInvalid;
}

} // namespace sidefiles
