// The PID controller editor in the element sheet: each controller type's fields and labels, a
// stored type outside the list shown and stored as "Undefiniert", the fields stored on OK, and a
// field that is no number keeping the sheet open.
#include "EditorHost.h"

#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXPIDControllerDlg.h"

#include "afxwin/controls/CComboBox.h"

#include <utility>

namespace {

using editorhost::EditorHost;

// Runs the PID controller editor inside the element sheet on the entry "60". A test picks a
// controller type through SelectType, which makes the editor enable its fields and rename its
// labels, then types or chooses values and presses OK. The stored instruction is read afterwards
// through Stored and Pid. List positions and stored type numbers differ, so a test that selects
// position 1 expects type 2 in the instruction.
class PidEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_PID_CONTROL", "60", "Regler");
    }
    NYXPIDInstruction& Pid(CVARDOWorkTableEntry* of) { return *dynamic_cast<NYXPIDInstruction*>(of->GetInstruction()); }
    static NYXPIDControllerDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<NYXPIDControllerDlg>(page); }
    static CString Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Enabled(CWnd& editor, int id) { return editor.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Setting the selection by code sends the parent no notification, so CBN_SELENDOK is sent by
    // hand. Without it the list would show the new type while fields and labels stayed as they
    // were.
    static void SelectType(NYXPIDControllerDlg& editor, int index) {
        CWnd* types = editor.GetDlgItem(IDC_NYX_PID_TYPE);
        static_cast<CComboBox*>(types)->SetCurSel(index);
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_PID_TYPE, CBN_SELENDOK), reinterpret_cast<LPARAM>(types->m_hWnd));
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(PidEditor, EachControllerTypeEnablesItsFieldsAndNamesTheValveLabels) {
    // Expected state of the editor for one list position. The valve-off field and its chooser have
    // a flag of their own, because "Analog" enables the other fields but not these two.
    struct Case {
        int index;
        const char* name;
        bool fields;
        bool close;
        const char* valveLabel;
        const char* posLabel;
        const char* unit;
    };
    // "Undefiniert" and "Drei-Wege-Ventil" share their labels and differ only in what is enabled.
    // "Analog" has other labels and a unit of five blanks, which the comparison below needs
    // exactly.
    const Case cases[] = {
        {0, "Undefiniert", false, false, "Auf:", "Laufzeit:", "[sec]"},
        {1, "Analog", true, false, "Stellwert:", "Max. Stellwert:", "     "},
        {2, "Drei-Wege-Ventil", true, true, "Auf:", "Laufzeit:", "[sec]"},
    };
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXPIDControllerDlg& editor = Editor(page);
        // All types run in one open sheet, so going from "Analog" to "Drei-Wege-Ventil" also
        // checks that labels and unit change back. The last row stays selected and is what OK
        // stores.
        for (const Case& c : cases) {
            SelectType(editor, c.index);
            EXPECT_EQ(Text(editor, IDC_NYX_PID_TYPE), c.name);
            for (int id : {IDC_NYX_PID_SET_POINT, IDC_NYX_PID_VALVE_ON, IDC_NYX_PID_ON_POS, IDC_NYX_PID_EXTENDED,
                           IDC_NYX_PID_INTEGRAL_OFFSET, IDC_NYX_PID_ANCILLARY_CHOOSE})
                EXPECT_EQ(Enabled(editor, id), c.fields) << c.name << " " << id;
            EXPECT_EQ(Enabled(editor, IDC_NYX_PID_VALVE_OFF), c.close) << c.name;
            EXPECT_EQ(Enabled(editor, IDC_NYX_PID_VALVE_OFF_CHOOSE), c.close) << c.name;
            EXPECT_EQ(Text(editor, IDC_NYX_PID_VALVE_ON_LABEL), c.valveLabel) << c.name;
            EXPECT_EQ(Text(editor, IDC_NYX_PID_ON_POS_LABEL), c.posLabel) << c.name;
            EXPECT_EQ(Text(editor, IDC_NYX_PID_ON_POS_UNIT), c.unit) << c.name;
        }
        Screenshot(sheet->m_hWnd, "NYXPIDControllerDlg");
        sheet->PressButtonOK();
    }));
    // Position 2 is stored as 3. The stored numbers are 0, 2 and 3 for the positions 0, 1 and 2;
    // the number 1 belongs to no position.
    EXPECT_EQ(Pid(Stored("60")).GetControllerType(), 3);
}

