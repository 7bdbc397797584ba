// The field bus editor in the element sheet and its value list: the defaults of a new entry,
// stored choices no item shows kept, the record-size rule of the command and of the values, the
// same-command warning between write entries, the hysteresis range, write mode emptying the
// values, the data-point button, and the value list driven through the real grid with OK
// replacing and Cancel keeping the editor's values.
#include "EditorHost.h"
#include "GridDriver.h"
#include "ProgramHandlers.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOFieldConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOFieldDlg.h"
#include "app/ui/dialogs/buses/CVARDOFieldPropertyHelpDlg.h"

#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;
using griddriver::Cell;
using griddriver::ClickTool;
using griddriver::TypeInCell;

// Drives the field bus editor through the real element sheet. SetUp stores an entry "40" with a
// field instruction; a test prepares that instruction, and Edit opens the sheet, runs the test's
// callback on the page and returns whether the sheet was accepted. Checks inside the callback look
// at the controls, checks after it at what was stored. Message boxes and the value list are modal,
// so their handlers are queued before the action that opens them.
class FieldBusEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_READ_FIELD", "40", "Modul");
    }
    // Looks the entry up anew on each call, so reads after Edit see what is stored by then. The
    // entry must exist and hold a field instruction, as the cast's result is dereferenced at once.
    CVARDOFieldInstruction& Field(const char* tableId = "40") {
        return *dynamic_cast<CVARDOFieldInstruction*>(Stored(tableId)->GetInstruction());
    }
    // Adds one value per name, numbered from "1" in the order given, with neutral scaling (offset
    // 0, factor 1). A failed assertion leaves only this helper; the calling test goes on.
    void HoldValues(const std::vector<std::string>& names, const char* tableId = "40") {
        int index = 1;
        for (const std::string& name : names) {
            auto* value = new CVARDOFieldValueConfig();
            value->SetIndex(std::to_string(index++).c_str());
            value->SetName(name.c_str());
            value->SetOffset("0.000");
            value->SetFactor("1.000");
            ASSERT_TRUE(Field(tableId).AddValueConfig(value));
        }
    }
    // The stored values' names by position.
    std::vector<std::string> StoredNames() {
        // Asks for the indexes 1 to count one by one. A hole in the numbering appears as "<gap>"
        // in the compared list, so it fails the comparison instead of dereferencing null.
        std::vector<std::string> names;
        for (int index = 1; index <= Field().GetValueConfigCount(); ++index) {
            const CVARDOFieldValueConfig* value = Field().getValueConfigWithIndex(std::to_string(index).c_str());
            names.emplace_back(value != nullptr ? std::string(value->GetName()) : "<gap>");
        }
        return names;
    }
    static std::string Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItemText(id, text);
        return std::string(text);
    }
    // Clicks the middle of the real widget, so unlike a sent command it has no effect on a
    // disabled button.
    static void Click(CWnd& dialog, int id) {
        QWidget* control = afxwin::testing::WidgetOf(dialog.GetDlgItem(id)->m_hWnd);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // The next message dialog: its text into `shown`, answered with `answer`.
    void ExpectMessage(std::string& shown, int answer = IDCANCEL) {
        // The handler runs later, when the message opens, so `shown` is held by reference and must
        // outlive that moment, while `answer` is copied. The text may be looked at only after the
        // action that raises the message.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&shown, answer](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }
    // Clicks the values button and runs `drive` on the list while the click is still blocked in
    // the modal loop. `drive` must close the list with OK or Cancel, or the click would not
    // return.
    void OpenList(CVARDOFieldDlg& editor, const std::function<void(CVARDOFieldConfigDlg&)>& drive) {
        bool shown = false;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            shown = true;
            // The permanent handle map yields the dialog's own C++ object; a temporary wrapper
            // made for the handle would fail the cast.
            auto* list = dynamic_cast<CVARDOFieldConfigDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(list, nullptr);
            drive(*list);
        });
        Click(editor, IDC_VARDO_FIELD_VALUES);
        // Fails when the click opened nothing; otherwise the checks inside `drive` would be
        // skipped unnoticed.
        EXPECT_TRUE(shown) << "the value list opened";
    }
};

