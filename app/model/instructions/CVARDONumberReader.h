// The leading number of a text, read as the C library's atol, atoi and atof read it in the "C"
// locale: blanks skipped, an optional sign, digits (for a real: a point as the decimal
// separator and an optional exponent); 0 when the text does not start with a number. The C
// functions cannot serve: they follow the process locale once the window layer sets it.
#pragma once

#include "afx/CString.h"

class CVARDONumberReader {
public:
    // Out-of-range values saturate at the type's limits.
    static long ToLong(const CString& text);
    static int ToInt(const CString& text);
    static double ToDouble(const CString& text);
    // The real number cut toward zero to a whole number, whose low bits the caller keeps;
    // saturates where a 64-bit number ends (and gives 0 for a text that is no number).
    static long long ToTruncated(const CString& text);
    // The real number in units of 10^-decimals, cut toward zero. A plain decimal text is read
    // digit by digit, so that a text written from a fixed-point field gives that field back
    // ("4.095" is 4095 thousandths, where its double, 4.09499..., would give 4094) and further
    // decimals are cut off; an exponent form goes through its double. Saturates like
    // ToTruncated.
    static long long ToFixedPoint(const CString& text, int decimals);
    // Hexadecimal digits after blanks and an optional "0x"; saturates at the largest value.
    static unsigned long ToHex(const CString& text);
    // Whether the text is nothing but decimal digits (no blank, no sign) of a number from 0 to
    // `highest`.
    static bool IsDecimalUpTo(const CString& text, long highest);
};
