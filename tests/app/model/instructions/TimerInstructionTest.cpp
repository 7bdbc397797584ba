// The timer instruction: its flags and intervals in the file, copies, and what it sends into the
// server's TimerInstruction object: type, weekdays and times, the texts it refuses, and the
// timer of no type that is stored nowhere.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "afx/COleDateTime.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using kindtest::Created;

std::unique_ptr<CVARDOTimerInstruction> Timer() {
    return Created<CVARDOTimerInstruction>(51);
}

CVARDOTimer* Interval(const char* id, const char* from, const char* to) {
    auto* timer = new CVARDOTimer;
    timer->SetId(id);
    timer->SetDateTimeFrom(from);
    timer->SetDateTimeTo(to);
    return timer;
}

// The times the server object holds, as "YYYY-MM-DD HH:MM:SS".
std::vector<std::string> Times(ITimerInstruction& timer) {
    CComVariant count;
    EXPECT_EQ(timer.GetTimerCount(&count), S_OK);
    std::vector<std::string> times;
    for (long i = 0; i < kindtest::Long(count); ++i) {
        CComVariant at;
        EXPECT_EQ(timer.GetTimerAt(CComVariant(static_cast<INT>(i)), &at), S_OK);
        times.emplace_back(COleDateTime(kindtest::As(at, VT_DATE).date).Format("%Y-%m-%d %H:%M:%S").GetString());
    }
    return times;
}

const char* const kNewTimerElement = "<INSTRUCTION TYPE = \"DEF_TIMER\">\n"
                                "\t<TYPEDAY>FALSE</TYPEDAY>\n\t<TYPEWEEK>FALSE</TYPEWEEK>\n"
                                "\t<MONDAY>FALSE</MONDAY>\n\t<TUESDAY>FALSE</TUESDAY>\n"
                                "\t<WEDNESDAY>FALSE</WEDNESDAY>\n\t<THURSDAY>FALSE</THURSDAY>\n"
                                "\t<FRIDAY>FALSE</FRIDAY>\n\t<SATARDAY>FALSE</SATARDAY>\n"
                                "\t<SUNDAY>FALSE</SUNDAY>\n</INSTRUCTION>\n";

TEST(TimerInstructionTest, NewInstructionWritesItsFlags) {
    EXPECT_EQ(instructiontest::Written(*Timer()), kNewTimerElement);
}

TEST(TimerInstructionTest, IntervalsAreWrittenByIdAndTheLaterOfOneIdWins) {
    auto timer = Timer();
    instructiontest::Read(*timer, "<SATARDAY>TRUE</SATARDAY><TYPEWEEK>1</TYPEWEEK>"
                                  "<TIMER ID = \"2\"><DATETIMEFROM>10:00:00</DATETIMEFROM>"
                                  "<DATETIMETO>11:00:00</DATETIMETO></TIMER>"
                                  "<TIMER ID = \"1\"><DATETIMEFROM>old</DATETIMEFROM></TIMER>"
                                  "<TIMER ID = \"1\"><DATETIMEFROM>08:00:00</DATETIMEFROM>"
                                  "<DATETIMETO>unbegrenzt</DATETIMETO><X/></TIMER>");
    EXPECT_TRUE(timer->IsSaturday());
    EXPECT_TRUE(timer->IsTypeWeek());
    ASSERT_EQ(timer->GetTimerCount(), 2);
    EXPECT_EQ(timer->getTimerWithId("1")->GetDateTimeFrom(), "08:00:00");
    const std::string written = instructiontest::Written(*timer);
    EXPECT_NE(written.find("\t<SATARDAY>TRUE</SATARDAY>\n\t<SUNDAY>FALSE</SUNDAY>\n\t<TIMER ID = \"1\">\n"
                           "\t\t<DATETIMEFROM>08:00:00</DATETIMEFROM>\n\t\t<DATETIMETO>unbegrenzt</DATETIMETO>\n"
                           "\t</TIMER>\n\t<TIMER ID = \"2\">"),
              std::string::npos)
        << written;
    auto reread = Timer();
    instructiontest::ReadElement(*reread, written);
    EXPECT_EQ(instructiontest::Written(*reread), written);
}

TEST(TimerInstructionTest, CloneHasEqualIntervalsOfItsOwn) {
    auto timer = Timer();
    timer->SetTypeDay(true);
    timer->SetSunday(true);
    timer->AddTimer(Interval("1", "24.12.2026 08:00:00", "26.12.2026 18:00:00"));
    timer->AddTimer(Interval("2", "31.12.2026 08:00:00", "unbegrenzt"));
    std::unique_ptr<CVARDOInstruction> clone(timer->Clone());
    auto& copy = dynamic_cast<CVARDOTimerInstruction&>(*clone);
    EXPECT_EQ(instructiontest::Written(copy), instructiontest::Written(*timer));
    EXPECT_NE(copy.getTimerWithId("1"), timer->getTimerWithId("1"));
    EXPECT_TRUE(timer->RemoveTimerWithId("1"));
    EXPECT_FALSE(timer->RemoveTimerWithId("1"));
    EXPECT_EQ(copy.GetTimerCount(), 2);
}

