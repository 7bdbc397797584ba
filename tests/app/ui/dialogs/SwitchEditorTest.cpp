// The switch editor in the element sheet: a new instruction's controls and picture, the picture
// following the upper limit and the inversion, a mode change dropping the old ID, names looked up
// by table ID, the chooser filling both edits and fields, and a chosen data point that is no
// program entry keeping its name.
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"

#include <QTest>

namespace {

using editorhost::EditorHost;

// Drives the switch editor inside the element sheet and compares the controls with what is stored
// afterwards. SetUp puts entry 12, named Tuer, and the switch entry 40 into the program table, so
// references have something to point at. A test hands a lambda to Edit, works the controls while
// the sheet is open and closes the sheet with OK. Kept then reads the instruction back from the
// stored entry, so control state is checked inside the lambda and saved state after it.
class SwitchEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_READ_STATE", "12", "Tuer");
        entry = AddEntry("DEF_SWITCH", "40", "Relais");
    }
    static CVARDOSwitchDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<CVARDOSwitchDlg>(page); }
    // Clicks near the top left corner. QTest's default is the widget's centre, which in a wide
    // check box or radio button can lie beyond the indicator and label, where Qt ignores the
    // click.
    static void Click(CWnd& editor, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    static CString Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Enabled(CWnd& editor, int id) { return editor.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Looks entry 40 up again on each call, so it shows the state after the last OK. The entry
    // must exist and hold a switch instruction, since neither pointer is tested before it is
    // dereferenced.
    CVARDOSwitchInstruction& Kept() { return *dynamic_cast<CVARDOSwitchInstruction*>(Stored("40")->GetInstruction()); }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(SwitchEditor, ANewSwitchShowsItsDefaultsAndThePictureFollowsTheUpperLimitAndTheInversion) {
    const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOSwitchDlg& editor = Editor(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_UPPER_LIMIT), BST_UNCHECKED);
        // The upper controls are disabled because the upper limit is off. The lower chooser is
        // disabled for another reason: the lower limit starts as a value, and there is an entry to
        // choose only for a reference.
        for (int id : {IDC_VARDO_SWITCH_UPPER_VALUE, IDC_VARDO_SWITCH_UPPER_ADDRESS, IDC_VARDO_SWITCH_UPPER_ID,
                       IDC_VARDO_SWITCH_UPPER_CHOOSE, IDC_VARDO_SWITCH_LOWER_CHOOSE})
            EXPECT_FALSE(Enabled(editor, id)) << id;
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_LIMIT), BST_CHECKED);
        // Checked and disabled together mean that the user cannot switch the lower limit off; only
        // the upper one is optional.
        EXPECT_FALSE(Enabled(editor, IDC_VARDO_SWITCH_LOWER_LIMIT));
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_VALUE), BST_CHECKED);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_HYSTERESIS), "0.1");
        // The picture depends on two states: 291 with the lower limit alone, 292 once the upper
        // limit is added, and 294 when the output is inverted as well.
        EXPECT_EQ(editor.GetPictureId(), 291u);
        Screenshot(sheet->m_hWnd, "CVARDOSwitchDlg");
        Click(editor, IDC_VARDO_SWITCH_UPPER_LIMIT);
        EXPECT_EQ(editor.GetPictureId(), 292u);
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_SWITCH_UPPER_ID));
        Click(editor, IDC_VARDO_SWITCH_OUTPUT_REVERSE);
        EXPECT_EQ(editor.GetPictureId(), 294u);
        Screenshot(sheet->m_hWnd, "CVARDOSwitchDlg-upper-inverted");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, "25.5");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "20");
        // Return is pressed with the focus in an edit field, where the other tests call
        // PressButtonOK. The result of Edit therefore also shows that the key accepts the sheet.
        editor.GetDlgItem(IDC_VARDO_SWITCH_HYSTERESIS)->SetFocus();
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(accepted);
    const CVARDOSwitchInstruction& kept = Kept();
    EXPECT_TRUE(kept.IsUpperLimit());
    EXPECT_TRUE(kept.IsOutputReverse());
    EXPECT_EQ(kept.GetUpperId(), "25.5");
    EXPECT_EQ(kept.GetLowerId(), "20");
    EXPECT_TRUE(kept.GetLowerName().IsEmpty()) << "a value has no name";
}

