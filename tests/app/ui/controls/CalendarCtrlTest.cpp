// The calendar on a host window, driven with QTest offscreen on a pinned clock and locale: the
// month grid, picking days and ranges with the mouse, intervals selected and deleted, paging,
// the month list, the tooltip and the notification of a pressed day.
#include "AppTestSupport.h"
#include "ControlHost.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/controls/CVARDOCalendarListCtrl.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOCalendarTooltypWnd.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "win/Locale.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace controltest;

// PressedDays filters the host's messages by this id. The Sunday-first calendar below shares the
// host and takes the next id up, so the two cannot be mistaken for one another.
constexpr UINT kCalendarId = 1200;

COleDateTime Date(int year, int month, int day) {
    return COleDateTime(year, month, day, 0, 0, 0);
}

// Members are built in the order declared and destroyed in reverse. The clock is therefore pinned
// and the host exists before the calendar is constructed, and the calendar goes before the host it
// is a child of.
class Calendar : public ::testing::Test {
protected:
    void SetUp() override {
        // Tells the host how many bytes stand behind each notification's pointer. A pressed day
        // comes in the larger NMVARDOCALENDARDAY, and PressedDays later casts the recorded bytes
        // back to that type, so a size of NMHDR alone would leave its day field out.
        host.recordSize = [](UINT code) {
            return code == DTN_DATETIMECHANGE ? sizeof(NMVARDOCALENDARDAY) : sizeof(NMHDR);
        };
    }
    void Create(DWORD style = WS_CHILD | WS_VISIBLE | FMC_MULTISELECT, CRect place = CRect(8, 8, 648, 428)) {
        ASSERT_TRUE(calendar.Create(style, place, &host, kCalendarId));
        // Exactly the size of its months, as a host fits it.
        const CSize total = calendar.ComputeTotalSize();
        // The window's size decides how many rows and columns there are, so this follows the
        // creation. Painting and settling come last, because DayAt reads rectangles that must
        // match the final size.
        calendar.MoveWindow(place.left, place.top, total.cx, total.cy);
        calendar.UpdateWindow();
        Settle();
    }
    // The centre of the day `date` as month `cell` shows it, in the calendar's client area.
    CPoint DayAt(int cell, const COleDateTime& date) {
        CVARDOCalendarCtrlCell* shown = calendar.GetCell(cell);
        if (shown == nullptr)
            return CPoint(-1, -1);
        // The cell has to be named because neighbouring months can both hold a date: 1 March 2027
        // stands in its own month and in the trailing days of February. Spots with an empty
        // rectangle carry a date but are not drawn, so they are passed over.
        for (const CVARDOCalendarCtrlFontHotSpot& spot : shown->m_parHotSpots)
            if (!spot.m_rect.IsRectEmpty() && spot.m_dt == date)
                return spot.m_rect.CenterPoint();
        // The failure is recorded without stopping the test, since a function that returns a point
        // cannot use ASSERT. The caller goes on with a point outside the client area.
        ADD_FAILURE() << "day not shown: " << date.Format("%d.%m.%Y").GetString();
        return CPoint(-1, -1);
    }
    void MoveTo(CPoint at) { QTest::mouseMove(Widget(calendar), QPoint(at.x, at.y)); }
    void PressDay(int cell, const COleDateTime& date) { PressAt(calendar, DayAt(cell, date)); }
    // Leaves the button down, so a test can look at the selection and the tooltip in mid-drag. The
    // caller ends the drag with ReleaseAt.
    void Drag(int cell, const COleDateTime& from, const COleDateTime& to) {
        PressDay(cell, from);
        MoveTo(DayAt(cell, to));
    }
    // Gives the days in the order they were sent, as whole OLE day numbers: 4 March 2026 is 46085.
    // The host's list grows through the whole test, so a count includes earlier presses unless the
    // test clears it.
    std::vector<int> PressedDays() const {
        std::vector<int> days;
        for (const Received& r : host.received)
            if (r.message == WM_NOTIFY && r.id == kCalendarId && r.code == DTN_DATETIMECHANGE)
                days.push_back(reinterpret_cast<const NMVARDOCALENDARDAY*>(r.record.data())->day);
        return days;
    }
    std::string LastTooltipLine() {
        const CStringList& lines = calendar.GetToolTip().Lines();
        // An empty list has no tail to read, so it is turned into an empty text first.
        return lines.IsEmpty() ? std::string() : std::string(lines.GetTail());
    }

