// CDateTime and CDateTimeSpan: fields of OLE dates, locale texts, status, clock and time_t
// values in the process's time zone, and the European summer time.
#include "zukcommon/CDateTime.h"
#include "afx/CTime.h"
#include "win/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using zuk::CDateTime;

// 2024-03-05 07:08:09 and other dates as OLE day numbers, counted independently (Python's
// datetime: days and seconds since 1899-12-30).
constexpr DATE kMarch5th2024 = 45356.297326388885;

// Runs a test in a fixed time zone, Central European with the EU summer-time rule.
class CentralEuropeanTime : public ::testing::Test {
protected:
    // Keeps the zone the process had before replacing it, so that TearDown can put it back and
    // tests that run later see the zone they were started with.
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        // An unset TZ and an empty one are different states, so a flag of its own tells them
        // apart. The text is copied because the pointer from getenv need not stay good after
        // setenv.
        m_hadZone = previous != nullptr;
        m_previousZone = m_hadZone ? previous : "";
        // POSIX counts zone offsets westward, so CET-1 lies one hour ahead of UTC. Summer time
        // starts on the last Sunday of March at 02:00, the default hour, and ends on the last
        // Sunday of October at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    // Runs after a failed test body too, so the zone does not leak into the tests that follow.
    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_previousZone.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library reads TZ again here. Without the call its conversions could go on with the
        // zone of the test.
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_previousZone;
};

// Gives every field in one text, so that a single comparison covers them all. The weekday counts
// from Sunday as 1 to Saturday as 7: 2024-03-31, a Sunday, ends in wd1.
std::string Fields(const CDateTime& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d wd%d", value.GetYear(), value.GetMonth(),
                  value.GetDay(), value.GetHour(), value.GetMinute(), value.GetSecond(), value.GetDayOfWeek());
    return text;
}

// The whole part of an OLE date counts days from 1899-12-30 and the fraction is the time of day:
// 0.297326388885 * 86400 is 25689 seconds, which is 07:08:09. For 0.99999999 the product is
// 86399.999, which rounds to a full day and carries into 1899-12-31.
TEST(DateTime, FieldsOfOleDates) {
    const struct {
        DATE date;
        const char* fields;
    } cases[] = {
        {0.0, "1899-12-30 00:00:00 wd7"},
        {kMarch5th2024, "2024-03-05 07:08:09 wd3"},
        {36526.0, "2000-01-01 00:00:00 wd7"},
        {46371.99998842592, "2026-12-15 23:59:59 wd3"},
        {45382.0, "2024-03-31 00:00:00 wd1"},
        {-1.25, "1899-12-29 06:00:00 wd6"}, // before the epoch the fraction still counts forward
        {60.0, "1900-02-28 00:00:00 wd4"},
        {61.0, "1900-03-01 00:00:00 wd5"},       // 1900 was no leap year
        {0.99999999, "1899-12-31 00:00:00 wd1"}, // rounds to the second
    };
    for (const auto& c : cases) {
        const CDateTime value(c.date);
        EXPECT_EQ(value.GetStatus(), CDateTime::valid);
        EXPECT_EQ(Fields(value), c.fields) << c.date;
    }
}

// One object goes through all the calls, so each must replace the date and the status the call
// before it left behind.
TEST(DateTime, SetDateAndSetDateTimeCheckTheCalendar) {
    CDateTime value;
    EXPECT_EQ(value.SetDate(2024, 2, 29), CDateTime::valid);
    // Whole days are exact in a double and are compared exactly. A date with a time carries a
    // rounded fraction, hence the tolerance of 1e-9 days below, less than a tenth of a
    // millisecond.
    EXPECT_EQ(value.GetDATE(), 45351.0);
    EXPECT_EQ(value.SetDateTime(2024, 3, 5, 7, 8, 9), CDateTime::valid);
    EXPECT_NEAR(value.GetDATE(), kMarch5th2024, 1e-9);

    // Each row breaks one rule: a leap day in a common year, month 13, day 31 in a month of 30, a
    // year below 100, a year above 9999, and month 0.
    const int invalidDates[][3] = {{2023, 2, 29}, {2024, 13, 1}, {2024, 4, 31},
                                   {99, 12, 31},  {10000, 1, 1}, {2024, 0, 10}};
    for (const auto& date : invalidDates) {
        EXPECT_EQ(value.SetDate(date[0], date[1], date[2]), CDateTime::invalid) << date[0] << "-" << date[1];
        EXPECT_EQ(value.GetYear(), -1);
        EXPECT_EQ(value.Format(1031, 0), CString(""));
    }
    // The date is good here, so the refusal comes from the hour alone: 24 is past the last hour,
    // 23.
    EXPECT_EQ(value.SetDateTime(2024, 3, 5, 24, 0, 0), CDateTime::invalid);
}

