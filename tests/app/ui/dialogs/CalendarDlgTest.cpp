// The day picker that the date-time control opens where its drop-down calendar would be, on a
// pinned clock: OK offered only after another day was clicked, "Heute", the day the control then
// takes with its time of day, and the window's size and place kept for the next opening.
#include "EditorHost.h"

#include "ControlHost.h"
#include "DialogTestSupport.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDODateTimeCtrl.h"
#include "app/ui/controls/CVARDOCalendarDlg.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTest>

#include <functional>

namespace {

using afxwin::ModalKind;
using afxwin::testing::RunUntil;
using editorhost::EditorHost;

// The control ID of the picker; the host's received notifications are filtered by it.
constexpr UINT kPickerId = 1615;
constexpr int kDeadlineMs = 5000;

// Without a time it gives midnight. The calendar's hot spots and the dialog's initial and chosen
// day are compared with such plain dates.
COleDateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return COleDateTime(year, month, day, hour, minute, second);
}

// Fixture with a date-time control in a host window and the clock pinned to 15 March 2026, which
// makes "Heute" predictable. DropDown opens the day picker through the control and runs a test's
// steps inside it; the same helpers also serve a dialog opened directly with DoModal.
class CalendarDialog : public EditorHost {
protected:
    // Looks in the permanent handle map, which yields the dialog object itself, so its own members
    // such as m_dtInitial can be read.
    static CVARDOCalendarDlg& Dialog(HWND window) {
        return *dynamic_cast<CVARDOCalendarDlg*>(CWnd::FromHandlePermanent(window));
    }
    // Where the first month of the dialog's calendar shows `date`, once it is painted.
    static bool DayPoint(CVARDOCalendarCtrl& calendar, const COleDateTime& date, CPoint& at) {
        const CVARDOCalendarCtrlCell* month = calendar.GetCell(0);
        if (month == nullptr)
            return false;
        // A hot spot has an empty rectangle until its day has been painted. Those are skipped and
        // the function returns false, so a caller can simply try again.
        for (const CVARDOCalendarCtrlFontHotSpot& spot : month->m_parHotSpots)
            if (!spot.m_rect.IsRectEmpty() && spot.m_dt == date) {
                at = spot.m_rect.CenterPoint();
                return true;
            }
        return false;
    }
    static void ClickDay(HWND window, const COleDateTime& date) {
        CVARDOCalendarCtrl& calendar = Dialog(window).GetCalendar();
        CPoint at;
        // Waits for the day instead of looking once, because the calendar paints only when
        // messages are processed, for instance after opening or resizing.
        ASSERT_TRUE(RunUntil([&] { return DayPoint(calendar, date, at); }, kDeadlineMs))
            << "day not shown: " << date.Format("%d.%m.%Y").GetString();
        QTest::mouseClick(afxwin::testing::WidgetOf(calendar.m_hWnd), Qt::LeftButton, {}, QPoint(at.x, at.y));
    }
    // Sends the button's command straight to the dialog. That does not go through the button, so
    // it proves nothing about its enabled state; tests check that separately.
    static void Press(HWND window, int id) {
        ::SendMessage(window, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
    }
    // Screen coordinates of the window, or of one of its controls when `id` is not 0.
    static CRect WindowRect(HWND window, int id = 0) {
        CRect rect;
        ::GetWindowRect(id == 0 ? window : ::GetDlgItem(window, id), &rect);
        return rect;
    }
    QDateTimeEdit* Edit() { return qobject_cast<QDateTimeEdit*>(afxwin::testing::WidgetOf(picker.m_hWnd)); }
    // The picker's drop-down arrow clicked; `drive` runs in the day picker that opens instead.
    void DropDown(std::function<void(HWND)> drive) {
        // The number of requests so far is noted before the click, so that only a dialog opened by
        // this click ends the wait below.
        const size_t before = responder.Requests().size();
        responder.ExpectDriven(ModalKind::Dialog, [this, drive](HWND window) {
            EXPECT_FALSE(Edit()->calendarWidget()->isVisible()) << "the picker's own calendar is closed";
            drive(window);
        });
        // Six pixels from the right edge lies on the drop-down arrow; a click in the middle would
        // land in the text.
        QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(Edit()->width() - 6, Edit()->height() / 2));
        ASSERT_TRUE(RunUntil([&] { return responder.Requests().size() > before; }, kDeadlineMs));
        EXPECT_FALSE(Edit()->calendarWidget()->isVisible());
    }
    int ChangesTold() const {
        // Counts over the whole test and is never reset, so later expectations include earlier
        // changes.
        int told = 0;
        for (const controltest::Received& each : host.received)
            told += each.message == WM_NOTIFY && each.id == kPickerId && each.code == DTN_DATETIMECHANGE;
        return told;
    }

    // The order of the members matters: the clock is pinned before the windows are created, and
    // the picker is destroyed before its host.
    controltest::PinnedClock clock{2026, 3, 15, 10, 0, 0};
    controltest::ControlHost host{"Picker", 300, 120};
    CVARDODateTimeCtrl picker;
};

