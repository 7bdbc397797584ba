// A program whose entries the editors edited goes to the simulated device through the server's
// working table and comes back through the view's program read-out: the instructions hold what
// the editors stored.
#include "EditorHost.h"

#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOFieldConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOFieldDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24AnalogDlg.h"
#include "app/ui/dialogs/buses/CVARDOIO24RelayDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSwitchDlg.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

#include "afxwin/testing/WindowTesting.h"

#include "Hex.h"
#include "ProgramHandlers.h"
#include "app/core/NYXVardoGlobalData.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <QComboBox>
#include <QTest>

#include <cstring>
#include <fstream>
#include <regex>
#include <map>
#include <set>

namespace {

using editorhost::EditorHost;

// Carries the edited program to the device and back. Transfer sends `program`, ReadBack replaces
// the view's collection with what the device holds, and ReadInstruction then looks up the results
// by table ID. Entry pointers obtained before ReadBack belong to the discarded program, so a test
// has to look its entries up again afterwards.
class EditedProgramRoundTrip : public EditorHost {
protected:
    // The program's entries into the device, with the program's name on page 1.
    void Transfer() {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        // This lambda returns a value, so the fatal ASSERT macros, which return nothing, can't be
        // used in it; EXPECT reports a failing entry together with its name.
        program->ForEachEntry([&](CVARDOWorkTableEntry& entry) {
            CComPtr<IWorkingTableEntry> server;
            EXPECT_EQ(set->Add(static_cast<WorkingTableType>(entry.getWorkTableType()), &server), S_OK);
            EXPECT_EQ(server->put_FirmwareVersion(CComVariant(devicedoc::kFirmware)), S_OK);
            EXPECT_TRUE(entry.FillWorkingTableEntry(server, devicedoc::kFirmware)) << entry.GetName().GetString();
            return true;
        });
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
        CStringArray names;
        // Names and priorities are sent for 16 pages together. Page 1 is index 0, the other names
        // stay empty and every priority is 0.
        names.SetSize(16);
        names[0] = "Heizung";
        zuk::CIntArray priorities;
        for (int page = 0; page < 16; ++page)
            priorities.Add(0);
        CComVariant nameList;
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, names);
        SAFEARRAY* priorityList = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&priorityList, priorities);
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTableNamesWithPriorities(&nameList, priorityList, &result), S_OK);
        // The array is passed as a plain input pointer and still belongs to this function, so it
        // is freed once the call has returned.
        SafeArrayDestroy(priorityList);
    }
    // The device's program read into the view's collection in place of the edited one.
    void ReadBack() {
        // With the collection emptied first, whatever a test finds afterwards came from the
        // device; an edited entry can't pass for a returned one.
        programView->GetWorkTableCollection()->RemoveAllPrograms();
        // The pointer would otherwise still refer to the removed program. Transfer walks
        // `program`, so a test that sends again must first fetch the new one from the collection.
        program = nullptr;
        ASSERT_TRUE(doc.ReadWorkingTableSet());
        CComPtr<IWorkingTableSet> set = doc.GetWorkingTableSet();
        ASSERT_TRUE(set);
        ASSERT_TRUE(programView->ReadProgramsFromDevice(set, false));
    }
    // The working table the device holds.
    sim::Bytes HeldTable() {
        sim::Bytes table;
        // The record is copied while WithState gives access to the state, so the caller can keep
        // the bytes and compare them after a later transfer.
        device.WithState([&](sim::DeviceState& state) { table = state.records[sim::kWorkingTableRecord]; });
        return table;
    }
    // Gives null for an ID without an entry as well as for an instruction of another class, so one
    // null check in the test covers both.
    template <class Instruction> Instruction* ReadInstruction(const char* tableId) {
        CVARDOWorkTableEntry* entry = Stored(tableId);
        return entry != nullptr ? dynamic_cast<Instruction*>(entry->GetInstruction()) : nullptr;
    }
};

