// The number forms of the program's time and date texts and of the values a unit holds.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"

namespace vardo {

// "%i", with a leading "0" when the text has one character.
CString TwoDigitText(int value);
// "%i".
CString DecimalText(int value);
// A single-precision value a unit holds, as text with a point: `decimals` decimals, or, where
// they would lose part of it, the shortest fixed form that reads back as the same float, so that
// a value read out and sent back unedited is the one the unit held.
CString FloatText(float value, int decimals);
// `time` in `format` (strftime forms), or empty when the time is unknown: not valid, or 0, the
// first moment of the date scale (30.12.1899 00:00:00), which a clock never read holds.
CString ClockText(const COleDateTime& time, const char* format);

} // namespace vardo
