// The heat/cold meter editor in the element sheet, both variants, and the table of factors its
// "Hilfe" opens: instantaneous power against the per-hour option, the virtual counter following
// the counter output, a chosen factor copied exactly, and a double click beside the rows.
#include "EditorControls.h"
#include "EditorHost.h"

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/HeadingLog.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOHCCounterDlg.h"
#include "app/ui/dialogs/instructions/CVARDOWaterCapacityCalDlg.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;

// The tests look at three stages of an entry: the one prepared before the sheet opens, the page's
// own while it is edited, and the one found again by its number with Stored after OK. The static
// helpers reach the instruction, the editor's controls and the calculator's list.
class HeatColdMeterEditor : public EditorHost {
protected:
    static CVARDOHCCounterInstruction& Counter(CVARDOWorkTableEntry* of) {
        // The entry has to hold a heat/cold instruction, because the result of the cast is
        // dereferenced at once.
        return *dynamic_cast<CVARDOHCCounterInstruction*>(of->GetInstruction());
    }
    static CVARDOHCCounterDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<CVARDOHCCounterDlg>(page); }
    static CString Text(CWnd& editor, int id) { return editorhost::ControlText(editor, id); }
    static bool Enabled(CWnd& editor, int id) { return editorhost::ControlEnabled(editor, id); }
    static void Click(CWnd& editor, int id) {
        // The point lies near the upper left corner of the control; without it mouseClick would
        // take the centre.
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // A click (or double click) in the calculator's list at `row`, or below the rows for -1.
    static void ClickRow(HWND dialog, int row, bool twice) {
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_CAPACITY_LIST)));
        auto* area = qobject_cast<QAbstractScrollArea*>(afxwin::testing::WidgetOf(list->m_hWnd));
        ASSERT_NE(area, nullptr);
        CRect rect;
        // For -1 the last row serves as the reference, so the list needs at least one row.
        list->GetItemRect(row < 0 ? list->GetItemCount() - 1 : row, &rect, LVIR_BOUNDS);
        // Ten pixels in from the left; vertically the middle of the row, or 20 pixels under the
        // last one. The latter needs free space in the list below its rows.
        QPoint at(rect.left + 10, row < 0 ? rect.bottom + 20 : rect.CenterPoint().y);
        // The rectangle is in the list's coordinates, but the mouse events go to the viewport
        // inside it, which may be offset by the header and the frame.
        at = area->viewport()->mapFrom(area, at);
        // A user's double click: the first click, then the second that the platform reports as
        // the double click.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(area->viewport(), Qt::LeftButton, {}, at);
    }
    // The calculator's OK button, which is enabled only while there is a factor to take.
    static bool TakeEnabled(HWND dialog) { return ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) != FALSE; }
};

TEST_F(HeatColdMeterEditor, InstantaneousPowerClearsAndDisablesThePerHourOption) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    // Set before the sheet opens, so that the option starts checked and its clearing can be seen.
    Counter(entry).SetPerHour(true);
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOHCCounterDlg& editor = Editor(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_HC_VIRTUAL_COUNTER), BST_UNCHECKED);
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_HC_VIRTUAL_COUNTER));
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_HC_COUNTER_OUTPUT));
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_HC_PER_HOUR), BST_CHECKED);
        Screenshot(sheet->m_hWnd, "CVARDOHCCounterDlg");
        Click(editor, IDC_VARDO_HC_CURRENT_POWER);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_HC_PER_HOUR), BST_UNCHECKED);
        for (int id : {IDC_VARDO_HC_PER_HOUR, IDC_VARDO_HC_POWER_ID, IDC_VARDO_HC_POWER_CHOOSE})
            EXPECT_FALSE(Enabled(editor, id)) << id;
        // The page's entry has already changed with the click, before OK is pressed.
        EXPECT_FALSE(Counter(page.m_pEntry).IsPerHour());
        EXPECT_EQ(Counter(page.m_pEntry).GetCurrentPower(), "TRUE");
        // The second click switches instantaneous power off again: the option becomes available,
        // but its earlier check does not come back.
        Click(editor, IDC_VARDO_HC_CURRENT_POWER);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_HC_PER_HOUR));
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_HC_PER_HOUR), BST_UNCHECKED) << "re-enabled, not checked";
        // The third click switches it on once more, so that OK stores the state TRUE without the
        // per-hour option.
        Click(editor, IDC_VARDO_HC_CURRENT_POWER);
        sheet->PressButtonOK();
    }));
    EXPECT_FALSE(Counter(Stored("30")).IsPerHour());
    EXPECT_EQ(Counter(Stored("30")).GetCurrentPower(), "TRUE");
}