TEST_F(FieldBusEditor, ANewEntryShowsTheDefaultsAndTheHelpItsTexts) {
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_PORT), "Field 1");
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_BAUD), "9600") << "the new instruction's baud";
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_DEVICETYPE), "A - Analog");
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_PRECOMMAND), "   - 1:1");
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_REPLY), "");
        // Six device types are on offer; a stored type outside them is the subject of the next
        // test.
        EXPECT_EQ(editor.SendDlgItemMessage(IDC_VARDO_FIELD_DEVICETYPE, CB_GETCOUNT), 6);
        EXPECT_FALSE(editor.GetDlgItem(IDC_VARDO_FIELD_CHOOSE)->IsWindowEnabled()) << "a read has no data point";
        EXPECT_TRUE(editor.GetDlgItem(IDC_VARDO_FIELD_VALUES)->IsWindowEnabled());
        Screenshot(sheet->m_hWnd, "CVARDOFieldDlg-new");
        bool helped = false;
        // Queued before the help button is clicked, since that click returns only after the help
        // has been closed.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND help) {
            helped = dynamic_cast<CVARDOFieldPropertyHelpDlg*>(CWnd::FromHandlePermanent(help)) != nullptr;
            CString caption;
            CWnd::FromHandle(help)->GetWindowText(caption);
            EXPECT_EQ(std::string(caption), "Hilfe zum Feldbus Anweisungen");
            Screenshot(help, "CVARDOFieldPropertyHelpDlg");
            ::SendMessage(help, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        Click(editor, IDC_VARDO_FIELD_HELP);
        EXPECT_TRUE(helped);
        sheet->PressButtonOK();
    }));
    // The lists show display texts but OK stores their tokens: "A - Analog" becomes DEF_ANALOG and
    // "   - 1:1" becomes DEF_USEASIS_VALUE.
    EXPECT_EQ(std::string(Field().GetBaud()), "9600");
    EXPECT_EQ(std::string(Field().GetDeviceType()), "DEF_ANALOG");
    EXPECT_EQ(std::string(Field().GetPreCommand()), "DEF_USEASIS_VALUE");
}

// A value the device gave that no item shows is not replaced by the list's default on OK.
TEST_F(FieldBusEditor, StoredChoicesThatNoItemShowsStayUntilTheUserPicksOne) {
    // None of these values has a matching list item, so the baud list opens with no text. OK must
    // tell "nothing picked" from "picked the default", or opening and accepting the sheet would
    // change the entry.
    Field().SetBaud("300");
    Field().SetDeviceType("DEF_OTHER");
    Field().SetPreCommand("DEF_SOMETHING");
    Field().SetExpectedResult("?x");
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_BAUD), "");
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_REPLY), "?") << "the first character of an unknown reply";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Field().GetBaud()), "300");
    EXPECT_EQ(std::string(Field().GetDeviceType()), "DEF_OTHER");
    EXPECT_EQ(std::string(Field().GetPreCommand()), "DEF_SOMETHING");
}