TEST(DateTime, Status) {
    EXPECT_EQ(CDateTime().GetStatus(), CDateTime::valid);
    EXPECT_EQ(CDateTime(2958465.5).GetStatus(), CDateTime::valid);   // 9999-12-31 12:00
    EXPECT_EQ(CDateTime(2958466.0).GetStatus(), CDateTime::invalid); // year 10000
    EXPECT_EQ(CDateTime(-657435.0).GetStatus(), CDateTime::invalid); // before the year 100

    CDateTime value(kMarch5th2024);
    // A null value answers as an invalid one does, with -1 for a field and an empty text, but
    // keeps a status of its own.
    value.SetStatus(CDateTime::null);
    EXPECT_EQ(value.GetStatus(), CDateTime::null);
    EXPECT_EQ(value.GetDay(), -1);
    EXPECT_EQ(value.Format_special("%Y"), CString(""));
    // Assigning a date makes the value valid again, so an object that was null can be used
    // further.
    value = 45000.0;
    EXPECT_EQ(value.GetStatus(), CDateTime::valid);
}

// The text with both parts serves all three parses: the flags choose what is taken from it, not
// what it may contain. In US English, midnight and noon are both written as 12 and differ by AM
// and PM alone.
TEST(DateTime, FormatAndParseRoundTrip) {
    const struct {
        LCID locale;
        DATE date;
        const char* both;
        const char* dateOnly;
        const char* timeOnly;
    } cases[] = {
        {1031, kMarch5th2024, "05.03.2024 07:08:09", "05.03.2024", "07:08:09"},
        {1031, 45356.541666666664, "05.03.2024 13:00:00", "05.03.2024", "13:00:00"},
        {1033, kMarch5th2024, "3/5/2024 7:08:09 AM", "3/5/2024", "7:08:09 AM"},
        {1033, 45356.541666666664, "3/5/2024 1:00:00 PM", "3/5/2024", "1:00:00 PM"},
        {1033, 36526.0, "1/1/2000 12:00:00 AM", "1/1/2000", "12:00:00 AM"},
        {1033, 36526.5, "1/1/2000 12:00:00 PM", "1/1/2000", "12:00:00 PM"},
        {0x0400, kMarch5th2024, "05.03.2024 07:08:09", "05.03.2024", "07:08:09"}, // user default: German
    };
    for (const auto& c : cases) {
        const CDateTime value(c.date);
        EXPECT_EQ(value.Format(c.locale, 0), CString(c.both)) << c.locale;
        EXPECT_EQ(value.Format(c.locale, CDateTime::DateValueOnly), CString(c.dateOnly)) << c.locale;
        EXPECT_EQ(value.Format(c.locale, CDateTime::TimeValueOnly), CString(c.timeOnly)) << c.locale;

        CDateTime parsed;
        ASSERT_TRUE(parsed.ParseDateTime(c.both, 0, c.locale)) << c.both;
        // The text carries whole seconds, so the parsed value may be off by rounding. Half a
        // second, 0.5 / 86400 of a day, is the most that still means the same second.
        EXPECT_NEAR(parsed.GetDATE(), c.date, 0.5 / 86400) << c.both;
        ASSERT_TRUE(parsed.ParseDateTime(c.both, CDateTime::DateValueOnly, c.locale)) << c.both;
        // The cast cuts off the time of day: 45356.54 becomes 45356. That gives the right day
        // because every date in the table lies after the epoch; a negative one would need other
        // arithmetic for its time.
        EXPECT_EQ(parsed.GetDATE(), static_cast<double>(static_cast<long>(c.date))) << c.both;
        ASSERT_TRUE(parsed.ParseDateTime(c.both, CDateTime::TimeValueOnly, c.locale)) << c.both;
        EXPECT_NEAR(parsed.GetDATE(), c.date - static_cast<long>(c.date), 0.5 / 86400) << c.both;
    }
}