TEST_F(HeatColdMeterEditor, TheVirtualCounterVariantLocksPowerAndFollowsTheCounterOutput) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER_X", "31", "Zaehler");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOHCCounterDlg& editor = Editor(page);
        // This variant opens with the virtual counter checked, where the plain one opens with it
        // unchecked.
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_HC_VIRTUAL_COUNTER), BST_CHECKED);
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_HC_CURRENT_POWER));
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER));
        // The virtual counter's number is locked until the counter output is switched on.
        Click(editor, IDC_VARDO_HC_COUNTER_OUTPUT);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER));
        editor.SetDlgItemText(IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER, "3");
        Screenshot(sheet->m_hWnd, "CVARDOHCCounterDlg-variant");
        sheet->PressButtonOK();
    }));
    EXPECT_TRUE(Counter(Stored("31")).IsVirtualInput());
    EXPECT_EQ(Counter(Stored("31")).GetVirtualCounter(), 3);
}

TEST_F(HeatColdMeterEditor, TheFlowTemperatureIsNamedByItsEntry) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    AddEntry("DEF_READ_TEMP", "12", "Vorlauf");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOHCCounterDlg& editor = Editor(page);
        // Setting the text is enough: the name beside it follows at once, without a further
        // action.
        editor.SetDlgItemText(IDC_VARDO_HC_FLOW_ID, "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_HC_FLOW_NAME), "Vorlauf");
        // A number without an entry in the program leaves the name empty but is still accepted,
        // and it is stored as typed.
        editor.SetDlgItemText(IDC_VARDO_HC_RETURN_ID, "65110");
        EXPECT_EQ(Text(editor, IDC_VARDO_HC_RETURN_NAME), "") << "no program entry";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Counter(Stored("30")).GetFlowTempId(), "12");
    EXPECT_EQ(Counter(Stored("30")).GetFlowTempName(), "Vorlauf");
    EXPECT_EQ(Counter(Stored("30")).GetReturnTempId(), "65110");
}

TEST_F(HeatColdMeterEditor, TheChooserSetsTheReturnTemperature) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    AddEntry("DEF_READ_TEMP", "13", "Ruecklauf");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOHCCounterDlg& editor = Editor(page);
        // Prepared before the button's message, because the chooser opens and is answered inside
        // the SendMessage below.
        ExpectChoice("", "13");
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_HC_RETURN_CHOOSE, BN_CLICKED), 0);
        EXPECT_EQ(Text(editor, IDC_VARDO_HC_RETURN_NAME), "Ruecklauf");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Counter(Stored("30")).GetReturnTempId(), "13");
    EXPECT_EQ(Counter(Stored("30")).GetReturnTempName(), "Ruecklauf");
}

TEST_F(HeatColdMeterEditor, TheCalculatorCopiesTheChosenFactorExactly) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    struct Case {
        int row;
        const char* factor;
    };
    // Both factors are compared as text, so a rounding or another notation would show. The second
    // pass edits the entry stored by the first and thus has to replace 0.00419 with 4190000.
    for (const Case c : {Case{2, "0.00419"}, Case{3, "4190000"}}) {
        ASSERT_TRUE(Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
            CVARDOHCCounterDlg& editor = Editor(page);
            // Created before the calculator opens, so that the headings set during its start are
            // recorded.
            const afxwin::testing::HeadingLog headings;
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
                // Without this check an empty log would pass the next one, as no headings means no
                // misfits.
                EXPECT_GT(headings.Count(), 1u);
                EXPECT_EQ(headings.Misfits(), "") << "of " << headings.Count() << " headings";
                EXPECT_FALSE(TakeEnabled(dialog)) << "no row selected yet";
                ClickRow(dialog, c.row, false);
                EXPECT_TRUE(TakeEnabled(dialog));
                if (c.row == 2)
                    afxwin::testing::SaveScreenshot(dialog, "CVARDOWaterCapacityCalDlg");
                ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
            });
            // Returns only when the calculator has closed, so the next line reads the field with
            // the factor already copied.
            editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_HC_HELP, BN_CLICKED), 0);
            EXPECT_EQ(Text(editor, IDC_VARDO_HC_CAPACITY), c.factor);
            sheet->PressButtonOK();
        }));
        EXPECT_EQ(Counter(Stored("30")).GetHeatCapacity(), c.factor);
    }
    (void)entry;
}

