#include "GlobalTimerTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace timertest {

zuk::CDateTime At(int year, int month, int day, int hour, int minute) {
    zuk::CDateTime time;
    time.SetDateTime(year, month, day, hour, minute, 0);
    return time;
}

CVARDOWeekTimerValueConfig* WeekLine(const Week& week) {
    auto* line = new CVARDOWeekTimerValueConfig;
    line->SetIndex(week.index);
    line->SetTimerId(week.timerId);
    line->SetValue(week.value);
    line->SetTime(week.time);
    line->SetName(week.name);
    for (int day = 0; day < CVARDOWeekTimerValueConfig::kDays; ++day)
        line->SetDay(day, (week.flags >> day & 1) != 0);
    for (int timer = 0; timer < CVARDOWeekTimerValueConfig::kTimers; ++timer)
        line->SetTimer(timer, (week.flags >> (CVARDOWeekTimerValueConfig::kDays + timer) & 1) != 0);
    return line;
}

CVARDODayTimerValueConfig* DayLine(const Day& day) {
    auto* line = new CVARDODayTimerValueConfig;
    line->SetIndex(day.index);
    line->SetTypeId(day.typeId);
    line->SetDate(day.date);
    line->SetYearlyRepeat(day.yearly ? TRUE : FALSE);
    line->SetStartOfRegion(day.start ? TRUE : FALSE);
    line->SetEndOfRegion(day.end ? TRUE : FALSE);
    return line;
}

std::string Written(const zuk::CXmlHandler& handler, const char* tag, int depth) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, depth));
    return stream.str();
}

std::string Content(const zuk::CXmlHandler& line) {
    const std::string text = Written(line, "LINE");
    return text.substr(text.find('\n') + 1);
}

} // namespace timertest
