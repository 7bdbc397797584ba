/*
 * Checks COleDateTime, COleDateTimeSpan, CTime and CTimeSpan against values worked out beforehand.
 * The first group goes from calendar parts to a day number and back, then through rejected parts,
 * arithmetic, formatting and parsing. Day numbers count from 1899-12-30; before that day the whole
 * part runs backwards while the fraction still runs forwards, so many cases lie on both sides of
 * zero. The last group needs local time and runs in a fixture that sets TZ before each test and
 * puts the old state back afterwards.
 */
#include "afx/COleDateTime.h"
#include "afx/CTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct DateCase {
    int year, month, day, hour, minute, second;
    // Whole days from 1899-12-30 plus the share of the day gone by: 45000.75 is 18:00. Below zero
    // the two are read apart, so -1.25 is day -1 at 06:00.
    DATE date;
    int dayOfWeek; // 1 Sunday
    int dayOfYear;
};

// Day numbers, weekdays and days of the year computed independently (python3 datetime).
constexpr DateCase kDates[] = {
    {1899, 12, 30, 0, 0, 0, 0.0, 7, 364},
    {1900, 1, 1, 0, 0, 0, 2.0, 2, 1},
    {2000, 1, 1, 12, 0, 0, 36526.5, 7, 1},
    {2023, 3, 15, 18, 0, 0, 45000.75, 4, 74},
    {2024, 2, 29, 6, 0, 0, 45351.25, 5, 60},
    {1899, 12, 29, 6, 0, 0, -1.25, 6, 363}, // before day 0 the fraction still runs forwards
    {1800, 6, 15, 18, 0, 0, -36357.75, 1, 166},
    {100, 1, 1, 0, 0, 0, -657434.0, 6, 1},
    {9999, 12, 31, 0, 0, 0, 2958465.0, 6, 365},
};

// Each direction is compared with the table, not with the other one, so two errors that cancel
// each other out would still show.
TEST(COleDateTime, PartsAndDayNumbersRoundTrip) {
    for (const auto& c : kDates) {
        const COleDateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(built.GetStatus(), COleDateTime::valid) << c.year;
        EXPECT_DOUBLE_EQ(built.m_dt, c.date) << c.year;
        const COleDateTime read(c.date);
        EXPECT_EQ(read.GetYear(), c.year);
        EXPECT_EQ(read.GetMonth(), c.month);
        EXPECT_EQ(read.GetDay(), c.day);
        EXPECT_EQ(read.GetHour(), c.hour);
        EXPECT_EQ(read.GetMinute(), c.minute);
        EXPECT_EQ(read.GetSecond(), c.second);
        EXPECT_EQ(read.GetDayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(read.GetDayOfYear(), c.dayOfYear) << c.year;
    }
}

// A second is 1/86400 of a day and mostly has no exact double, so cutting the fraction off instead
// of rounding could lose one. Steps of 7 share no factor with 60 and so still reach every second
// and minute value.
TEST(COleDateTime, EverySecondOfADayRoundTrips) {
    for (int second = 0; second < 86400; second += 7) {
        const COleDateTime t(2026, 12, 15, second / 3600, second / 60 % 60, second % 60);
        const COleDateTime back(t.m_dt);
        ASSERT_EQ(back.GetHour() * 3600 + back.GetMinute() * 60 + back.GetSecond(), second);
    }
    // Just below midnight rounds up into the next day, also before day 0.
    EXPECT_EQ(COleDateTime(45000.9999999).GetDay(), 16);
    // The missing 0.0000001 day is about 0.009 seconds. It rounds to 24:00:00, which has to carry
    // into the date and not show as hour 24.
    EXPECT_EQ(COleDateTime(45000.9999999).GetHour(), 0);
    // Day -1 is 29 December; its fraction rounds up to a full day, so the carry leads forwards to
    // day 0, not to day -2.
    EXPECT_EQ(COleDateTime(-1.9999999).GetDay(), 30);
    EXPECT_EQ(COleDateTime(-1.9999999).GetMonth(), 12);
}

TEST(COleDateTime, InvalidPartsGiveInvalidStatus) {
    // Each row puts one part just outside its range. 1900 is no leap year, and 99 and 10000 are
    // the neighbours of the valid years 100 to 9999.
    struct Parts {
        int year, month, day, hour, minute, second;
    } const cases[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2023, 13, 1, 0, 0, 0}, {2023, 0, 1, 0, 0, 0},
        {2023, 4, 31, 0, 0, 0}, {2023, 1, 0, 0, 0, 0},  {99, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0},
        {2023, 1, 1, 24, 0, 0}, {2023, 1, 1, 0, 60, 0}, {2023, 1, 1, 0, 0, 60}, {2023, 1, 1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        COleDateTime t;
        EXPECT_EQ(t.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), 1) << c.year << "-" << c.month;
        EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(t.GetYear(), -1);
        EXPECT_EQ(t.Format("%Y"), "Invalid DateTime");
    }
    COleDateTime time;
    time.SetTime(25, 0, 0);
    EXPECT_EQ(time.GetStatus(), COleDateTime::invalid);
    // The range also holds for a bare day number: 3000000 is above 2958465, which is 9999-12-31.
    EXPECT_EQ(COleDateTime(3e6).GetStatus(), COleDateTime::invalid);
    COleDateTime none;
    // Null is a state apart from invalid and formats as empty text, not as the error text.
    none.SetStatus(COleDateTime::null);
    EXPECT_EQ(none.Format("%Y"), "");
}

