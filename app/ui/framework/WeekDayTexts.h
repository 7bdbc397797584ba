// The week days' names in the program's string table, Monday first: the calendar's day heads and
// the documentation's timer days load them in this order.
#pragma once

#include "app/ui/Resource.h"
#include "win/WinTypes.h"

namespace vardo {

inline constexpr UINT kWeekDayTexts[7] = {IDS_VARDO_MONDAY,     IDS_VARDO_MONDAY + 1, IDS_VARDO_MONDAY + 2,
                                          IDS_VARDO_MONDAY + 3, IDS_VARDO_MONDAY + 4, IDS_VARDO_MONDAY + 5,
                                          IDS_VARDO_SUNDAY};

} // namespace vardo