TEST_F(FieldBusEditor, ACommandThatFillsTheRecordIsRefusedAndTheStoredOneComesBack) {
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        const std::string taken(244, 'a'); // 244 + 10 = 254
        editor.GetDlgItem(IDC_VARDO_FIELD_COMMAND)->SetWindowText(taken.c_str());
        EXPECT_EQ(editor.GetCommandLineSize(), 254);
        std::string shown;
        // Setting the text raises the message before SetWindowText returns, so the answer has to
        // be waiting already. 245 characters plus 10 make 255, one more than the longest line
        // accepted above.
        ExpectMessage(shown);
        editor.GetDlgItem(IDC_VARDO_FIELD_COMMAND)->SetWindowText(std::string(245, 'b').c_str());
        // The literals are split because a hex escape takes in all hex digits that follow: "\xFCb"
        // and "\xDFe" would each be read as one oversized character.
        EXPECT_NE(shown.find("Die Befehlszeile \xFC" "berschreitet die maximale Gr\xF6\xDF" "e der Anweisung."),
                  std::string::npos)
            << shown;
        // The refused text is replaced by the last accepted one, so the OK below stores 244
        // characters.
        EXPECT_EQ(Text(editor, IDC_VARDO_FIELD_COMMAND), taken);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Field().GetCommand()), std::string(244, 'a'));
}

TEST_F(FieldBusEditor, TheHysteresisMustReadAsANumberFromZeroToSixtyFour) {
    // The cases share one stored entry and run in this order. Refused ones end in Cancel and store
    // nothing, so the last accepted text, "0.5", is what remains at the end. 64 itself is still in
    // range.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"70", false}, {"-1", false}, {"abc", false}, {"64", true}, {"0.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string shown;
        const bool accepted = Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
            EditorOf<CVARDOFieldDlg>(page).GetDlgItem(IDC_VARDO_FIELD_HYSTERESIS)->SetWindowText(c.text);
            // Only a refused text raises a message; queueing one for the accepted texts would
            // leave an expectation nobody meets.
            if (!c.accepted)
                ExpectMessage(shown);
            sheet->PressButtonOK();
            if (!c.accepted) {
                EXPECT_NE(shown.find("Feld \"Hysterese:\" ist ung\xFCltig. Bitte erneut eingeben  (0 ... 64)."),
                          std::string::npos)
                    << shown;
                // The refused OK leaves the sheet open, and Edit can return only when it closes,
                // here with false.
                sheet->PressButton(PSBTN_CANCEL);
            }
        });
        EXPECT_EQ(accepted, c.accepted);
    }
    EXPECT_EQ(std::string(Field().GetHysteresis()), "0.5");
}

TEST_F(FieldBusEditor, TwoActiveWritesWithTheSameCommandStartAreWarnedOnceThenPass) {
    AddEntry("DEF_READ_FIELD", "41", "Ausgang");
    for (const char* id : {"40", "41"}) {
        // Both entries must be active and in write mode for the comparison to find them; the
        // second half of the test switches just the active flag off.
        Stored(id)->SetActive(1);
        Field(id).SetWrite(1);
    }
    // The two commands differ as whole texts. They count as the same because they agree up to the
    // format placeholder: "#0213" in both.
    Field("41").SetCommand("#0213%02X");
    Field("40").SetCommand("#0213");
    std::string shown;
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("41");
        ExpectMessage(shown);
        sheet->PressButtonOK();
        EXPECT_NE(shown.find("Es existiert Feldbusanweisungen (ID: 41; ) mit dem gleichen Befehl"), std::string::npos)
            << shown;
        ASSERT_TRUE(::IsWindow(sheet->m_hWnd)) << "the first OK is refused";
        // No further message is queued here: the warning has been given once in this sheet, and
        // the second OK must pass without it.
        sheet->PressButtonOK();
    }));
    Stored("41")->SetActive(0);
    // Cleared so that the final check on an empty text proves that no message came in the second
    // round.
    shown.clear();
    EXPECT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        page.SetAddress("41");
        sheet->PressButtonOK();
    })) << "an inactive entry is not compared";
    EXPECT_EQ(shown, "");
}

