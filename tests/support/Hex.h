// Bytes written as hex in tests, and bytes shown as hex in failure messages.
#pragma once

#include "zukcommon/DString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// "0A 0b0C" -> the bytes 0x0A 0x0B 0x0C; every character but a hex digit is ignored.
std::vector<std::uint8_t> BytesFromHex(std::string_view hex);
// "68 3 3 68" -> 0x68 0x03 0x03 0x68: numbers of one or two digits between blanks; a longer run of
// digits is read as pairs, an odd first digit alone.
std::vector<std::uint8_t> BytesFromHexNumbers(std::string_view text);
zuk::DString DStringFromHex(std::string_view hex);

// The bytes as upper-case hex digits without blanks.
std::string ToHex(const std::uint8_t* bytes, std::size_t count);
std::string ToHex(const zuk::DString& bytes);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

} // namespace testsupport
