// The LON editor in the element sheet: its value list driven through the real grid (18 rows at
// most, renumbered after deletes and moves, the type column offering the real server's SNVT
// names), the neuron ID checked as six groups of two hexadecimal digits and stored trimmed, the
// last received ID taken from the simulated device through the neuron ID dialog, an emptied list
// emptying the instruction's values, and the stored record on its way to the device.
#include "EditorControls.h"
#include "EditorHost.h"
#include "GridDriver.h"
#include "ProgramHandlers.h"
#include "WorkingTableRecords.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOLONBusDlg.h"
#include "com/CComPtr.h"
#include "zukcommon/CStringUtility.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using editorhost::ControlEnabled;
using editorhost::ControlText;
using editorhost::EditorHost;
using griddriver::Cell;
using griddriver::ClickTool;
using griddriver::TypeInCell;

using Lon = CVARDOLONBusDlg;

// The tests share one LON entry under the table ID "60": they open it in the element sheet, work
// its controls and read the stored instruction once the sheet has closed. The base set-up has to
// run before the entry can be added.
class LONBusEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_LONBUS", "60", "LonKnoten");
    }
    // The entry is looked up at each call, so a test reads what is stored at that moment. The cast
    // is dereferenced unchecked: "60" must exist and hold a LON instruction.
    CVARDOLONBusInstruction& LON() {
        return *dynamic_cast<CVARDOLONBusInstruction*>(Stored("60")->GetInstruction());
    }
    // Positions count from 0 and are handed over as text, while the grid's number column counts
    // from 1. Position 0 therefore shows as row number "1".
    void HoldValue(int position, const char* index, const char* type, const char* name) {
        auto* value = new CVARDOLONBusValueConfig();
        value->Initialize();
        value->SetPosition(std::to_string(position).c_str());
        value->SetIndex(index);
        value->SetSnvtType(type);
        value->SetName(name);
        ASSERT_TRUE(LON().AddValueConfig(value));
    }
    // The stored values in position order as "INDEX:SNVTTYPE:NAME".
    std::vector<std::string> StoredValues() {
        std::vector<std::string> values;
        // Positions are asked for from 0 up to the count. With two values at positions 0 and 2,
        // the second entry would read "<gap>", so a hole in the numbering shows up in any
        // comparison.
        for (int position = 0; position < LON().GetValueConfigCount(); ++position) {
            const CVARDOLONBusValueConfig* value = LON().GetValueConfigFromPosition(std::to_string(position).c_str());
            values.push_back(value == nullptr ? "<gap>"
                                              : std::string(value->GetIndex() + ":" + value->GetSnvtType() + ":" +
                                                            value->GetName()));
        }
        return values;
    }
    // The SNVT names as the real server lists them, and their codes into `codes`.
    std::vector<std::string> ServerSnvtNames(std::vector<std::uint8_t>* codes = nullptr) {
        // The server returns names and codes as two parallel arrays: the code at an index belongs
        // to the name at the same index, which the transfer test relies on.
        CComPtr<IVardo> vardo = doc.getVardo();
        VARIANT names;
        VariantInit(&names);
        SAFEARRAY* numbers = nullptr;
        EXPECT_TRUE(SUCCEEDED(vardo->GetAllSNVTs(&names, &numbers)));
        CStringArray texts;
        // The names are copied out before VariantClear frees the array they came in. The codes
        // follow the same order below: copied first, then destroyed.
        zuk::CStringUtility::CStringArrayFromVariant(texts, names);
        VariantClear(&names);
        if (numbers != nullptr) {
            const auto* bytes = static_cast<const std::uint8_t*>(numbers->pvData);
            // The codes are single bytes in a one-dimensional array, so the first bound's element
            // count is also the number of bytes to copy.
            if (codes != nullptr)
                codes->assign(bytes, bytes + numbers->rgsabound[0].cElements);
            SafeArrayDestroy(numbers);
        }
        std::vector<std::string> result;
        for (int at = 0; at < texts.GetSize(); ++at)
            result.emplace_back(texts.GetAt(at));
        return result;
    }
    // The next message dialog: its text into `shown`, answered with `answer`.
    void ExpectMessage(std::string& shown, int answer) {
        // The answer is captured by value because the parameter is gone when the message appears.
        // The text is captured by reference, so the caller's string must live until the dialog has
        // been answered.
        responder.ExpectDriven(ModalKind::Dialog, [&shown, answer](HWND message) {
            shown = devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }
    static void Click(CWnd& editor, int id) {
        // The click goes through Qt's mouse events to the widget behind the control, as a user's
        // click would.
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd), Qt::LeftButton);
    }
};

