#include "app/sidefiles/OBISDataFile.h"

#include "zukcommon/Ccrc32.h"

#include <charconv>

namespace obisdata {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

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
    const char* end = stream.data() + at + kFieldWidth;
    const auto [stop, error] = std::from_chars(stream.data() + at, end, value, 16);
    return error == std::errc() && stop == end;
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
        // A pair that does not begin with a digit reads as 0.
        unsigned byte = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        const char plain = static_cast<char>(byte ^ static_cast<unsigned char>(KeyAt(i / 2)));
        if (plain == '\0')
            break;
        stream += plain;
    }
    return stream;
}

} // namespace obisdata
