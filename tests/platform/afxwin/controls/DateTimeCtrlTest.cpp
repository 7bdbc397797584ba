// The date and time picker and the month calendar: the value set by code and read back through
// the wrapper and through SendMessage, the display formats, the none-check, and the
// notifications a user's change sends (and a programmatic one does not).
#include "NotifiedParent.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CMonthCalCtrl.h"
#include "afxwin/controls/DateTimeHost.h"
#include "afxwin/testing/WindowTesting.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// The id for tests with a single picker; it comes back as the first member of the notifications
// they expect.
constexpr UINT kPicker = 1615;

// Gives null when the widget behind the window is no QDateTimeEdit. The callers use the result
// unchecked, so a picker must have been created first.
QDateTimeEdit* EditOf(const CWnd& picker) {
    return qobject_cast<QDateTimeEdit*>(WidgetOf(picker.m_hWnd));
}

// Reads the text from the inner line edit, so the tests compare what the user sees, format
// included, and not just the stored value.
QString Shown(const CWnd& picker) {
    return EditOf(picker)->findChild<QLineEdit*>()->text();
}

// The third member of SYSTEMTIME is the day of the week, left 0 here, as are the milliseconds.
// Nothing is checked, which lets the tests build days that do not exist, such as 30 February.
SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    return SYSTEMTIME{year, month, 0, day, hour, minute, second, 0};
}

// Records the last DTN_DATETIMECHANGE record the parent received.
struct ChangeRecorder {
    NMDATETIMECHANGE last{};
    // Takes over the parent's answer handler, replacing one set before. The handler keeps a
    // pointer to this recorder, so the recorder must stay in place while notifications can arrive;
    // the tests declare the picker after it, so the picker is destroyed first.
    explicit ChangeRecorder(NotifiedParent& parent) {
        parent.answer = [this](NMHDR* header) {
            // The code has to be checked before the cast, because other notifications carry a
            // different record behind the same header.
            if (header->code == DTN_DATETIMECHANGE)
                last = *reinterpret_cast<NMDATETIMECHANGE*>(header);
            return LRESULT{0};
        };
    }
};

// One conversion: the Win32 picture string that goes in and the Qt format expected out.
struct FormatCase {
    const char* win32;
    const char* qt;
};

class PickerFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PickerFormat, Win32FormatBecomesQtFormat) {
    EXPECT_EQ(afxwin::DateTimeHost::QtFormat(GetParam().win32), QString::fromLatin1(GetParam().qt));
}

// The cases cover what differs between the two notations: tt becomes AP, a lone y becomes yy, yyy
// becomes yyyy and the era gg is dropped while the blank after it stays. Quoted text passes
// unchanged, with a doubled quote inside it and even when the closing quote is absent.
INSTANTIATE_TEST_SUITE_P(Formats, PickerFormat,
                         ::testing::Values(FormatCase{"dd'.'MM'.'yyyy' 'HH':'mm':'ss", "dd'.'MM'.'yyyy' 'HH':'mm':'ss"},
                                           FormatCase{"HH':'mm", "HH':'mm"}, FormatCase{"h:mm tt", "h:mm AP"},
                                           FormatCase{"d. MMMM yy", "d. MMMM yy"}, FormatCase{"y yyy", "yy yyyy"},
                                           FormatCase{"gg dd", " dd"}, FormatCase{"'it''s' d", "'it''s' d"},
                                           FormatCase{"'open", "'open"}));

