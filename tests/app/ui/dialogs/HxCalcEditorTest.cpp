// The h-x calculation editor in the element sheet: the six values loaded and stored, the
// critical humidity written with two significant digits, the pressure's chooser following
// "Referenz", and a field that is no number keeping the sheet open.
#include "EditorControls.h"
#include "EditorHost.h"

#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXDlgHxCalc.h"

namespace {

using editorhost::EditorHost;

// Each test starts with one fresh DEF_HX_CALC entry numbered 70, opens it with Edit and drives the
// open sheet from the lambda. What OK wrote is then read through Stored("70") and not through the
// pointer `entry`, which serves only up to the first edit; new checks should follow the same path.
class HxCalcEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_HX_CALC", "70", "Feuchte");
    }
    // The entry must hold an h-x instruction, because for another type the dynamic_cast gives null
    // and there would be nothing to refer to.
    static CVARDOHxCalcInstruction& Hx(CVARDOWorkTableEntry* of) {
        return *dynamic_cast<CVARDOHxCalcInstruction*>(of->GetInstruction());
    }
    static NYXDlgHxCalc& Editor(CVARDOInputMainPropPage& page) { return EditorOf<NYXDlgHxCalc>(page); }
    static CString Text(CWnd& editor, int id) { return editorhost::ControlText(editor, id); }
    // A BN_CLICKED message sent to the parent changes no button by itself, so both radio buttons
    // are set by hand first. The handler then finds the state a real click would have left, with
    // exactly the button `id` checked.
    static void Click(CDialog& editor, int id) {
        for (int button : {IDC_NYX_HX_PRESSURE_VALUE, IDC_NYX_HX_PRESSURE_REFERENCE})
            editor.CheckDlgButton(button, button == id ? BST_CHECKED : BST_UNCHECKED);
        // SendMessage returns only after the handler has run, so a test may check the effect of
        // the click on its next line.
        editor.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(editor.GetDlgItem(id)->m_hWnd));
    }
    static bool ChooserEnabled(CDialog& editor) {
        return editor.GetDlgItem(IDC_NYX_HX_PRESSURE_CHOOSE)->IsWindowEnabled() != FALSE;
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(HxCalcEditor, ANewInstructionShowsZerosAndTheValueMode) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXDlgHxCalc& editor = Editor(page);
        // The failure message prints the control id, the only way to tell which of the six fields
        // was wrong.
        for (int id : {IDC_NYX_HX_TEMP_INSIDE, IDC_NYX_HX_HUMIDITY_INSIDE, IDC_NYX_HX_TEMP_OUTSIDE,
                       IDC_NYX_HX_HUMIDITY_OUTSIDE, IDC_NYX_HX_PRESSURE, IDC_NYX_HX_CRITICAL_HUMIDITY})
            EXPECT_EQ(Text(editor, id), "0") << id;
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_NYX_HX_PRESSURE_VALUE), BST_CHECKED);
        EXPECT_FALSE(ChooserEnabled(editor));
        Screenshot(sheet->m_hWnd, "NYXDlgHxCalc");
        sheet->PressButtonOK();
    }));
    // The field shows "0", but the stored text ends in a decimal point when no decimals follow, so
    // even an untouched zero comes back as "0.".
    EXPECT_EQ(Hx(Stored("70")).GetCriticalHumidity(), "0.");
}

TEST_F(HxCalcEditor, TheSixValuesLoadAndStoreAndTheHumidityKeepsTwoDigits) {
    Hx(entry).SetTempInside("11");
    // Stored texts that are no clean numbers: this one loads as 12, the "x" below as 0.
    Hx(entry).SetHumidityInside("12abc");
    Hx(entry).SetTempOutside("13");
    Hx(entry).SetHumidityOutside("x");
    Hx(entry).SetSystemPress("101325");
    Hx(entry).SetCriticalHumidity("80.");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXDlgHxCalc& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_NYX_HX_TEMP_INSIDE), "11");
        EXPECT_EQ(Text(editor, IDC_NYX_HX_HUMIDITY_INSIDE), "12") << "the leading digits count";
        EXPECT_EQ(Text(editor, IDC_NYX_HX_HUMIDITY_OUTSIDE), "0") << "a text without digits is 0";
        EXPECT_EQ(Text(editor, IDC_NYX_HX_PRESSURE), "101325");
        EXPECT_EQ(Text(editor, IDC_NYX_HX_CRITICAL_HUMIDITY), "80");
        // The mode goes to reference, back to value and to reference again, which shows the
        // chooser following in both directions. The last click decides what is stored, so
        // IsSystemPressId below relies on it.
        Click(editor, IDC_NYX_HX_PRESSURE_REFERENCE);
        EXPECT_TRUE(ChooserEnabled(editor));
        EXPECT_EQ(Text(editor, IDC_NYX_HX_PRESSURE), "101325") << "the pressure keeps its number";
        Click(editor, IDC_NYX_HX_PRESSURE_VALUE);
        EXPECT_FALSE(ChooserEnabled(editor));
        Click(editor, IDC_NYX_HX_PRESSURE_REFERENCE);
        editor.SetDlgItemText(IDC_NYX_HX_PRESSURE, "64");
        // 85.6 has three significant digits; rounding to two gives 86, stored as "86.".
        editor.SetDlgItemText(IDC_NYX_HX_CRITICAL_HUMIDITY, "85.6");
        sheet->PressButtonOK();
    }));
    const CVARDOHxCalcInstruction& kept = Hx(Stored("70"));
    EXPECT_EQ(kept.GetTempInside(), "11");
    // Nobody touched this field, yet OK replaces the stored "12abc" with the number that was
    // shown. The outside humidity turns from "x" into "0" the same way.
    EXPECT_EQ(kept.GetHumidityInside(), "12");
    EXPECT_EQ(kept.GetTempOutside(), "13");
    EXPECT_EQ(kept.GetHumidityOutside(), "0");
    EXPECT_EQ(kept.GetSystemPress(), "64");
    EXPECT_TRUE(kept.IsSystemPressId());
    EXPECT_EQ(kept.GetCriticalHumidity(), "86.");
    // A second opening shows that "86." loads as "86" and that the chooser's state comes from the
    // stored flag, without a click.
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        NYXDlgHxCalc& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_NYX_HX_CRITICAL_HUMIDITY), "86");
        EXPECT_TRUE(ChooserEnabled(editor)) << "a stored reference enables its chooser";
        sheet->PressButtonOK();
    }));
}