TEST_F(LONBusEditor, EighteenRowsFitTheNineteenthIsRefusedAndDeletesAndMovesRenumber) {
    // The names are collected while the sheet is open and compared with the stored instruction
    // after it has closed.
    std::vector<std::string> shownNames;
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        Lon& editor = EditorOf<Lon>(page);
        CTroviListX& grid = editor.GetGrid();
        EXPECT_FALSE(grid.GetButtonCopy()) << "the list has no copy";
        const std::vector<std::string> names = ServerSnvtNames();
        ASSERT_GT(names.size(), 4u);
        // The grid is filled exactly to its limit. Names count from 0, so the eighteenth row is
        // called NN17 although its number column shows 18.
        for (int row = 0; row < Lon::kMostRows; ++row)
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew)) << row;
        ASSERT_EQ(grid.GetRowCount(), 18);
        // A new row starts with index 0, the server's first SNVT name and a numbered name.
        EXPECT_EQ(griddriver::Rows(grid)[0], (std::vector<std::string>{"1", "0", names[0], "NN0"}));
        EXPECT_EQ(Cell(grid, 17, Lon::kNameColumn), "NN17");
        std::string shown;
        // The refusal is a modal message that appears during the click, so its answer must be
        // waiting beforehand. ClickTool still reports success, since the button was pressed; the
        // unchanged row count proves the refusal.
        ExpectMessage(shown, IDCANCEL);
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
        // The umlauts are single-byte escapes. They end here because the next letter is no
        // hexadecimal digit; an escape followed by a letter from a to f would swallow it.
        EXPECT_EQ(shown, "F\xFCr weitere Eintr\xE4ge ist kein Platz mehr vorhanden!");
        EXPECT_EQ(grid.GetRowCount(), 18);

        EXPECT_EQ(griddriver::CellChoices(grid, 0, Lon::kTypeColumn), names) << "the server's SNVT names";
        // The fourth name differs in position from a new row's default, so the stored value proves
        // that the choice was taken over. The size check above keeps this index in range.
        ASSERT_TRUE(TypeInCell(grid, 0, Lon::kTypeColumn, names[3]));
        ASSERT_TRUE(TypeInCell(grid, 0, Lon::kIndexColumn, "200"));
        ASSERT_TRUE(TypeInCell(grid, 0, Lon::kNameColumn, "Vorlauf"));

        grid.SetSelectedRow(1);
        // The same deletion is tried twice: the declined question must leave 18 rows, the accepted
        // one 17.
        ExpectMessage(shown, IDCANCEL);
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
        EXPECT_EQ(grid.GetRowCount(), 18) << "\"Nein\" keeps the row";
        grid.SetSelectedRow(1);
        ExpectMessage(shown, IDOK);
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
        EXPECT_EQ(shown, "Wollen Sie wirklich die selektierten Eintr\xE4ge l\xF6schen?");
        ASSERT_EQ(grid.GetRowCount(), 17);
        // With NN1 gone the rows read Vorlauf, NN2, NN3, NN4 and so on. Moving row 2 up therefore
        // swaps NN3 with NN2 in rows 1 and 2.
        grid.SetSelectedRow(2);
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryUp));
        EXPECT_EQ(Cell(grid, 1, Lon::kNameColumn), "NN3");
        EXPECT_EQ(Cell(grid, 2, Lon::kNameColumn), "NN2");
        // Deleting and moving renumber the first column without gaps, while the names keep the
        // numbers they were created with.
        for (long row = 0; row < grid.GetRowCount(); ++row) {
            EXPECT_EQ(Cell(grid, row, Lon::kNumberColumn), std::to_string(row + 1)) << row;
            shownNames.push_back(Cell(grid, row, Lon::kNameColumn));
        }
        Screenshot(sheet->m_hWnd, "CVARDOLONBusDlg_list");
        sheet->PressButtonOK();
    }));
    const std::vector<std::string> stored = StoredValues();
    ASSERT_EQ(stored.size(), 17u);
    EXPECT_EQ(stored[0], "200:" + ServerSnvtNames()[3] + ":Vorlauf");
    // The name is the part behind the last colon: "200:TYPE:Vorlauf" yields "Vorlauf". Comparing
    // it by position shows that the moved order was stored too.
    for (size_t position = 0; position < stored.size(); ++position)
        EXPECT_EQ(stored[position].substr(stored[position].rfind(':') + 1), shownNames[position]) << position;
}

