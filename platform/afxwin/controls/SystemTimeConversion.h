// The wrappers' time types as the SYSTEMTIME their controls' messages carry (local time).
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CTime.h"
#include "win/SystemTime.h"

namespace afxwin {

SYSTEMTIME SystemTimeOf(const COleDateTime& time);
SYSTEMTIME SystemTimeOf(const CTime& time);
COleDateTime OleDateTimeOf(const SYSTEMTIME& time);
CTime TimeOf(const SYSTEMTIME& time);

} // namespace afxwin
