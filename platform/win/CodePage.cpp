#include "win/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace win {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of cp1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; a malformed one gives false and skips its lead byte.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || text.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return false;
    }
    char32_t value = lead & (0x7F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    cp = value;
    pos += extra + 1;
    return true;
}

// Lower-case bytes whose upper-case partner is not at byte - 0x20.
struct CasePair {
    unsigned char lower;
    unsigned char upper;
};
constexpr CasePair kIrregularCase[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};

// Bytes that are lower-case letters with an upper-case partner 0x20 below.
constexpr bool HasRegularUpper(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

constexpr bool HasRegularLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// Text is mostly ASCII, which both spell alike: each run of it is copied whole.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

} // namespace

char ToUpperCp1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (HasRegularUpper(byte))
        return static_cast<char>(byte - 0x20);
    for (const auto& pair : kIrregularCase)
        if (pair.lower == byte)
            return static_cast<char>(pair.upper);
    return c;
}

char ToLowerCp1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (HasRegularLower(byte))
        return static_cast<char>(byte + 0x20);
    for (const auto& pair : kIrregularCase)
        if (pair.upper == byte)
            return static_cast<char>(pair.lower);
    return c;
}

char16_t Cp1252ToUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte);
}

char UnicodeToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::u16string Cp1252ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += Cp1252ToUnicode(static_cast<unsigned char>(c));
    return out;
}

std::string Utf16ToCp1252(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i; // a surrogate pair is never in cp1252
            out += '?';
        } else {
            out += UnicodeToCp1252(unit);
        }
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::size_t end = AsciiRunEnd(text, pos);
        out.append(text.substr(pos, end - pos));
        if ((pos = end) < text.size())
            AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(text[pos])));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = AsciiRunEnd(text, pos);
        out.append(text.substr(pos, end - pos));
        if ((pos = end) == text.size())
            break;
        char32_t cp = 0;
        out += DecodeUtf8(text, pos, cp) ? UnicodeToCp1252(cp) : '?';
    }
    return out;
}

bool IsAscii(std::string_view text) {
    // Eight bytes a step: documents run to hundreds of megabytes, nearly all of them ASCII.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t pos = 0;
    for (std::uint64_t word = 0; pos + sizeof word <= text.size(); pos += sizeof word) {
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & kHighBits) != 0)
            return false;
    }
    return AsciiRunEnd(text, pos) == text.size();
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < text.size())
        if (!DecodeUtf8(text, pos, cp))
            return false;
    return true;
}

} // namespace win
