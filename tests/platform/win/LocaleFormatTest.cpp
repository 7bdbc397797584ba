// Dates and times in the user's locale, German and English, as the OPC server's status and the
// file dialog show them.
#include "win/Locale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nothing is calculated or checked here: the caller must pass the weekday that fits the date,
// counted from 0 for Sunday to 6 for Saturday.
SYSTEMTIME At(WORD year, WORD month, WORD dayOfWeek, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDayOfWeek = dayOfWeek;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}

// A return value of 0 means failure and becomes "<failed>", so a refused request shows up as a
// readable mismatch instead of an empty text.
std::string Date(DWORD flags, const SYSTEMTIME& time) {
    char text[255] = {};
    return GetDateFormat(LOCALE_USER_DEFAULT, flags, &time, nullptr, text, sizeof text) > 0 ? text : "<failed>";
}

std::string Time(const SYSTEMTIME& time, DWORD flags = 0) {
    char text[255] = {};
    return GetTimeFormat(LOCALE_USER_DEFAULT, flags, &time, nullptr, text, sizeof text) > 0 ? text : "<failed>";
}

// The user locale set by a test outlives it, so German is put back after each one, also when an
// expectation failed.
class LocaleFormat : public ::testing::Test {
protected:
    void TearDown() override { win::SetUserLocale(win::GermanLocale()); }
};

// The English rows cover the edges of the twelve-hour clock: hour 0 is written as 12 AM, hour 12
// as 12 PM and hour 23 as 11 PM. German pads day and month to two digits, the English short date
// does not.
TEST_F(LocaleFormat, LongAndShortDatesAndTimesInGermanAndEnglish) {
    const struct {
        bool english;
        SYSTEMTIME time;
        const char* longDate;
        const char* shortDate;
        const char* timeText;
        const char* withoutSeconds;
    } cases[] = {
        {false, At(2026, 12, 6, 19, 8, 5, 9), "Samstag, 19. Dezember 2026", "19.12.2026", "08:05:09", "08:05"},
        {false, At(2027, 3, 1, 1, 23, 59, 0), "Montag, 1. M\xE4rz 2027", "01.03.2027", "23:59:00", "23:59"},
        {true, At(2026, 12, 6, 19, 8, 5, 9), "Saturday, December 19, 2026", "12/19/2026", "8:05:09 AM", "8:05 AM"},
        {true, At(2027, 3, 0, 7, 0, 30, 1), "Sunday, March 7, 2027", "3/7/2027", "12:30:01 AM", "12:30 AM"},
        {true, At(2027, 7, 3, 14, 12, 0, 0), "Wednesday, July 14, 2027", "7/14/2027", "12:00:00 PM", "12:00 PM"},
        {true, At(2027, 7, 3, 14, 23, 1, 0), "Wednesday, July 14, 2027", "7/14/2027", "11:01:00 PM", "11:01 PM"},
    };
    for (const auto& c : cases) {
        win::SetUserLocale(c.english ? win::TwelveHourLocale() : win::GermanLocale());
        EXPECT_EQ(Date(DATE_LONGDATE, c.time), c.longDate);
        EXPECT_EQ(Date(DATE_SHORTDATE, c.time), c.shortDate);
        EXPECT_EQ(Time(c.time), c.timeText);
        EXPECT_EQ(Time(c.time, TIME_NOSECONDS), c.withoutSeconds);
    }
}

TEST_F(LocaleFormat, SizesAndRefusedRequestsAnswerAsGetLocaleInfo) {
    const SYSTEMTIME time = At(2026, 12, 6, 19, 8, 5, 9);
    // A null buffer of size 0 asks for the size needed. The text has 26 characters, so the answer
    // is 27 with the terminator.
    const int needed = GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, nullptr, 0);
    EXPECT_EQ(needed, static_cast<int>(std::string("Samstag, 19. Dezember 2026").size()) + 1);
    char small[8] = {};
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, small, sizeof small), 0);
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, small, sizeof small), 0);
    // "yyyy" would give four digits, which fit into the eight bytes, so the 0 comes from the
    // refused format picture and not from the buffer.
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, "yyyy", small, sizeof small), 0);
    SYSTEMTIME bad = time;
    bad.wMonth = 13;
    // Asked as a size query, so a short buffer cannot be the reason for the 0; only month 13 can.
    // The hour 24 below is tested the same way.
    EXPECT_EQ(GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, &bad, nullptr, nullptr, 0), 0);
    bad = time;
    bad.wHour = 24;
    EXPECT_EQ(GetTimeFormat(LOCALE_USER_DEFAULT, 0, &bad, nullptr, nullptr, 0), 0);
    EXPECT_EQ(GetTimeFormat(LOCALE_USER_DEFAULT, 0x4, &time, nullptr, nullptr, 0), 0) << "an unknown flag";
}

} // namespace