TEST_F(CalendarDialog, TheDropDownOpensTheDayPickerAndADifferentDayIsTaken) {
    ASSERT_TRUE(picker.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 34), &host, kPickerId));
    picker.SetFormat("dd'.'MM'.'yyyy' 'HH':'mm':'ss");
    picker.SetTime(Date(2026, 3, 20, 10, 30, 15));

    // Another day and then the first again: OK stays offered and returns the first, which the
    // picker takes as no change.
    DropDown([&](HWND window) {
        // The control holds 10:30:15 on that day, but the dialog is given the day alone.
        EXPECT_EQ(Dialog(window).m_dtInitial, Date(2026, 3, 20));
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK));
        // "Heute" moves to 15 March, a day other than the initial one, and still must not enable
        // OK; only a click on another day does.
        Press(window, IDC_VARDO_CALENDAR_TODAY);
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK)) << "Heute alone offers no OK";
        ClickDay(window, Date(2026, 3, 20));
        EXPECT_FALSE(dialogtest::Enabled(window, IDOK)) << "the picker's own day offers no OK";
        ClickDay(window, Date(2026, 3, 25));
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        ClickDay(window, Date(2026, 3, 20));
        EXPECT_TRUE(dialogtest::Enabled(window, IDOK));
        afxwin::testing::SaveScreenshot(window, "CVARDOCalendarDlg");
        Press(window, IDOK);
        EXPECT_EQ(Dialog(window).m_dtChosen, Date(2026, 3, 20));
    });
    // The chosen day equals the old one, so the time of day is intact and no change notification
    // was sent.
    EXPECT_EQ(picker.GetWindowTime(), Date(2026, 3, 20, 10, 30, 15));
    EXPECT_EQ(ChangesTold(), 0);

    DropDown([&](HWND window) {
        ClickDay(window, Date(2026, 3, 25));
        Press(window, IDOK);
    });
    // Only the day comes from the dialog; 10:30:15 is carried over from the control's former
    // value.
    EXPECT_EQ(picker.GetWindowTime(), Date(2026, 3, 25, 10, 30, 15));
    EXPECT_EQ(picker.GetValue(), Date(2026, 3, 25, 10, 30, 15));
    EXPECT_EQ(ChangesTold(), 1);

    DropDown([&](HWND window) {
        ClickDay(window, Date(2026, 3, 2));
        Press(window, IDCANCEL);
    });
    EXPECT_EQ(picker.GetWindowTime(), Date(2026, 3, 25, 10, 30, 15)) << "Cancel keeps the picker's day";
}

TEST_F(CalendarDialog, TodayAfterAClickIsReturnedAndTheWindowKeepsItsSizeAndPlace) {
    CRect resized;
    CVARDOCalendarDlg first;
    first.m_dtInitial = Date(2026, 3, 20);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        const CRect opened = WindowRect(window);
        const CRect today = WindowRect(window, IDC_VARDO_CALENDAR_TODAY);
        const CRect ok = WindowRect(window, IDOK);
        const CRect calendar = WindowRect(window, IDC_VARDO_CALENDAR_PLACEHOLDER);
        ::SetWindowPos(window, nullptr, opened.left + 40, opened.top + 30, opened.Width() + 120, opened.Height() + 80,
                       SWP_NOZORDER);
        // Read back after the move, because the window system may adjust the requested rectangle;
        // this is also what the second dialog must open with.
        resized = WindowRect(window);
        // "Heute" stays at the bottom left, OK at the bottom right; the calendar grows with the window.
        EXPECT_EQ(WindowRect(window, IDC_VARDO_CALENDAR_TODAY).left - resized.left, today.left - opened.left);
        // Distances to the window's edges are compared, not positions, so the checks hold wherever
        // the window lies.
        EXPECT_EQ(resized.bottom - WindowRect(window, IDC_VARDO_CALENDAR_TODAY).bottom, opened.bottom - today.bottom);
        EXPECT_EQ(resized.right - WindowRect(window, IDOK).right, opened.right - ok.right);
        EXPECT_EQ(resized.bottom - WindowRect(window, IDOK).bottom, opened.bottom - ok.bottom);
        EXPECT_EQ(WindowRect(window, IDC_VARDO_CALENDAR_PLACEHOLDER).Width(), calendar.Width() + 120);
        // The click on another day comes first, since "Heute" alone would leave OK disabled.
        // "Heute" then replaces the clicked 25 March by the pinned 15 March.
        ClickDay(window, Date(2026, 3, 25));
        Press(window, IDC_VARDO_CALENDAR_TODAY);
        afxwin::testing::SaveScreenshot(window, "CVARDOCalendarDlg-resized");
        Press(window, IDOK);
    });
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.m_dtChosen, Date(2026, 3, 15));

    // A new object, so size and place must have been kept outside the first dialog.
    CVARDOCalendarDlg second;
    second.m_dtInitial = Date(2026, 3, 20);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND window) {
        EXPECT_EQ(WindowRect(window), resized);
        Press(window, IDCANCEL);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

} // namespace