TEST_F(FieldBusEditor, WriteModeEmptiesTheValuesAndIdChoosesTheDataPointToSend) {
    HoldValues({"Temp", "Feuchte"});
    CVARDOWorkTableEntry* source = AddEntry("DEF_READ_STATE", "12", "Tuer");
    // The unit is set on the source entry only, so finding "%" on the page and later on entry 40
    // shows that choosing the data point carried it over.
    source->SetUnit("%");
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        EXPECT_EQ(editor.GetValuesConfigCount(), 2);
        Click(editor, IDC_VARDO_FIELD_WRITE);
        EXPECT_TRUE(editor.GetDlgItem(IDC_VARDO_FIELD_CHOOSE)->IsWindowEnabled());
        EXPECT_FALSE(editor.GetDlgItem(IDC_VARDO_FIELD_VALUES)->IsWindowEnabled());
        // The first argument is the ID the chooser should open on, empty as no data point is set
        // yet; the second is the one it returns.
        ExpectChoice("", "12");
        Click(editor, IDC_VARDO_FIELD_CHOOSE);
        EXPECT_EQ(choosersShown, 1);
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS), "12");
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_UNIT), "%");
        Screenshot(sheet->m_hWnd, "CVARDOFieldDlg-write");
        sheet->PressButtonOK();
    }));
    EXPECT_TRUE(Field().IsWrite());
    // The two values were still counted before the switch to write mode; OK then stores the
    // emptied list.
    EXPECT_EQ(Field().GetValueConfigCount(), 0);
    EXPECT_EQ(std::string(Stored("40")->GetAddress()), "12");
    EXPECT_EQ(std::string(Stored("40")->GetUnit()), "%");
}

// The chooser offers the variables the simulated device's table holds (16-byte rows, the ID
// first); the unit comes from the connected device's variable of that ID.
TEST_F(FieldBusEditor, IdTakesTheUnitOfANetworkVariableOfTheConnectedDevice) {
    // 1001 is 0x03E9, so the row starts with E9 and then 03, low byte first. The row is put into
    // the device's state before Connect, and the remaining 14 bytes stay zero.
    sim::Bytes row(16, 0);
    row[0] = static_cast<std::uint8_t>(1001 & 0xFF);
    row[1] = static_cast<std::uint8_t>(1001 >> 8);
    device.WithState([&](sim::DeviceState& state) { state.records[sim::kNetworkTableRecord] = row; });
    ASSERT_TRUE(Connect());
    auto connected = programView->GetConnectedTroviBox();
    ASSERT_TRUE(!!connected);
    // The table row above carries only the ID, so the name and unit are added by hand to the
    // connected device's collection. The "%" expected on the page can come only from this
    // variable.
    auto* variable = new CVARDONetworkVariable();
    variable->SetId("1001");
    variable->SetIndex("1");
    variable->SetName("Aussen");
    variable->SetUnit("%");
    ASSERT_TRUE(connected->GetNetworkVariableCollection()->AddVariable(variable));
    // In read mode the choose button is disabled and the click below would do nothing.
    Field().SetWrite(1);
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        ExpectChoice("", "1001");
        Click(EditorOf<CVARDOFieldDlg>(page), IDC_VARDO_FIELD_CHOOSE);
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_ADDRESS), "1001");
        EXPECT_EQ(Text(page, IDC_VARDO_INPUT_UNIT), "%");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(std::string(Stored("40")->GetAddress()), "1001");
    EXPECT_EQ(std::string(Stored("40")->GetUnit()), "%");
}

