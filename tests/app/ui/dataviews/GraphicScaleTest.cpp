// The chart's arithmetic without a window, as tables of cases: the tidy axis bounds, the value
// axis of equal values, the zoom levels at their strict limits, the tick times of each level,
// the value labels and the sample nearest to the mouse.
#include "app/ui/dataviews/CVARDOGraphicScale.h"

#include "app/model/CVARDODataSimple.h"
#include "zukcommon/CDateTime.h"

#include <gtest/gtest.h>

namespace {

double Day(int year, int month, int day, int hour = 0, int minute = 0) {
    zuk::CDateTime at;
    at.SetDateTime(year, month, day, hour, minute, 0);
    return at.GetDATE();
}

// Up and down are directions on the number line, not away from zero: -0.55 goes up to -0.49 and
// down to -0.6, the mirror image of 0.55. The span sets how coarse the step is: 47.3 with a span
// of 20 goes up to 50. A value already tidy, such as 5.0, stays.
TEST(GraphicScale, EvenValueWidensToTidyBounds) {
    const struct {
        double v, span;
        bool up;
        double even;
    } cases[] = {
        {0.55, 0.0, true, 0.6},   {0.55, 0.0, false, 0.49},  {-0.55, 0.0, true, -0.49}, {-0.55, 0.0, false, -0.6},
        {47.3, 20.0, true, 50.0}, {12.4, 20.0, false, 10.0}, {0.12, 0.75, false, 0.1},  {0.87, 0.75, true, 0.95},
        {5.0, 0.0, true, 5.0},    {-5.0, 0.0, false, -5.0},  {0.0, 3.0, true, 0.0},     {0.0123, 0.0, true, 0.013},
    };
    for (const auto& c : cases) {
        // EvenValue writes its result into its first argument, so each case works on a copy and
        // c.v is kept for the message.
        double v = c.v;
        CVARDOGraphicScale::EvenValue(v, c.span, c.up);
        EXPECT_NEAR(v, c.even, 1e-12) << c.v << (c.up ? " up" : " down");
    }
}

// Equal values must still give an axis with a height: 0 becomes -1 to 1, 5 becomes 5 to 10, and -4
// becomes -8 to -4. A real range is widened on both sides, as 12.4 to 47.3 becomes 8 to 51.
TEST(GraphicScale, ValueAxisOfTheDataRange) {
    const struct {
        double minimum, maximum;
        double axisMinimum, axisMaximum;
    } cases[] = {
        {0.12, 0.87, 0.1, 0.95},
        {12.4, 47.3, 8.0, 51.0},
        {0.0, 0.0, -1.0, 1.0},
        {5.0, 5.0, 5.0, 10.0},
        // One negative whole number: the range still runs upwards.
        {-4.0, -4.0, -8.0, -4.0},
    };
    for (const auto& c : cases) {
        // The two arguments carry the data range in and the axis range out.
        double minimum = c.minimum;
        double maximum = c.maximum;
        ASSERT_TRUE(CVARDOGraphicScale::GetValueAxisRange(minimum, maximum)) << c.minimum;
        EXPECT_NEAR(minimum, c.axisMinimum, 1e-12) << c.minimum;
        EXPECT_NEAR(maximum, c.axisMaximum, 1e-12) << c.maximum;
        EXPECT_LT(minimum, maximum);
    }
}

// A span exactly on a limit belongs to the higher level: 2.0 gives level 3 while 1.99 gives 2, and
// 370.0 gives 6 while 369.0 gives 5. The first limit is tried at 1/9 and a billionth below it.
TEST(GraphicScale, ZoomLevelLimitsAreStrict) {
    const struct {
        double span;
        int level;
    } cases[] = {
        {0.0, 0},       {1.0 / 9.0 - 1e-9, 0},
        {1.0 / 9.0, 1}, {0.625, 2},
        {1.99, 2},      {2.0, 3},
        {15.0, 4},      {99.0, 4},
        {100.0, 5},     {369.0, 5},
        {370.0, 6},     {5000.0, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOGraphicScale::GetZoomLevel(c.span), c.level) << c.span;
}

// Ticks lie on round times from the view start up to, but not including, the view end. Level 1
// from 10:05 to 11:00 gives 10:10, 10:20 and so on to 10:50, five ticks, with 11:00 left out.
TEST(GraphicScale, TickTimesOfEachLevel) {
    const double start = Day(2025, 3, 29, 0, 0);
    const struct {
        int level;
        double viewStart, viewEnd;
        std::size_t count;
        double first, second, last;
    } cases[] = {
        // Level 3 over two days: every 6 hours, the view end itself is no tick.
        {3, start, start + 2.0, 8, start, start + 0.25, start + 1.75},
        // A start between ticks moves to the next one.
        {3, start + 0.1, start + 1.0, 3, start + 0.25, start + 0.5, start + 0.75},
        {0, Day(2025, 3, 29, 10, 1), Day(2025, 3, 29, 10, 10), 3, Day(2025, 3, 29, 10, 3), Day(2025, 3, 29, 10, 6),
         Day(2025, 3, 29, 10, 9)},
        {1, Day(2025, 3, 29, 10, 5), Day(2025, 3, 29, 11, 0), 5, Day(2025, 3, 29, 10, 10), Day(2025, 3, 29, 10, 20),
         Day(2025, 3, 29, 10, 50)},
        {5, Day(2025, 3, 29, 12), Day(2025, 4, 2), 3, Day(2025, 3, 30), Day(2025, 3, 31), Day(2025, 4, 2) - 1.0},
        // Level 6 begins on the 1st after the start's month even from a 1st at midnight, and
        // steps by calendar month over the year's end.
        {6, Day(2024, 11, 1), Day(2025, 3, 15), 4, Day(2024, 12, 1), Day(2025, 1, 1), Day(2025, 3, 1)},
    };
    for (const auto& c : cases) {
        const auto ticks = CVARDOGraphicScale::GetTickTimes(c.level, c.viewStart, c.viewEnd);
        // The count is asserted first because front, back and index 1 below need at least two
        // ticks.
        ASSERT_EQ(ticks.size(), c.count) << "level " << c.level;
        // The tolerance of 1e-6 days is a little under a tenth of a second.
        EXPECT_NEAR(ticks.front(), c.first, 1e-6) << "level " << c.level;
        EXPECT_NEAR(ticks[1], c.second, 1e-6) << "level " << c.level;
        EXPECT_NEAR(ticks.back(), c.last, 1e-6) << "level " << c.level;
    }
}

TEST(GraphicScale, TicksStopAtTheLatestDrawableDay) {
    // The view end of 1e9 lies far past the limit, so the monthly steps have to end at
    // kLatestViewEnd instead.
    const auto ticks = CVARDOGraphicScale::GetTickTimes(6, 75000.0, 1e9);
    ASSERT_FALSE(ticks.empty());
    EXPECT_LT(ticks.back(), CVARDOGraphicScale::kLatestViewEnd);
    // Level 7 is above the highest zoom level, 6, and gives an empty list.
    EXPECT_TRUE(CVARDOGraphicScale::GetTickTimes(7, 0.0, 10.0).empty());
}

TEST(GraphicScale, AxisLabelsKeepTwoDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5"},
        {12.25, "12.2"},
        {-3.0, "-3.0"},
        {1500.0, "1.5E3"},
        {0.05, "5.0E-2"},
        {999.0, "999.0"},
        {-0.6000000000000001, "-.6"},
        {0.0, ".0"},
        {123456.0, "1.2E5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOGraphicScale::FormatAxisValue(c.value), c.text) << c.value;
}

TEST(GraphicScale, NearestSamplePrefersTheEarlierAtHalfWay) {
    // No series and a series without samples both give -1, so a caller has to test the index
    // before using it.
    EXPECT_EQ(CVARDOGraphicScale::GetNearestIndex(nullptr, 1.0), -1);
    CVARDODataSimple series;
    EXPECT_EQ(CVARDOGraphicScale::GetNearestIndex(&series, 1.0), -1);
    series.AddData(10.0, 1.0);
    EXPECT_EQ(CVARDOGraphicScale::GetNearestIndex(&series, 3.0), 0);
    for (double date : {11.0, 12.0, 14.0})
        series.AddData(date, 1.0);
    // The samples lie at 10, 11, 12 and 14. The time 13.0 is as far from 12 as from 14 and gives
    // index 2, the earlier one; times outside the range give the first or the last sample.
    const struct {
        double time;
        int index;
    } cases[] = {{0.0, 0}, {10.4, 0}, {10.5, 0}, {10.6, 1}, {11.4, 1}, {12.9, 2}, {13.0, 2}, {13.1, 3}, {99.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOGraphicScale::GetNearestIndex(&series, c.time), c.index) << c.time;
}

} // namespace
