// SYSTEMTIME at the Qt boundary: the pickers hold QDateTime values, their messages SYSTEMTIME.
#pragma once

#include "win/SystemTime.h"

#include <QDateTime>

namespace afxwin {

// Invalid for a SYSTEMTIME that is no date or no time of day (month 13, 30 February, hour 24).
QDateTime ToQDateTime(const SYSTEMTIME& time);
SYSTEMTIME FromQDateTime(const QDateTime& time);

} // namespace afxwin
