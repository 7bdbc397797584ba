// The timer editor in the element sheet: the open type choice of a new instruction, a week
// program's weekdays and rows with the refused overlap, the week dialog writing the intervals
// back, the day program's first row and its calendar dialog, and the renumbering after a delete.
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"
#include "zukcommon/CDateTime.h"

#include <QTest>

namespace {

using editorhost::EditorHost;

// Drives the timer editor inside the element sheet, from the choice between day and week program
// to the intervals that are stored. SetUp adds the timer entry 30, and a test works the editor in
// a lambda given to Edit while the sheet is open. Row and SelectOnly read and mark list rows by
// index from 0, whereas Interval looks up a stored interval by its ID text, which starts at "1".
// Dialogs and message boxes are announced to the responder before the step that opens them, since
// they run inside that step.
class TimerEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_TIMER", "30", "Zeit");
    }
    static CVARDOTimerDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<CVARDOTimerDlg>(page); }
    static void Click(CWnd& editor, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    static bool Enabled(CWnd& editor, int id) { return editor.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Joins number, start and end, as in "1|00:00:00|unbegrenzt", so one comparison covers the
    // whole row.
    static std::string Row(CVARDOTimerDlg& editor, int row) {
        CVARDOTimerListCtrl& list = editor.GetList();
        return std::string(list.GetItemText(row, 0) + "|" + list.GetItemText(row, 1) + "|" + list.GetItemText(row, 2));
    }
    // Sets the state of every row and not just the wanted one, because an earlier selection would
    // otherwise remain and be removed too.
    static void SelectOnly(CVARDOTimerDlg& editor, int row) {
        CVARDOTimerListCtrl& list = editor.GetList();
        for (int i = 0; i < list.GetItemCount(); ++i)
            list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    CVARDOTimerInstruction& Kept() { return *dynamic_cast<CVARDOTimerInstruction*>(Stored("30")->GetInstruction()); }
    static std::string Interval(const CVARDOTimerInstruction& timer, const char* id) {
        const CVARDOTimer* interval = timer.getTimerWithId(id);
        return interval == nullptr ? "<none>"
                                   : std::string(interval->GetDateTimeFrom() + "-" + interval->GetDateTimeTo());
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(TimerEditor, AWeekProgramRefusesAnOverlapAndTheWeekDialogWritesTheIntervalsBack) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOTimerDlg& editor = Editor(page);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_TIMER_DAY));
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_TIMER_WEEK));
        // Without a type there is nothing to add, remove or view, and the weekdays stay locked
        // because they belong to the week program.
        for (int id : {IDC_VARDO_TIMER_NEW, IDC_VARDO_TIMER_REMOVE, IDC_VARDO_TIMER_VIEW, IDC_VARDO_TIMER_MONDAY,
                       IDC_VARDO_TIMER_SUNDAY})
            EXPECT_FALSE(Enabled(editor, id)) << id;
        Click(editor, IDC_VARDO_TIMER_WEEK);
        // The choice locks as soon as it is made, before there is a row.
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_TIMER_DAY)) << "the type is locked";
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_TIMER_MONDAY));
        Click(editor, IDC_VARDO_TIMER_MONDAY);
        Click(editor, IDC_VARDO_TIMER_FRIDAY);
        Click(editor, IDC_VARDO_TIMER_NEW);
        EXPECT_EQ(Row(editor, 0), "1|00:00:00|unbegrenzt");
        Click(editor, IDC_VARDO_TIMER_NEW);
        // Only the last interval may stay open. The new row starts at 00:00:00, so row 1 becomes
        // 00:00:00 to 00:00:00, an interval the check on OK refuses until its times are edited.
        EXPECT_EQ(Row(editor, 0), "1|00:00:00|00:00:00") << "the open end is closed at the new start";
        EXPECT_EQ(Row(editor, 1), "2|00:00:00|unbegrenzt");
        CVARDOTimerListCtrl& list = editor.GetList();
        list.SetItemText(0, 1, "06:00:00");
        list.SetItemText(0, 2, "08:00:00");
        // 07:00:00 lies inside row 1, which runs from 06:00:00 to 08:00:00. The failing row has
        // index 1 and is named as "2" in the message.
        list.SetItemText(1, 1, "07:00:00");
        Screenshot(sheet->m_hWnd, "CVARDOTimerDlg");
        responder.ExpectMessageBox(IDOK, "Die Startzeit in Zeile \"2\"");
        sheet->PressButtonOK();
        // An ASSERT, because the lines below go on using the editor and its list, which exist only
        // while the sheet is open.
        ASSERT_NE(::IsWindow(sheet->m_hWnd), FALSE) << "the sheet stays open";
        // 09:00:00 is after the previous end of 08:00:00, so the order holds again and the later
        // OK goes through.
        list.SetItemText(1, 1, "09:00:00");
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND dialog) {
            CString caption;
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            EXPECT_EQ(caption, "Zeitintervalle");
            EditorHost::Screenshot(dialog, "CVARDOWeekTimeIntervalDlg");
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_TIMER_VIEW);
        EXPECT_EQ(list.GetItemCount(), 2) << "the dialog's intervals are listed again";
        // The first ten characters are the row number and the start; the end is left out of the
        // comparison.
        EXPECT_EQ(Row(editor, 0).substr(0, 10), "1|06:00:00");
        sheet->PressButtonOK();
    }));
    const CVARDOTimerInstruction& kept = Kept();
    EXPECT_TRUE(kept.IsTypeWeek());
    EXPECT_FALSE(kept.IsTypeDay());
    EXPECT_TRUE(kept.IsMonday());
    EXPECT_TRUE(kept.IsFriday());
    EXPECT_FALSE(kept.IsTuesday());
    EXPECT_EQ(kept.GetTimerCount(), 2);
    EXPECT_EQ(Interval(kept, "1"), "06:00:00-08:00:00");
    // Nine characters cover the start and the dash. The end, which was open before the week dialog
    // wrote the rows back, is not compared.
    EXPECT_EQ(Interval(kept, "2").substr(0, 9), "09:00:00-");
}

