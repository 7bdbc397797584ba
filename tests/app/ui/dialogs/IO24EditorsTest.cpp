// The VE24 module's editors in the element sheet: the analog output's type and leading entry
// (names as the view knows them, a chosen constant's name kept on reopening), the counters' grid
// on the real control (24 fixed rows, the device's units, INDEX by row), the state editor's empty
// frame, and the relay editor's pictures and decimal comma.
#include "EditorHost.h"
#include "GridDriver.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/buses/CVARDOIO24AnalogDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24CounterDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24RelayDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24StateDlg.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include <QTest>

#include <regex>
#include <string>

namespace {

using editorhost::EditorHost;

// Fixture for the four editors. Each test adds its own entry numbered 40 beside the data point 12,
// "Vorlauf", which the name checks refer to. Edited looks at the instruction while the sheet is
// open, Kept at the stored one after OK, so a test can tell whether a value was taken over at once
// or only on closing.
class IO24Editors : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_READ_TEMP", "12", "Vorlauf");
    }
    // Looks the entry up anew on each call, so it gives the state after the latest edit. The entry
    // must hold the instruction type asked for, since the result of the cast is dereferenced.
    template <class Instruction> Instruction& Kept(const char* tableId) {
        return *dynamic_cast<Instruction*>(Stored(tableId)->GetInstruction());
    }
    // The instruction the open page works on; use it only inside the lambda given to Edit, where
    // the page exists.
    template <class Instruction> static Instruction& Edited(CVARDOInputMainPropPage& page) {
        return *dynamic_cast<Instruction*>(page.m_pEntry->GetInstruction());
    }
    static std::string Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItem(id)->GetWindowText(text);
        return std::string(text);
    }
    // A real mouse click on the Qt widget, so a check box toggles itself and then notifies the
    // editor; no state has to be set by hand. The point lies four pixels in from the top left
    // corner, whatever the width of the control.
    static void Click(CWnd& editor, int id) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The instruction of an entry as the program writes it, without the record ids that every
    // copy draws anew.
    static std::string InstructionWithoutIds(const std::string& entryXml) {
        // Everything before the instruction is dropped, so differences in the entry's own
        // attributes do not count. Without an instruction the result is empty, and two empty
        // results would compare equal; the caller has to rule that out.
        const std::size_t start = entryXml.find("<INSTRUCTION");
        const std::string instruction = start == std::string::npos ? std::string() : entryXml.substr(start);
        // The blank in front of ID keeps attributes whose names merely end in ID, and [^"]* stops
        // at the closing quote. For example, <A ID = "17" N = "x"> becomes <A N = "x">.
        return std::regex_replace(instruction, std::regex(" ID = \"[^\"]*\""), "");
    }
};

// --- analog output -------------------------------------------------------------------------

TEST_F(IO24Editors, AnAnalogOutputsStoredTypeSelectsItsItemWithoutRegardToCase) {
    // The second case shows both halves of the rule: "0...10v" selects item 1 despite its small v,
    // and OK then stores the item's own spelling, "0...10V". A selection of -1 means that no item
    // is selected.
    const struct {
        const char* stored;
        int selected;
        const char* kept;
    } cases[] = {
        {"0...20mA", 0, "0...20mA"},
        {"0...10v", 1, "0...10V"},
        {"4...20mA", -1, "4...20mA"}, // no item: ReadEditField keeps the stored type
    };
    AddEntry("DEF_VE24ANALOG", "40", "Ventil");
    for (const auto& c : cases) {
        // All cases share entry 40, so the type is set on the stored instruction before each
        // opening, over what the previous round left.
        dynamic_cast<CVARDOIO24AnalogInstruction*>(Stored("40")->GetInstruction())->SetType(c.stored);
        ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
            auto& editor = EditorOf<CVARDOIO24AnalogDlg>(page);
            auto* combo = dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_IO24_ANALOG_TYPE));
            // A failed ASSERT leaves only the lambda and not the whole test.
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->GetCount(), 2);
            EXPECT_EQ(combo->GetCurSel(), c.selected) << c.stored;
            sheet->PressButtonOK();
        })) << c.stored;
        EXPECT_EQ(std::string(Kept<CVARDOIO24AnalogInstruction>("40").GetType()), c.kept) << c.stored;
    }
}