TEST_F(LONBusEditor, TheNeuronIdMustBeSixGroupsOfTwoHexDigitsAndIsStoredTrimmed) {
    // The refused texts each break one part of the form: letters outside A to F, five or seven
    // groups, a last group of one or three digits. "A134 BC F0 09 DA 1" does have six groups, so
    // counting groups would not be enough. Lower case and outer blanks are accepted.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"A1 34 BC F0 09 DA", true},    {"a1 34 bc f0 09 da", true},    {"  01 23 45 67 89 AB ", true},
        {"ZZ QQ BC F0 09 DA", false},   {"A1 34 BC F0 09", false},      {"A1 34 BC F0 09 DA 11", false},
        {"A1 34 BC F0 09 D", false},    {"A1 34 BC F0 09 DAA", false},  {"A134 BC F0 09 DA 1", false},
        {"", false},
    };
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        Lon& editor = EditorOf<Lon>(page);
        EXPECT_EQ(ControlText(editor, IDC_VARDO_LON_NEURON_ID), "00 00 00 00 00 00");
        for (const auto& each : cases) {
            editor.SetDlgItemText(IDC_VARDO_LON_NEURON_ID, each.text);
            std::string shown;
            // A message is expected for the refused texts alone, so an accepted one has to pass
            // without a dialog.
            if (!each.valid)
                ExpectMessage(shown, IDCANCEL);
            // The BOOL is compared with FALSE because any value other than zero means success.
            EXPECT_EQ(editor.TestProperty() != FALSE, each.valid) << each.text;
            if (!each.valid)
                EXPECT_EQ(shown, "Die Neuron ID ist ung\xFCltig. Bitte erneut eingeben 48 bit als String codiert. "
                                 "Beispiel: A1 34 BC F0 09 DA")
                    << each.text;
        }
        std::string shown;
        editor.SetDlgItemText(IDC_VARDO_LON_NEURON_ID, "A1 34 BC F0 09 XY");
        ExpectMessage(shown, IDCANCEL);
        // The first OK is refused and leaves the sheet open, which is why the text can be
        // corrected below and OK pressed a second time.
        sheet->PressButtonOK();
        EXPECT_FALSE(shown.empty()) << "the sheet's OK checks the ID";
        EXPECT_NE(::IsWindow(sheet->m_hWnd), FALSE) << "and stays open";
        // Only the outer blanks are dropped on storing: the lower-case digits stay as typed.
        editor.SetDlgItemText(IDC_VARDO_LON_NEURON_ID, "  a1 34 bc f0 09 da ");
        EXPECT_FALSE(ControlEnabled(editor, IDC_VARDO_LON_LAST_ID)) << "no device connected";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(LON().GetNeuronId(), "a1 34 bc f0 09 da");
}

TEST_F(LONBusEditor, TheLastReceivedIdComesFromTheDeviceThroughTheNeuronIdDialog) {
    // The device's record is filled before connecting. Its six bytes become six groups with a
    // blank after each, so the dialog and the edit field show a trailing blank that is missing
    // from the stored ID.
    device.WithState([](sim::DeviceState& state) { state.records[69] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}; });
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        Lon& editor = EditorOf<Lon>(page);
        ASSERT_TRUE(ControlEnabled(editor, IDC_VARDO_LON_LAST_ID));
        // The flag proves that the dialog really opened; without it a click that did nothing would
        // skip the checks in the handler unnoticed.
        bool shown = false;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            shown = true;
            EXPECT_EQ(ControlText(*CWnd::FromHandle(dialog), IDC_VARDO_NEURON_ID), "01 23 45 67 89 AB ");
            QTest::mouseClick(afxwin::testing::WidgetOf(::GetDlgItem(dialog, IDOK)), Qt::LeftButton);
        });
        Click(editor, IDC_VARDO_LON_LAST_ID);
        EXPECT_TRUE(shown);
        EXPECT_EQ(ControlText(editor, IDC_VARDO_LON_NEURON_ID), "01 23 45 67 89 AB ");
        Screenshot(sheet->m_hWnd, "CVARDOLONBusDlg_last_id");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(LON().GetNeuronId(), "01 23 45 67 89 AB");
}

TEST_F(LONBusEditor, StoredValuesShowInPositionOrderAndAnEmptiedListEmptiesTheInstruction) {
    // The value for position 1 is added first, so a grid filled in order of adding would show
    // Ruecklauf on top and fail.
    HoldValue(1, "7", "SNVT_temp_p", "Ruecklauf");
    HoldValue(0, "3", "SNVT_temp_p", "Vorlauf");
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        CTroviListX& grid = EditorOf<Lon>(page).GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 2);
        EXPECT_EQ(griddriver::Rows(grid)[0], (std::vector<std::string>{"1", "3", "SNVT_temp_p", "Vorlauf"}));
        EXPECT_EQ(griddriver::Rows(grid)[1], (std::vector<std::string>{"2", "7", "SNVT_temp_p", "Ruecklauf"}));
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(StoredValues(), (std::vector<std::string>{"3:SNVT_temp_p:Vorlauf", "7:SNVT_temp_p:Ruecklauf"}))
        << "an untouched list is stored as it was";
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        CTroviListX& grid = EditorOf<Lon>(page).GetGrid();
        // Row 0 is deleted both times, because the remaining row moves up into its place.
        for (int row = 0; row < 2; ++row) {
            std::string shown;
            grid.SetSelectedRow(0);
            ExpectMessage(shown, IDOK);
            ASSERT_TRUE(ClickTool(grid, griddriver::kEntryDelete));
        }
        EXPECT_EQ(grid.GetRowCount(), 0);
        sheet->PressButtonOK();
    }));
    EXPECT_TRUE(StoredValues().empty());
}