// Entry 13 is never edited and acts as the control: the inversion must come back for 12 alone. It
// also supplies the leading address that the switch entry refers to.
TEST_F(EditedProgramRoundTrip, TheDeviceGivesBackWhatTheStateAndSwitchEditorsStored) {
    ASSERT_TRUE(Connect());
    AddEntry("DEF_READ_STATE", "12", "Tuer");
    AddEntry("DEF_READ_STATE", "13", "Fenster");
    CVARDOWorkTableEntry* relay = AddEntry("DEF_SWITCH", "40", "Relais");
    ASSERT_TRUE(Edit(Stored("12"), [&](CVARDOInputMainPropPage& page) {
        CWnd* box = EditorOf<CVARDOStatusDlg>(page).GetDlgItem(IDC_VARDO_SIGNAL_INVERT);
        QTest::mouseClick(afxwin::testing::WidgetOf(box->m_hWnd), Qt::LeftButton, {}, QPoint(5, 5));
        sheet->PressButtonOK();
    }));
    ASSERT_TRUE(Edit(relay, [&](CVARDOInputMainPropPage& page) {
        CVARDOSwitchDlg& editor = EditorOf<CVARDOSwitchDlg>(page);
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_SWITCH_UPPER_LIMIT)->m_hWnd),
                          Qt::LeftButton, {}, QPoint(4, 4));
        editor.SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, "25");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "20");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_HYSTERESIS, "0.5");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LEADING_ID, "13");
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_SWITCH_OUTPUT_REVERSE)->m_hWnd),
                          Qt::LeftButton, {}, QPoint(4, 4));
        sheet->PressButtonOK();
    }));
    Transfer();
    ReadBack();
    auto* state = ReadInstruction<CVARDOStateInstruction>("12");
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsInvert());
    auto* other = ReadInstruction<CVARDOStateInstruction>("13");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->IsInvert());
    auto* read = ReadInstruction<CVARDOSwitchInstruction>("40");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsUpperLimit());
    EXPECT_TRUE(read->IsOutputReverse());
    // The borders are compared as numbers because their text may come back with other decimals,
    // such as 25.0 for 25. The values 25, 20 and 0.5 are exact in binary, so no tolerance is
    // needed.
    EXPECT_EQ(std::atof(read->GetUpperId().GetString()), 25.0);
    EXPECT_EQ(std::atof(read->GetLowerId().GetString()), 20.0);
    EXPECT_EQ(std::atof(read->GetHysteresis().GetString()), 0.5);
    EXPECT_EQ(read->GetLeadingAddress(), "13");
}

// Both edited kinds refer to another entry: 12 is the analog output's signal and the relay's
// leading address, which is why it is added but not edited.
TEST_F(EditedProgramRoundTrip, TheDeviceGivesBackWhatTheVE24AnalogAndRelayEditorsStored) {
    ASSERT_TRUE(Connect());
    AddEntry("DEF_READ_TEMP", "12", "Vorlauf");
    CVARDOWorkTableEntry* analog = AddEntry("DEF_VE24ANALOG", "40", "Ventil");
    CVARDOWorkTableEntry* relay = AddEntry("DEF_VE24SWITCH", "41", "Pumpe");
    ASSERT_TRUE(Edit(analog, [&](CVARDOInputMainPropPage& page) {
        CVARDOIO24AnalogDlg& editor = EditorOf<CVARDOIO24AnalogDlg>(page);
        // The selection is by position; position 1 is the type that reads back as "0...10V".
        dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_IO24_ANALOG_TYPE))->SetCurSel(1);
        editor.SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, "12");
        sheet->PressButtonOK();
    }));
    ASSERT_TRUE(Edit(relay, [&](CVARDOInputMainPropPage& page) {
        CVARDOIO24RelayDlg& editor = EditorOf<CVARDOIO24RelayDlg>(page);
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_VARDO_SWITCH_UPPER_LIMIT)->m_hWnd),
                          Qt::LeftButton, {}, QPoint(4, 4));
        editor.SetDlgItemText(IDC_VARDO_SWITCH_UPPER_ID, "30");
        // The comma is deliberate input for the check on 12.5 below: in the C locale std::atof
        // stops at a comma and would give 12, so the check passes only if a point was stored.
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LOWER_ID, "12,5");
        editor.SetDlgItemText(IDC_VARDO_SWITCH_LEADING_ID, "12");
        sheet->PressButtonOK();
    }));
    Transfer();
    ReadBack();
    auto* readAnalog = ReadInstruction<CVARDOIO24AnalogInstruction>("40");
    ASSERT_NE(readAnalog, nullptr);
    EXPECT_EQ(readAnalog->GetType(), "0...10V");
    EXPECT_EQ(readAnalog->GetSignalId(), "12");
    auto* readRelay = ReadInstruction<CVARDOIO24RelayInstruction>("41");
    ASSERT_NE(readRelay, nullptr);
    EXPECT_TRUE(readRelay->IsUpperLimit());
    EXPECT_EQ(std::atof(readRelay->GetUpperId().GetString()), 30.0);
    EXPECT_EQ(std::atof(readRelay->GetLowerId().GetString()), 12.5) << "the decimal comma was stored as a point";
    EXPECT_EQ(readRelay->GetLeadingAddress(), "12");
}

