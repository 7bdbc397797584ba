// The form of the OBIS data file that its packer writes and its reader reads: records of four
// 8-character hexadecimal fields (medium, body length, CRC-32 of the body, CRC-32 of the first
// 24 characters) and the body, scrambled with the key and stored as hexadecimal text in lines.
//
// The key is one constant, not a setting: the file is public reference data, so the scrambling
// hides nothing; the CRCs guard its integrity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace obisdata {

inline constexpr std::string_view kKey = "ZukOBIS:Wertegruppen-A-bis-F*62056-61";
inline constexpr std::size_t kFieldWidth = 8;
inline constexpr std::size_t kHeaderWidth = 4 * kFieldWidth;
// The header CRC covers the medium, length and body CRC fields.
inline constexpr std::size_t kHeaderCrcSpan = 3 * kFieldWidth;
inline constexpr std::size_t kHexCharsPerLine = 64;

// A field: 8 upper-case hexadecimal digits.
std::string Field(std::uint32_t value);
// The field of 8 characters at `at`; false when the stream ends inside it or a character is not
// a hexadecimal digit (either case).
bool ReadField(std::string_view stream, std::size_t at, std::uint32_t& value);
// The CRC-32 of the characters as bytes.
std::uint32_t Crc(std::string_view bytes);

// XOR with the key (cyclic from its first character), then two hexadecimal digits a byte, in
// lines of kHexCharsPerLine digits.
std::string Scramble(std::string_view stream);
// The joined hexadecimal text back to the stream: pairs read as hexadecimal (a pair stops at its
// first non-digit), a lone last character ignored, XOR with the key, up to the first zero byte.
std::string Unscramble(std::string_view hex);

} // namespace obisdata
