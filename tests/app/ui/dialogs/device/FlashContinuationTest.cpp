// Where the flash read-outs ask the device next, from the answers they got: the start, the
// device's positions, the moves a pass without news makes, and when the read ends.
#include "app/ui/dialogs/device/CVARDOFlashContinuation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Next = CVARDOFlashContinuation::Next;

constexpr double kBegin = 46000.0; // 9.12.2025
constexpr double kEnd = 46010.0;
constexpr double kHour = 1.0 / 24.0;

// Log is handed over as a plain function and has nowhere else to keep its lines. SetUp empties the
// list, and a test that loops over several cases has to empty it itself.
std::vector<std::string> g_logged;

void Log(int level, const CString& text) {
    g_logged.push_back(std::to_string(level) + " " + text.GetString());
}

struct FlashContinuation : ::testing::Test {
    void SetUp() override { g_logged.clear(); }
    static bool NotBig() { return false; }
};

TEST_F(FlashContinuation, AStartBefore1999GoesOnFromTheDevicesFirstPositionALaterOneFromItsTime) {
    const CVARDOFlashContinuation old(36499.0, kEnd, Log);
    // Time and position replace each other: whichever one the next request goes by is set, and the
    // other is 0.
    EXPECT_EQ(old.StartTime(), 0.0);
    EXPECT_EQ(old.Position(), 82);
    const CVARDOFlashContinuation recent(kBegin, kEnd, Log);
    EXPECT_EQ(recent.StartTime(), kBegin);
    EXPECT_EQ(recent.Position(), 0);
}

TEST_F(FlashContinuation, TheReadEndsAtTheEndLessHalfADayOrAtOnceWithoutAnEnd) {
    // With the end at 46010.0, a last record at 46009.5 completes the read and one at 46009.4 asks
    // again. An end of 1.0 stands for none given, and any usual record time is already past it.
    const struct {
        double end;
        double last;
        Next next;
    } cases[] = {
        {kEnd, kEnd - 0.5, Next::Complete},
        {kEnd, kEnd - 0.6, Next::Request},
        {1.0, 20000.0, Next::Complete},
    };
    for (const auto& c : cases) {
        CVARDOFlashContinuation plan(kBegin, c.end, Log);
        EXPECT_EQ(plan.Acknowledged(0, 1, c.last, NotBig), c.next) << c.end << " " << c.last;
    }
}

TEST_F(FlashContinuation, MissingDataGoesOnAnHourAfterTheLastRecordOrFromTheStartInTwoHourSteps) {
    CVARDOFlashContinuation plan(kBegin, kEnd, Log);
    // A device position of 0 means it named none, so the time of the last record, 46001.0, decides
    // and the next request starts an hour after it.
    ASSERT_EQ(plan.Acknowledged(0, 1, kBegin + 1, NotBig), Next::Request);
    EXPECT_DOUBLE_EQ(plan.StartTime(), kBegin + 1 + kHour);
    EXPECT_EQ(g_logged, std::vector<std::string>{"6 missing data. Trying to get next..."});

    // A last record before 1980 is no time to go on from: the start moves on by itself.
    CVARDOFlashContinuation unusable(kBegin, kEnd, Log);
    // The same unusable time is passed four times. The start moves to two hours after the
    // beginning, stays there once because the first pass still counted as news, moves to four
    // hours, and the fourth call gives up.
    unusable.Acknowledged(0, 1, 20000.0, NotBig);
    EXPECT_DOUBLE_EQ(unusable.StartTime(), kBegin + 2 * kHour);
    unusable.Acknowledged(0, 1, 20000.0, NotBig);
    EXPECT_DOUBLE_EQ(unusable.StartTime(), kBegin + 2 * kHour) << "the first pass brought a record";
    unusable.Acknowledged(0, 1, 20000.0, NotBig);
    EXPECT_DOUBLE_EQ(unusable.StartTime(), kBegin + 4 * kHour) << "no newer record: the next step is longer";
    EXPECT_EQ(unusable.Acknowledged(0, 1, 20000.0, NotBig), Next::GiveUp);

    // An answer that moved on by time goes on from the last record's time.
    unusable.Acknowledged(55, -2, kBegin + 3, NotBig);
    EXPECT_EQ(unusable.StartTime(), kBegin + 3);
    EXPECT_EQ(unusable.Position(), 0);
}

TEST_F(FlashContinuation, APositionTheDeviceRepeatsIsSkippedFurtherEachTimeUntilThreePassesBroughtNothing) {
    CVARDOFlashContinuation plan(kBegin, kEnd, Log);
    ASSERT_EQ(plan.Acknowledged(100, 1, kBegin + 1, NotBig), Next::Request);
    EXPECT_EQ(plan.StartTime(), 0.0) << "a position replaces the time";
    EXPECT_EQ(plan.Position(), 100);
    // The device names the position it was just asked for. The first repeat skips one (100 to
    // 101), the second skips two (101 to 103), and the third gives up without moving. Each of the
    // three logs its line, the last one included.
    ASSERT_EQ(plan.Acknowledged(100, 1, kBegin + 1, NotBig), Next::Request);
    EXPECT_EQ(plan.Position(), 101);
    ASSERT_EQ(plan.Acknowledged(101, 1, kBegin + 1, NotBig), Next::Request);
    EXPECT_EQ(plan.Position(), 103);
    EXPECT_EQ(plan.Acknowledged(103, 1, kBegin + 1, NotBig), Next::GiveUp);
    EXPECT_EQ(g_logged, std::vector<std::string>(3, "6 no continuation"));
}

TEST_F(FlashContinuation, ANewPositionWithoutANewerRecordStepsOnOneUnlessTheDataSetIsBig) {
    for (const bool big : {false, true}) {
        g_logged.clear();
        CVARDOFlashContinuation plan(kBegin, kEnd, Log);
        int asked = 0;
        // Counts how often the plan wants to know the data set's size, so the test can tell that
        // the question is put only when the answer matters.
        const auto bigFile = [&] {
            ++asked;
            return big;
        };
        plan.Acknowledged(100, 1, kBegin + 1, bigFile);
        plan.Acknowledged(120, 1, kBegin + 2, bigFile);
        EXPECT_EQ(asked, 0) << "a newer record needs no question";
        // The position moves from 120 to 140, but the last record is still the one from before.
        // Only now is the size asked for: a big set goes on at 140, any other at 141, one past the
        // position named.
        ASSERT_EQ(plan.Acknowledged(140, 1, kBegin + 2, bigFile), Next::Request);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(plan.Position(), big ? 140 : 141);
        EXPECT_EQ(g_logged, std::vector<std::string>{"6 no time continuation"});
    }
}

TEST_F(FlashContinuation, ThreeUnacknowledgedRequestsGiveUpAndEachTakesTheDevicesPosition) {
    CVARDOFlashContinuation plan(kBegin, kEnd, Log);
    // Here the device's position is taken as it is, without a skip. The third call in a row gives
    // up, and none of them logs anything.
    EXPECT_EQ(plan.Unacknowledged(7), Next::Request);
    EXPECT_EQ(plan.Position(), 7);
    EXPECT_EQ(plan.Unacknowledged(8), Next::Request);
    EXPECT_EQ(plan.Unacknowledged(9), Next::GiveUp);
    EXPECT_TRUE(g_logged.empty());
}

} // namespace