    apptest::ScopedConfigHome home;
    CWinApp app{"CalendarTest"};
    PinnedClock clock{2026, 3, 15, 10, 0, 0};
    ControlHost host{"Calendar", 680, 460};
    CVARDOCalendarCtrl calendar;
};

// Three rows of four give twelve months, counted along the rows from 0: March 2026 is cell 0 and
// February 2027 is cell 11.
TEST_F(Calendar, ShowsAYearOfMonthsFromTheCurrentMonthWithMondayFirst) {
    Create();
    EXPECT_EQ(calendar.GetRows(), 3);
    EXPECT_EQ(calendar.GetColumns(), 4);
    // This number counts from Sunday as 1, so Monday is 2. GetDayName below counts differently
    // here and gives Sunday for 7.
    EXPECT_EQ(calendar.GetFirstDayOfWeek(), 2);
    EXPECT_EQ(calendar.GetCurrentMonth(), 3);
    EXPECT_EQ(calendar.GetCurrentYear(), 2026);
    EXPECT_EQ(calendar.GetMonthName(3), apptest::G("März"));
    EXPECT_EQ(calendar.GetDayName(7), CString("Sonntag"));
    // The top-left month begins its grid on Monday 23 February and shows those days; the month
    // after it leaves the days before its first empty.
    const CVARDOCalendarCtrlCell* march = calendar.GetCell(0);
    // The spots run by day from the first column. With 23 February at index 0, six days on is 1
    // March, a Sunday in the last column.
    EXPECT_EQ(march->m_parHotSpots[0].m_dt, Date(2026, 2, 23));
    EXPECT_FALSE(march->m_parHotSpots[0].m_rect.IsRectEmpty());
    EXPECT_EQ(march->m_parHotSpots[6].m_dt, Date(2026, 3, 1));
    const CVARDOCalendarCtrlCell* april = calendar.GetCell(1);
    EXPECT_TRUE(april->m_parHotSpots[0].m_rect.IsRectEmpty());
    EXPECT_EQ(april->m_parHotSpots[2].m_dt, Date(2026, 4, 1)); // a Wednesday, in the third column
    // The last month shows the days of the month after it.
    const CVARDOCalendarCtrlCell* february = calendar.GetCell(11);
    // A month has six weeks of seven spots, so 41 is the last. 1 February 2027 is a Monday at
    // index 0; the 28 days of February end at index 27, and index 41 is 14 March.
    EXPECT_EQ(february->m_parHotSpots[41].m_dt, Date(2027, 3, 14));
    EXPECT_FALSE(february->m_parHotSpots[41].m_rect.IsRectEmpty());
    // The addresses are compared, so HitTest must return the cell's own spot and not a copy. It is
    // the reverse of DayAt, which goes from a date to a point.
    EXPECT_EQ(calendar.HitTest(DayAt(1, Date(2026, 4, 1))), &calendar.GetCell(1)->m_parHotSpots[2]);
    EXPECT_FALSE(Shot(calendar, "CVARDOCalendarCtrl_year").empty());
}

TEST_F(Calendar, ATwelveHourLocaleBeginsTheWeekOnSunday) {
    win::SetUserLocale(win::TwelveHourLocale());
    // The calendar takes the first day of the week from the locale while it is constructed. The
    // German locale is back before anything is checked, and the value still has to be Sunday's.
    CVARDOCalendarCtrl sunday;
    win::SetUserLocale(win::GermanLocale());
    EXPECT_EQ(sunday.GetFirstDayOfWeek(), 1);
    ASSERT_TRUE(sunday.Create(WS_CHILD | WS_VISIBLE, CRect(8, 8, 648, 428), &host, kCalendarId + 1));
    sunday.UpdateWindow();
    // With Sunday first, 1 March moves from index 6 to index 0, and Wednesday 1 April from index 2
    // to index 3.
    EXPECT_EQ(sunday.GetCell(0)->m_parHotSpots[0].m_dt, Date(2026, 3, 1));
    EXPECT_EQ(sunday.GetCell(1)->m_parHotSpots[3].m_dt, Date(2026, 4, 1));
    EXPECT_FALSE(Shot(sunday, "CVARDOCalendarCtrl_sunday_first").empty());
}

