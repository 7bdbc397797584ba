// The S-Bus editor in the element sheet and its value list: the combos store their items'
// numbers, stored numbers that no item shows, the hysteresis a signed number of three decimals,
// the value list driven through the real grid (new rows, moves that swap contents and keep
// indexes, deletes that renumber), the device's record-size rule refusing a rename, a new row and
// a copy with message 33420, Cancel keeping the editor's copy, and the stored record on its way
// to the device.
#include "AppTestSupport.h"
#include "EditorHost.h"
#include "GridDriver.h"
#include "ProgramHandlers.h"
#include "UiTestProgram.h"
#include "WorkingTableRecords.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "com/CComPtr.h"
#include "app/ui/dialogs/buses/CVARDOSBusConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOSBusValueDlg.h"
#include "app/ui/dialogs/buses/CVARDOCLBusConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using editorhost::EditorHost;
using griddriver::Cell;
using griddriver::ClickTool;
using griddriver::TypeInCell;

using Values = CVARDOSBusValueDlg;

// The values of a configuration by index as "INDEX:NAME:OFFSET:FACTOR:UNIT".
std::vector<std::string> ValuesOf(const CVARDOSBusInstructionConfig& config) {
    std::vector<std::string> values;
    // The position passed here counts from 0, while the index stored in a value counts from 1. A
    // position that yields no value becomes "<gap>", so a hole in the numbering shows as a
    // difference in the comparison.
    for (int position = 0; position < config.GetCountValues(); ++position) {
        const CVARDOSBusInstructionValue* value = config.getValueConfigWithIndex(position);
        values.push_back(value == nullptr
                             ? "<gap>"
                             : std::string(value->GetIndex() + ":" + value->GetName() + ":" + value->GetOffset() + ":" +
                                           value->GetFactor() + ":" + value->GetUnit()));
    }
    return values;
}