TEST_F(HxCalcEditor, TheHumidityIsWrittenAsTheDeviceToolsWriteIt) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Two significant digits in each case: 7.24 loses its last digit, and 100 has more digits
    // before the point than two, so it turns to the exponent form with a three-digit exponent. The
    // zeros in front of the 5 in 0.05 do not count, so it stays whole.
    const Case cases[] = {{"80", "80."}, {"7.24", "7.2"}, {"100", "1e+002"}, {"0.05", "0.05"}};
    for (const Case& c : cases) {
        // Each round opens the entry the round before has stored, so the typed text replaces the
        // previous result.
        ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
            Editor(page).SetDlgItemText(IDC_NYX_HX_CRITICAL_HUMIDITY, c.typed);
            sheet->PressButtonOK();
        }));
        EXPECT_EQ(Hx(Stored("70")).GetCriticalHumidity(), c.stored) << c.typed;
    }
}

// Before, the page closed on such a text, and the failing field and those after it kept their
// old values.
TEST_F(HxCalcEditor, AFieldThatIsNoNumberKeepsTheSheetOpen) {
    // The old pressure differs from the 7 typed below, so the final check can tell a stored value
    // from one left alone.
    Hx(entry).SetSystemPress("5");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXDlgHxCalc& editor = Editor(page);
        editor.SetDlgItemText(IDC_NYX_HX_TEMP_OUTSIDE, "aussen");
        editor.SetDlgItemText(IDC_NYX_HX_PRESSURE, "7");
        // The answers must be queued before OK is pressed, because the message boxes open inside
        // that call.
        responder.ExpectMessageBox(IDOK, "ganze Zahl");
        responder.ExpectMessageBox(IDOK, "ganze Zahl");
        sheet->PressButtonOK();
        ASSERT_TRUE(sheet->ContinueModal()) << "the sheet stays open";
        // Only the failing field is corrected. The pressure is not typed again, so the "7" has to
        // survive the refused OK.
        editor.SetDlgItemText(IDC_NYX_HX_TEMP_OUTSIDE, "21");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Hx(Stored("70")).GetTempOutside(), "21");
    EXPECT_EQ(Hx(Stored("70")).GetSystemPress(), "7") << "the fields after the failing one are stored too";
}

TEST_F(HxCalcEditor, TheChooserSetsItsFieldAndCancelRestoresTheHeldValues) {
    AddEntry("DEF_READ_TEMP", "12", "Aussentemperatur");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        NYXDlgHxCalc& editor = Editor(page);
        // The chooser is modal and opens while the click is being handled, so its answer is set up
        // first.
        ExpectChoice("", "12");
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_HX_TEMP_OUTSIDE_CHOOSE, BN_CLICKED), 0);
        EXPECT_EQ(Text(editor, IDC_NYX_HX_TEMP_OUTSIDE), "12");
        editor.SetDlgItemText(IDC_NYX_HX_TEMP_INSIDE, "99");
        // A cancelled chooser reloads the fields from the held values: the 99 was only typed and
        // never taken over, so the field falls back to 0.
        responder.Expect(afxwin::ModalKind::Dialog, IDCANCEL);
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_HX_HUMIDITY_INSIDE_CHOOSE, BN_CLICKED), 0);
        EXPECT_EQ(Text(editor, IDC_NYX_HX_TEMP_INSIDE), "0") << "typed text gives way to the held value";
        sheet->PressButtonOK();
    }));
    // The chosen 12 outlived the reload after the cancelled chooser, so the choice had already
    // reached the held values and not just the edit field.
    EXPECT_EQ(Hx(Stored("70")).GetTempOutside(), "12");
}

} // namespace