TEST(DateTimeCtrl, TimeSetByCodeReadsBackAndNotifiesNothing) {
    NotifiedParent parent;
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_UPDOWN, CRect(5, 5, 200, 27), &parent, kPicker));
    EXPECT_TRUE(picker.SetFormat("dd'.'MM'.'yyyy' 'HH':'mm':'ss"));
    const SYSTEMTIME set = Time(2024, 3, 5, 8, 15, 0);
    EXPECT_TRUE(picker.SetTime(&set));
    EXPECT_EQ(Shown(picker), QStringLiteral("05.03.2024 08:15:00"));

    SYSTEMTIME read{};
    EXPECT_EQ(picker.SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&read)), GDT_VALID);
    EXPECT_EQ(read.wYear, 2024);
    EXPECT_EQ(read.wDay, 5);
    EXPECT_EQ(read.wMinute, 15);
    // Time() left the day of the week at 0, so the 2 has to come from the picker.
    EXPECT_EQ(read.wDayOfWeek, 2); // a Tuesday
    COleDateTime ole;
    EXPECT_TRUE(picker.GetTime(ole));
    EXPECT_EQ(ole, COleDateTime(2024, 3, 5, 8, 15, 0));
    CTime time;
    EXPECT_EQ(picker.GetTime(time), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(time, CTime(2024, 3, 5, 8, 15, 0));

    EXPECT_TRUE(picker.SetTime(COleDateTime(1999, 12, 31, 23, 59, 58)));
    EXPECT_EQ(Shown(picker), QStringLiteral("31.12.1999 23:59:58"));
    const CTime noon(2010, 6, 1, 12, 0, 0);
    EXPECT_TRUE(picker.SetTime(&noon));
    EXPECT_EQ(Shown(picker), QStringLiteral("01.06.2010 12:00:00"));

    // No date, no none-check: refused, the value stays.
    const SYSTEMTIME february30 = Time(2024, 2, 30, 0, 0, 0);
    EXPECT_FALSE(picker.SetTime(&february30));
    // The cast picks one overload, since a bare null would fit more than one pointer type. Null
    // means "no time", which a picker without DTS_SHOWNONE cannot hold.
    EXPECT_FALSE(picker.SetTime(static_cast<const SYSTEMTIME*>(nullptr)));
    EXPECT_EQ(Shown(picker), QStringLiteral("01.06.2010 12:00:00"));
    // Covers the whole test: neither the accepted values nor the refused ones reached the parent.
    EXPECT_TRUE(parent.seen.empty());
}

TEST(DateTimeCtrl, RangeHoldsTheValueAndTheUserWithinItsEnds) {
    NotifiedParent parent;
    ChangeRecorder recorder(parent);
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_UPDOWN, CRect(5, 5, 200, 27), &parent, kPicker));
    const SYSTEMTIME before = Time(2023, 12, 30, 0, 0, 0);
    picker.SetTime(&before);
    const COleDateTime first(2024, 1, 1, 0, 0, 0), last(2024, 1, 31, 0, 0, 0);
    ASSERT_TRUE(picker.SetRange(&first, &last));
    // The value outside moves to the nearer end, silently.
    EXPECT_EQ(Shown(picker), QStringLiteral("01.01.2024"));
    EXPECT_TRUE(parent.seen.empty());

    SYSTEMTIME ends[2]{};
    // The result tells which ends are set; the lower end is in element 0 and the upper in element
    // 1.
    EXPECT_EQ(picker.SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(ends)), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(ends[1].wDay, 31);
    const SYSTEMTIME february = Time(2024, 2, 1, 0, 0, 0), middle = Time(2024, 1, 15, 0, 0, 0);
    // Setting a range moves a value that lies outside it, but setting a value outside an existing
    // range is refused: 1 February is one day past the end.
    EXPECT_FALSE(picker.SetTime(&february));
    EXPECT_TRUE(picker.SetTime(&middle));

    // The user cannot spin below the lower end.
    picker.SetTime(&ends[0]);
    picker.SetFocus();
    // The arrow key steps the current section. The value stands on 1 January, the lower end, so
    // one day down would leave the range.
    EditOf(picker)->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(EditOf(picker), Qt::Key_Down);
    EXPECT_EQ(Shown(picker), QStringLiteral("01.01.2024"));

    // Only the upper end: the lower one reads as null.
    SYSTEMTIME upper[2] = {{}, Time(2030, 6, 30, 0, 0, 0)};
    // Only GDTR_MAX is passed, so the zeroed first element is not read as a date. The lower end
    // set earlier is dropped, not kept.
    EXPECT_TRUE(picker.SendMessage(DTM_SETRANGE, GDTR_MAX, reinterpret_cast<LPARAM>(upper)));
    COleDateTime low, high;
    EXPECT_EQ(picker.GetRange(&low, &high), static_cast<DWORD>(GDTR_MAX));
    EXPECT_EQ(low.GetStatus(), COleDateTime::null);
    EXPECT_EQ(high, COleDateTime(2030, 6, 30, 0, 0, 0));
    // 30 December 2023 lay below the old lower end; that it is accepted now shows that end is
    // gone.
    EXPECT_TRUE(picker.SetTime(&before));
    // An end that is no date is refused and the range stays.
    SYSTEMTIME broken[2] = {Time(2024, 2, 30, 0, 0, 0), {}};
    EXPECT_FALSE(picker.SendMessage(DTM_SETRANGE, GDTR_MIN, reinterpret_cast<LPARAM>(broken)));
    // Still the upper end alone, so the refused call changed nothing.
    EXPECT_EQ(picker.GetRange(&low, &high), static_cast<DWORD>(GDTR_MAX));
}