TEST_F(Calendar, RowsAndColumnsFollowTheWindowSize) {
    Create();
    const CSize month = calendar.ComputeSize();
    ASSERT_GT(month.cx, 0);
    // Room for 4.9 months across and 2.5 down gives four columns and two rows, as a month that
    // fits in part does not count. The multiplication comes first so that the integer division
    // loses little.
    calendar.MoveWindow(8, 8, month.cx * 49 / 10, month.cy * 5 / 2);
    EXPECT_EQ(calendar.GetRows(), 2);
    EXPECT_EQ(calendar.GetColumns(), 4);
    // Half a month each way would round down to no rows and no columns. The calendar keeps the
    // previous two by four instead.
    calendar.MoveWindow(8, 8, month.cx / 2, month.cy / 2);
    EXPECT_EQ(calendar.GetRows(), 2);
    EXPECT_EQ(calendar.GetColumns(), 4);
}

TEST_F(Calendar, APressOnAFreeDaySendsOneNotificationAndMakesADayInterval) {
    Create();
    PressDay(0, Date(2026, 3, 4));
    // The notification goes out on the press, before the release. The interval itself is counted
    // after the release.
    EXPECT_EQ(PressedDays(), std::vector<int>{static_cast<int>(static_cast<DATE>(Date(2026, 3, 4)))});
    EXPECT_EQ(LastTooltipLine(), "23 Stunde 59 Minute 59 Sekunde");
    ReleaseAt(calendar, DayAt(0, Date(2026, 3, 4)));
    ASSERT_EQ(calendar.GetTimerCount(), 1);
    EXPECT_EQ(calendar.GetTimer(1)->GetDateTimeFrom(), CString("04.03.2026 00:00:00"));
    EXPECT_EQ(calendar.GetTimer(1)->GetDateTimeTo(), CString("04.03.2026 23:59:59"));
    // A press inside the interval selects it and sends nothing; Delete removes it.
    PressDay(0, Date(2026, 3, 4));
    ReleaseAt(calendar, DayAt(0, Date(2026, 3, 4)));
    // The selected interval is the table's own object, compared by address. The count of one
    // notification below still stems from the first press.
    EXPECT_EQ(calendar.GetSelectedInterval(), calendar.GetTimer(1));
    EXPECT_EQ(PressedDays().size(), 1u);
    EXPECT_FALSE(Shot(calendar, "CVARDOCalendarCtrl_selected_interval").empty());
    QTest::keyClick(Widget(calendar), Qt::Key_Delete);
    EXPECT_EQ(calendar.GetTimerCount(), 0);
    EXPECT_EQ(calendar.GetSelectedInterval(), nullptr);
}

TEST_F(Calendar, AnyOtherKeyDeselectsTheInterval) {
    Create();
    // The interval is put into the table directly, without the mouse and so without a
    // notification. The repaint brings the window up to date before the press looks for the day.
    calendar.CreateTimerFromOleDateTime(Date(2026, 3, 10));
    calendar.Invalidate();
    calendar.UpdateWindow();
    PressDay(0, Date(2026, 3, 10));
    ReleaseAt(calendar, DayAt(0, Date(2026, 3, 10)));
    ASSERT_NE(calendar.GetSelectedInterval(), nullptr);
    QTest::keyClick(Widget(calendar), Qt::Key_A);
    EXPECT_EQ(calendar.GetSelectedInterval(), nullptr);
    EXPECT_EQ(calendar.GetTimerCount(), 1);
}

TEST_F(Calendar, ADragMakesARangeWhoseTooltipGivesItsLength) {
    Create();
    // The two days lie in different weeks of the grid, at index 6 and index 8, so the drag runs
    // from the end of one row into the next.
    Drag(0, Date(2026, 3, 1), Date(2026, 3, 3));
    // A range ends at midnight at the start of its last day, so 1 to 3 March is two days long. A
    // single day ends at 23:59:59 instead. The blank at the end belongs to the text.
    EXPECT_EQ(LastTooltipLine(), "2 Tage ");
    EXPECT_TRUE(calendar.GetToolTip().IsWindowVisible());
    EXPECT_FALSE(Shot(calendar, "CVARDOCalendarCtrl_dragging").empty());
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(calendar.GetToolTip().m_hWnd, "CVARDOCalendarCtrl_tooltip").empty());
    ReleaseAt(calendar, DayAt(0, Date(2026, 3, 3)));
    EXPECT_FALSE(calendar.GetToolTip().IsWindowVisible());
    ASSERT_EQ(calendar.GetTimerCount(), 1);
    EXPECT_EQ(calendar.GetTimer(1)->GetDateTimeFrom(), CString("01.03.2026 00:00:00"));
    EXPECT_EQ(calendar.GetTimer(1)->GetDateTimeTo(), CString("03.03.2026 00:00:00"));
    // The one notification is for the day pressed; moving to 3 March and releasing there add none.
    EXPECT_EQ(PressedDays().size(), 1u);
    // Resting over the interval shows its tooltip.
    MoveTo(DayAt(0, Date(2026, 3, 2)));
    EXPECT_TRUE(calendar.GetToolTip().IsWindowVisible());
    EXPECT_EQ(LastTooltipLine(), "2 Tage ");
    // 20 March lies outside the interval, so moving there takes the tooltip away again.
    MoveTo(DayAt(0, Date(2026, 3, 20)));
    EXPECT_FALSE(calendar.GetToolTip().IsWindowVisible());
}