// A time without a date falls on day 0, 1899-12-30. US English takes the hour in either clock,
// 7:08 pm or 19:08, but not 13:00 PM. A year of two digits and anything after the time are
// refused.
TEST(DateTime, ParseAcceptsShortFormsAndRefusesOthers) {
    const struct {
        const char* text;
        LCID locale;
        const char* fields; // nullptr: refused
    } cases[] = {
        {"5.3.2024 7:08", 1031, "2024-03-05 07:08:00 wd3"},
        {"  05.03.2024  ", 1031, "2024-03-05 00:00:00 wd3"},
        {"23:59:59", 1031, "1899-12-30 23:59:59 wd7"},
        {"3/5/2024 7:08 pm", 1033, "2024-03-05 19:08:00 wd3"},
        {"3/5/2024 19:08:00", 1033, "2024-03-05 19:08:00 wd3"},
        {"31.02.2024", 1031, nullptr},
        {"05.03.24", 1031, nullptr},
        {"05.03.2024 25:00", 1031, nullptr},
        {"05.03.2024 07:08:09 extra", 1031, nullptr},
        {"3/5/2024 13:00 PM", 1033, nullptr},
        {"05/03/2024", 1031, nullptr},
        {"", 1031, nullptr},
        {"abc", 1033, nullptr},
    };
    for (const auto& c : cases) {
        // Starts from a valid date, so that a refused text has to set the status to invalid and
        // cannot simply leave the value as it was.
        CDateTime value(kMarch5th2024);
        const bool parsed = value.ParseDateTime(c.text, 0, c.locale);
        EXPECT_EQ(parsed, c.fields != nullptr) << c.text;
        if (c.fields != nullptr)
            EXPECT_EQ(Fields(value), c.fields) << c.text;
        else
            EXPECT_EQ(value.GetStatus(), CDateTime::invalid) << c.text;
    }
    CDateTime value;
    EXPECT_FALSE(value.ParseDateTime(nullptr, 0, 1031));
}

// Week 10 for 2024-03-05 follows from Monday as the first day of the week: 64 days have passed
// since January 1st and Tuesday is one past Monday, so (64 + 7 - 1) / 7 = 10.
TEST(DateTime, FormatSpecialUsesStrftimeCodes) {
    const CDateTime value(kMarch5th2024);
    EXPECT_EQ(value.Format_special("%d.%m.%Y %H:%M:%S"), CString("05.03.2024 07:08:09"));
    // Day and month names of the C locale, and the week of the year with Monday first.
    EXPECT_EQ(value.Format_special("%a %A %b %B %W"), CString("Tue Tuesday Mar March 10"));
    EXPECT_EQ(CDateTime(46371.99998842592).Format_special("%W/%j"), CString("50/349"));
    // cp1252 text around the codes passes through.
    EXPECT_EQ(value.Format_special("%H\xB0 M\xE4rz"), CString("07\xB0 M\xE4rz"));
}

TEST(DateTime, FormatSpecialGivesGermanNamesWhenSwitched) {
    const CDateTime value(kMarch5th2024);
    // The switch is static and holds for every CDateTime in the process, so it has to be turned
    // off again before the test ends, or later tests would get German names.
    CDateTime::SetGermanNames(true);
    // The doubled percent sign stands for a plain one, so the last part must come out as the text
    // %a and not as a day name.
    EXPECT_EQ(value.Format_special("%a %A %b %B %W %%a"), CString("Di Dienstag M\xE4r M\xE4rz 10 %a"));
    EXPECT_EQ(CDateTime(46371.99998842592).Format_special("%A, %d. %B"), CString("Dienstag, 15. Dezember"));
    CDateTime::SetGermanNames(false);
    EXPECT_EQ(value.Format_special("%a %B"), CString("Tue March"));
}

// 2024 is a leap year: noon on February 28th plus 1.5 days passes the 29th and ends at midnight on
// March 1st. The addition leaves its operand alone, which is why the next step counts from noon on
// the 28th again.
TEST(DateTime, AddingSpans) {
    CDateTime value;
    value.SetDateTime(2024, 2, 28, 12, 0, 0);
    EXPECT_EQ(Fields(value + zuk::CDateTimeSpan(1.5)), "2024-03-01 00:00:00 wd6");
    value += zuk::CDateTimeSpan(-0.25);
    EXPECT_EQ(Fields(value), "2024-02-28 06:00:00 wd4");
    // Across the epoch, where OLE dates turn negative.
    EXPECT_EQ((CDateTime(0.25) + zuk::CDateTimeSpan(-1.0)).GetDATE(), -1.25);
    // A negative OLE date has to be put on a straight line before adding: -1.25 means -1 + 0.25 =
    // -0.75, and two days on is 1.25. Adding the raw numbers would give 0.75.
    EXPECT_EQ((CDateTime(-1.25) + zuk::CDateTimeSpan(2.0)).GetDATE(), 1.25);
}

// The std::int64_t arguments choose the constructor for seconds since 1970; a double would be
// taken as an OLE date. The last two values are one second apart, yet the local clock jumps from
// 01:59:59 to 03:00:00.
TEST_F(CentralEuropeanTime, TimeValuesAreLocalTime) {
    EXPECT_EQ(Fields(CDateTime(std::int64_t{0})), "1970-01-01 01:00:00 wd5");
    EXPECT_EQ(Fields(CDateTime(std::int64_t{1719792000})), "2024-07-01 02:00:00 wd2"); // summer time
    EXPECT_EQ(Fields(CDateTime(std::int64_t{1711846799})), "2024-03-31 01:59:59 wd1"); // one second before the change
    EXPECT_EQ(Fields(CDateTime(std::int64_t{1711846800})), "2024-03-31 03:00:00 wd1");
}

