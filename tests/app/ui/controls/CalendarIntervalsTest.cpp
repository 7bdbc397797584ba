// The calendar's interval table without a window: the date texts, the rules by which a new
// interval is inserted and merged, removal with renumbering, open ends ("unbegrenzt"), the
// tooltip texts, and the exchange with the timer editor.
#include "ControlHost.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using controltest::PinnedClock;

// An interval as plain texts, so that whole tables can be compared with one check and no timer
// objects are shared with the expected values.
struct Interval {
    std::string id;
    std::string from;
    std::string to;
    bool operator==(const Interval& other) const = default;
};

// GoogleTest prints values through this operator, so a table that differs is shown as readable
// intervals instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Interval& interval) {
    return out << interval.id << ": " << interval.from << " - " << interval.to;
}

// The timer comes from new, and the calendar, instruction or editor it is given to keeps it. The
// id may stay empty for an insertion, because the calendar numbers its intervals itself.
CVARDOTimer* NewTimer(const std::string& from, const std::string& to, const std::string& id = "") {
    auto* timer = new CVARDOTimer;
    timer->SetId(id.c_str());
    timer->SetDateTimeFrom(from.c_str());
    timer->SetDateTimeTo(to.c_str());
    return timer;
}

// The table in key order, each interval with its own id.
std::vector<Interval> Table(const CVARDOCalendarCtrl& calendar) {
    std::vector<Interval> table;
    // The keys are expected to run from 1 to the count without a gap. A missing key makes the
    // result shorter, and reading the id from the timer shows an interval whose id no longer
    // agrees with its key.
    for (int id = 1; id <= calendar.GetTimerCount(); ++id)
        if (CVARDOTimer* timer = calendar.GetTimer(id))
            table.push_back({std::string(timer->GetId()), std::string(timer->GetDateTimeFrom()),
                             std::string(timer->GetDateTimeTo())});
    return table;
}

std::vector<Interval> Table(const CVARDOTimerDlg::TimerMap& map) {
    std::vector<Interval> table;
    for (int id = 1; id <= static_cast<int>(map.GetCount()); ++id) {
        CVARDOTimer* timer = nullptr;
        // Lookup leaves the map unchanged when a key is missing, so the check cannot alter the
        // table it reads.
        if (map.Lookup(std::to_string(id).c_str(), timer))
            table.push_back({std::string(timer->GetId()), std::string(timer->GetDateTimeFrom()),
                             std::string(timer->GetDateTimeTo())});
    }
    return table;
}

// Writes midnight of a day in 2026 in the calendar's own format: Day(4) is "04.03.2026 00:00:00"
// and Day(1, 2) is the first of February.
std::string Day(int day, int month = 3) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.2026 00:00:00", day, month);
    return text;
}

class CalendarIntervals : public ::testing::Test {
protected:
    // An open end is resolved with the current year, so the clock is pinned to make that year
    // 2026.
    PinnedClock clock{2026, 3, 15, 10, 0, 0};
    CVARDOCalendarCtrl calendar;
};

TEST_F(CalendarIntervals, DateTextsPadAllButTheYear) {
    EXPECT_EQ(calendar.FormatDateTime(COleDateTime(2026, 3, 4, 8, 5, 9)), CString("04.03.2026 08:05:09"));
    EXPECT_EQ(calendar.FormatDateTime(COleDateTime(999, 12, 31, 23, 59, 59)), CString("31.12.999 23:59:59"));
}

// A new interval against one interval "1" from 10 to 15 March: which rule holds and what stays.
struct InsertCase {
    const char* rule;
    int from;
    int to;
    std::vector<Interval> expected;
};