TEST_F(TimerEditor, ADayProgramStartsTodayAndItsCalendarDialogCancelsWithoutChangeAndKeepsItsPlace) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOTimerDlg& editor = Editor(page);
        Click(editor, IDC_VARDO_TIMER_DAY);
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_TIMER_MONDAY)) << "a day program has no weekdays";
        Click(editor, IDC_VARDO_TIMER_NEW);
        zuk::CDateTime today;
        today.SetCurrentTime(false, false);
        CString expected;
        // A day program's start carries a date: on 5 March 2026 the row would read "1|05.03.2026
        // 00:00:00|unbegrenzt". The time is midnight and not the current time.
        expected.Format("1|%02d.%02d.%04d 00:00:00|unbegrenzt", today.GetDay(), today.GetMonth(), today.GetYear());
        EXPECT_EQ(Row(editor, 0), std::string(expected));
        // Filled by the first dialog and compared in the second, so it must outlive both
        // callbacks.
        CRect placed;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            // The calendar answers to the placeholder's ID, so a lookup by that ID still finds a
            // control.
            EXPECT_NE(::GetDlgItem(dialog, IDC_VARDO_DAY_INTERVAL_PLACEHOLDER), nullptr)
                << "the calendar took its place";
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDC_VARDO_DAY_INTERVAL_TODAY, BN_CLICKED), 0);
            // Moves the dialog to 40, 30 with a size of 620 by 430, then reads the rectangle back.
            // The later comparison thus uses the place the window really got.
            CWnd::FromHandle(dialog)->MoveWindow(40, 30, 620, 430);
            ::GetWindowRect(dialog, &placed);
            EditorHost::Screenshot(dialog, "CVARDODayTimeIntervalDlg");
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_TIMER_VIEW);
        EXPECT_EQ(Row(editor, 0), std::string(expected)) << "Cancel changes nothing";
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            CRect reopened;
            ::GetWindowRect(dialog, &reopened);
            EXPECT_EQ(reopened, placed) << "the dialog reopens where it was closed";
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_TIMER_VIEW);
        sheet->PressButtonOK();
    }));
    EXPECT_TRUE(Kept().IsTypeDay());
    EXPECT_EQ(Kept().GetTimerCount(), 1);
}

