// Text conversions at the boundaries: Windows-1252 (the system's 8-bit text) to and from
// UTF-8 (paths, files, Qt) and UTF-16 (BSTR). Every one of the 256 bytes round-trips: the five
// bytes that cp1252 leaves undefined map to the C1 controls of the same value, as Windows does.
// A character that cp1252 cannot hold becomes '?'.
#pragma once

#include <string>
#include <string_view>

namespace win {

char16_t Cp1252ToUnicode(unsigned char byte);
// The cp1252 byte for a code point, or '?' when there is none.
char UnicodeToCp1252(char32_t codePoint);

std::u16string Cp1252ToUtf16(std::string_view text);
std::string Utf16ToCp1252(std::u16string_view text);

std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text);

// Case mapping of cp1252 letters: ASCII, the Latin-1 letters (À…Þ / à…þ) and the pairs
// Š/š, Œ/œ, Ž/ž, Ÿ/ÿ. Letters without a single-byte partner (ß, µ) stay as they are.
char ToUpperCp1252(char c);
char ToLowerCp1252(char c);

// True when every byte is below 0x80: the text is the same in cp1252 and in UTF-8.
bool IsAscii(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

} // namespace win