// The field bus editor's choices, command and value list reach the device and come back.
TEST_F(EditedProgramRoundTrip, TheDeviceGivesBackWhatTheFieldBusEditorStored) {
    ASSERT_TRUE(Connect());
    AddEntry("DEF_READ_FIELD", "41", "Modul");
    ASSERT_TRUE(Edit(Stored("41"), [&](CVARDOInputMainPropPage& page) {
        CVARDOFieldDlg& editor = EditorOf<CVARDOFieldDlg>(page);
        // Selects by list position through the Qt widget. The positions used read back as follows:
        // baud 4 as 19200, device type 1 as DEF_DIGITAL_16, reply 1 as ">", and port 1 makes
        // IsField2 true.
        const auto choose = [&](int id, int index) {
            qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(editor.GetDlgItem(id)->m_hWnd))->setCurrentIndex(index);
        };
        choose(IDC_VARDO_FIELD_BAUD, 4);
        choose(IDC_VARDO_FIELD_DEVICETYPE, 1);
        choose(IDC_VARDO_FIELD_REPLY, 1);
        choose(IDC_VARDO_FIELD_PORT, 1);
        editor.SetDlgItemText(IDC_VARDO_FIELD_COMMAND, "#0213");
        // The answer must be registered before the values button is pressed, because the button
        // opens a modal dialog and this thread then stays in the dialog's loop until something
        // closes it.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
            // FromHandlePermanent returns the C++ object attached to the handle, or null, and
            // never a temporary wrapper, so the cast can reach the dialog's real class.
            auto* list = dynamic_cast<CVARDOFieldConfigDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(list, nullptr);
            // Two commands to the window nested two levels inside the grid give the two value rows
            // counted after the read-out. No name is typed here, so the NN_2 checked there is one
            // the program supplies itself.
            for (int row = 0; row < 2; ++row)
                list->GetGrid().GetWindow(GW_CHILD)->GetWindow(GW_CHILD)->SendMessage(WM_COMMAND, 32768, 0);
            ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        // SendMessage returns only after the modal list has closed, so the sheet's OK below comes
        // after the list's own OK.
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_FIELD_VALUES, BN_CLICKED), 0);
        sheet->PressButtonOK();
    }));
    Transfer();
    ReadBack();
    auto* field = ReadInstruction<CVARDOFieldInstruction>("41");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCommand(), "#0213");
    EXPECT_EQ(field->GetBaud(), "19200");
    EXPECT_EQ(field->GetDeviceType(), "DEF_DIGITAL_16");
    EXPECT_EQ(field->GetExpectedResult(), ">");
    EXPECT_TRUE(field->IsField2());
    ASSERT_EQ(field->GetValueConfigCount(), 2);
    EXPECT_EQ(field->getValueConfigWithIndex("2")->GetName(), "NN_2");
}

// The entry records of a working table image, each after its 16-bit length, by their ID.
std::map<int, sim::Bytes> EntryRecords(const sim::Bytes& table) {
    std::map<int, sim::Bytes> records;
    // A record begins with its length at byte 0, its ID at byte 2 and its kind at byte 4. The
    // length covers the whole record, itself included, and so is also the step to the next one.
    for (std::size_t at = 0; at + 6 <= table.size();) {
        // The shift binds tighter than the |, so the bytes 4C 01 give 0x014C, which is 332.
        const std::size_t length = table[at] | table[at + 1] << 8;
        // A length of 0 would keep the loop on the same spot for ever, and one that runs past the
        // end would copy bytes outside the table. Either ends the walk, and the records found so
        // far are returned.
        if (length < 6 || at + length > table.size())
            break;
        // If an ID occurs twice, the later record replaces the earlier one.
        records[table[at + 2] | table[at + 3] << 8] = sim::Bytes(table.begin() + at, table.begin() + at + length);
        at += length;
    }
    return records;
}