TEST(DateTimeCtrl, StylesGiveTheirFormatsAndTheCalendarDropsDownUnlessUpDown) {
    NotifiedParent parent;
    CDateTimeCtrl date, longDate, time;
    ASSERT_TRUE(date.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 27), &parent, 1));
    ASSERT_TRUE(longDate.Create(WS_CHILD | WS_VISIBLE | DTS_LONGDATEFORMAT, CRect(5, 30, 250, 52), &parent, 2));
    ASSERT_TRUE(time.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, CRect(5, 55, 200, 77), &parent, 3));
    const SYSTEMTIME value = Time(2024, 3, 5, 8, 5, 9);
    for (CDateTimeCtrl* picker : {&date, &longDate, &time})
        picker->SetTime(&value);
    EXPECT_EQ(Shown(date), QStringLiteral("05.03.2024"));
    // Weekday and month names are German, so this check depends on the locale the picker formats
    // with.
    EXPECT_EQ(Shown(longDate), QStringLiteral("Dienstag, 5. M\u00e4rz 2024"));
    EXPECT_EQ(Shown(time), QStringLiteral("08:05:09"));
    EXPECT_TRUE(EditOf(date)->calendarPopup());
    // DTS_TIMEFORMAT contains the DTS_UPDOWN bit, so the time picker gets spin arrows in place of
    // the calendar although the test does not name that style.
    EXPECT_FALSE(EditOf(time)->calendarPopup());
    // A format set by code wins over the style's until it is taken back with null.
    time.SetFormat("HH':'mm");
    EXPECT_EQ(Shown(time), QStringLiteral("08:05"));
    time.SetFormat(nullptr);
    EXPECT_EQ(Shown(time), QStringLiteral("08:05:09"));

    // The calendar drops down and closes up: DTN_DROPDOWN, then DTN_CLOSEUP.
    QTest::mouseClick(EditOf(date), Qt::LeftButton, {}, QPoint(EditOf(date)->width() - 6, EditOf(date)->height() / 2));
    // The click landed 6 pixels from the right edge, on the drop-down button. The calendar is
    // waited for by running events until it shows or the limit is reached.
    ASSERT_TRUE(RunUntil([&] { return EditOf(date)->calendarWidget()->isVisible(); }, 2000));
    QTest::keyClick(EditOf(date)->calendarWidget(), Qt::Key_Escape);
    ASSERT_TRUE(RunUntil([&] { return !EditOf(date)->calendarWidget()->isVisible(); }, 2000));
    // Escape closes the calendar without choosing a day, so no DTN_DATETIMECHANGE stands between
    // the two.
    EXPECT_EQ(parent.seen, (Notifications{{1, DTN_DROPDOWN}, {1, DTN_CLOSEUP}}));
}