TEST_F(IO24Editors, ANewAnalogOutputOpensWithCurrentAndATypedIdShowsItsDataPointsName) {
    // Tests that use the numbers 65101 and 65102 call HoldConstants and then Connect before
    // opening the editor; the numbers then resolve to K1 and K2.
    HoldConstants();
    ASSERT_TRUE(Connect());
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24ANALOG", "40", "Ventil");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24AnalogDlg>(page);
        auto* combo = dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_IO24_ANALOG_TYPE));
        EXPECT_EQ(combo->GetCurSel(), 0);
        EXPECT_EQ(Text(editor, IDC_VARDO_IO24_ANALOG_SIGNAL_ID), "0");
        EXPECT_EQ(std::string(editor.m_strSignalName), "");
        // Setting the text of an edit control raises its change notification as typing does, so
        // the name is looked up at once, before OK.
        editor.SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, "12");
        EXPECT_EQ(std::string(editor.m_strSignalName), "Vorlauf");
        EXPECT_EQ(std::string(Edited<CVARDOIO24AnalogInstruction>(page).GetSignalName()), "Vorlauf");
        // An unknown number has to clear the name; otherwise "Vorlauf" from the step before would
        // stay beside the 77.
        editor.SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, "77");
        EXPECT_EQ(std::string(Edited<CVARDOIO24AnalogInstruction>(page).GetSignalName()), "") << "no data point 77";
        // A constant is no program entry; the view still knows its name.
        editor.SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, "65102");
        EXPECT_EQ(std::string(editor.m_strSignalName), "K2");
        // SetCurSel sends no selection-change notification, so the "0...10V" expected below shows
        // that the editor reads the combo box itself when it stores.
        combo->SetCurSel(1);
        Screenshot(sheet->m_hWnd, "CVARDOIO24AnalogDlg");
        sheet->PressButtonOK();
    }));
    const auto& kept = Kept<CVARDOIO24AnalogInstruction>("40");
    EXPECT_EQ(std::string(kept.GetType()), "0...10V");
    EXPECT_EQ(std::string(kept.GetSignalId()), "65102");
    EXPECT_EQ(std::string(kept.GetSignalName()), "K2");
}

TEST_F(IO24Editors, ALeadingConstantPickedInTheChooserKeepsItsNameWhenTheAnalogEditorOpensAgain) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24ANALOG", "40", "Ventil");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24AnalogDlg>(page);
        // Set up before the handler is called, because the chooser opens and is answered inside
        // that call. The second argument is the number that ends up in the field.
        ExpectChoice("", "65102");
        editor.OnSelChangeEditSignalName();
        EXPECT_EQ(Text(editor, IDC_VARDO_IO24_ANALOG_SIGNAL_ID), "65102");
        EXPECT_EQ(std::string(editor.m_strSignalName), "K2");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Kept<CVARDOIO24AnalogInstruction>("40").GetSignalName()), "K2");
    // The number 65102 belongs to no program entry, so a lookup among the entries alone would find
    // nothing on reopening and lose the name. The name is checked in the open editor and again
    // after a second OK, since either step could overwrite it.
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24AnalogDlg>(page);
        EXPECT_EQ(std::string(Edited<CVARDOIO24AnalogInstruction>(page).GetSignalName()), "K2")
            << "loading wrote nothing";
        EXPECT_EQ(std::string(editor.m_strSignalName), "K2");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Kept<CVARDOIO24AnalogInstruction>("40").GetSignalName()), "K2");
}

// --- counters --------------------------------------------------------------------------------