TEST(COleDateTime, ArithmeticFollowsTimeAcrossDayZero) {
    const COleDateTime before(1899, 12, 29, 18, 0, 0); // -1.75
    // Adding the raw numbers would give -1.75 + 0.5 = -1.25, 06:00 of the same day. On a
    // continuous scale the start is -1 + 0.75 = -0.25, and half a day later is 0.25.
    const COleDateTime after = before + COleDateTimeSpan(0, 12, 0, 0);
    EXPECT_EQ(after.GetDay(), 30);
    EXPECT_EQ(after.GetHour(), 6);
    EXPECT_DOUBLE_EQ(after.m_dt, 0.25);
    EXPECT_DOUBLE_EQ((after - before).GetTotalHours(), 12.0);
    EXPECT_TRUE(before < after);
    EXPECT_TRUE(COleDateTime(-1.75) > COleDateTime(-1.25)); // 18:00 is later than 06:00 of the same day
    const COleDateTime start(2024, 2, 28, 23, 30, 0);
    // 2024 has a 29 February: one day leads to the 29th at 23:30, the extra hour to 1 March at
    // 00:30.
    const COleDateTime next = start + COleDateTimeSpan(1, 1, 0, 0);
    EXPECT_EQ(next.Format("%Y-%m-%d %H:%M:%S"), "2024-03-01 00:30:00");
    EXPECT_EQ((next - start).GetDays(), 1);
    EXPECT_EQ((next - start).GetHours(), 1);
    EXPECT_EQ((next - COleDateTimeSpan(1.0)).GetDay(), 29);
}