// A parent that shows a calendar of its own closes the picker's from its DTN_DROPDOWN handler; the
// calendar goes away then, and at once when it is closed while shown.
TEST(DateTimeCtrl, TheDropDownHandlerCanCloseTheCalendar) {
    NotifiedParent parent;
    CDateTimeCtrl date;
    ASSERT_TRUE(date.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 27), &parent, 1));
    // Sends the close message back to the picker while it is still inside its own DTN_DROPDOWN
    // notification, so the request arrives before the drop-down has finished.
    parent.answer = [](NMHDR* header) {
        if (header->code == DTN_DROPDOWN)
            ::SendMessage(header->hwndFrom, DTM_CLOSEMONTHCAL, 0, 0);
        return LRESULT{0};
    };
    QCalendarWidget* calendar = EditOf(date)->calendarWidget();
    QTest::mouseClick(EditOf(date), Qt::LeftButton, {}, QPoint(EditOf(date)->width() - 6, EditOf(date)->height() / 2));
    // Waits for both notifications and not for the calendar to show, since it may be closed before
    // it was ever visible.
    ASSERT_TRUE(RunUntil([&] { return parent.seen.size() == 2; }, 2000));
    EXPECT_EQ(parent.seen, (Notifications{{1, DTN_DROPDOWN}, {1, DTN_CLOSEUP}}));
    EXPECT_FALSE(calendar->isVisible());

    // Without the handler the second click leaves the calendar open, so closing it from outside
    // can be tested.
    parent.answer = nullptr;
    QTest::mouseClick(EditOf(date), Qt::LeftButton, {}, QPoint(EditOf(date)->width() - 6, EditOf(date)->height() / 2));
    ASSERT_TRUE(RunUntil([&] { return calendar->isVisible(); }, 2000));
    date.SendMessage(DTM_CLOSEMONTHCAL);
    // No waiting here: SendMessage returns after the message was handled, so the calendar must be
    // hidden already.
    EXPECT_FALSE(calendar->isVisible());
    // The list still holds the first round, so only its last entry is compared.
    EXPECT_EQ(parent.seen.back(), (controls_test::Notification{1, DTN_CLOSEUP}));
}

TEST(DateTimeCtrl, SpinningAFieldNotifiesTheNewValueAtOnce) {
    NotifiedParent parent;
    ChangeRecorder recorder(parent);
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, CRect(5, 5, 200, 27), &parent, kPicker));
    picker.SetFormat("HH':'mm':'ss");
    const SYSTEMTIME quarterPast = Time(2024, 3, 5, 8, 15, 0);
    picker.SetTime(&quarterPast);
    picker.SetFocus();
    // Key Up steps the section chosen here, taking 08:15:00 to 08:16:00. Another section would
    // change another field.
    EditOf(picker)->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(EditOf(picker), Qt::Key_Up);

    EXPECT_EQ(Shown(picker), QStringLiteral("08:16:00"));
    // Exactly one entry: the SetTime above added none and one key press adds one.
    EXPECT_EQ(parent.seen, (Notifications{{kPicker, DTN_DATETIMECHANGE}}));
    EXPECT_EQ(recorder.last.dwFlags, static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(recorder.last.st.wHour, 8);
    EXPECT_EQ(recorder.last.st.wMinute, 16);
    EXPECT_EQ(recorder.last.nmhdr.hwndFrom, picker.m_hWnd);
    COleDateTime read;
    picker.GetTime(read);
    EXPECT_EQ(read.GetMinute(), 16);
}