TEST_F(HeatColdMeterEditor, TheCalculatorsHeadingsComeInTheLanguageOfTheStringTable) {
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    // Constructed under the program's own resources; the language is switched only afterwards,
    // around DoModal. The headings are therefore loaded when the dialog opens.
    CVARDOWaterCapacityCalDlg calculator(nullptr);
    std::vector<std::string> headings;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(dialog)->GetDlgItem(IDC_VARDO_CAPACITY_LIST));
        // The null check sits in the loop condition and not in an assertion, so a missing list
        // still reaches the message that closes the modal dialog. The comparison at the end then
        // fails on the empty headings.
        for (int column = 0; list != nullptr && column < 4; ++column) {
            char heading[64] = {};
            LVCOLUMN item{};
            item.mask = LVCF_TEXT;
            item.pszText = heading;
            item.cchTextMax = sizeof heading;
            list->GetColumn(column, &item);
            // Copies the text, since the buffer is a fresh one for the next column.
            headings.emplace_back(heading);
        }
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    AfxSetResourceHandle(english);
    calculator.DoModal();
    // Restored before the library is freed, so that the resource handle does not point to an
    // unloaded module.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    ::FreeLibrary(english);
    EXPECT_EQ(headings, (std::vector<std::string>{"en-32966", "en-36393", "en-33008", "en-36394"}));
}

// The element sheet that the setup assistant's programming page opens has its caption from the
// string table.
TEST_F(HeatColdMeterEditor, TheElementSheetsCaptionComesFromTheStringTable) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    CString caption;
    // The parameter is the handle of the opening sheet and hides the fixture's member of the same
    // name.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND sheet) {
        CWnd::FromHandle(sheet)->GetWindowText(caption);
        ::SendMessage(sheet, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    AfxSetResourceHandle(english);
    // The sheet is given a clone that it owns through the unique_ptr; it opens modally, so the
    // caption has been read when the call returns.
    programView->OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry>(programView->GetEntryClone(entry)),
                                programView->GetWorkTableCollection(), false, {});
    AfxSetResourceHandle(AfxGetInstanceHandle());
    ::FreeLibrary(english);
    EXPECT_EQ(caption, "en-32997");
}

// The columns take 2, 10, 10 and 10 32nds of the list's client width less 3; at open the last
// takes what the others leave less 2. At open the rows were not there yet: the vertical bar
// they bring took its width from the client area only afterwards.
TEST_F(HeatColdMeterEditor, TheCalculatorsColumnsTakeTheirShares) {
    CVARDOWaterCapacityCalDlg calculator(nullptr);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(dialog)->GetDlgItem(IDC_VARDO_CAPACITY_LIST));
        ASSERT_NE(list, nullptr);
        const int shares[] = {2, 10, 10, 10};
        // First the widths as the dialog opened, then those after a change of its size.
        for (const bool opened : {true, false}) {
            if (!opened)
                CWnd::FromHandle(dialog)->MoveWindow(0, 0, 700, 900);
            CRect client;
            list->GetClientRect(&client);
            const QScrollBar* bar =
                qobject_cast<QAbstractScrollArea*>(afxwin::testing::WidgetOf(list->m_hWnd))->verticalScrollBar();
            // Only for the opening state is the bar's width added back, because the columns were
            // computed before the bar took its place. After the resize the client area already
            // excludes it.
            const int barWidth = opened && bar->isVisible() ? bar->sizeHint().width() : 0;
            const int width = client.Width() + barWidth - 3;
            int given = 0;
            for (int column = 0; column < 3; ++column) {
                // Multiplied first, then divided with the fraction dropped: a width of 330 gives
                // 20, 103 and 103.
                EXPECT_EQ(list->GetColumnWidth(column), width * shares[column] / 32) << column << opened;
                given += width * shares[column] / 32;
            }
            // With the width of 330 the first three take 226, so the last gets 102 at opening.
            // After the resize it takes its plain share, 103.
            EXPECT_EQ(list->GetColumnWidth(3), opened ? width - given - 2 : width * 10 / 32);
        }
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    calculator.DoModal();
}

// Before, the double click ended the calculator with an empty result, and Cp became empty.
TEST_F(HeatColdMeterEditor, ADoubleClickBesideTheRowsLeavesTheCalculatorOpen) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_HEATCOLDMETER", "30", "Waerme");
    // A starting value that no tested row offers, so that both a lost and a newly taken factor can
    // be told from it.
    Counter(entry).SetHeatCapacity("4.19");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOHCCounterDlg& editor = Editor(page);
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            // Enlarged so that the list has room below its last row; the click beside the rows
            // lands there.
            CWnd::FromHandle(dialog)->MoveWindow(0, 0, 700, 900);
            ClickRow(dialog, -1, true);
            EXPECT_NE(::IsWindowVisible(dialog), FALSE) << "the calculator stays open";
            // The click below the rows selected nothing, so there is still no factor to take.
            EXPECT_FALSE(TakeEnabled(dialog));
            // This double click also closes the calculator; no OK is sent.
            ClickRow(dialog, 0, true);
        });
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_HC_HELP, BN_CLICKED), 0);
        EXPECT_EQ(Text(editor, IDC_VARDO_HC_CAPACITY), "4190") << "a double click on a row takes it";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Counter(Stored("30")).GetHeatCapacity(), "4190");
}

} // namespace
