// The number forms of the program's time and date texts.
#pragma once

#include "afx/CString.h"

namespace vardo {

// "%i", with a leading "0" when the text has one character.
CString TwoDigitText(int value);
// "%i".
CString DecimalText(int value);

} // namespace vardo
