// The number readings of cell texts, as the C library's atoi and strtod read the start of a text,
// but with a decimal point whatever the process's locale.
#pragma once

#include "afx/CString.h"

namespace grid {

// The whole number at the start of the text (blanks skipped, optional sign), 0 without one;
// numbers beyond 32 bits are held at the nearest end.
long LeadingInteger(const CString& text);
// The number at the start of the text with a decimal point, 0 without one.
double LeadingNumber(const CString& text);
// The text with every decimal comma made a point.
CString DecimalPoint(const CString& text);
// The text with every decimal point made a comma, as spreadsheets here read numbers.
CString DecimalComma(const CString& text);

} // namespace grid