TEST_F(CentralEuropeanTime, CurrentTimeInLocalTimeAndUtc) {
    CDateTime local;
    CDateTime utc;
    // The two readings enclose both calls, so the time that passes between them bounds how far the
    // results may differ.
    const std::time_t before = std::time(nullptr);
    local.SetCurrentTime(true, false);
    utc.SetCurrentTime(true, true);
    const std::time_t after = std::time(nullptr);

    std::tm expectedUtc{};
    gmtime_r(&before, &expectedUtc);
    CDateTime reference;
    reference.SetDateTime(expectedUtc.tm_year + 1900, expectedUtc.tm_mon + 1, expectedUtc.tm_mday, expectedUtc.tm_hour,
                          expectedUtc.tm_min, expectedUtc.tm_sec);
    // Allows for the elapsed seconds and one more for clocks cut to whole seconds, in days: with
    // no second passed it is 1 / 86400.
    const double slack = (after - before + 1) / 86400.0;
    EXPECT_NEAR(utc.GetDATE(), reference.GetDATE(), slack);
    // Central Europe is one or two hours ahead of UTC.
    const double offsetHours = (local.GetDATE() - utc.GetDATE()) * 24.0;
    // Either offset is accepted because the test may run in winter or summer. The tolerance of
    // 0.01 hours is 36 seconds.
    EXPECT_TRUE(std::abs(offsetHours - 1.0) < 0.01 || std::abs(offsetHours - 2.0) < 0.01) << offsetHours;
    EXPECT_NEAR(CDateTime(static_cast<std::int64_t>(before)).GetDATE(), local.GetDATE(), slack);
}

TEST(DateTime, SummerTimeRangeOfTheEuropeanRule) {
    const struct {
        int year;
        const char* begin;
        const char* end;
    } cases[] = {
        {2021, "2021-03-28 02:00:00 wd1", "2021-10-31 03:00:00 wd1"},
        {2024, "2024-03-31 02:00:00 wd1", "2024-10-27 03:00:00 wd1"},
        {2025, "2025-03-30 02:00:00 wd1", "2025-10-26 03:00:00 wd1"},
        {2026, "2026-03-29 02:00:00 wd1", "2026-10-25 03:00:00 wd1"},
    };
    for (const auto& c : cases) {
        CDateTime value;
        value.SetDateTime(c.year, 7, 14, 12, 0, 0);
        DATE begin = 0.0;
        DATE end = 0.0;
        // The begin is given in winter time and the end in summer time, the clock readings at
        // which the change happens: for 2024, 02:00 on March 31st and 03:00 on October 27th.
        ASSERT_TRUE(value.CalcSummerTimeRange(0, begin, end));
        EXPECT_EQ(Fields(CDateTime(begin)), c.begin);
        EXPECT_EQ(Fields(CDateTime(end)), c.end);
    }

    CDateTime value(kMarch5th2024);
    // Starting values that no real range would give: they show that a refused call leaves both
    // outputs untouched.
    DATE begin = 1.0;
    DATE end = 2.0;
    EXPECT_FALSE(value.CalcSummerTimeRange(1, begin, end));
    // The argument 0 was accepted for a valid date above, so the second refusal comes from the
    // status of the value.
    value.SetStatus(CDateTime::invalid);
    EXPECT_FALSE(value.CalcSummerTimeRange(0, begin, end));
    EXPECT_EQ(begin, 1.0);
    EXPECT_EQ(end, 2.0);
}

} // namespace

namespace {

// One wall clock behind every "now": pinned, CTime, COleDateTime and CDateTime all read it.
TEST(WallClock, APinnedTimeIsTheNowOfEveryDateClass) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so the 2 below is March. The -1 in
    // tm_isdst leaves it to mktime to find out whether summer time applies.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 2;
    local.tm_hour = 6;
    local.tm_min = 30;
    local.tm_isdst = -1;
    win::WallClock::Pin(std::mktime(&local));
    const CTime time = CTime::GetCurrentTime();
    const COleDateTime ole = COleDateTime::GetCurrentTime();
    zuk::CDateTime own;
    own.SetCurrentTime(false, false);
    // The pin holds for the whole process. All three values are taken before it is lifted and
    // compared after, so no check runs under a pinned clock.
    win::WallClock::Unpin();
    EXPECT_EQ(time.GetHour(), 6);
    EXPECT_EQ(time.GetMinute(), 30);
    EXPECT_EQ(ole, COleDateTime(2026, 3, 2, 6, 30, 0));
    EXPECT_EQ(COleDateTime(static_cast<DATE>(own)), COleDateTime(2026, 3, 2, 6, 30, 0));
    EXPECT_FALSE(win::WallClock::IsPinned());
    EXPECT_GT(CTime::GetCurrentTime().GetYear(), 2020);
}

} // namespace