// Fixture with one S-Bus entry, ID 70. Changes pass through three levels: the value list works on
// its own configuration, its OK hands that to the editor's copy, and the sheet's OK writes the
// copy to the stored instruction. The tests look at each level separately.
class SBusEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_SBUS", "70", "PcdLeser");
    }
    // Looked up anew on each call, so that a check made after the sheet has closed reads the
    // instruction stored at that moment.
    CVARDOSBusInstructionConfig& SBus() {
        return *dynamic_cast<CVARDOSBusInstructionConfig*>(Stored("70")->GetInstruction());
    }
    // Puts a value straight into the stored instruction, past the editor and its grid. It has to
    // be called before the sheet opens, since the editor works on a copy.
    void HoldValue(int index, const std::string& name) {
        CVARDOSBusInstructionValue value;
        value.SetIndex(std::to_string(index).c_str());
        value.SetName(name.c_str());
        value.SetOffset("0.000");
        value.SetFactor("1.000");
        value.SetUnit("kWh");
        ASSERT_NE(SBus().ValueAdd(value), nullptr);
    }
    static CComboBox& Combo(CWnd& editor, int id) { return *static_cast<CComboBox*>(editor.GetDlgItem(id)); }
    static std::string Shown(CWnd& editor, int id) {
        CComboBox& combo = Combo(editor, id);
        if (combo.GetCurSel() < 0)
            return "<none>";
        CString text;
        combo.GetLBText(combo.GetCurSel(), text);
        return std::string(text);
    }
    static void Select(CWnd& editor, int id, const char* text) {
        CComboBox& combo = Combo(editor, id);
        // Without this check a text that is missing from the list would give -1, and SetCurSel
        // would then clear the selection instead of choosing.
        ASSERT_GE(combo.FindStringExact(-1, text), 0) << text;
        // SetCurSel sends no change notification, so a choice made here reaches the instruction
        // because the editor reads the combos when the sheet is accepted.
        combo.SetCurSel(combo.FindStringExact(-1, text));
    }
    // The value list that "Werte Konfiguration" opens; `drive` runs on it.
    void OpenValues(CWnd& editor, const std::function<void(Values&)>& drive) {
        // The flag catches a click that opens nothing: `drive` would then be skipped, and its
        // checks with it, without any failure.
        bool shown = false;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            shown = true;
            auto* list = dynamic_cast<Values*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(list, nullptr);
            drive(*list);
        });
        // The click returns only after the modal value list has been closed, so the driver is
        // registered before it and may capture locals by reference.
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_SBUS_VALUES)->m_hWnd), Qt::LeftButton,
                          {}, QPoint(4, 4));
        EXPECT_TRUE(shown) << "the value list opened";
    }
    static void Press(Values& list, int button) {
        QTest::mouseClick(afxwin::testing::WidgetOf(list.GetDlgItem(button)->m_hWnd), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The next message dialog: its text into `shown`, answered with `answer`.
    void ExpectMessage(std::string& shown, int answer) {
        // `shown` is captured by reference and filled when the box opens, so the caller's string
        // has to outlive the action that triggers the message.
        responder.ExpectDriven(ModalKind::Dialog, [&shown, answer](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }
};

TEST_F(SBusEditor, AFreshEntryShowsTheDefaultsAndStoresTheirNumbers) {
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_BAUD), "9600");
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_MODE), "Data");
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_COMMAND), "0x00 : Read Counter");
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_ADDRESS), "0");
        // The data count starts without a selection, and after OK this is stored as an empty
        // string and not as "0".
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_DATACNT), "<none>");
        EXPECT_EQ(Combo(editor, IDC_VARDO_SBUS_COMMAND).GetCount(), 22);
        // The field must be the special edit class, because its CheckValue decides which input is
        // taken. The permanent handle map gives back the real object, on which the cast can
        // succeed.
        auto* hysteresis = dynamic_cast<CVARDOTroviEdit*>(
            CWnd::FromHandlePermanent(editor.GetDlgItem(IDC_VARDO_SBUS_HYSTERESIS)->m_hWnd));
        ASSERT_NE(hysteresis, nullptr);
        // A sign and up to three decimals are taken. "12.1255" has a fourth decimal and "1,5" uses
        // a comma, so both are refused.
        const struct {
            const char* text;
            bool taken;
        } typed[] = {{"-1.5", true}, {"12.125", true}, {"12.1255", false}, {"1,5", false}};
        for (const auto& each : typed)
            EXPECT_EQ(hysteresis->CheckValue(each.text) != FALSE, each.taken) << each.text;
        Screenshot(sheet->m_hWnd, "CVARDOSBusConfigDlg_fresh");
        sheet->PressButtonOK();
    }));
    // The stored baud value is the item's number and not its text. For the rates used in these
    // tests it equals the rate divided by 300: 4800 gives 16, 9600 gives 32 and 38400 gives 128.
    EXPECT_EQ(SBus().GetBaud(), "32");
    EXPECT_EQ(SBus().GetMode(), "0");
    EXPECT_EQ(SBus().GetPcdCmd(), "0");
    EXPECT_EQ(SBus().GetPcdAdr(), "0");
    EXPECT_EQ(SBus().GetDataCnt(), "");
}

TEST_F(SBusEditor, ChosenItemsStoreTheirNumbersAndStoredNumbersWithoutAnItemFallBack) {
    // "9600" is an item's text here and not an item's number, so no item matches it and the combo
    // falls back to its default. That this default also reads 9600 is a coincidence of the
    // example; OK replaces the stored "9600" by "32".
    SBus().SetBaud("9600");
    SBus().SetPcdCmd("8");
    // The error count and the pre-command are not edited in this test. They must come through both
    // rounds of OK unchanged, as the last two fields below show.
    SBus().SetErrCnt("3");
    SBus().SetPreCmd("5");
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_BAUD), "9600") << "the default, not the stored rate";
        EXPECT_EQ(Shown(editor, IDC_VARDO_SBUS_COMMAND), "<none>");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(SBus().GetBaud(), "32");
    // A command without an item has no default to fall back to: the combo stays empty and OK
    // stores an empty string in place of the "8".
    EXPECT_EQ(SBus().GetPcdCmd(), "");
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        Select(editor, IDC_VARDO_SBUS_BAUD, "38400");
        Select(editor, IDC_VARDO_SBUS_MODE, "Break");
        Select(editor, IDC_VARDO_SBUS_COMMAND, "0x14 : Read Status RS0");
        Select(editor, IDC_VARDO_SBUS_ADDRESS, "8");
        Select(editor, IDC_VARDO_SBUS_DATACNT, "4");
        editor.SetDlgItemText(IDC_VARDO_SBUS_REGISTER, "1234");
        editor.SetDlgItemText(IDC_VARDO_SBUS_HYSTERESIS, "-1.5");
        Screenshot(sheet->m_hWnd, "CVARDOSBusConfigDlg_edited");
        sheet->PressButtonOK();
    }));
    const CVARDOSBusInstructionConfig& stored = SBus();
    const std::vector<std::string> fields = {
        std::string(stored.GetBaud()),       std::string(stored.GetMode()),    std::string(stored.GetPcdCmd()),
        std::string(stored.GetPcdAdr()),     std::string(stored.GetDataCnt()), std::string(stored.GetPcdReg()),
        std::string(stored.GetHysteresis()), std::string(stored.GetErrCnt()),  std::string(stored.GetPreCmd())};
    // The command is stored in decimal, so 0x14 becomes "20". The register and the hysteresis keep
    // the text as typed.
    EXPECT_EQ(fields, (std::vector<std::string>{"128", "2", "20", "8", "4", "1234", "-1.5", "3", "5"}));
}

