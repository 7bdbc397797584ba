// The lines of a device's special-day table (element GLOBAL_DAY_TIMERS, lines DAY_TIMER), owned
// under their ID.
#pragma once

#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOTimerValueConfigCollection.h"

class CVARDODayTimerValueConfigCollection
    : public CVARDOTimerValueConfigCollection<CVARDODayTimerValueConfigCollection, CVARDODayTimerValueConfig> {
public:
    static constexpr const char* kClassName = "CVARDODayTimerValueConfigCollection";
    static constexpr const char* kLineTag = "DAY_TIMER";
};