TEST_F(PidEditor, AStoredTypeOutsideTheListShowsUndefinedAndTheFieldsAreStored) {
    // Type 1 is the gap in that numbering, so the list falls back to position 0.
    Pid(entry).SetControllerType(1);
    Pid(entry).SetSetPointId(12);
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXPIDControllerDlg& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_NYX_PID_TYPE), "Undefiniert");
        EXPECT_EQ(Text(editor, IDC_NYX_PID_SET_POINT), "12");
        SelectType(editor, 1);
        editor.SetDlgItemText(IDC_NYX_PID_ACTUAL_VALUE, "13");
        editor.SetDlgItemText(IDC_NYX_PID_MAX_SET_POINT, "80");
        editor.SetDlgItemText(IDC_NYX_PID_ON_POS, "95.5");
        sheet->PressButtonOK();
    }));
    const NYXPIDInstruction& kept = Pid(Stored("60"));
    EXPECT_EQ(kept.GetControllerType(), 2);
    EXPECT_EQ(kept.GetSetPointId(), 12);
    EXPECT_EQ(kept.GetActualValueId(), 13);
    // 80 and 95.5 have exact binary representations, so these doubles can be compared for
    // equality.
    EXPECT_EQ(kept.GetMaxSetPointValue(), 80.0);
    EXPECT_EQ(kept.GetOnPos(), 95.5);
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage&) { sheet->PressButtonOK(); }));
    // Puts the unlisted type straight into the instruction, past the editor. The next OK changes
    // nothing in the sheet, so the 0 found afterwards comes from accepting alone.
    Pid(Stored("60")).SetControllerType(1);
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage&) { sheet->PressButtonOK(); }));
    EXPECT_EQ(Pid(Stored("60")).GetControllerType(), 0) << "an unknown type is written as 0";
}

TEST_F(PidEditor, AFieldThatIsNoNumberKeepsTheSheetOpenOnThePrompt) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXPIDControllerDlg& editor = Editor(page);
        SelectType(editor, 2);
        editor.SetDlgItemText(IDC_NYX_PID_INTEGRAL_OFFSET, "viel");
        editor.SetDlgItemText(IDC_NYX_PID_ON_POS, "30");
        // Reading the fields and checking them each prompt, as the framework's exchange does.
        responder.ExpectMessageBox(IDOK, "Zahl");
        responder.ExpectMessageBox(IDOK, "Zahl");
        sheet->PressButtonOK();
        // A failed check leaves only this callback, not the whole test. When it holds, the same
        // callback can correct the field and press OK a second time.
        ASSERT_TRUE(sheet->ContinueModal()) << "the sheet stays open";
        editor.SetDlgItemText(IDC_NYX_PID_INTEGRAL_OFFSET, "1.5");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Pid(Stored("60")).GetIntegralOffset(), 1.5);
    EXPECT_EQ(Pid(Stored("60")).GetOnPos(), 30.0) << "the fields after the failing one are stored too";
}

TEST_F(PidEditor, EachChooserButtonFillsItsOwnField) {
    AddEntry("DEF_READ_TEMP", "12", "Vorlauf");
    // Pairs each chooser button with the one field it may fill.
    const std::pair<int, int> choosers[] = {
        {IDC_NYX_PID_SET_POINT_CHOOSE, IDC_NYX_PID_SET_POINT},
        {IDC_NYX_PID_ACTUAL_VALUE_CHOOSE, IDC_NYX_PID_ACTUAL_VALUE},
        {IDC_NYX_PID_START_STOP_CHOOSE, IDC_NYX_PID_START_STOP},
        {IDC_NYX_PID_VALVE_ON_CHOOSE, IDC_NYX_PID_VALVE_ON},
        {IDC_NYX_PID_VALVE_OFF_CHOOSE, IDC_NYX_PID_VALVE_OFF},
        {IDC_NYX_PID_ANCILLARY_CHOOSE, IDC_NYX_PID_ANCILLARY},
    };
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXPIDControllerDlg& editor = Editor(page);
        // "Drei-Wege-Ventil" is the only type that enables the valve-off chooser, so all six
        // buttons belong to enabled controls.
        SelectType(editor, 2);
        for (const auto& [button, field] : choosers) {
            ExpectChoice("", "12");
            editor.SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0);
            EXPECT_EQ(Text(editor, field), "12") << button;
            // Puts the field back to "0", so each round starts from the same state. A chooser that
            // also wrote into another field would leave "12" there and fail the loop below.
            editor.SetDlgItemText(field, "0");
            for (const auto& [otherButton, other] : choosers)
                EXPECT_EQ(Text(editor, other), "0") << "only its own field, after " << button;
        }
        sheet->PressButtonOK();
    }));
}

} // namespace
