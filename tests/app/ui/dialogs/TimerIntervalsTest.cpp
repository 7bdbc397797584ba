// The timer editor's check of its intervals in row order, without a window: strictly rising
// times of day or dates, an open end in any case, and texts that are no time.
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call of the check: the texts of both columns in row order, and the expected result. The two
// lists may differ in length, which is how a missing end is expressed.
struct IntervalCase {
    const char* name;
    std::vector<const char*> starts;
    std::vector<const char*> ends;
    // Counted from 0, while the message shown to the user counts from 1.
    int failingRow; // -1: every row passes
    UINT message;
};

void Fill(CStringArray& array, const std::vector<const char*>& texts) {
    for (const char* text : texts)
        array.Add(text);
}

TEST(TimerIntervals, TheFirstRowThatDoesNotRiseIsNamedWithItsMessage) {
    // 33152 reports an end that is not after its own start, 33153 a start that is not after the
    // previous end. Equality fails in both: a start at 08:00:00 after an end at 08:00:00 gives
    // 33153. A text that is no time counts as the zero date, so "abends" lies before 06:00:00 and
    // fails as an end, while "frueh" passes as a start.
    const IntervalCase cases[] = {
        {"overlap", {"06:00:00", "07:00:00"}, {"08:00:00", "unbegrenzt"}, 1, 33153},
        {"corrected", {"06:00:00", "09:00:00"}, {"08:00:00", "unbegrenzt"}, -1, 0},
        {"start at the previous end", {"06:00:00", "08:00:00"}, {"08:00:00", "09:00:00"}, 1, 33153},
        {"end at its start", {"00:00:00", "00:00:00"}, {"00:00:00", "unbegrenzt"}, 0, 33152},
        {"end before its start", {"06:00:00"}, {"05:59:59"}, 0, 33152},
        {"open end in capitals", {"06:00:00"}, {"UNBEGRENZT"}, -1, 0},
        {"dates", {"19.12.2026 06:00:00", "20.12.2026 00:00:00"}, {"19.12.2026 22:00:00", "unbegrenzt"}, -1, 0},
        {"dates overlapping",
         {"19.12.2026 06:00:00", "19.12.2026 21:00:00"},
         {"19.12.2026 22:00:00", "unbegrenzt"},
         1,
         33153},
        {"an end that is no time counts as 30.12.1899", {"06:00:00"}, {"abends"}, 0, 33152},
        {"a start that is no time counts as 30.12.1899", {"frueh"}, {"06:00:00"}, -1, 0},
        {"a missing end counts as no time", {"06:00:00"}, {}, 0, 33152},
        {"no rows", {}, {}, -1, 0},
    };
    for (const IntervalCase& c : cases) {
        // These starting values are also what a passing case expects, so a check that passes must
        // not report a row or a message.
        int row = -1;
        UINT message = 0;
        CStringArray starts;
        CStringArray ends;
        Fill(starts, c.starts);
        Fill(ends, c.ends);
        const BOOL passed = CVARDOTimerDlg::CheckIntervals(starts, ends, row, message);
        EXPECT_EQ(passed != FALSE, c.failingRow < 0) << c.name;
        EXPECT_EQ(row, c.failingRow) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

} // namespace