// The value list's columns take 3, 10, 10 and 5 31sts of the grid's width and at open the last
// what they leave less 2; after a resize it too has its share (3).
TEST_F(SBusEditor, TheValueListsColumnsTakeTheirSharesOfTheGrid) {
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        OpenValues(EditorOf<CVARDOSBusConfigDlg>(page), [&](Values& list) {
            CTroviListX& grid = list.GetGrid();
            // The shares add up to 31, the divisor used below.
            const long shares[] = {3, 10, 10, 5, 3};
            // The state at open has to be measured first, since the resize in the second round
            // cannot be told apart from it later.
            for (const bool opened : {true, false}) {
                if (!opened) {
                    CRect window;
                    list.GetWindowRect(&window);
                    list.MoveWindow(window.left, window.top, window.Width() + 120, window.Height() + 40, TRUE);
                }
                CRect rect;
                grid.GetWindowRect(&rect);
                std::vector<long> expected;
                long given = 0;
                for (const long share : shares) {
                    // Each width is rounded down on its own. With a grid 620 wide the shares are
                    // 60, 200, 200, 100 and 60.
                    expected.push_back(rect.Width() * share / 31);
                    given += expected.back();
                }
                // `given` already includes the last column, so its share is taken out again before
                // the rest is worked out. At a width of 620 the first four use 560, and the last
                // gets 620 - 560 - 2 = 58 instead of 60.
                if (opened)
                    expected.back() = rect.Width() - (given - expected.back()) - 2;
                EXPECT_EQ(griddriver::ColumnWidths(grid), expected) << (opened ? "at open" : "resized");
            }
            Press(list, IDCANCEL);
        });
        sheet->PressButtonOK();
    }));
}

TEST_F(SBusEditor, TheValueListKeepsIndexesInRowOrderAndOnlyOkGivesTheEditorItsValues) {
    // Kept outside the sheet's lambda because the stored instruction is compared with it after the
    // sheet has closed. The unit comes from the server, so the test reads it from the first new
    // row instead of fixing a text.
    std::string firstUnit;
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        OpenValues(editor, [&](Values& list) {
            CTroviListX& grid = list.GetGrid();
            EXPECT_EQ(grid.GetRowCount(), 0);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            firstUnit = Cell(grid, 0, Values::kUnitColumn);
            EXPECT_FALSE(firstUnit.empty()) << "the server's first unit";
            EXPECT_EQ(griddriver::Rows(grid)[0], (std::vector<std::string>{"1", "NN_1", "0", "1", firstUnit}));
            // Grid and record are compared separately, because a cell can show a value that the
            // record did not take over.
            EXPECT_EQ(ValuesOf(list.m_config), (std::vector<std::string>{"1:NN_1:0:1:" + firstUnit}));
            EXPECT_EQ(list.m_config.GetValueCnt(), "1");
            Press(list, IDCANCEL);
        });
        EXPECT_EQ(editor.GetCopy().GetCountValues(), 0) << "Cancel keeps the editor's copy";
        // The list opens empty again after the Cancel, which is why the three new rows get the
        // indexes 1 to 3.
        OpenValues(editor, [&](Values& list) {
            CTroviListX& grid = list.GetGrid();
            for (int row = 0; row < 3; ++row)
                ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            ASSERT_TRUE(TypeInCell(grid, 1, Values::kNameColumn, "B"));
            ASSERT_TRUE(TypeInCell(grid, 2, Values::kNameColumn, "C"));
            ASSERT_TRUE(TypeInCell(grid, 2, Values::kOffsetColumn, "2.5"));
            grid.SetSelectedRow(2);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryUp));
            // The move swaps the contents of rows 1 and 2: C with its offset 2.500 now stands
            // under index 2 and B under 3, while the indexes stay with their rows. The first row,
            // into which nothing was typed, now has three decimals too.
            EXPECT_EQ(ValuesOf(list.m_config),
                      (std::vector<std::string>{"1:NN_1:0.000:1.000:" + firstUnit, "2:C:2.500:1.000:" + firstUnit,
                                                "3:B:0.000:1.000:" + firstUnit}));
            EXPECT_EQ(Cell(grid, 1, Values::kNumberColumn), "2");
            std::string asked;
            // The selection is set again before each attempt, because delete acts on the selected
            // rows and the test does not rely on the selection surviving the previous step.
            grid.SetSelectedRow(1);
            ExpectMessage(asked, IDCANCEL);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            EXPECT_EQ(grid.GetRowCount(), 3) << "\"Nein\" keeps the row";
            grid.SetSelectedRow(1);
            ExpectMessage(asked, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            EXPECT_EQ(asked, "Wollen Sie wirklich die selektierten Eintr\xE4ge l\xF6schen?");
            // With C gone from the middle, B moves up from index 3 to 2, in the record as well as
            // in the number column. The indexes therefore stay without a gap.
            EXPECT_EQ(ValuesOf(list.m_config),
                      (std::vector<std::string>{"1:NN_1:0.000:1.000:" + firstUnit, "2:B:0.000:1.000:" + firstUnit}));
            EXPECT_EQ(list.m_config.GetValueCnt(), "2");
            EXPECT_EQ(Cell(grid, 1, Values::kNumberColumn), "2");
            Screenshot(list.m_hWnd, "CVARDOSBusValueDlg");
            Press(list, IDOK);
        });
        // At this point just the editor's copy holds the two values; the stored instruction gets
        // them with the sheet's OK on the next line.
        EXPECT_EQ(editor.GetCopy().GetCountValues(), 2);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(SBus().GetValueCnt(), "2");
    EXPECT_EQ(ValuesOf(SBus()),
              (std::vector<std::string>{"1:NN_1:0.000:1.000:" + firstUnit, "2:B:0.000:1.000:" + firstUnit}));
}