// "id (kind): bytes -> bytes" of each entry whose record differs between the two images.
std::string Differences(const sim::Bytes& before, const sim::Bytes& after) {
    const std::map<int, sim::Bytes> was = EntryRecords(before);
    // This map can't be const because the loop looks IDs up with operator[], which inserts an
    // empty record for an ID that is missing.
    std::map<int, sim::Bytes> is = EntryRecords(after);
    std::string text;
    for (const auto& [id, record] : was) {
        // A collected record has at least six bytes, so the empty one inserted for a lost entry
        // always differs, and the loss is printed with nothing after the arrow.
        if (is[id] != record)
            text += std::to_string(id) + " (" + std::to_string(record[4]) + "): " + testsupport::ToHex(record) +
                    " -> " + testsupport::ToHex(is[id]) + "\n";
    }
    // After the loop `is` contains every ID of `was`, so a difference in size can only come from
    // entries that the second image has in addition.
    return is.size() == was.size() ? text : text + "entry count " + std::to_string(is.size());
}

// Numbers a unit may hold that a truncating conversion loses a step of on the way back (a float
// of n / 1000 times 1000 lands below n), set into the instruction records of the sent image:
// kind, offset in the instruction record, bytes.
struct HeldValue {
    // Type name that WithHeldValues turns into the type ID and compares with byte 4 of each
    // record.
    const char* kind;
    // Counted from the end of the 56-byte entry header: offset 7 is byte 63 of the whole record.
    std::size_t offset;
    sim::Bytes bytes;
};

