// strftime forms over broken-down times, the same for COleDateTime and CTime: always in the C
// locale (English names, whatever the process locale), with the '#' flag of the Windows C
// library ("%#d" gives the number without leading zeros).
#pragma once

#include "afx/CString.h"

#include <ctime>

namespace afx {

CString FormatTime(const std::tm& time, const char* format);

} // namespace afx
