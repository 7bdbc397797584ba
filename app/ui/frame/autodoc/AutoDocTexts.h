// The week days' names of the program's string table, Monday first, shared by the section writers.
#pragma once

#include "app/ui/Resource.h"
#include "win/WinTypes.h"

namespace autodoc {

inline constexpr UINT kWeekDays[7] = {IDS_VARDO_MONDAY,     IDS_VARDO_MONDAY + 1, IDS_VARDO_MONDAY + 2,
                                      IDS_VARDO_MONDAY + 3, IDS_VARDO_MONDAY + 4, IDS_VARDO_MONDAY + 5,
                                      IDS_VARDO_SUNDAY};

} // namespace autodoc