// Follows one lower limit through its states: value 20, emptied by the mode change, reference 12
// with the name Tuer, then reference 13 without a name. The leading address is filled by the
// chooser instead of by typing.
TEST_F(SwitchEditor, AModeChangeDropsTheIdAndAReferenceTakesItsEntrysName) {
    const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOSwitchDlg& editor = Editor(page);
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "20");
        Click(editor, IDC_VARDO_SWITCH_LOWER_ADDRESS);
        EXPECT_TRUE(Text(editor, IDC_VARDO_SWITCH_LOWER_ID).IsEmpty()) << "the mode change empties the ID";
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_SWITCH_LOWER_CHOOSE));
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_VALUE), BST_UNCHECKED);
        // Setting the text is enough to update the name; the field needs neither a focus change
        // nor OK.
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_NAME), "Tuer");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "13");
        EXPECT_TRUE(Text(editor, IDC_VARDO_SWITCH_LOWER_NAME).IsEmpty()) << "no entry 13";
        // The answer has to be queued before the click, because the chooser opens and closes while
        // the click is being handled.
        ExpectChoice("", "12");
        Click(editor, IDC_VARDO_SWITCH_LEADING_CHOOSE);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LEADING_ID), "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LEADING_NAME), "Tuer");
        sheet->PressButtonOK();
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(Kept().IsLowerAddress());
    // An ID without an entry is stored as typed; the failed lookup empties the name only.
    EXPECT_EQ(Kept().GetLowerId(), "13");
    EXPECT_EQ(Kept().GetLeadingAddress(), "12");
    EXPECT_EQ(Kept().GetLeadingName(), "Tuer");
    // Entry 40 itself is called Relais and its lower reference 13 has no name, so Tuer can get
    // into this XML only through the leading address.
    EXPECT_NE(EntryXml("40").find("Tuer"), std::string::npos) << EntryXml("40");
}

TEST_F(SwitchEditor, AnUnusedUpperLimitShowsNoModeAndAModeThatStaysUncheckedKeepsTheOther) {
    const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOSwitchDlg& editor = Editor(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_UPPER_VALUE), BST_UNCHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_UPPER_ADDRESS), BST_UNCHECKED);
        Click(editor, IDC_VARDO_SWITCH_LOWER_ADDRESS);
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "12");
        // A click reported for the value button that left it unchecked.
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_SWITCH_LOWER_VALUE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(editor.GetDlgItem(IDC_VARDO_SWITCH_LOWER_VALUE)->m_hWnd));
        // The handler has to read the button's state and not take the message alone as a choice.
        // Otherwise it would switch to value mode and empty the ID, as a real mode change does.
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_ADDRESS), BST_CHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_VALUE), BST_UNCHECKED);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_ID), "12") << "the reference stays";
        EXPECT_TRUE(Enabled(editor, IDC_VARDO_SWITCH_LOWER_CHOOSE));
        sheet->PressButtonOK();
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(Kept().IsLowerAddress());
    EXPECT_FALSE(Kept().GetLowerValue());
    EXPECT_EQ(Kept().GetLowerName(), "Tuer");
}

// A name found by table lookup alone would be lost here: 65102 is not among the entries the
// fixture adds, just as 13 has no name in the test above.
TEST_F(SwitchEditor, AConstantChosenForTheLowerLimitKeepsItsNameAfterOkAndOnReopening) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    // Value and address are separate flags, so one is cleared and the other set. Doing this on the
    // instruction before the sheet opens makes the chooser available without a click on the mode
    // button.
    dynamic_cast<CVARDOSwitchInstruction*>(entry->GetInstruction())->SetLowerValue(0);
    dynamic_cast<CVARDOSwitchInstruction*>(entry->GetInstruction())->SetLowerAddress(1);
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOSwitchDlg& editor = Editor(page);
        ExpectChoice("", "65102");
        Click(editor, IDC_VARDO_SWITCH_LOWER_CHOOSE);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_NAME), "K2");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetLowerId(), "65102");
    EXPECT_EQ(Kept().GetLowerName(), "K2") << "a constant is no program entry, yet its name stays";
    // The second round opens the stored entry, so the name shown comes from the saved data and not
    // from the editor that chose it.
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_EQ(Text(Editor(page), IDC_VARDO_SWITCH_LOWER_NAME), "K2");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetLowerName(), "K2") << "and after loading and OK again";
}

} // namespace
