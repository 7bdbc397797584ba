// The lines of the week and day timer tables and their collections: the elements in INDEX
// order with their COUNT, lines read by their ID attribute, the flags' setters and lookups.
#include "AppTestSupport.h"

#include "app/programs/CVARDODayTimerValueConfigCollection.h"
#include "app/programs/CVARDOWeekTimerValueConfigCollection.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string WrittenLines(const zuk::CXmlHandler& handler, const char* tag, int depth = 0) {
    std::ostringstream stream;
    // A failed write is reported but does not end the test; the text written so far is still
    // returned.
    EXPECT_TRUE(handler.streamElement(stream, tag, depth));
    return stream.str();
}

zuk::CDateTime LineAt(int year, int month, int day, int hour, int minute) {
    zuk::CDateTime time;
    time.SetDateTime(year, month, day, hour, minute, 0);
    return time;
}

CVARDOWeekTimerValueConfig* NamedWeekLine(const char* id, const char* index) {
    // The line comes back as a raw pointer for AddTimer to take over.
    auto* line = new CVARDOWeekTimerValueConfig;
    line->SetId(id);
    line->SetIndex(index);
    return line;
}

// Three lines with INDEX 4, 2 and 1 are added in that order. The writer puts out COUNT 3 and goes
// through the indexes 1 to 3: it finds 1 and 2, nothing for 3, and does not reach 4. COUNT can
// thus be higher than the number of elements that follow.
TEST(TimerLines, WeekTableIsWrittenWithItsCountAndTheLinesOfIndexOneToTheCount) {
    CVARDOWeekTimerValueConfigCollection lines;
    EXPECT_EQ(WrittenLines(lines, "GLOBAL_WEEK_TIMERS", 1),
              "\t<GLOBAL_WEEK_TIMERS COUNT = \"0\">\n\t</GLOBAL_WEEK_TIMERS>\n");

    CVARDOWeekTimerValueConfig* first = NamedWeekLine("w-1", "1");
    first->SetTimerId(65021);
    first->SetName("Heizung");
    first->SetValue("12.5");
    // 1899-12-30 is day zero of the OLE date type, so the value amounts to a bare time of day; the
    // date is written out with it all the same.
    first->SetTime(LineAt(1899, 12, 30, 6, 30));
    first->SetMonday(TRUE);
    first->SetSaturday(TRUE);
    first->SetTimer6(TRUE);
    ASSERT_TRUE(lines.AddTimer(NamedWeekLine("w-4", "4")));
    ASSERT_TRUE(lines.AddTimer(NamedWeekLine("w-2", "2")));
    ASSERT_TRUE(lines.AddTimer(first));
    const std::string text = WrittenLines(lines, "GLOBAL_WEEK_TIMERS");
    // Compares everything up to the second line, which pins the order and the exact tags of a
    // whole element. SATARDAY is spelled that way in the file format, and the reading test below
    // depends on the same spelling.
    EXPECT_EQ(text.substr(0, text.find("\t<WEEK_TIMER ID = \"w-2\">")), "<GLOBAL_WEEK_TIMERS COUNT = \"3\">\n"
                                                                        "\t<WEEK_TIMER ID = \"w-1\">\n"
                                                                        "\t\t<INDEX>1</INDEX>\n"
                                                                        "\t\t<TIMERID>65021</TIMERID>\n"
                                                                        "\t\t<NAME>Heizung</NAME>\n"
                                                                        "\t\t<VALUE>12.5</VALUE>\n"
                                                                        "\t\t<TIME>1899-12-30T06:30:00</TIME>\n"
                                                                        "\t\t<MONDAY>TRUE</MONDAY>\n"
                                                                        "\t\t<TUESDAY>FALSE</TUESDAY>\n"
                                                                        "\t\t<WEDNESDAY>FALSE</WEDNESDAY>\n"
                                                                        "\t\t<THURSDAY>FALSE</THURSDAY>\n"
                                                                        "\t\t<FRIDAY>FALSE</FRIDAY>\n"
                                                                        "\t\t<SATARDAY>TRUE</SATARDAY>\n"
                                                                        "\t\t<SUNDAY>FALSE</SUNDAY>\n"
                                                                        "\t\t<TIMER1>FALSE</TIMER1>\n"
                                                                        "\t\t<TIMER2>FALSE</TIMER2>\n"
                                                                        "\t\t<TIMER3>FALSE</TIMER3>\n"
                                                                        "\t\t<TIMER4>FALSE</TIMER4>\n"
                                                                        "\t\t<TIMER5>FALSE</TIMER5>\n"
                                                                        "\t\t<TIMER6>TRUE</TIMER6>\n"
                                                                        "\t</WEEK_TIMER>\n");
    // The line of INDEX 4 lies beyond the count: not written.
    EXPECT_NE(text.find("<WEEK_TIMER ID = \"w-2\">"), std::string::npos);
    EXPECT_EQ(text.find("w-4"), std::string::npos);
    // 22 characters are the closing tag and its line feed.
    EXPECT_EQ(text.substr(text.size() - 22), "</GLOBAL_WEEK_TIMERS>\n");
}