// The rules are tried in order against 10 to 15. In A the start is new and the end old, 8 to 15;
// in B both are new, 8 to 20; in C the start is old and the end new, 10 to 20. In D nothing is
// merged, but the old interval moves from key 1 to key 2.
TEST_F(CalendarIntervals, InsertionMergesByTheFirstRuleThatHolds) {
    const std::vector<InsertCase> cases = {
        {"A: reaches in from before", 8, 12, {{"1", Day(8), Day(15)}}},
        {"B: covers it", 8, 20, {{"1", Day(8), Day(20)}}},
        {"C: starts inside and reaches beyond", 12, 20, {{"1", Day(10), Day(20)}}},
        {"D: lies before it", 1, 3, {{"1", Day(1), Day(3)}, {"2", Day(10), Day(15)}}},
        {"none: lies after it", 20, 22, {{"1", Day(10), Day(15)}, {"2", Day(20), Day(22)}}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.rule);
        calendar.RemoveAllTimers();
        // The table is emptied and filled again for each case, since a merge changes the interval
        // the next case is measured against.
        ASSERT_TRUE(calendar.InsertTimeInterval(NewTimer(Day(10), Day(15))));
        EXPECT_EQ(Table(calendar), (std::vector<Interval>{{"1", Day(10), Day(15)}}));
        ASSERT_TRUE(calendar.InsertTimeInterval(NewTimer(Day(c.from), Day(c.to))));
        EXPECT_EQ(Table(calendar), c.expected);
    }
}

TEST_F(CalendarIntervals, SingleModeKeepsOneIntervalAndClearsTheSelection) {
    calendar.SetIntervalMode(FALSE);
    calendar.SetDate(COleDateTime(2026, 3, 5, 0, 0, 0));
    // The days go forward and then back, so the new interval replaces the old one whether it lies
    // after it or before it. In the other mode 5 and 20 would stand side by side.
    for (int day : {5, 20, 1}) {
        ASSERT_TRUE(calendar.InsertTimeInterval(NewTimer(Day(day), Day(day + 1))));
        EXPECT_EQ(Table(calendar), (std::vector<Interval>{{"1", Day(day), Day(day + 1)}}));
        // A cleared selection is a date with the status invalid. It is set once before the loop,
        // so the first insertion has to clear it and the later ones must not bring one back.
        EXPECT_EQ(calendar.GetSelectedDate().GetStatus(), COleDateTime::invalid);
    }
}

TEST_F(CalendarIntervals, RemovalRenumbersTheLaterIntervals) {
    for (int day : {1, 10, 20})
        calendar.InsertTimeInterval(NewTimer(Day(day), Day(day + 2)));
    // The third interval closes the gap: both its key and its own id change from 3 to 2. Code that
    // walks the keys from 1 to the count depends on this.
    ASSERT_TRUE(calendar.RemoveTimeInterval(calendar.GetTimer(2)));
    EXPECT_EQ(Table(calendar), (std::vector<Interval>{{"1", Day(1), Day(3)}, {"2", Day(20), Day(22)}}));
    // The calendar does not take this timer, so the test owns it and frees it.
    std::unique_ptr<CVARDOTimer> stranger(NewTimer(Day(1), Day(2), "7"));
    EXPECT_FALSE(calendar.RemoveTimeInterval(stranger.get()));
    EXPECT_EQ(calendar.GetTimerCount(), 2);
}

