// The peak-load optimisation editor in the element sheet: a new instruction's choices, the
// modes with their times, the priority range and unit the page sets by the entry's cycles, and
// times kept when an entry is accepted outside on/off mode.
#include "EditorControls.h"
#include "EditorHost.h"

#include "afxwin/controls/CComboBox.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOPeakOptimizationDlg.h"

namespace {

using editorhost::EditorHost;

// Runs the peak-load editor inside the real element sheet. Each test prepares the entry "95"
// before Edit, because the controls are filled when the sheet opens, then works on them in the
// callback and closes with PressButtonOK. Only afterwards does it read the outcome, and it looks
// the entry up again through Stored instead of relying on the pointer it started with. Range and
// unit come from the page, while the modes and times belong to the dialog, so tests that call the
// dialog's own methods separate the two.
class PeakOptimizationEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_PEAKLOADOPTIMIZER", "95", "Kessel");
    }
    // The entry must hold a peak-load instruction. The pointer cast yields null for another kind,
    // and the result is dereferenced without a check.
    static CVARDOPeakOptInstruction& Peak(CVARDOWorkTableEntry* of) {
        return *dynamic_cast<CVARDOPeakOptInstruction*>(of->GetInstruction());
    }
    static CVARDOPeakOptimizationDlg& Editor(CVARDOInputMainPropPage& page) {
        return EditorOf<CVARDOPeakOptimizationDlg>(page);
    }
    static CString Text(CWnd& editor, int id) { return editorhost::ControlText(editor, id); }
    static bool Enabled(CWnd& editor, int id) { return editorhost::ControlEnabled(editor, id); }
    // Sends the parent the notification of a click but leaves the check state alone. Callers
    // therefore set the button with CheckDlgButton first, or the handler would read the old mode.
    static void Click(CWnd& editor, int id) {
        editor.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(editor.GetDlgItem(id)->m_hWnd));
    }
    static CComboBox& Priorities(CWnd& editor) {
        return *dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_PEAK_PRIORITY));
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(PeakOptimizationEditor, ANewInstructionSwitchesOffAtOnceAndOnOffEnablesTheTimes) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_INPUT), "0");
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_PRIORITY), "1");
        // The cycle of a freshly added entry gives the short range 1 to 5 in kilowatts; the next
        // test sets the cycle that gives the long one.
        EXPECT_EQ(Priorities(editor).GetCount(), 5);
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_UNIT), "[kW]");
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_PEAK_DIRECTLY_OFF), BST_CHECKED);
        for (int id : {IDC_VARDO_PEAK_MIN_ON, IDC_VARDO_PEAK_MIN_OFF, IDC_VARDO_PEAK_MAX_OFF})
            EXPECT_FALSE(Enabled(editor, id)) << id;
        Screenshot(sheet->m_hWnd, "CVARDOPeakOptimizationDlg");
        // CheckDlgButton changes this one button and not its group, so the cleared "directly off"
        // expected below has to come from the editor's handler.
        editor.CheckDlgButton(IDC_VARDO_PEAK_ON_OFF, BST_CHECKED);
        Click(editor, IDC_VARDO_PEAK_ON_OFF);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_PEAK_DIRECTLY_OFF), BST_UNCHECKED);
        for (int id : {IDC_VARDO_PEAK_MIN_ON, IDC_VARDO_PEAK_MIN_OFF, IDC_VARDO_PEAK_MAX_OFF})
            EXPECT_TRUE(Enabled(editor, id)) << id;
        editor.SetDlgItemText(IDC_VARDO_PEAK_MIN_ON, "30");
        editor.SetDlgItemText(IDC_VARDO_PEAK_TARGET, "12.5");
        sheet->PressButtonOK();
    }));
    const CVARDOPeakOptInstruction& kept = Peak(Stored("95"));
    EXPECT_EQ(kept.GetMinOnTime(), "30");
    // What is typed into the target field is read back through GetDayTariff, despite the different
    // name.
    EXPECT_EQ(kept.GetDayTariff(), "12.5");
    EXPECT_TRUE(kept.IsOnOff());
    EXPECT_FALSE(kept.IsDirectlyOff());
    EXPECT_FALSE(kept.IsSynchronize());
}

TEST_F(PeakOptimizationEditor, AnHourlyStorageCycleOffersTwelvePrioritiesInCubicMetres) {
    // The cycle has to be set before the sheet opens, since the page derives both the number of
    // priorities and the unit from it.
    entry->SetCycle("60");
    Peak(entry).SetPriority("7");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        CComboBox& priorities = Priorities(editor);
        ASSERT_EQ(priorities.GetCount(), 12);
        CString last;
        // Item positions start at 0 and priorities at 1, so position 11 is the twelfth item and
        // reads "12".
        priorities.GetLBText(11, last);
        EXPECT_EQ(last, "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_UNIT), "[m^3/h]");
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_PRIORITY), "7");
        // Shrinks the list to 1 to 5 while 7 is selected. The editor must then select nothing
        // rather than move to a neighbouring priority, which OK would store.
        editor.SetPriorityCount(5);
        EXPECT_EQ(priorities.GetCurSel(), CB_ERR) << "7 is no longer among them";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Peak(Stored("95")).GetPriority(), "7") << "no selection keeps the priority";
}