// The accepted instruction reaches the device with the program: the neuron ID at offset 3, the
// count at 9, each value's index and SNVT code from 10, the names after them; the device test sends it too.
TEST_F(LONBusEditor, TheTransferredProgramAndTheDeviceTestCarryTheEditedLonRecord) {
    ASSERT_TRUE(Connect());
    std::vector<std::uint8_t> codes;
    // The codes are fetched together with the names, so the bytes in the record can be checked
    // against what the server assigned to the chosen names.
    const std::vector<std::string> names = ServerSnvtNames(&codes);
    ASSERT_EQ(codes.size(), names.size());
    ASSERT_TRUE(Edit(Stored("60"), [&](CVARDOInputMainPropPage& page) {
        Lon& editor = EditorOf<Lon>(page);
        CTroviListX& grid = editor.GetGrid();
        editor.SetDlgItemText(IDC_VARDO_LON_NEURON_ID, "A1 34 bc F0 09 DA");
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
        ASSERT_TRUE(ClickTool(grid, griddriver::kEntryNew));
        // Only the second row is edited. The first keeps its defaults, so the record must hold
        // index 0, the first code and the name NN0 for it.
        ASSERT_TRUE(TypeInCell(grid, 1, Lon::kTypeColumn, names[3]));
        ASSERT_TRUE(TypeInCell(grid, 1, Lon::kIndexColumn, "200"));
        ASSERT_TRUE(TypeInCell(grid, 1, Lon::kNameColumn, "Vorlauf"));
        sheet->PressButtonOK();
    }));
    programView->UpdateAllPrograms();
    ASSERT_TRUE(programView->TestAllProgramsInDevice());
    sim::Bytes table;
    // The table is copied out of the device's state, and the checks below work on that copy.
    device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
    const std::map<std::string, sim::Bytes> found = editorhost::EntryRecordsOfKind(table, 28);
    ASSERT_EQ(found.count("LonKnoten"), 1u);
    const sim::Bytes& record = found.at("LonKnoten");
    // The fixed part ends at 16: ten bytes up to and including the count, then three for each of
    // the two values. The names follow with their closing zeros, "NN0" taking 4 bytes and
    // "Vorlauf" 8, so at least 28 are needed.
    ASSERT_GE(record.size(), 16u + 4 + 8);
    // The seven bytes from offset 3 to 9 are the six ID bytes, converted from the hexadecimal
    // text, and the count of 2.
    EXPECT_EQ(sim::Bytes(record.begin() + 3, record.begin() + 10), (sim::Bytes{0xA1, 0x34, 0xBC, 0xF0, 0x09, 0xDA, 2}));
    EXPECT_EQ(record[10], 0);
    EXPECT_EQ(record[11], codes[0]);
    EXPECT_EQ(record[13], 200);
    EXPECT_EQ(record[14], codes[3]);
    // The length is given explicitly because the expected text contains zeros; without it the
    // string would end after "NN0".
    EXPECT_EQ(std::string(record.begin() + 16, record.begin() + 16 + 12), std::string("NN0\0Vorlauf\0", 12));
    // The device test sends the same record the program carries.
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(entry.CoCreateInstance(CLSID_WorkingTableEntry), S_OK);
    CComVariant valid;
    // The type is set before the instruction is written. The object taken from the entry
    // afterwards must then answer to ILONInstruction.
    ASSERT_EQ(entry->SetType(VIT_LON, &valid), S_OK);
    IWorkingTableEntry* raw = entry;
    ASSERT_TRUE(LON().WriteToWorkTable(raw, 2517));
    CComPtr<IUnknown> object;
    ASSERT_EQ(entry->get_Instruction(&object), S_OK);
    CComQIPtr<ILONInstruction> instruction(object);
    ASSERT_TRUE(instruction);
    CComPtr<IVardoConnection> connection = doc.GetConnection();
    ASSERT_TRUE(connection);
    CComPtr<ILONDataCollection> collection;
    // What matters is the request that goes out, so the test looks at the device's list of
    // received requests and not at the collection that comes back.
    connection->TestLONInstruction(instruction, &collection);
    bool sent = false;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == 68)
            sent = sent || std::search(request.payload.begin(), request.payload.end(), record.begin(), record.end()) !=
                               request.payload.end();
    EXPECT_TRUE(sent) << "request 68 carries the record";
}

} // namespace
