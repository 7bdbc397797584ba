/*
 * Converts between hex text and bytes, with one lenient reader that drops separators, one that
 * treats blanks as number boundaries, and writers that share a single loop.
 */
#include "Hex.h"

#include <cctype>
#include <sstream>

namespace testsupport {

std::vector<std::uint8_t> BytesFromHex(std::string_view hex) {
    std::string digits;
    for (char c : hex) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    std::vector<std::uint8_t> bytes;
    // Digits pair up across dropped characters, and an odd last digit is ignored: "0A 0" gives
    // just 0x0A.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<std::uint8_t> BytesFromHexNumbers(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token;) {
        // An odd token gives its first digit a byte of its own, so "368" becomes 0x03 0x68. A
        // token such as "zz" makes stoul throw.
        const std::size_t odd = token.size() % 2;
        if (odd != 0)
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(token.substr(0, 1), nullptr, 16)));
        for (std::size_t i = odd; i < token.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(token.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

zuk::DString DStringFromHex(std::string_view hex) {
    const std::vector<std::uint8_t> bytes = BytesFromHex(hex);
    return zuk::DString(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::string ToHex(const zuk::DString& bytes) {
    return ToHex(reinterpret_cast<const std::uint8_t*>(bytes.getstr()), static_cast<std::size_t>(bytes.laenge()));
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    return ToHex(bytes.data(), bytes.size());
}

} // namespace testsupport