// Loading alone leaves the first item selected; the page's priority range that follows it
// selects none for a priority outside the range, and accepting then keeps the stored one.
TEST_F(PeakOptimizationEditor, APriorityOutsideTheRangeShowsNoSelectionAndIsKept) {
    Peak(entry).SetPriority("9");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        EXPECT_EQ(Priorities(editor).GetCurSel(), CB_ERR);
        // Fills the controls from the instruction a second time without the page's range step,
        // which makes the intermediate state visible: "1" is shown although 9 is stored.
        editor.UpdateEditField();
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_PRIORITY), "1") << "loading alone";
        // Repeats the page's step. Without it OK would meet the selected "1" instead of an empty
        // selection, and the 9 would be at risk.
        editor.SetPriorityCount(5);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Peak(Stored("95")).GetPriority(), "9");
}

// Before, the times were filled only in on/off mode, and accepting the entry in another mode
// stored them as empty texts.
TEST_F(PeakOptimizationEditor, TimesStoredInOnOffModeSurviveAnOkInAnotherMode) {
    // A new instruction starts as "directly off", so that flag is cleared before on/off is set;
    // otherwise two modes would be on at once.
    Peak(entry).SetDirectlyOff(false);
    Peak(entry).SetOnOff(true);
    // Three different times, so that a mix-up between the fields would show in the final checks.
    Peak(entry).SetMinOnTime("30");
    Peak(entry).SetMinOffTime("40");
    Peak(entry).SetMaxOffTime("50");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        editor.CheckDlgButton(IDC_VARDO_PEAK_SYNCHRONIZE, BST_CHECKED);
        Click(editor, IDC_VARDO_PEAK_SYNCHRONIZE);
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_MAX_OFF), "50") << "shown, disabled";
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_PEAK_MAX_OFF));
        sheet->PressButtonOK();
    }));
    // A second round from the stored entry: the times now have to survive being loaded in
    // synchronize mode and accepted in "directly off", after already surviving one OK.
    ASSERT_TRUE(Edit(Stored("95"), [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_PEAK_SYNCHRONIZE), BST_CHECKED);
        editor.CheckDlgButton(IDC_VARDO_PEAK_DIRECTLY_OFF, BST_CHECKED);
        Click(editor, IDC_VARDO_PEAK_DIRECTLY_OFF);
        sheet->PressButtonOK();
    }));
    const CVARDOPeakOptInstruction& kept = Peak(Stored("95"));
    EXPECT_TRUE(kept.IsDirectlyOff());
    EXPECT_EQ(kept.GetMinOnTime(), "30");
    EXPECT_EQ(kept.GetMinOffTime(), "40");
    EXPECT_EQ(kept.GetMaxOffTime(), "50");
}

TEST_F(PeakOptimizationEditor, TheReleaseIdShowsItsEntrysNameAndAnUnknownOneNone) {
    AddEntry("DEF_READ_STATE", "14", "Freigabe Kessel");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        editor.SetDlgItemText(IDC_VARDO_PEAK_CHANNEL_ID, "14");
        // The name is expected straight after the text is set, with no click or change of focus
        // between, so the lookup must react to the text change itself.
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_CHANNEL_NAME), "Freigabe Kessel");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Peak(Stored("95")).GetChannelId(), "14");
    EXPECT_EQ(Peak(Stored("95")).GetChannelName(), "Freigabe Kessel");
}

TEST_F(PeakOptimizationEditor, TheChooserSetsTheReleaseDataPoint) {
    AddEntry("DEF_READ_STATE", "14", "Freigabe Kessel");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOPeakOptimizationDlg& editor = Editor(page);
        // The answer has to be registered before the command, because SendMessage returns only
        // when the chooser has been dealt with.
        ExpectChoice("", "14");
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_PEAK_CHOOSE, BN_CLICKED), 0);
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_CHANNEL_ID), "14");
        EXPECT_EQ(Text(editor, IDC_VARDO_PEAK_CHANNEL_NAME), "Freigabe Kessel");
        sheet->PressButtonOK();
    }));
    // Proves that the id came through exactly one chooser and was not filled in some other way.
    EXPECT_EQ(choosersShown, 1);
    EXPECT_EQ(Peak(Stored("95")).GetChannelId(), "14");
    EXPECT_EQ(Peak(Stored("95")).GetChannelName(), "Freigabe Kessel");
}

} // namespace