TEST_F(CalendarIntervals, MergingNeighboursKeepsTheLaterEnd) {
    struct MergeCase {
        const char* what;
        std::vector<Interval> table;
        std::vector<Interval> merged;
    };
    const std::vector<MergeCase> cases = {
        {"overlapping neighbours", {{"1", Day(1), Day(5)}, {"2", Day(4), Day(9)}}, {{"1", Day(1), Day(9)}}},
        // The second lies inside the first: the first keeps its own, later end.
        {"one inside the other", {{"1", Day(1), Day(20)}, {"2", Day(4), Day(9)}}, {{"1", Day(1), Day(20)}}},
        {"a chain",
         {{"1", Day(1), Day(5)}, {"2", Day(5), Day(9)}, {"3", Day(8), Day(12)}, {"4", Day(20), Day(22)}},
         {{"1", Day(1), Day(12)}, {"2", Day(20), Day(22)}}},
        {"an open end carried", {{"1", Day(1), Day(5)}, {"2", Day(4), "unbegrenzt"}}, {{"1", Day(1), "unbegrenzt"}}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOCalendarCtrl table;
        CVARDOTimerInstruction instruction;
        // Overlapping intervals come in through an instruction, because InsertTimeInterval would
        // merge them by its own rules on the way. The ids are set here, since the instruction's
        // timers are read by number.
        for (const Interval& interval : c.table)
            instruction.AddTimer(NewTimer(interval.from, interval.to, interval.id));
        CVARDOTimerDlg editor;
        editor.m_pTimerInstruction = &instruction;
        ASSERT_TRUE(table.InitTimers(&editor));
        // Neighbours are merged as long as the next one overlaps or touches. In the chain 1 to 5
        // meets 5 to 9, that reaches 8 to 12, and the result is 1 to 12; 20 to 22 stays apart and
        // is renumbered from 4 to 2.
        ASSERT_TRUE(table.UpdateAllTimers());
        EXPECT_EQ(Table(table), c.merged);
    }
}

TEST_F(CalendarIntervals, AnOpenEndLastsToTheEndOfTheCurrentYear) {
    // The word for an open end is recognised in capitals too. With the pinned clock the end
    // becomes the last second of 2026, so 31 December is inside and the next midnight is not.
    calendar.InsertTimeInterval(NewTimer(Day(10), "UNBEGRENZT"));
    COleDateTime start;
    COleDateTime end;
    ASSERT_TRUE(calendar.GetTimerDateTime(calendar.GetTimer(1), start, end));
    EXPECT_EQ(calendar.FormatDateTime(end), CString("31.12.2026 23:59:59"));
    EXPECT_TRUE(calendar.IsDateSelected(COleDateTime(2026, 12, 31, 0, 0, 0)));
    EXPECT_FALSE(calendar.IsDateSelected(COleDateTime(2027, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(calendar.IsDateSelected(COleDateTime(2026, 3, 9, 0, 0, 0)));
    // An end that does not read as a date counts as open too; a start that does not read matches nothing.
    calendar.InsertTimeInterval(NewTimer("kein Datum", Day(1)));
    // 1 January lies before the end of this interval, so it would be selected if an unreadable
    // start were taken as open.
    EXPECT_FALSE(calendar.IsDateSelected(COleDateTime(2026, 1, 1, 0, 0, 0)));
}

TEST_F(CalendarIntervals, TooltipTextsGiveTheDatesAndTheLength) {
    struct TextCase {
        COleDateTime start;
        COleDateTime end;
        const char* text;
    };
    // Equal start and end mean the whole day, so the end is shown as 23:59:59. Units that are zero
    // are left out, and days alone have a plural: "2 Tage" but "6 Stunde".
    const TextCase cases[] = {
        {COleDateTime(2026, 3, 4, 0, 0, 0), COleDateTime(2026, 3, 4, 0, 0, 0),
         "04.03.2026 00:00:00 - 04.03.2026 23:59:59\n23 Stunde 59 Minute 59 Sekunde"},
        {COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 3, 0, 0, 0),
         "01.03.2026 00:00:00 - 03.03.2026 00:00:00\n2 Tage "},
        {COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 2, 6, 30, 0),
         "01.03.2026 00:00:00 - 02.03.2026 06:30:00\n1 Tag 6 Stunde 30 Minute"},
    };
    for (const TextCase& c : cases) {
        COleDateTime start = c.start;
        COleDateTime end = c.end;
        CString text;
        calendar.BuildTooltipText(start, end, text);
        EXPECT_EQ(text, CString(c.text));
    }
    // With one date at a time there is no range to measure, so the text is just the start.
    calendar.SetIntervalMode(FALSE);
    COleDateTime start(2026, 3, 4, 0, 0, 0);
    COleDateTime end = start;
    CString text;
    calendar.BuildTooltipText(start, end, text);
    EXPECT_EQ(text, CString("04.03.2026 00:00:00"));
}

TEST_F(CalendarIntervals, TimersComeFromTheInstructionAndGoToTheEditorsWorkingList) {
    CVARDOTimerInstruction instruction;
    instruction.AddTimer(NewTimer(Day(1), Day(3), "1"));
    instruction.AddTimer(NewTimer(Day(20), "unbegrenzt", "2"));
    instruction.AddTimer(NewTimer(Day(1, 1), Day(2, 1), "4")); // beyond the count: not read
    CVARDOTimerDlg editor;
    editor.m_pTimerInstruction = &instruction;
    editor.m_timers.SetAt("1", NewTimer(Day(5), Day(6), "1")); // an old working interval, replaced
    ASSERT_TRUE(calendar.InitTimers(&editor));
    EXPECT_EQ(Table(calendar), (std::vector<Interval>{{"1", Day(1), Day(3)}, {"2", Day(20), "unbegrenzt"}}));
    // A new interval drawn over the first and reaching into the open one.
    ASSERT_TRUE(calendar.InsertTimeInterval(NewTimer(Day(1, 2), Day(25))));
    ASSERT_TRUE(calendar.SetTimers(&editor));
    EXPECT_EQ(Table(editor.m_timers), (std::vector<Interval>{{"1", Day(1, 2), "unbegrenzt"}}));
    // The calendar keeps its own intervals; the editor owns the copies.
    EXPECT_NE(calendar.GetTimer(1), editor.m_timers[CString("1")]);
    // Without an editor both calls report success and leave things as they are; the editor filled
    // before still has its one interval.
    EXPECT_TRUE(calendar.InitTimers(nullptr));
    EXPECT_TRUE(calendar.SetTimers(nullptr));
    EXPECT_EQ(editor.m_timers.GetCount(), 1);
}

TEST_F(CalendarIntervals, ADayChosenOnTheLastOfDecemberStaysDated) {
    // A day interval on this date ends at 31.12.2026 23:59:59, the same moment an open end stands
    // for. It must still be written as a date and not as "unbegrenzt".
    calendar.SetDate(COleDateTime(2026, 12, 31, 0, 0, 0));
    ASSERT_TRUE(calendar.CreateTimerFromSelectionCell());
    CVARDOTimerDlg editor;
    ASSERT_TRUE(calendar.SetTimers(&editor));
    EXPECT_EQ(Table(editor.m_timers), (std::vector<Interval>{{"1", "31.12.2026 00:00:00", "31.12.2026 23:59:59"}}));
}

TEST_F(CalendarIntervals, AnIntervalDrawnOverTwoOthersKeepsItsOwnEnd) {
    calendar.InsertTimeInterval(NewTimer(Day(5), Day(8)));
    calendar.InsertTimeInterval(NewTimer(Day(15), Day(25)));
    // The new interval covers both others. Merging it with 15 to 25 must not take over that
    // interval's end, so 30 March stays.
    calendar.InsertTimeInterval(NewTimer(Day(1), Day(30)));
    CVARDOTimerDlg editor;
    ASSERT_TRUE(calendar.SetTimers(&editor));
    EXPECT_EQ(Table(editor.m_timers), (std::vector<Interval>{{"1", Day(1), Day(30)}}));
}

TEST_F(CalendarIntervals, SelectionsBecomeIntervals) {
    // The dates are given backwards and one has a time of day. The interval is put in order and
    // cut to midnight, 7 to 9 March.
    calendar.SetDateSelection(COleDateTime(2026, 3, 9, 14, 0, 0), COleDateTime(2026, 3, 7, 0, 0, 0));
    ASSERT_TRUE(calendar.CreateTimerFromSelectionCell());
    calendar.SetDate(COleDateTime(2026, 3, 20, 12, 0, 0));
    ASSERT_TRUE(calendar.CreateTimerFromSelectionCell());
    EXPECT_EQ(Table(calendar), (std::vector<Interval>{{"1", Day(7), Day(9)}, {"2", Day(20), "20.03.2026 23:59:59"}}));
    calendar.ClearSelection();
    // With nothing selected there is nothing to turn into an interval, and the call fails. The
    // next one takes its date as an argument and so needs no selection.
    EXPECT_FALSE(calendar.CreateTimerFromSelectionCell());
    ASSERT_TRUE(calendar.CreateTimerFromOleDateTime(COleDateTime(2026, 4, 1, 8, 0, 0)));
    EXPECT_EQ(calendar.GetTimerCount(), 3);
}

} // namespace