TEST(TimerInstructionTest, WeekTimerSendsItsDaysAndTimes) {
    auto timer = Timer();
    timer->SetTypeWeek(true);
    timer->SetMonday(true);
    timer->SetFriday(true);
    timer->AddTimer(Interval("2", "13:00:00", "UnBegrenzt"));
    timer->AddTimer(Interval("1", "06:30:00", "12:00:00"));
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*timer, RUD_TIMER);
    ASSERT_TRUE(entry);
    CComQIPtr<ITimerInstruction> sent = kindtest::Stored<ITimerInstruction>(*entry);
    ASSERT_TRUE(sent);
    EN_TIMER_TYPE type{};
    ASSERT_EQ(sent->GetTimerType(&type), S_OK);
    EXPECT_EQ(type, TIMER_WEEK);
    std::array<LONG, 7> days{};
    CComVariant read;
    ASSERT_EQ(sent->GetWeekDays(&days[0], &days[1], &days[2], &days[3], &days[4], &days[5], &days[6], &read), S_OK);
    EXPECT_EQ(days, (std::array<LONG, 7>{1, 0, 0, 0, 1, 0, 0}));
    // The week timer keeps the time of day; the unlimited end adds no time.
    const std::vector<std::string> times = Times(*sent);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0].substr(11), "06:30:00");
    EXPECT_EQ(times[1].substr(11), "12:00:00");
    EXPECT_EQ(times[2].substr(11), "13:00:00");
}

TEST(TimerInstructionTest, SpecialDayTimerSendsDates) {
    auto timer = Timer();
    timer->SetTypeDay(true);
    timer->AddTimer(Interval("1", "24.12.2026 08:00:00", "2026-12-26T18:30:00"));
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*timer, RUD_TIMER);
    ASSERT_TRUE(entry);
    CComQIPtr<ITimerInstruction> sent = kindtest::Stored<ITimerInstruction>(*entry);
    EN_TIMER_TYPE type{};
    ASSERT_EQ(sent->GetTimerType(&type), S_OK);
    EXPECT_EQ(type, TIMER_SPECIALDAY);
    EXPECT_EQ(Times(*sent), (std::vector<std::string>{"2026-12-24 08:00:00", "2026-12-26 18:30:00"}));
}

// A timer of both types or of none leaves what the entry held.
TEST(TimerInstructionTest, ATimerOfNoTypeIsStoredNowhere) {
    auto week = Timer();
    week->SetTypeWeek(true);
    week->AddTimer(Interval("1", "08:00:00", "unbegrenzt"));
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*week, RUD_TIMER);
    ASSERT_TRUE(entry);
    for (const bool both : {true, false}) {
        auto none = Timer();
        none->SetTypeWeek(both);
        none->SetTypeDay(both);
        none->AddTimer(Interval("1", "09:00:00", "10:00:00"));
        IWorkingTableEntry* raw = entry;
        EXPECT_TRUE(none->WriteToWorkTable(raw, 2024));
        CComQIPtr<ITimerInstruction> stored = kindtest::Stored<ITimerInstruction>(*entry);
        EN_TIMER_TYPE type{};
        ASSERT_EQ(stored->GetTimerType(&type), S_OK);
        EXPECT_EQ(type, TIMER_WEEK) << both;
        EXPECT_EQ(Times(*stored).size(), 1u) << both;
    }
}

TEST(TimerInstructionTest, RefusesGapsAndTextsThatReadAsNoDate) {
    const struct {
        const char* ids[3];
        const char* from;
        const char* to;
        const char* log;
    } cases[] = {
        {{"1", "2", "4"}, "08:00:00", "09:00:00", "Failed to get timer with ID: 3"},
        {{"1", nullptr, nullptr}, "8 Uhr", "09:00:00", "Invalid date and time: \"8 Uhr\""},
        {{"1", nullptr, nullptr}, "08:00:00", "", "Invalid date and time: \"\""},
        {{"1", nullptr, nullptr}, "08:00:00", "unbegrenzt!", "Invalid date and time: \"unbegrenzt!\""},
        {{"1", nullptr, nullptr}, "31.02.2026 08:00:00", "09:00:00", "Invalid date and time"},
    };
    for (const auto& c : cases) {
        auto timer = Timer();
        timer->SetTypeWeek(true);
        for (const char* id : c.ids) {
            if (id != nullptr)
                timer->AddTimer(Interval(id, c.from, c.to));
        }
        apptest::LogCapture log;
        EXPECT_FALSE(kindtest::Sent(*timer, RUD_TIMER)) << c.log;
        EXPECT_NE(log.Lines().find(std::string("CVARDOTimerInstruction::WriteToWorkTable - ") + c.log),
                  std::string::npos)
            << c.log;
    }
}

} // namespace