// 12 + two values of 94 + 6 leave room for "NN_3" (222); anything that brings the record to 252
// is refused where it is made, and the grid keeps showing what the record holds.
TEST_F(SBusEditor, TheRecordSizeRuleRefusesRenameNewRowAndCopyWithTheMessage) {
    // Each name is 94 characters long, 93 letters and a digit. A value takes 6 bytes besides its
    // name, so these two bring the record to 12 + 100 + 100 = 212 bytes.
    for (int index = 1; index <= 2; ++index)
        HoldValue(index, std::string(93, 'W') + std::to_string(index));
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    const std::string tooLarge = "Die Gr\xF6\xDF"
                                 "e der Anweisung ist vom Ger\xE4t nicht verarbeitbar. Bitte reduzieren "
                                 "Sie entweder die Anzahl der Anweisungen, oder die L\xE4nge der Namen.";
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        OpenValues(editor, [&](Values& list) {
            CTroviListX& grid = list.GetGrid();
            ASSERT_EQ(grid.GetRowCount(), 2);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_EQ(list.m_config.GetInstructionSize(), 222);
            std::string shown;
            ExpectMessage(shown, IDCANCEL);
            // The name has 34 characters: 212 + 6 + 34 = 252, the first size that is refused. One
            // letter less, as typed further down, gives 251 and is accepted.
            ASSERT_TRUE(TypeInCell(grid, 2, Values::kNameColumn, "NN_3" + std::string(30, 'x')));
            EXPECT_EQ(shown, tooLarge);
            EXPECT_EQ(Cell(grid, 2, Values::kNameColumn), "NN_3") << "the cell keeps its text";
            EXPECT_EQ(list.m_config.getValueConfigWithIndex(2)->GetName(), "NN_3");
            ASSERT_TRUE(TypeInCell(grid, 2, Values::kNameColumn, "NN_3" + std::string(29, 'x')));
            EXPECT_EQ(list.m_config.GetInstructionSize(), 251);
            // Cleared so that the text of the previous refusal cannot satisfy the next check if no
            // message appears.
            shown.clear();
            ExpectMessage(shown, IDCANCEL);
            // At 251 bytes there is no room for another value, however short its name: the fixed 6
            // bytes alone pass the limit.
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            EXPECT_EQ(shown, tooLarge);
            EXPECT_EQ(grid.GetRowCount(), 3) << "no fourth row";

            shown.clear();
            grid.SetSelectedRow(0);
            ExpectMessage(shown, IDCANCEL);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryCopy));
            EXPECT_EQ(shown, tooLarge);
            EXPECT_EQ(grid.GetRowCount(), 3) << "the copy goes again";
            EXPECT_EQ(list.m_config.GetCountValues(), 3);

            // The first row takes 100 bytes with it, which leaves 151. The copy of the remaining
            // long value adds 100 again, so the record ends at 251 and just fits.
            grid.SetSelectedRow(0);
            ExpectMessage(shown, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
            grid.SetSelectedRow(0);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryCopy));
            ASSERT_EQ(grid.GetRowCount(), 3) << "after the delete the copy fits";
            EXPECT_EQ(list.m_config.GetInstructionSize(), 251);
            // After a delete and a copy, rows and records could have drifted apart. Each row is
            // compared with the record at the same position, and the numbers must run from 1
            // without a gap.
            for (long row = 0; row < grid.GetRowCount(); ++row) {
                EXPECT_EQ(Cell(grid, row, Values::kNumberColumn), std::to_string(row + 1));
                EXPECT_EQ(Cell(grid, row, Values::kNameColumn),
                          std::string(list.m_config.getValueConfigWithIndex(static_cast<int>(row))->GetName()))
                    << "the records follow the rows, row " << row;
            }
            Screenshot(list.m_hWnd, "CVARDOSBusValueDlg_full");
            Press(list, IDOK);
        });
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(SBus().GetValueCnt(), "3");
    EXPECT_EQ(SBus().GetInstructionSize(), 251);
}