TEST_F(IO24Editors, TheCounterGridShowsTheTwentyFourInputsWithTheConnectedDevicesUnits) {
    // The connection comes first, because the counter settings changed below hang on the connected
    // device.
    ASSERT_TRUE(Connect());
    // The device's counter settings as the calibration page keeps them after reading the module.
    CVARDOIO24CounterCollection* deviceCounters =
        programView->GetConnectedTroviBox()->GetCalibrationCollection()->GetVE24CounterCollection();
    ASSERT_NE(deviceCounters, nullptr);
    // The collection has to be initialized before its records can be fetched by their index text.
    ASSERT_TRUE(deviceCounters->Initialize());
    // Only two of the 24 units are changed, one in the middle and the last, so a unit shown one
    // row off or a list cut short is noticed. The other rows must still show kWh.
    deviceCounters->GetVE24CounterWitIndex("3")->SetUnit("m^3");
    deviceCounters->GetVE24CounterWitIndex("23")->SetUnit("MWh");
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24COUNTER", "40", "Zaehler");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24CounterDlg>(page);
        CTroviListX& grid = editor.GetGrid();
        EXPECT_FALSE(grid.GetButtonBar());
        EXPECT_FALSE(grid.GetButtonCopy());
        EXPECT_TRUE(grid.GetHGrid());
        EXPECT_TRUE(grid.GetVGrid());
        EXPECT_TRUE(grid.GetSingleSelect());
        EXPECT_FALSE(grid.GetShowSelAlways());
        const auto rows = griddriver::Rows(grid);
        // An ASSERT and not an EXPECT, because the loop below indexes 24 rows and would run past
        // the end of a shorter list.
        ASSERT_EQ(rows.size(), 24u);
        for (int i = 0; i < 24; ++i) {
            ASSERT_EQ(rows[i].size(), 4u);
            // Column 0 holds the input's number, column 2 the name and column 3 the unit. For row
            // 3 that is "3", "Z_3" and "m^3". Column 1 is not compared.
            EXPECT_EQ(rows[i][0], std::to_string(i));
            EXPECT_EQ(rows[i][2], "Z_" + std::to_string(i));
            EXPECT_EQ(rows[i][3], i == 3 ? "m^3" : i == 23 ? "MWh" : "kWh") << i;
        }
        EXPECT_TRUE(Edited<CVARDOIO24CounterInstruction>(page).GetCounterAt(0)->IsFlash());
        Screenshot(sheet->m_hWnd, "CVARDOIO24CounterDlg");
        sheet->PressButtonOK();
    }));
    // The instruction takes over the device's unit when OK is pressed, so the unit is not merely
    // displayed.
    EXPECT_EQ(std::string(Kept<CVARDOIO24CounterInstruction>("40").GetCounterAt(3)->GetUnit()), "m^3");
}

TEST_F(IO24Editors, TheCounterGridTakesNamesOfEightCharactersAndWritesIndexByRow) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24COUNTER", "40", "Zaehler");
    // A record whose position text is off: the row it shows in gives its INDEX.
    dynamic_cast<CVARDOIO24CounterInstruction*>(entry->GetInstruction())->GetCounterAt(5)->SetIndex(" 9");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24CounterDlg>(page);
        CTroviListX& grid = editor.GetGrid();
        // This test never connects, so there are no device settings to take a unit from.
        EXPECT_EQ(griddriver::Cell(grid, 0, 3), "kWh") << "no device: the stored unit";
        // The typed name has eleven characters and the cell keeps the first eight. The typing
        // still counts as accepted, whereas the read-only columns below refuse it.
        ASSERT_TRUE(griddriver::TypeInCell(grid, 1, 2, "Kaltwasser1"));
        EXPECT_EQ(griddriver::Cell(grid, 1, 2), "Kaltwass");
        EXPECT_FALSE(griddriver::TypeInCell(grid, 2, 0, "7")) << "the input column is read-only";
        EXPECT_FALSE(griddriver::TypeInCell(grid, 2, 3, "l")) << "the unit column is read-only";
        // Another call on the open editor must not fill the grid again, or the name typed but not
        // yet stored would be lost.
        ASSERT_TRUE(editor.UpdateEditField());
        EXPECT_EQ(griddriver::Cell(grid, 1, 2), "Kaltwass") << "the grid is filled once";
        sheet->PressButtonOK();
    }));
    const auto& kept = Kept<CVARDOIO24CounterInstruction>("40");
    EXPECT_EQ(std::string(kept.GetCounterAt(1)->GetName()), "Kaltwass");
    // Row 5 is the one that matters: its record started with the index " 9" and must now hold "5".
    // The other rows show that they kept their own positions.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(std::string(kept.GetCounterAt(i)->GetIndex()), std::to_string(i));
}

// --- state -----------------------------------------------------------------------------------

TEST_F(IO24Editors, TheStateEditorIsAnEmptyFrameThatLeavesTheInstructionAsItWas) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24STATE", "40", "Kontakte");
    // Taken as text before the sheet opens, so the later comparison does not depend on what the
    // edit does to the entry.
    const std::string before = EntryXml("40");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24StateDlg>(page);
        EXPECT_TRUE(editor.IsWindowVisible());
        Screenshot(sheet->m_hWnd, "CVARDOIO24StateDlg");
        sheet->PressButtonOK();
    }));
    // Guards the comparison below, which would also pass if neither text contained an instruction.
    ASSERT_NE(InstructionWithoutIds(before), "");
    EXPECT_EQ(InstructionWithoutIds(EntryXml("40")), InstructionWithoutIds(before));
}