TEST(COleDateTime, FormatUsesFixedNamesAndTheNoZeroFlag) {
    const COleDateTime t(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(t.Format("%d.%m.%Y %H:%M:%S"), "05.03.2026 07:08:09");
    // The # flag drops leading zeros, and a single % at the end of the format is kept as it is.
    EXPECT_EQ(t.Format("%#d.%#m.%y %#H|%a %A %b %B|%j|%%|%"), "5.3.26 7|Thu Thursday Mar March|064|%|%");
    EXPECT_EQ(t.Format(), "05.03.2026 07:08:09");
    // Without a format string, a time of midnight is left out, and so is the date when the value
    // lies on day 0.
    EXPECT_EQ(COleDateTime(2026, 3, 5, 0, 0, 0).Format(), "05.03.2026");
    EXPECT_EQ(COleDateTime(0.5).Format(), "12:00:00");
    EXPECT_EQ(t.Format(VAR_DATEVALUEONLY), "05.03.2026");
    EXPECT_EQ(t.Format(VAR_TIMEVALUEONLY), "07:08:09");
}

// A time alone lands on day 0. Two-digit years get a century, 26 becoming 2026 and 95 becoming
// 1995, while three digits count as written, so 100 passes and 099 fails.
TEST(COleDateTime, ParseDateTimeReadsTheFixedForms) {
    struct Case {
        const char* text;
        DWORD flags;
        const char* expected; // as "%Y-%m-%d %H:%M:%S", or null when it must fail
    } const cases[] = {
        {"15.12.2026 19:30:05", 0, "2026-12-15 19:30:05"},
        {"  1.2.2026  ", 0, "2026-02-01 00:00:00"},
        {"01.02.26 7:05", 0, "2026-02-01 07:05:00"},
        {"01.02.95", 0, "1995-02-01 00:00:00"},
        {"2026-12-15T08:00:00", 0, "2026-12-15 08:00:00"},
        {"2026-12-15  08:00", 0, "2026-12-15 08:00:00"},
        {"23:59:59", 0, "1899-12-30 23:59:59"},
        {"15.12.2026 19:30:05", VAR_DATEVALUEONLY, "2026-12-15 00:00:00"},
        {"15.12.2026 19:30:05", VAR_TIMEVALUEONLY, "1899-12-30 19:30:05"},
        {"31.12.9999 23:59:59", 0, "9999-12-31 23:59:59"},
        {"29.02.2023", 0, nullptr},
        {"32.01.2026", 0, nullptr},
        {"15.12.2026 25:00", 0, nullptr},
        {"15.12.2026 10:5", 0, nullptr},
        {"15.12.2", 0, nullptr},
        {"15.12.20261", 0, nullptr},
        {"1.1.099", 0, nullptr}, // before the year 100
        {"1.1.100", 0, "100-01-01 00:00:00"},
        {"15/12/2026", 0, nullptr},
        {"15.12.2026x", 0, nullptr},
        {"15.12.2026 10:00:00 PM", 0, nullptr},
        {"", 0, nullptr},
        {"1234567890123.1.2026", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Starts out valid, so an invalid status after a failed parse must come from the parse
        // itself.
        COleDateTime t(45000.0);
        const bool ok = t.ParseDateTime(c.text, c.flags, LOCALE_USER_DEFAULT);
        if (c.expected) {
            ASSERT_TRUE(ok) << c.text;
            EXPECT_STREQ(t.Format("%Y-%m-%d %H:%M:%S"), c.expected) << c.text;
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << c.text;
        }
    }
    EXPECT_FALSE(COleDateTime().ParseDateTime(nullptr));
}

TEST(COleDateTime, FormatAndParseRoundTrip) {
    // Walks the whole valid range, starting in the three-digit year 100. The odd step changes the
    // time of day too, and the text holds whole seconds only, hence the tolerance of one second.
    for (DATE d = -657434.0; d < 2958465.0; d += 12345.678) {
        const COleDateTime t(d);
        COleDateTime back;
        ASSERT_TRUE(back.ParseDateTime(t.Format("%d.%m.%Y %H:%M:%S"))) << d;
        EXPECT_NEAR(back.m_dt, t.m_dt, 1.0 / 86400);
    }
}

// Local-time tests run in a fixed zone with summer time.
class LocalTime : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (old)
            m_oldZone = old;
        // POSIX counts the offset westwards, so -1 is one hour ahead of UTC. Summer time runs from
        // the last Sunday in March to the last Sunday in October, at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take over the new TZ; localtime_r need not look at it by itself.
        tzset();
    }
    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells TearDown whether to restore a value or to remove the variable.
    bool m_hadZone = false;
    std::string m_oldZone;
};

TEST_F(LocalTime, CTimePartsAreLocal) {
    const CTime winter(1767225600); // 2026-01-01 00:00:00 UTC
    EXPECT_EQ(winter.GetHour(), 1);
    EXPECT_EQ(winter.GetDayOfWeek(), 5); // Thursday
    EXPECT_EQ(winter.Format("%Y-%m-%d %H:%M"), "2026-01-01 01:00");
    EXPECT_EQ(winter.FormatGmt("%H:%M"), "00:00");
    const CTime summer(2026, 7, 1, 12, 0, 0);
    EXPECT_EQ(summer.FormatGmt("%H"), "10");
    // From 00:00 UTC to 10:00 UTC is 181 days and 10 hours; the rest of a day is dropped.
    EXPECT_EQ((summer - winter).GetDays(), 181);
    const CTimeSpan span = CTime(2026, 7, 2, 14, 3, 4) - summer;
    EXPECT_EQ(span.Format("%D %H:%M:%S %%"), "1 02:03:04 %");
    EXPECT_EQ(span.GetTotalMinutes(), 26 * 60 + 3);
    EXPECT_TRUE(winter < summer);
    EXPECT_EQ((winter + CTimeSpan(1, 0, 0, 0)).GetDay(), 2);
}

TEST_F(LocalTime, OleDateFromCTimeValueIsLocal) {
    // The cast marks the number as seconds since 1970; as a day number it would be far out of
    // range.
    const COleDateTime t(static_cast<std::time_t>(1782900000)); // 2026-07-01 10:00:00 UTC
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "2026-07-01 12:00:00");
}

} // namespace