// The setters are called in another order than the elements appear, so the order comes from the
// writer. The region and repeat tags are in mixed case, unlike the rest, and are compared letter
// by letter.
TEST(TimerLines, DayLineIsWrittenInItsFieldOrder) {
    CVARDODayTimerValueConfigCollection lines;
    auto* line = new CVARDODayTimerValueConfig;
    line->SetId("d-1");
    line->SetIndex("1");
    line->SetTypeId(9);
    line->SetDate(LineAt(2026, 12, 24, 0, 0));
    line->SetYearlyRepeat(TRUE);
    line->SetEndOfRegion(TRUE);
    ASSERT_TRUE(lines.AddTimer(line));
    EXPECT_EQ(WrittenLines(lines, "GLOBAL_DAY_TIMERS"), "<GLOBAL_DAY_TIMERS COUNT = \"1\">\n"
                                                   "\t<DAY_TIMER ID = \"d-1\">\n"
                                                   "\t\t<INDEX>1</INDEX>\n"
                                                   "\t\t<DATE>2026-12-24T00:00:00</DATE>\n"
                                                   "\t\t<TYPEID>9</TYPEID>\n"
                                                   "\t\t<EndOfRegion>TRUE</EndOfRegion>\n"
                                                   "\t\t<StartOfRegion>FALSE</StartOfRegion>\n"
                                                   "\t\t<YearlyRepeat>TRUE</YearlyRepeat>\n"
                                                   "\t</DAY_TIMER>\n"
                                                   "</GLOBAL_DAY_TIMERS>\n");
}

// Covers which elements make a line, what a line without children holds, and what a repeated ID
// does.
TEST(TimerLines, LinesAreReadUnderTheIdOfTheirElement) {
    CVARDOWeekTimerValueConfigCollection week;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&week, "1.0")
                    .ReadDataString("<GLOBAL_WEEK_TIMERS COUNT=\"9\">"
                                    "<WEEK_TIMER ID=\"bare\"/>"
                                    "<WEEK_TIMER><INDEX>2</INDEX></WEEK_TIMER>"
                                    "<WEEK_TIMER ID=\"\"><INDEX>3</INDEX></WEEK_TIMER>"
                                    "<week_timer ID=\"case\"/>"
                                    "<WEEK_TIMER ID=\"full\"><INDEX>1</INDEX><SATARDAY>TRUE</SATARDAY>"
                                    "<SATURDAY>FALSE</SATURDAY><TIMER3>TRUE</TIMER3><VALUE>-1.25</VALUE></WEEK_TIMER>"
                                    "</GLOBAL_WEEK_TIMERS>",
                                    true));
    // Only "bare" and "full" remain of the five elements. One without an ID, one with an empty ID
    // and one with its tag in lower case make no line, and the COUNT of 9 has no effect.
    ASSERT_EQ(week.GetCount(), 2);
    const CVARDOWeekTimerValueConfig* bare = week.GetTimerWithId("bare");
    ASSERT_NE(bare, nullptr);
    // What a line holds when its element has no children: timer ID 65020, no name and the value
    // "0.0" as text.
    EXPECT_EQ(bare->GetTimerId(), 65020);
    EXPECT_EQ(bare->GetName(), "");
    EXPECT_EQ(bare->GetValue(), "0.0");
    const CVARDOWeekTimerValueConfig* full = week.GetTimerWithIndex("1");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->GetId(), "full");
    // The element SATARDAY says TRUE and the correctly spelled SATURDAY, which comes later, says
    // FALSE; the flag stays set, so only the first spelling is read.
    EXPECT_TRUE(full->IsSaturday());
    EXPECT_TRUE(full->IsTimer3());
    EXPECT_FALSE(full->IsTimer4());
    EXPECT_EQ(full->GetValue(), "-1.25");

    CVARDODayTimerValueConfigCollection days;
    ASSERT_TRUE(
        zuk::CXmlTreeBuilder(&days, "1.0")
            .ReadDataString("<GLOBAL_DAY_TIMERS>"
                            "<DAY_TIMER ID=\"same\"><TYPEID>3</TYPEID></DAY_TIMER>"
                            "<DAY_TIMER ID=\"same\"><TYPEID>7</TYPEID><YearlyRepeat>TRUE</YearlyRepeat></DAY_TIMER>"
                            "</GLOBAL_DAY_TIMERS>",
                            true));
    // The second element with the same ID replaces the first instead of joining it, hence type 7
    // and a count of 1.
    ASSERT_EQ(days.GetCount(), 1);
    EXPECT_EQ(days.GetTimerWithId("same")->GetTypeId(), 7);
    EXPECT_TRUE(days.GetTimerWithId("same")->IsYearlyRepeat());
}