TEST(DateTimeCtrl, NoneCheckShowsNoTimeAndTheUsersClickNotifies) {
    NotifiedParent parent;
    ChangeRecorder recorder(parent);
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE | DTS_SHOWNONE | DTS_UPDOWN, CRect(5, 5, 200, 27), &parent, 4));
    const SYSTEMTIME value = Time(2024, 3, 5, 8, 15, 0);
    picker.SetTime(&value);
    // The same null that a picker without the none-check refuses is accepted here and clears the
    // check.
    EXPECT_TRUE(picker.SetTime(static_cast<const SYSTEMTIME*>(nullptr)));
    SYSTEMTIME read{};
    EXPECT_EQ(picker.GetTime(&read), static_cast<DWORD>(GDT_NONE));
    COleDateTime ole;
    // The call succeeds although there is no time; the absence shows in the null status. A caller
    // that looks only at the result would miss it.
    EXPECT_TRUE(picker.GetTime(ole));
    EXPECT_EQ(ole.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(parent.seen.empty());

    auto* check = EditOf(picker)->findChild<QCheckBox*>();
    ASSERT_NE(check, nullptr);
    // The click goes 6 pixels in from the left, onto the box itself.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_EQ(recorder.last.dwFlags, static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(recorder.last.st.wDay, 5); // the value kept while no time showed
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_EQ(recorder.last.dwFlags, static_cast<DWORD>(GDT_NONE));
    // Two clicks, two notifications: ticking and clearing both count as a change, while the calls
    // by code before them sent nothing.
    EXPECT_EQ(parent.seen, (Notifications{{4, DTN_DATETIMECHANGE}, {4, DTN_DATETIMECHANGE}}));

    // A time set by code ticks the check again.
    picker.SetTime(COleDateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(picker.GetTime(&read), static_cast<DWORD>(GDT_VALID));
    EXPECT_TRUE(check->isChecked());
}

TEST(MonthCalCtrl, DaySetByCodeIsQuietAndAClickedDayNotifies) {
    NotifiedParent parent;
    parent.MoveWindow(0, 0, 400, 300);
    std::vector<SYSTEMTIME> days;
    // The cast is made without looking at the code, which holds because the two notifications
    // expected here, MCN_SELCHANGE and MCN_SELECT, carry the same record. Each entry in days thus
    // matches the one at the same place in parent.seen.
    parent.answer = [&](NMHDR* header) {
        days.push_back(reinterpret_cast<NMSELCHANGE*>(header)->stSelStart);
        return LRESULT{0};
    };
    CMonthCalCtrl calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 305, 205), &parent, 40));
    EXPECT_TRUE(calendar.SetCurSel(COleDateTime(2024, 3, 5, 0, 0, 0)));
    // Month 13 does not exist, so the call must fail and leave 5 March selected.
    const SYSTEMTIME noDay = Time(2024, 13, 1, 0, 0, 0);
    EXPECT_FALSE(calendar.SetCurSel(&noDay));
    COleDateTime selected;
    EXPECT_TRUE(calendar.GetCurSel(selected));
    EXPECT_EQ(selected, COleDateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_TRUE(parent.seen.empty());

    // The user picks the next day with the keyboard: a selection change, no pick.
    auto* widget = qobject_cast<QCalendarWidget*>(WidgetOf(calendar.m_hWnd));
    ASSERT_NE(widget, nullptr);
    // Keys and clicks go to the inner view that draws the days, not to the calendar widget around
    // it.
    auto* daysView = widget->findChild<QAbstractItemView*>();
    ASSERT_NE(daysView, nullptr);
    QTest::keyClick(daysView, Qt::Key_Right);
    EXPECT_EQ(parent.seen, (Notifications{{40, MCN_SELCHANGE}}));
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].wDay, 6);
    SYSTEMTIME read{};
    EXPECT_TRUE(calendar.SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(read.wDay, 6);

    // A click on the day to the right: the selection changes, then the day is picked.
    const QRect current = daysView->visualRect(daysView->currentIndex());
    // The current cell is the 6th, so one cell width to the right of its centre is the 7th. 6
    // March 2024 is a Wednesday, so the next day stands in the same row.
    QTest::mouseClick(daysView->viewport(), Qt::LeftButton, {}, current.center() + QPoint(current.width(), 0));
    EXPECT_EQ(parent.seen, (Notifications{{40, MCN_SELCHANGE}, {40, MCN_SELCHANGE}, {40, MCN_SELECT}}));
    // One entry from the key and two from the click; the last belongs to MCN_SELECT and must name
    // the 7th.
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[2].wDay, 7);
}

} // namespace