// The accepted instruction reaches the device with the program, at the record's offsets: the
// request's fields, then each value's offset and factor in thousandths, then its name.
TEST_F(SBusEditor, TheTransferredProgramAndTheDeviceReadCarryTheEditedSBusRecord) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Edit(Stored("70"), [&](CVARDOInputMainPropPage& page) {
        // The same address, 5, is given to the device read at the end of the test.
        page.SetAddress("5");
        CVARDOSBusConfigDlg& editor = EditorOf<CVARDOSBusConfigDlg>(page);
        Select(editor, IDC_VARDO_SBUS_BAUD, "4800");
        Select(editor, IDC_VARDO_SBUS_MODE, "Break");
        Select(editor, IDC_VARDO_SBUS_COMMAND, "0x06 : Read Register");
        Select(editor, IDC_VARDO_SBUS_ADDRESS, "8");
        Select(editor, IDC_VARDO_SBUS_DATACNT, "4");
        editor.SetDlgItemText(IDC_VARDO_SBUS_REGISTER, "1234");
        editor.SetDlgItemText(IDC_VARDO_SBUS_HYSTERESIS, "7");
        OpenValues(editor, [&](Values& list) {
            CTroviListX& grid = list.GetGrid();
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
            ASSERT_TRUE(TypeInCell(grid, 0, Values::kOffsetColumn, "2.5"));
            ASSERT_TRUE(TypeInCell(grid, 0, Values::kNameColumn, "Zaehler"));
            Press(list, IDOK);
        });
        sheet->PressButtonOK();
    }));
    // The programs are updated before the transfer, so that what goes to the device includes the
    // entry just edited.
    programView->UpdateAllPrograms();
    ASSERT_TRUE(programView->TestAllProgramsInDevice());
    sim::Bytes table;
    // The table is copied inside the callback, so the checks below work on a snapshot and not on
    // the simulator's own state.
    device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
    const std::map<std::string, sim::Bytes> found = editorhost::EntryRecordsOfKind(table, 13);
    // Fatal on purpose of order: `at` below would throw for a missing entry, while this stops the
    // test with a readable count.
    ASSERT_EQ(found.count("PcdLeser"), 1u);
    const sim::Bytes& record = found.at("PcdLeser");
    // The fixed part takes 12 bytes, the value 5 before its name, and the name 8: a length byte
    // and seven letters. These 25 bytes are the furthest that the comparisons below reach.
    ASSERT_GE(record.size(), 12u + 5 + 8);
    // 4800, break, station 8, command 6, element 1234 and hysteresis 7 low byte first, four
    // elements, no errors, no pre-command, one value.
    EXPECT_EQ(sim::Bytes(record.begin(), record.begin() + 12), (sim::Bytes{16, 2, 8, 6, 0xD2, 0x04, 4, 0, 7, 0, 0, 1}));
    // Low byte first: the offset 2.5 becomes 2500 = 0x09C4 and so C4 09, the factor 1 becomes 1000
    // = 0x03E8 and so E8 03.
    EXPECT_EQ(sim::Bytes(record.begin() + 12, record.begin() + 16), (sim::Bytes{0xC4, 0x09, 0xE8, 0x03}))
        << "offset 2500 and factor 1000 thousandths";
    // The name starts at byte 17 with its length, 7, and has no terminator in the comparison. Byte
    // 16, between the factor and the name, is not checked here but counts in the search below.
    EXPECT_EQ(std::string(record.begin() + 17, record.begin() + 25), std::string("\x07Zaehler"));
    // The device test sends the same record the program carries.
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry), S_OK);
    CComVariant valid;
    // The type is set before the instruction is written and fetched, since it determines which
    // kind of instruction the entry holds.
    ASSERT_EQ(entry->SetType(VIT_READSBUS, &valid), S_OK);
    IWorkingTableEntry* raw = entry;
    ASSERT_TRUE(SBus().WriteToWorkTable(raw, 2517));
    CComPtr<IUnknown> object;
    ASSERT_EQ(entry->get_Instruction(&object), S_OK);
    // The entry hands out a plain IUnknown; CComQIPtr asks it for the S-Bus interface and stays
    // null if it has none, which the next line checks.
    CComQIPtr<ISBusInstruction> instruction(object);
    ASSERT_TRUE(instruction);
    CComPtr<IVardoConnection> connection = doc.GetConnection();
    ASSERT_TRUE(connection);
    CComPtr<ISBusDataCollection> collection;
    // What the read returns plays no part in this test; the check is on the request that the
    // simulated device received.
    connection->ReadSBus(instruction, CComVariant(5), &collection);
    // The record is searched for inside the payload because the request may carry other data
    // around it. One match among all requests with code 66 is enough.
    bool sent = false;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == 66)
            sent = sent || std::search(request.payload.begin(), request.payload.end(), record.begin(), record.end()) !=
                               request.payload.end();
    EXPECT_TRUE(sent) << "request 66 carries the record";
}

