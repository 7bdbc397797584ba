// The number forms of the program's time and date texts.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"

namespace vardo {

// "%i", with a leading "0" when the text has one character.
CString TwoDigitText(int value);
// "%i".
CString DecimalText(int value);
// `time` in `format` (strftime forms), or empty when the time is unknown: not valid, or 0, the
// first moment of the date scale (30.12.1899 00:00:00), which a clock never read holds.
CString ClockText(const COleDateTime& time, const char* format);

} // namespace vardo
