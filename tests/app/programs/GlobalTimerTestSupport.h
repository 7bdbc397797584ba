// What the global timer tests share: lines built in one call, a line's written element as the
// text to compare two lines by (the line's ID included), and dates.
#pragma once

#include "app/programs/CVARDOGlobalTimer.h"

#include <string>

namespace timertest {

zuk::CDateTime At(int year, int month, int day, int hour = 0, int minute = 0);

struct Week {
    const char* index;
    long timerId;
    const char* value;
    zuk::CDateTime time;
    const char* name = "";
    // Bits 0 to 6 Monday to Sunday, bits 7 to 12 T1 to T6.
    int flags = 0;
};
CVARDOWeekTimerValueConfig* WeekLine(const Week& week);

struct Day {
    const char* index;
    int typeId;
    zuk::CDateTime date;
    bool yearly = false;
    bool start = false;
    bool end = false;
};
CVARDODayTimerValueConfig* DayLine(const Day& day);

// The line's element without its ID, for lines that crossed to the device and back.
std::string Content(const zuk::CXmlHandler& line);
std::string Written(const zuk::CXmlHandler& handler, const char* tag, int depth = 0);

} // namespace timertest