// Without the program view the base set-up fails: the bus editors whose set-up needs it say so
// under their own name and stop there; the others set themselves up all the same.
TEST(BusEditorsWithoutTheProgramView, TheEditorsThatStopLogTheFailedBaseSetUpUnderTheirName) {
    // Declared first, so that it outlives the page and the editors, which are created while it
    // exists.
    uitest::TestProgram program(uitest::TestProgram::WithoutView);
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0));
    // The factories delay construction until the loop runs, so that each editor sets itself up
    // while its own log capture is active.
    const struct {
        const char* editor;
        std::function<std::unique_ptr<CWnd>()> make;
        bool stops;
    } editors[] = {
        {"CVARDOSBusConfigDlg", [&] { return std::make_unique<CVARDOSBusConfigDlg>(&page); }, true},
        {"CVARDOCLBusConfigDlg", [&] { return std::make_unique<CVARDOCLBusConfigDlg>(&page); }, true},
        {"CVARDOModBusDlg", [&] { return std::make_unique<CVARDOModBusDlg>(&page); }, true},
        {"CVARDOModBusTCPDlg", [&] { return std::make_unique<CVARDOModBusTCPDlg>(&page); }, true},
        {"CVARDOMBusDlg", [&] { return std::make_unique<CVARDOMBusDlg>(&page); }, false},
    };
    for (const auto& each : editors) {
        SCOPED_TRACE(each.editor);
        apptest::LogCapture log;
        const std::unique_ptr<CWnd> editor = each.make();
        // The constructor already creates the window, and the window remains even when the set-up
        // stops early. The log is therefore the place where the difference shows.
        ASSERT_NE(editor->GetSafeHwnd(), nullptr);
        const std::string lines = log.Lines();
        const std::string stopped = std::string(each.editor) + "::OnInitDialog - Failed to initialize base dialog";
        // Both directions are checked: the line must be there for the four editors marked as
        // stopping and must be absent for CVARDOMBusDlg.
        EXPECT_EQ(lines.find(stopped) != std::string::npos, each.stops) << lines;
        EXPECT_EQ(lines.find("Failed to initialise dialog"), std::string::npos)
            << "its own set-up did not run or passed";
        // The editor's window is a child of the page, so it is destroyed before its C++ object
        // goes and before the page itself is closed after the loop.
        editor->DestroyWindow();
    }
    page.DestroyWindow();
}

} // namespace
