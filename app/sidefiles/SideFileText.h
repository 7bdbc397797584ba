// The number readings of the side configuration files and the OBIS dictionary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sidefiles {

// Decimal conversion: optional leading white space and sign, then the leading decimal digits;
// a text without them gives 0, one too large for 32 bits the nearest 32-bit value.
std::int32_t DecimalInt(std::string_view text);

// Unsigned decimal reading: optional leading white space and one sign, then one or more digits
// and nothing else ("" reads as 0). A "-" negates modulo 2^32, a number too large for 32 bits
// becomes 4294967295. False when anything follows the digits, a non-empty text has no digits,
// or the result is 4294967295.
bool ReadUnsigned(std::string_view text, std::uint32_t& value);

} // namespace sidefiles