// Writes the low byte first and drops whatever lies above `count` bytes: 8003 is 0x1F43 and gives
// 43 1F, while 11 with a count of 1 gives just 0B.
sim::Bytes LittleEndian(unsigned value, int count) {
    sim::Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

// memcpy is the well-defined way to get at a float's bits. For example, 0.0625f is 0x3D800000 and
// becomes 00 00 80 3D.
sim::Bytes FloatBytes(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return LittleEndian(bits, 4);
}

// Integer rows hold the number in the field's own steps: 80.03 % is 8003 steps of 0.01, and
// 00:00:22 is 11 steps of two seconds. The test expects as many placements as there are rows, so a
// new row needs an entry of its kind in the fixture, and a second entry of a listed kind would
// upset the count.
const HeldValue kHeldValues[] = {
    {"DEF_READ_MODBUS", 7, LittleEndian(5, 2)},          // hysteresis 0.005
    {"DEF_MODBUSTCP", 15, LittleEndian(9, 2)},           // hysteresis 0.009
    {"DEF_HX_CALC", 0, FloatBytes(1013.25f)},            // a fixed pressure with a fraction
    {"DEF_HX_CALC", 12, LittleEndian(8003, 2)},          // critical humidity 80.03 %
    {"DEF_PID_CONTROL", 60, LittleEndian(11, 1)},        // set-point change 11 of 255
    {"DEF_PID_CONTROL", 99, LittleEndian(1234, 2)},      // overrun position 12.34
    {"DEF_SBUS", 12 + 2, LittleEndian(4095, 2)},         // the first value's factor 4.095
    {"DEF_TIMER", 1, LittleEndian(11, 2)},               // the first time of day, 00:00:22
    {"DEF_SWITCH", 3, FloatBytes(0.0625f)},              // a hysteresis of four decimals
    {"DEF_SWITCH", 11, FloatBytes(0.1234567f)},          // an upper border of seven
    {"DEF_MESSAGEONCOND", 2, FloatBytes(1.0625f)},       // a threshold of four
    {"DEF_PEAKLOADOPTIMIZER", 4, FloatBytes(250.1234f)}, // a day tariff of four
};

// The image with the held values in place; `placed` counts them.
sim::Bytes WithHeldValues(const sim::Bytes& table, std::size_t& placed) {
    // Values are overwritten in a copy and never inserted, so every record keeps its length and
    // its place.
    sim::Bytes held = table;
    placed = 0;
    constexpr std::size_t kEntryHeader = 56;
    for (std::size_t at = 0; at + kEntryHeader <= held.size();) {
        const std::size_t length = held[at] | held[at + 1] << 8;
        // The limit is the full header here, not six bytes, because the offsets are counted from
        // the header's end.
        if (length < kEntryHeader || at + length > held.size())
            break;
        for (const HeldValue& value : kHeldValues) {
            const bool ofKind = held[at + 4] == NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(value.kind);
            // The value has to end inside its own record, or it would overwrite the entry that
            // follows. The two bytes at offset 99 need a length of at least 56 + 99 + 2 = 157; a
            // shorter record is left alone and the value is missing from `placed`.
            if (ofKind && kEntryHeader + value.offset + value.bytes.size() <= length) {
                std::copy(value.bytes.begin(), value.bytes.end(), held.begin() + at + kEntryHeader + value.offset);
                ++placed;
            }
        }
        at += length;
    }
    return held;
}

// One entry of every instruction kind goes to the device, which then holds numbers that a
// scaled record field, a fixed pressure or a time of day could lose a step of; the program read
// back from the device and sent again without an edit leaves the device the same bytes.
TEST_F(EditedProgramRoundTrip, AReadOutSentBackUnchangedLeavesTheDeviceItsBytes) {
    ASSERT_TRUE(Connect());
    std::ifstream file(ZUK_SOURCE_DIR "/tests/app/model/instructions/fixtures/normalized_all_kinds_program.xml");
    std::string fixture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::pair<const char*, const char*> losable[] = {
        {"<HYSTERESIS>0.5</HYSTERESIS>", "<HYSTERESIS>0.109</HYSTERESIS>"},
        {"<SYSTEMPRESS>101325</SYSTEMPRESS>", "<SYSTEMPRESS>1013.25</SYSTEMPRESS>"},
        {"<CriticalHumidity>80.5</CriticalHumidity>", "<CriticalHumidity>80.29</CriticalHumidity>"},
        {"<OVERRUNPOS>12.5</OVERRUNPOS>", "<OVERRUNPOS>12.34</OVERRUNPOS>"},
        {"<SETPOINTCHANGE>0</SETPOINTCHANGE>", "<SETPOINTCHANGE>1.2</SETPOINTCHANGE>"},
        {"<FACTOR>0.001</FACTOR>", "<FACTOR>4.095</FACTOR>"},
        {"<DATETIMEFROM>06:30:00</DATETIMEFROM>", "<DATETIMEFROM>06:30:22</DATETIMEFROM>"},
    };
    for (const auto& [from, to] : losable) {
        // Only the first occurrence is replaced, so later elements with the same text keep the
        // fixture's number. A text that isn't found stops the test, since the value would
        // otherwise go untried without notice.
        const std::size_t at = fixture.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        fixture.replace(at, std::strlen(from), to);
    }
    // The lazy *? ends each match at the nearest closing tag; a greedy one would take all entries
    // as a single match. [\s\S] stands in for the dot, which doesn't match line breaks in this
    // syntax. The captured group is the type name passed to AddEntry.
    const std::regex entryElement("<ENTRY TYPE = \"([A-Z0-9_]+)\">[\\s\\S]*?</ENTRY>");
    int tableId = 0;
    std::set<int> kinds;
    // The iterator and its matches point into `fixture`, so the string must not change during this
    // loop; the replacements are finished before it starts.
    for (std::sregex_iterator at(fixture.begin(), fixture.end(), entryElement), end; at != end; ++at) {
        // IDs run from 1 without gaps, so after the loop `tableId` is also the number of entries,
        // which the read-out is checked against.
        const std::string id = std::to_string(++tableId);
        CVARDOWorkTableEntry* entry = AddEntry((*at)[1].str().c_str(), id.c_str(), ("E" + id).c_str());
        ASSERT_TRUE(zuk::CXmlTreeBuilder(entry, "1.0").ReadDataString(at->str(), true)) << (*at)[1];
        ASSERT_NE(entry->GetInstruction(), nullptr) << (*at)[1];
        entry->GetInstruction()->NormalizeValues();
        kinds.insert(entry->getWorkTableType());
    }
    // The set holds each type once, so 31 means that many different kinds, however many entries
    // were added. A kind dropped from the fixture or missed by the expression shows up here.
    EXPECT_EQ(kinds.size(), 31u);
    Transfer();
    std::size_t placed = 0;
    // The numbers are put into the device's image and not into the program, so the read-out is the
    // first conversion they go through.
    const sim::Bytes sent = WithHeldValues(HeldTable(), placed);
    // Every held value must have landed once; with one left out, the comparison at the end could
    // pass without having tried it.
    ASSERT_EQ(placed, std::size(kHeldValues));
    // From here on the device holds `sent`, the reference for the final comparison.
    device.WithState([&](sim::DeviceState& state) { state.records[sim::kWorkingTableRecord] = sent; });
    ReadBack();
    // ReadBack has cleared `program`, and the second Transfer needs it, so it is set to the
    // program that came from the device.
    program = programView->GetWorkTableCollection()->GetProgramWithPosition("1");
    ASSERT_NE(program, nullptr);
    ASSERT_EQ(program->GetEntryCount(), tableId);
    Transfer();
    // Records are matched by ID, so the result doesn't depend on their order. A failure prints
    // each changed entry with its ID, its kind and both byte strings.
    EXPECT_EQ(Differences(sent, HeldTable()), "");
}

} // namespace
