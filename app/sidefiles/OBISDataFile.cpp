#include "app/sidefiles/OBISDataFile.h"

#include "zukcommon/Ccrc32.h"

namespace obisdata {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char KeyAt(std::size_t i) {
    return kKey[i % kKey.size()];
}

} // namespace

std::string Field(std::uint32_t value) {
    std::string text(kFieldWidth, '0');
    for (std::size_t i = kFieldWidth; i-- > 0; value >>= 4)
        text[i] = kDigits[value & 0xF];
    return text;
}

bool ReadField(std::string_view stream, std::size_t at, std::uint32_t& value) {
    if (at > stream.size() || stream.size() - at < kFieldWidth)
        return false;
    value = 0;
    for (std::size_t i = 0; i < kFieldWidth; ++i) {
        const int digit = HexDigit(stream[at + i]);
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
}

std::uint32_t Crc(std::string_view bytes) {
    zuk::Ccrc32 crc;
    return crc.crc32block(bytes.data(), bytes.size());
}

std::string Scramble(std::string_view stream) {
    std::string hex;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const auto byte = static_cast<unsigned char>(stream[i] ^ KeyAt(i));
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
        if ((i + 1) * 2 % kHexCharsPerLine == 0)
            hex += '\n';
    }
    if (hex.empty() || hex.back() != '\n')
        hex += '\n';
    return hex;
}

std::string Unscramble(std::string_view hex) {
    std::string stream;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        int byte = 0;
        for (std::size_t d = i; d < i + 2 && HexDigit(hex[d]) >= 0; ++d)
            byte = byte * 16 + HexDigit(hex[d]);
        const char plain = static_cast<char>(byte ^ static_cast<unsigned char>(KeyAt(i / 2)));
        if (plain == '\0')
            break;
        stream += plain;
    }
    return stream;
}

} // namespace obisdata
