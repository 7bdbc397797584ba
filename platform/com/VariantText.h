// The number and date forms behind VariantChangeType: one intermediate number, and the fixed,
// locale-independent texts of numbers and dates.
#pragma once

#include "com/Variant.h"

#include <string>
#include <string_view>

namespace com::detail {

struct Number {
    enum class Kind { Signed, Unsigned, Real };
    Kind kind = Kind::Signed;
    LONGLONG signedValue = 0;
    ULONGLONG unsignedValue = 0;
    double real = 0;
    // A real that came from a 4-byte float, so that its text is the float's shortest one.
    bool single = false;

    static Number Integer(LONGLONG value);
    static Number Unsigned(ULONGLONG value);
    static Number Real(double value, bool single);

    bool IsZero() const;
    double AsDouble() const;
    // The two's-complement bits for an integer kind of `bytes` bytes; a real is rounded half to
    // even first. False when the value lies outside the kind's range.
    bool FitsInteger(bool isSigned, int bytes, ULONGLONG& bits) const;
    // Decimal digits; reals as the shortest text that reads back to the same value, with '.'.
    std::string ToText() const;
};

std::u16string_view Trimmed(std::u16string_view text);
// A decimal number with optional sign, fraction and exponent, blanks around it allowed.
// DISP_E_TYPEMISMATCH for other text, DISP_E_OVERFLOW beyond the range of a double.
HRESULT ParseNumber(std::u16string_view text, Number& number);

// Dates from 0100-01-01 to 9999-12-31, the range of the platform's dates.
bool IsValidDate(DATE date);
// "YYYY-MM-DD HH:MM:SS", rounded to the nearest second.
std::string DateToText(DATE date);
// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS".
bool ParseDate(std::u16string_view text, DATE& date);

} // namespace com::detail
