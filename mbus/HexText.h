// Hexadecimal digits of a byte for the texts the decoder builds per telegram, without the printf
// family.
#pragma once

namespace mbus::detail {

// Writes the byte's hexadecimal digits, at least minDigits of them (1 or 2, leading zeros), and a
// terminating zero into out (3 bytes); gives the number of digits written.
inline int PutHexByte(char* out, unsigned char value, int minDigits, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    int length = 0;
    if (value >= 0x10 || minDigits > 1)
        out[length++] = digits[value >> 4];
    out[length++] = digits[value & 0x0F];
    out[length] = '\0';
    return length;
}

} // namespace mbus::detail