// A 200-character command leaves 240 - 210 = 30 for values: three of "NN_n" (4 + 6 each).
TEST_F(FieldBusEditor, TheValueListKeepsTheRecordWithinItsSizeAndRenumbersAfterEachChange) {
    Field().SetCommand(std::string(200, 'c').c_str());
    HoldValues({"alt"});
    ASSERT_TRUE(Edit(Stored("40"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        OpenList(editor, [&](CVARDOFieldConfigDlg& list) {
            CTroviListX& grid = list.GetGrid();
            ASSERT_EQ(grid.GetRowCount(), 1);
            grid.SetSelectedRow(0);
            // Deleting asks first. With "alt" gone only the command counts: 200 + 10 = 210.
            std::string asked;
            ExpectMessage(asked, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            EXPECT_NE(asked.find("Wollen Sie wirklich"), std::string::npos) << asked;
            EXPECT_EQ(list.GetCurrentConfigSize(), 210);
            for (int row = 0; row < 3; ++row)
                ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_EQ(list.GetCurrentConfigSize(), 240);
            // The third cell is compared with that of row 0 instead of a literal, so the test
            // checks only that new rows get the same default there.
            EXPECT_EQ(griddriver::Rows(grid)[2], (std::vector<std::string>{"3", "NN_3", Cell(grid, 0, 2), "0", "1"}));
            // A fourth value would bring the size to 250, so the row is refused and the grid keeps
            // three.
            std::string refused;
            ExpectMessage(refused);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_NE(refused.find("Der Speicherplatz ist begrenzt."), std::string::npos) << refused;
            EXPECT_EQ(grid.GetRowCount(), 3);
            // "NN_1x" is one character longer than "NN_1" and would make 241. "Temp" below has the
            // same four characters as the old name and so fits exactly at 240.
            ExpectMessage(refused);
            ASSERT_TRUE(TypeInCell(grid, 0, CVARDOFieldConfigDlg::kNameColumn, "NN_1x"));
            EXPECT_NE(refused.find("Der Name enth\xE4lt zuviele Zeichen."), std::string::npos) << refused;
            EXPECT_EQ(Cell(grid, 0, 1), "NN_1") << "241 keeps the old name";
            ASSERT_TRUE(TypeInCell(grid, 0, CVARDOFieldConfigDlg::kNameColumn, "Temp"));
            EXPECT_EQ(Cell(grid, 0, 1), "Temp") << "240 takes it";
            ASSERT_TRUE(TypeInCell(grid, 0, CVARDOFieldConfigDlg::kFactorColumn, "2,5"));
            grid.SetSelectedRow(2);
            ExpectMessage(asked, IDCANCEL);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            EXPECT_EQ(grid.GetRowCount(), 3) << "\"Nein\" keeps the row";
            // Removing the middle row leaves "Temp" and "NN_3" and frees 10, from 240 to 230, just
            // enough for the copy of "Temp" that follows.
            grid.SetSelectedRow(1);
            ExpectMessage(asked, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            grid.SetSelectedRow(0);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryCopy));
            ASSERT_EQ(grid.GetRowCount(), 3);
            // The copy was added at the end, as row 2. Moving it up swaps it with "NN_3", and the
            // first column must again read 1, 2, 3 from the top.
            grid.SetSelectedRow(2);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryUp));
            for (long row = 0; row < 3; ++row)
                EXPECT_EQ(Cell(grid, row, 0), std::to_string(row + 1)) << row;
            EXPECT_EQ(Cell(grid, 1, 1), "Temp") << "the copy moved up";
            EXPECT_EQ(Cell(grid, 2, 1), "NN_3");
            Screenshot(list.m_hWnd, "CVARDOFieldConfigDlg");
            Click(list, IDCANCEL);
        });
        EXPECT_EQ(editor.GetValuesConfigCount(), 1) << "Cancel keeps the editor's values";
        // The second round starts from the editor's single value "alt", not from the rows made
        // before Cancel. The new row takes its name from its position and becomes "NN_2".
        OpenList(editor, [&](CVARDOFieldConfigDlg& list) {
            ASSERT_TRUE(ClickTool(list.GetGrid(), griddriver::kEntryNew));
            ASSERT_TRUE(TypeInCell(list.GetGrid(), 1, CVARDOFieldConfigDlg::kOffsetColumn, "-1,5"));
            Click(list, IDOK);
        });
        EXPECT_EQ(editor.GetValuesConfigCount(), 2);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"alt", "NN_2"}));
    // The comma typed in the grid is stored as a point with three decimals: "-1,5" becomes
    // "-1.500".
    EXPECT_EQ(std::string(Field().getValueConfigWithIndex("2")->GetOffset()), "-1.500");
}

} // namespace