// --- relay -----------------------------------------------------------------------------------

TEST_F(IO24Editors, TheRelayPictureFollowsItsTwoCheckBoxesAndACommaIsStoredAsAPoint) {
    // Nothing is set on the new entry, so the first four checks pin the defaults of a relay: lower
    // limit on, upper limit off, the lower limit given as a value, hysteresis 0.1.
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24SWITCH", "40", "Pumpe");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24RelayDlg>(page);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_UPPER_LIMIT), BST_UNCHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_LIMIT), BST_CHECKED);
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_SWITCH_LOWER_VALUE), BST_CHECKED);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_HYSTERESIS), "0.1");
        // The steps build on each other, so their order matters; a click of 0 means that the
        // picture is checked as the editor opened. Upper limit on gives 292, inverting as well
        // gives 294, and the second click on the upper limit switches it off again while the
        // inversion stays, which gives 293.
        const struct {
            int click;
            UINT picture;
            const char* shot;
        } steps[] = {
            {0, 291, "CVARDOIO24RelayDlg-291"},
            {IDC_VARDO_SWITCH_UPPER_LIMIT, 292, "CVARDOIO24RelayDlg-292-upper"},
            {IDC_VARDO_SWITCH_OUTPUT_REVERSE, 294, "CVARDOIO24RelayDlg-294-upper-inverted"},
            {IDC_VARDO_SWITCH_UPPER_LIMIT, 293, "CVARDOIO24RelayDlg-293-inverted"},
        };
        for (const auto& step : steps) {
            if (step.click != 0)
                Click(editor, step.click);
            EXPECT_EQ(editor.GetPictureId(), step.picture) << step.shot;
            Screenshot(sheet->m_hWnd, step.shot);
        }
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "12,5");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_ID), "12,5") << "the edit keeps the comma";
        // The point is already in the instruction while the field still shows the comma, so the
        // conversion happens on typing and does not wait for OK.
        EXPECT_EQ(std::string(Edited<CVARDOIO24RelayInstruction>(page).GetLowerId()), "12.5");
        sheet->PressButtonOK();
    }));
    const auto& kept = Kept<CVARDOIO24RelayInstruction>("40");
    EXPECT_EQ(std::string(kept.GetLowerId()), "12.5");
    // These two follow from the last step above: the output was inverted once, the upper limit
    // clicked twice.
    EXPECT_TRUE(kept.IsOutputReverse());
    EXPECT_FALSE(kept.IsUpperLimit());
    EXPECT_TRUE(kept.GetUpperId().IsEmpty());
}

TEST_F(IO24Editors, ARelayReferenceIsNamedAsTheViewKnowsItAndAChosenConstantKeepsItsNameOnReopening) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24SWITCH", "40", "Pumpe");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24RelayDlg>(page);
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LEADING_ID, "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LEADING_NAME), "Vorlauf");
        // The lower limit starts as a plain value, so it is switched to an address before a number
        // is typed that should be looked up as a reference.
        Click(editor, IDC_VARDO_SWITCH_LOWER_ADDRESS);
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "65101");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_NAME), "K1") << "a constant, typed";
        // Follows a number that did resolve, so an empty name here means that K1 was cleared.
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "13");
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LOWER_NAME), "") << "no data point 13";
        // The first argument matches the number the leading field holds at this moment, typed
        // above; the second is the constant that gets picked.
        ExpectChoice("12", "65102");
        Click(editor, IDC_VARDO_SWITCH_LEADING_CHOOSE);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LEADING_NAME), "K2");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Kept<CVARDOIO24RelayInstruction>("40").GetLeadingName()), "K2");
    // Reopens the stored relay to check that loading finds the constant's name and leaves the
    // instruction's copy of it alone; the last line repeats the check after another OK.
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOIO24RelayDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_SWITCH_LEADING_NAME), "K2");
        EXPECT_EQ(std::string(Edited<CVARDOIO24RelayInstruction>(page).GetLeadingName()), "K2")
            << "loading wrote nothing";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Kept<CVARDOIO24RelayInstruction>("40").GetLeadingName()), "K2");
}

} // namespace
