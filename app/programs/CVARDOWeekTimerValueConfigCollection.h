// The lines of a device's global week timer table (element GLOBAL_WEEK_TIMERS, lines
// WEEK_TIMER), owned under their ID.
#pragma once

#include "app/programs/CVARDOTimerValueConfigCollection.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"

class CVARDOWeekTimerValueConfigCollection
    : public CVARDOTimerValueConfigCollection<CVARDOWeekTimerValueConfigCollection, CVARDOWeekTimerValueConfig> {
public:
    // The NAME of the first line in map order whose TIMERID is `timerId`; empty when none.
    CString GetNameFromProgramWithId(int timerId) const;

    static constexpr const char* kClassName = "CVARDOWeekTimerValueConfigCollection";
    static constexpr const char* kLineTag = "WEEK_TIMER";
};
