// The C library's number-to-text conversions the platform's programs call that the C++ library
// lacks.
#pragma once

// `value` with `digits` significant digits into `buffer` (room for digits + 8 characters), as
// %g writes it but with the decimal point kept after a whole number: 64 gives "64.".
char* _gcvt(double value, int digits, char* buffer);