TEST_F(Calendar, TheLongestSelectionIsCutFromTheFirstDayInTheDirectionOfTheDrag) {
    Create();
    calendar.SetMaxSelDays(6);
    struct DragCase {
        int from;
        int to;
        int selectedFrom;
        int selectedTo;
    };
    // The limit counts steps from the pressed day, so six steps mark seven days. From 1 towards 10
    // the end is 1 + 6 = 7; from 10 back towards 1 the start is 10 - 6 = 4. Four steps, from 10 to
    // 14, stay as they are.
    const DragCase cases[] = {{1, 10, 1, 7}, {10, 1, 4, 10}, {10, 14, 10, 14}};
    for (const DragCase& c : cases) {
        Drag(0, Date(2026, 3, c.from), Date(2026, 3, c.to));
        COleDateTime start;
        COleDateTime end;
        // Read while the button is still down. The start is the earlier day even when the drag ran
        // backwards.
        calendar.GetDateSelection(start, end);
        EXPECT_EQ(start, Date(2026, 3, c.selectedFrom)) << c.from << " to " << c.to;
        EXPECT_EQ(end, Date(2026, 3, c.selectedTo)) << c.from << " to " << c.to;
        ReleaseAt(calendar, DayAt(0, Date(2026, 3, c.to)));
        // A press on a day inside an interval selects that interval instead of starting a range.
        // Without this, the third case would press 10 March, the last day of the range left by the
        // second.
        calendar.RemoveAllTimers();
    }
}

TEST_F(Calendar, TheArrowsPageByAWholePage) {
    Create();
    // A page is rows times columns, here twelve months, so the month stays March and the year
    // changes by one for each click.
    Click(calendar, calendar.GetForwardArrowRect().CenterPoint());
    EXPECT_EQ(calendar.GetCurrentMonth(), 3);
    EXPECT_EQ(calendar.GetCurrentYear(), 2027);
    Click(calendar, calendar.GetBackArrowRect().CenterPoint());
    Click(calendar, calendar.GetBackArrowRect().CenterPoint());
    EXPECT_EQ(calendar.GetCurrentYear(), 2025);
    calendar.SetCurrentMonthAndYear(1, 2026);
    // One row of five makes a page of five months. One page back from January 2026 is August 2025,
    // and two pages forward from there, ten months, is June 2026.
    calendar.SetRowsAndColumns(1, 5);
    calendar.ScrollBack(1);
    EXPECT_EQ(calendar.GetCurrentMonth(), 8);
    EXPECT_EQ(calendar.GetCurrentYear(), 2025);
    calendar.ScrollForward(2);
    EXPECT_EQ(calendar.GetCurrentMonth(), 6);
    EXPECT_EQ(calendar.GetCurrentYear(), 2026);
    EXPECT_TRUE(PressedDays().empty());
    // Month 13 changes nothing; a year out of range keeps the year.
    calendar.SetCurrentMonthAndYear(13, 2000);
    // The two arguments are judged differently: a bad month discards the whole call, while a bad
    // year still lets the month through. The result is May 2026, not May of the year 50.
    calendar.SetCurrentMonthAndYear(5, 50);
    EXPECT_EQ(calendar.GetCurrentMonth(), 5);
    EXPECT_EQ(calendar.GetCurrentYear(), 2026);
}

TEST_F(Calendar, GoToTodayShowsTheCurrentMonthAndSelectsTodayWithoutANotification) {
    Create();
    calendar.SetCurrentMonthAndYear(7, 2024);
    calendar.Invalidate();
    calendar.UpdateWindow();
    PressDay(0, Date(2024, 7, 9));
    ReleaseAt(calendar, DayAt(0, Date(2024, 7, 9)));
    // The press on 9 July has sent its own notification. It is dropped here so that the check at
    // the end sees what GoToToday sends.
    host.received.clear();
    calendar.GoToToday();
    EXPECT_EQ(calendar.GetCurrentMonth(), 3);
    EXPECT_EQ(calendar.GetCurrentYear(), 2026);
    // The selected date is midnight of the pinned day, although the clock stands at ten o'clock.
    EXPECT_EQ(calendar.GetSelectedDate(), Date(2026, 3, 15));
    EXPECT_TRUE(PressedDays().empty());
}