TEST_F(TimerEditor, DeletingARowRenumbersAndTheLastRowLeftReopensTheTypeChoice) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOTimerDlg& editor = Editor(page);
        Click(editor, IDC_VARDO_TIMER_WEEK);
        for (int i = 0; i < 3; ++i)
            Click(editor, IDC_VARDO_TIMER_NEW);
        CVARDOTimerListCtrl& list = editor.GetList();
        list.SetItemText(2, 1, "10:00:00");
        SelectOnly(editor, 1);
        // The command goes straight to the editor, so this step exercises the removal itself and
        // does not depend on the button being enabled.
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_TIMER_REMOVE, BN_CLICKED), 0);
        ASSERT_EQ(list.GetItemCount(), 2);
        // The former row 3 moves up and takes number 2, but keeps its start and its open end.
        EXPECT_EQ(Row(editor, 1), "2|10:00:00|unbegrenzt");
        // The item ID has to be renumbered along with the visible number, since stored intervals
        // are found by ID.
        EXPECT_EQ(list.GetItemID(1), "2");
        Click(editor, IDC_VARDO_TIMER_NEW);
        EXPECT_EQ(Row(editor, 1), "2|10:00:00|00:00:00") << "the former row 3's open end is closed";
        // Index 0 is removed three times because the remaining rows move up after each removal.
        for (int i = 0; i < 3; ++i) {
            SelectOnly(editor, 0);
            editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_TIMER_REMOVE, BN_CLICKED), 0);
        }
        EXPECT_EQ(list.GetItemCount(), 0);
        // The type opens again once the list is empty; with rows present it would have stayed
        // locked.
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_TIMER_DAY)) << "the type is open again";
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_TIMER_NEW));
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetTimerCount(), 0);
}

TEST_F(TimerEditor, TheStoredTypeSetsTheControlsAndADayProgramKeepsItsWeekdayFlags) {
    // The first case is a stored day program. The second has neither type set and yet holds an
    // interval: the choice is open and adding is locked, but the existing row can still be viewed.
    struct Case {
        bool day;
        bool week;
        bool openChoice; // "Tag" and "Woche" enabled
        bool canAdd;     // "Neu" enabled
    } cases[] = {{true, false, false, true}, {false, false, true, false}};
    for (const Case& c : cases) {
        auto* timer = dynamic_cast<CVARDOTimerInstruction*>(entry->GetInstruction());
        timer->SetTypeDay(c.day);
        timer->SetTypeWeek(c.week);
        // A day program's weekday controls are disabled, so OK must leave this flag as stored and
        // not write it back as unset.
        timer->SetMonday(true);
        // In the second round the instruction already holds the interval saved by the first, so
        // the count of 1 needs an empty start.
        timer->RemoveAllTimers();
        auto* interval = new CVARDOTimer;
        interval->SetId("1");
        interval->SetDateTimeFrom("01.02.2026 08:00:00");
        interval->SetDateTimeTo("01.02.2026 09:00:00");
        // The interval is handed over to the instruction and is not deleted here.
        timer->AddTimer(interval);
        ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
            CVARDOTimerDlg& editor = Editor(page);
            EXPECT_EQ(Enabled(editor, IDC_VARDO_TIMER_DAY), c.openChoice) << c.day;
            EXPECT_EQ(Enabled(editor, IDC_VARDO_TIMER_NEW), c.canAdd) << c.day;
            EXPECT_TRUE(Enabled(editor, IDC_VARDO_TIMER_VIEW)) << "the rows can be viewed: " << c.day;
            EXPECT_EQ(editor.GetList().GetItemCount(), 1);
            sheet->PressButtonOK();
        }));
        EXPECT_TRUE(Kept().IsMonday()) << "the stored weekday flag stays: " << c.day;
        EXPECT_EQ(Kept().IsTypeDay(), c.day);
        // The next round has to change the entry as stored by this OK, not the one the sheet was
        // opened with.
        entry = Stored("30");
    }
}

} // namespace