// A flag is set by exactly 1, the value of TRUE. 2 clears a flag that was set, and -1, which is
// how VARIANT_TRUE looks as an integer, does not set one; a caller holding a VARIANT_BOOL has to
// convert it first.
TEST(TimerLines, FlagsTakeOnlyTrueAndLookupsCompareAsTheTablesSay) {
    CVARDOWeekTimerValueConfig line;
    line.SetMonday(1);
    EXPECT_TRUE(line.IsMonday());
    line.SetMonday(2);
    EXPECT_FALSE(line.IsMonday());
    CVARDODayTimerValueConfig day;
    day.SetStartOfRegion(-1);
    EXPECT_FALSE(day.IsStartOfRegion());
    // Fresh lines have IDs of their own; a copy keeps the ID.
    CVARDOWeekTimerValueConfig other;
    EXPECT_NE(line.GetId(), other.GetId());
    other = line;
    EXPECT_EQ(other.GetId(), line.GetId());

    CVARDOWeekTimerValueConfigCollection lines;
    CVARDOWeekTimerValueConfig* timer = NamedWeekLine("Line-A", "1");
    timer->SetTimerId(65022);
    timer->SetName("Lueftung");
    ASSERT_TRUE(lines.AddTimer(timer));
    EXPECT_EQ(lines.GetTimerWithIndex("1"), timer);
    // The index is compared as text, not as a number, so "01" does not find "1".
    EXPECT_EQ(lines.GetTimerWithIndex("01"), nullptr);
    EXPECT_EQ(lines.GetNameFromProgramWithId(65022), "Lueftung");
    // An unknown timer ID gives an empty name, the same result as a line whose name is empty.
    EXPECT_EQ(lines.GetNameFromProgramWithId(65021), "");
    // Adding the same line again keeps it alive.
    ASSERT_TRUE(lines.AddTimer(timer));
    EXPECT_EQ(lines.GetTimerWithId("Line-A")->GetName(), "Lueftung");
    // IDs are compared with their case, so the lower-case form removes nothing. After the removal
    // that follows, the test no longer touches the timer pointer.
    EXPECT_FALSE(lines.RemoveTimerWithId("line-a"));
    EXPECT_TRUE(lines.RemoveTimerWithId("Line-A"));
    EXPECT_EQ(lines.GetCount(), 0);

    apptest::LogCapture log;
    EXPECT_FALSE(lines.AddTimer(nullptr));
    // Lives on the stack, which works because a refused line is not taken over by the collection.
    CVARDOWeekTimerValueConfig nameless;
    nameless.SetId("");
    EXPECT_FALSE(lines.AddTimer(&nameless));
    const std::string text = log.Lines();
    const std::string refused = "CVARDOWeekTimerValueConfigCollection::AddTimer - Invalid value config";
    // Both refusals begin with the same text, and the one for the empty ID goes on with " id". The
    // null line was refused first, so the first match must lack that ending, and the search for
    // the longer text starts from there.
    const std::size_t first = text.find(refused);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.substr(first + refused.size(), 3), " id");
    EXPECT_NE(text.find(refused + " id", first), std::string::npos);
}

} // namespace