TEST_F(Calendar, TheMonthListSetsThePressedCellsMonth) {
    Create();
    // The header of the fifth month, July 2026, low enough for the whole list to be on the screen.
    const CPoint header = calendar.GetCell(4)->m_rectHeader.CenterPoint();
    PressAt(calendar, header);
    CVARDOCalendarListCtrl* list = calendar.GetMonthList();
    ASSERT_NE(list, nullptr);
    // The list opens on the press with the month of the pressed cell in its middle: March plus
    // four is July. Eleven entries put five before it, so the first is February.
    EXPECT_EQ(list->GetMiddleMonth(), 7);
    EXPECT_TRUE(list->IsWindowVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget(*list)));
    CRect place;
    list->GetWindowRect(place);
    CPoint pressed = header;
    calendar.ClientToScreen(&pressed);
    // The list is centred on the pressed point. One pixel is allowed because halving an odd width
    // or height rounds.
    EXPECT_LE(std::abs(place.CenterPoint().x - pressed.x), 1);
    EXPECT_LE(std::abs(place.CenterPoint().y - pressed.y), 1);
    // Onto the first entry, February 2026.
    CPoint first(place.left + 20, place.top + 3);
    // The pointer is over the list, but the press began on the calendar and the moves are sent
    // there, so the point is converted to the calendar's coordinates.
    calendar.ScreenToClient(&first);
    MoveTo(first);
    EXPECT_EQ(list->GetSelMonth(), 2);
    EXPECT_EQ(list->GetSelYear(), 2026);
    EXPECT_FALSE(Shot(*list, "CVARDOCalendarCtrl_month_list").empty());
    ReleaseAt(calendar, first);
    EXPECT_EQ(calendar.GetMonthList(), nullptr);
    // The chosen month goes into the cell that was pressed, not to the top left. February 2026 in
    // the fifth cell makes the first one four months earlier, October 2025.
    EXPECT_EQ(calendar.GetCurrentMonth(), 10);
    EXPECT_EQ(calendar.GetCurrentYear(), 2025);
    EXPECT_TRUE(PressedDays().empty());
}

TEST_F(Calendar, AboveTheMonthListItsTimerScrollsItBack) {
    Create();
    const CPoint header = calendar.GetCell(4)->m_rectHeader.CenterPoint();
    PressAt(calendar, header);
    CVARDOCalendarListCtrl* list = calendar.GetMonthList();
    ASSERT_NE(list, nullptr);
    CRect place;
    list->GetWindowRect(place);
    CPoint above(place.left + 20, place.top - 30);
    calendar.ScreenToClient(&above);
    MoveTo(above);
    // Two steps a move and a tick: ten are reached after a few ticks, and the list moves by two.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return list->GetMiddleMonth() != 7; }, 3000));
    // RunUntil returns at the first change, so one scroll of two months is seen: July becomes May.
    // Five entries before May is December 2025, and four months before that is the August expected
    // below.
    EXPECT_EQ(list->GetMiddleMonth(), 5);
    ReleaseAt(calendar, above);
    // Above the list its first entry, December 2025, is the chosen one, shown in the fifth cell.
    EXPECT_EQ(calendar.GetCurrentMonth(), 8);
    EXPECT_EQ(calendar.GetCurrentYear(), 2025);
}

TEST(CalendarList, ScrollsInStepsAndStopsAtTheYearLimits) {
    CVARDOCalendarListCtrl list;
    list.SetMiddleMonthYear(3, 2010);
    // An even count has no middle entry and is refused, and so is a count of one. The eleven
    // entries from before stay.
    list.SetItemCount(10);
    list.SetItemCount(1);
    EXPECT_EQ(list.GetItemCount(), 11);
    // Steps add up until they reach ten, and then the list moves by the size of the step. Nine
    // single steps leave March in the middle; the tenth makes it February.
    for (int i = 0; i < 9; ++i)
        list.ScrollUp(1);
    EXPECT_EQ(list.GetMiddleMonth(), 3);
    list.ScrollUp(1);
    EXPECT_EQ(list.GetMiddleMonth(), 2);
    // Five steps of two reach ten and would move February 100 to December 99, below the first year
    // allowed. The same count down from December 9999 would pass the last year.
    list.SetMiddleMonthYear(2, 100);
    for (int i = 0; i < 5; ++i)
        list.ScrollUp(2);
    EXPECT_EQ(list.GetMiddleYear(), 100);
    list.SetMiddleMonthYear(12, 9999);
    for (int i = 0; i < 5; ++i)
        list.ScrollDown(2);
    EXPECT_EQ(list.GetMiddleYear(), 9999);
    EXPECT_EQ(list.GetMiddleMonth(), 12);
    list.SetMiddleMonthYear(5, 50);
    EXPECT_EQ(list.GetMiddleYear(), 9999);
}

