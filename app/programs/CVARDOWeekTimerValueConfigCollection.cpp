#include "app/programs/CVARDOWeekTimerValueConfigCollection.h"

CString CVARDOWeekTimerValueConfigCollection::GetNameFromProgramWithId(int timerId) const {
    return Guarded("GetNameFromProgramWithId", CString(), [&] {
        const CVARDOWeekTimerValueConfig* line =
            FindTimer([&](const CVARDOWeekTimerValueConfig& each) { return each.GetTimerId() == timerId; });
        return line != nullptr ? line->GetName() : CString();
    });
}