class CalendarTooltip : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a tooltip
    // without a window.
    void SetUp() override { ASSERT_TRUE(tooltip.Create(nullptr, TRUE)); }
    CRect Place() {
        CRect place;
        tooltip.GetWindowRect(place);
        return place;
    }
    CVARDOCalendarTooltypWnd tooltip;
};

TEST_F(CalendarTooltip, OneLineIsCentredAndSeveralAreLeftAlignedEachOnItsOwnLine) {
    tooltip.SetWindowText("01.03.2026 00:00:00");
    EXPECT_EQ(tooltip.Alignment(), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(tooltip.Lines().GetCount(), 1);
    const int oneLine = Place().Height();
    tooltip.SetWindowText("Anfang\n\nEnde");
    EXPECT_EQ(tooltip.Alignment(), static_cast<UINT>(DT_LEFT));
    ASSERT_EQ(tooltip.Lines().GetCount(), 3);
    // The empty line is kept as a single blank, so it still counts as a line. GetWindowText below
    // returns the text as it was set, without that blank.
    EXPECT_EQ(tooltip.Lines().GetAt(tooltip.Lines().FindIndex(1)), CString(" "));
    EXPECT_GT(Place().Height(), oneLine);
    CString text;
    tooltip.GetWindowText(text);
    EXPECT_EQ(text, CString("Anfang\n\nEnde"));
}

TEST_F(CalendarTooltip, AnImageListIndentsTheTextAndAMarkedLineShowsItsImage) {
    tooltip.SetWindowText("Frage");
    const int plain = Place().Width();
    // No bitmap has this number, so loading fails and the call says so.
    EXPECT_FALSE(tooltip.SetImageList(65000, 16, RGB(255, 0, 255)));
    ASSERT_TRUE(tooltip.SetImageList(IDB_VARDO_QUESTION, 16, RGB(255, 0, 255)));
    // The mark is the bell character followed by two digits, here image 00. The digits are not
    // part of the escape, so the visible text is the same word that was measured before.
    tooltip.SetWindowText("\a00Frage");
    EXPECT_EQ(Place().Width(), plain + 16 + 3); // the mark is not measured, the indent is
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(tooltip.m_hWnd, "CVARDOCalendarCtrl_tooltip_image").empty());
}

TEST_F(CalendarTooltip, TrackKeepsItOnTheScreenAndIgnoresARepeat) {
    tooltip.Track(100, 120, "01.03.2026 00:00:00 - 03.03.2026 00:00:00\n2 Tage ");
    EXPECT_TRUE(tooltip.IsWindowVisible());
    // Away from the edges the window stands 30 pixels right of and below the point given, so 100,
    // 120 becomes 130, 150.
    EXPECT_EQ(Place().TopLeft(), CPoint(130, 150));
    // The same text at the same place moves nothing.
    tooltip.MoveWindow(0, 0, 10, 10);
    tooltip.Track(100, 120, "01.03.2026 00:00:00 - 03.03.2026 00:00:00\n2 Tage ");
    EXPECT_EQ(Place(), CRect(0, 0, 10, 10));
    // Near the right edge: the right edge at the full-screen width, at the y given.
    const int right = GetSystemMetrics(SM_CXFULLSCREEN);
    // Each of the calls from here on has a new text, so none of them is taken for a repeat.
    tooltip.Track(right - 10, 120, "Rand");
    EXPECT_EQ(Place().right, right);
    EXPECT_EQ(Place().top, 120);
    // Near the bottom: 20 pixels above the full-screen height.
    const int bottom = GetSystemMetrics(SM_CYFULLSCREEN);
    tooltip.Track(100, bottom, "Boden");
    EXPECT_EQ(Place().bottom, bottom - 20);
    tooltip.Hide();
    EXPECT_FALSE(tooltip.IsWindowVisible());
}

} // namespace
