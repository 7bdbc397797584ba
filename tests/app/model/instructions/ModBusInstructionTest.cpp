// The Modbus RTU instruction: its element, its value configurations by position, copies, the
// text-to-code tables, and what it sends into the server's ModBusInstruction object, with the
// sends it refuses.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using kindtest::Created;
using kindtest::Long;

// Takes the Modbus instruction, factory code 11, from its element text to the record in the
// server's object. Fields and value configurations are parsed or set as text, and the send
// translates them through lookup tables for function, parity, transport layer, value type and
// unit. Configurations carry an id and a 1-based position; writing, cloning and sending find them
// by position, so file order does not matter but a gap does. The instruction owns the
// configurations added to it and keeps its value count in step with them. A send that cannot be
// translated or stored returns no success and leaves a log line.
std::unique_ptr<CVARDOModBusInstruction> ModBus() {
    return Created<CVARDOModBusInstruction>(11);
}

// The complete element of an untouched instruction, compared character by character. The order of
// the children is part of the expectation, and with a count of 0 no VALUECONFIG follows.
const char* const kNewElement = "<INSTRUCTION TYPE = \"DEF_READ_MODBUS\">\n"
                                "\t<INVERTED_VALUE>FALSE</INVERTED_VALUE>\n\t<ADDRESS>1</ADDRESS>\n"
                                "\t<FUNCTION>[0x03] Read Holding Registers</FUNCTION>\n\t<WORDSIZE>1</WORDSIZE>\n"
                                "\t<PARAMETERINDEX>0</PARAMETERINDEX>\n\t<BAUD>9600</BAUD>\n"
                                "\t<PARITY>Even[E]</PARITY>\n\t<HYSTERESIS>0</HYSTERESIS>\n"
                                "\t<PRE_COMMAND>0</PRE_COMMAND>\n\t<TRANSPORT_LAYER>DEF_FIELD1</TRANSPORT_LAYER>\n"
                                "\t<VALUECOUNT>0</VALUECOUNT>\n</INSTRUCTION>\n";

// Three values in the file in the order 3, 1, 2, and one without id, which is dropped.
const char* const kThreeValues =
    "<VALUECOUNT>7</VALUECOUNT>"
    "<VALUECONFIG ID = \"c\"><INDEX>3</INDEX><NAME>Druck</NAME><TYPE>EN_VAL_32BIT_FLOAT</TYPE>"
    "<UNIT>bar</UNIT><FACTOR>-2</FACTOR></VALUECONFIG>"
    "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><NAME>Vorlauf &amp; R\xC3\xBC"
    "cklauf</NAME><TYPE>signed_word</TYPE>"
    "<UNIT>kWh</UNIT><FACTOR>1</FACTOR></VALUECONFIG>"
    "<VALUECONFIG ID = \"b\"><INDEX>2</INDEX><NAME>Status</NAME><TYPE>ONE_BIT</TYPE>"
    "<UNIT>keine Einheit</UNIT><FACTOR>0</FACTOR></VALUECONFIG>"
    "<VALUECONFIG><INDEX>4</INDEX><NAME>ohne Id</NAME></VALUECONFIG>";

TEST(ModBusInstructionTest, NewInstructionWritesItsDefaults) {
    auto modbus = ModBus();
    EXPECT_EQ(instructiontest::Written(*modbus), kNewElement);
    EXPECT_EQ(modbus->GetValueConfigCount(), 0);
}

TEST(ModBusInstructionTest, ReadsTheValuesAndWritesThemByPosition) {
    auto modbus = ModBus();
    instructiontest::Read(*modbus, std::string("<ADDRESS>17</ADDRESS><PRE_COMMAND>3</PRE_COMMAND>"
                                               "<INVERTED_VALUE>true</INVERTED_VALUE><UNKNOWN>x</UNKNOWN>") +
                                       kThreeValues);
    ASSERT_EQ(modbus->GetValueConfigCount(), 3);
    // The count is taken from the configurations that were accepted: the file says 7, but three of
    // its four entries have an id, so 3 remains.
    EXPECT_EQ(modbus->GetValueCount(), "3");
    EXPECT_EQ(modbus->GetPreCommand(), 3);
    EXPECT_EQ(modbus->IsInvertedValue(), 1);
    EXPECT_EQ(modbus->getValueConfigWithIndex("1")->GetName(), apptest::G("Vorlauf & Rücklauf"));
    EXPECT_EQ(modbus->getValueConfigWithId("c")->GetFactor(), "-2");
    // Positions are compared as text, so 01 does not find position 1.
    EXPECT_EQ(modbus->getValueConfigWithIndex("01"), nullptr);

    const std::string written = instructiontest::Written(*modbus);
    // The file order c, a, b must come out as a, b, c, following INDEX 1, 2, 3.
    const auto first = written.find("ID = \"a\""), second = written.find("ID = \"b\""),
               third = written.find("ID = \"c\"");
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_NE(written.find("<NAME>Vorlauf &amp; R"), std::string::npos);

    // Once sorted, the element is stable: reading and writing it again changes nothing.
    auto reread = ModBus();
    instructiontest::ReadElement(*reread, written);
    EXPECT_EQ(instructiontest::Written(*reread), written);
}

// The only configuration has no id and is dropped. As none is added, nothing recalculates the
// count and the 5 from the file stays.
TEST(ModBusInstructionTest, WithoutConfigurationsTheReadCountStays) {
    auto modbus = ModBus();
    instructiontest::Read(*modbus, "<VALUECOUNT>5</VALUECOUNT><VALUECONFIG><INDEX>1</INDEX></VALUECONFIG>");
    EXPECT_EQ(modbus->GetValueConfigCount(), 0);
    EXPECT_EQ(modbus->GetValueCount(), "5");
}

TEST(ModBusInstructionTest, TextsBecomeCodes) {
    // The whole text must match, apart from case; the code in brackets alone is not enough. [0x10]
    // gives 16, but the shortened text for 0x03 gives 0, which stands for no function.
    EXPECT_EQ(CVARDOModBusInstruction::GetFunctionFromText("[0x10] write multiple registers"), 16);
    EXPECT_EQ(CVARDOModBusInstruction::GetFunctionFromText("[0x0F] Write Multiple Coils"), 15);
    EXPECT_EQ(CVARDOModBusInstruction::GetFunctionFromText("[0x01] Read Output Coil Status"), 1);
    EXPECT_EQ(CVARDOModBusInstruction::GetFunctionFromText("[0x03] Read Holding"), 0);
    // Each text goes through both tables, which have different fallbacks: parity N and transport
    // 0. Parity needs the bracketed form, so Odd alone gives N. The results are characters, not
    // numbers.
    const struct {
        const char* text;
        char parity;
        char transport;
    } cases[] = {{"odd[o]", 'O', '0'}, {"None[N]", 'N', '0'}, {"STOP[2]", '2', '0'},    {"Even[E]", 'E', '0'},
                 {"", 'N', '0'},       {"def_udp", 'N', '1'}, {"DEF_FIELD2", 'N', '2'}, {"Odd", 'N', '0'}};
    for (const auto& c : cases) {
        EXPECT_EQ(CVARDOModBusInstruction::GetParityFromText(c.text), c.parity) << c.text;
        EXPECT_EQ(CVARDOModBusInstruction::GetTransportLayerFromText(c.text), c.transport) << c.text;
    }
    EXPECT_EQ(CVARDOModBusInstruction::GetValueTypeFromText("en_val_32bit_float"), 7);
    EXPECT_EQ(CVARDOModBusInstruction::GetValueTypeFromText("ONE_BIT"), 0);
    // An unknown type gives -1, because 0 is already the valid code of ONE_BIT.
    EXPECT_EQ(CVARDOModBusInstruction::GetValueTypeFromText("FLOAT"), -1);
}

TEST(ModBusInstructionTest, CloneCopiesFieldsAndPositionsWithNewIds) {
    auto modbus = ModBus();
    instructiontest::Read(*modbus, std::string("<BAUD>19200</BAUD><PARITY>Odd[O]</PARITY>") + kThreeValues);
    std::unique_ptr<CVARDOInstruction> clone(modbus->Clone());
    auto& copy = dynamic_cast<CVARDOModBusInstruction&>(*clone);
    EXPECT_EQ(copy.GetBaud(), "19200");
    EXPECT_EQ(copy.GetParity(), "Odd[O]");
    ASSERT_EQ(copy.GetValueConfigCount(), 3);
    // The ids differ, so source and copy are matched by position.
    for (const char* index : {"1", "2", "3"}) {
        EXPECT_NE(copy.getValueConfigWithIndex(index)->GetId(), modbus->getValueConfigWithIndex(index)->GetId());
        EXPECT_EQ(copy.getValueConfigWithIndex(index)->GetType(), modbus->getValueConfigWithIndex(index)->GetType());
    }
    EXPECT_EQ(copy.getValueConfigWithIndex("3")->GetUnit(), "bar");
    EXPECT_EQ(copy.getValueConfigWithIndex("3")->GetFactor(), "-2");

    // A gap: position 1 is copied, the one off the positions is not.
    auto gapped = ModBus();
    // Two configurations stand at positions 1 and 3. Copying goes through positions 1 and 2, finds
    // the first and does not reach the one at 3. The count text is still the source's 2, although
    // the copy holds one configuration.
    instructiontest::Read(*gapped, "<VALUECONFIG ID = \"x\"><INDEX>1</INDEX></VALUECONFIG>"
                                   "<VALUECONFIG ID = \"y\"><INDEX>3</INDEX></VALUECONFIG>");
    std::unique_ptr<CVARDOInstruction> gappedClone(gapped->Clone());
    EXPECT_EQ(dynamic_cast<CVARDOModBusInstruction&>(*gappedClone).GetValueConfigCount(), 1);
    EXPECT_EQ(dynamic_cast<CVARDOModBusInstruction&>(*gappedClone).GetValueCount(), "2");
}

TEST(ModBusInstructionTest, SendsCodesAndValuesInPositionOrder) {
    kindtest::ServerUnits units;
    // The unit text is taken from the server's own table, so that the send can translate it back
    // to 129. An empty text would make the unit check below meaningless, hence the assertion.
    const CString kWh = units.TextOf(129);
    ASSERT_FALSE(kWh.IsEmpty());
    auto modbus = ModBus();
    instructiontest::Read(*modbus, kThreeValues);
    modbus->getValueConfigWithIndex("1")->SetUnit(kWh);
    modbus->SetPreCommand(3);
    modbus->SetFunction("[0x10] write multiple REGISTERS");
    modbus->SetParity("odd[o]");
    modbus->SetTransportLayer("def_udp");
    modbus->SetHysteresis("0.5");
    // Text without leading digits is accepted as a number and becomes 0; the send is not refused.
    modbus->SetAddress("abc");
    modbus->SetBaud("19200");
    modbus->SetWordSize("4");
    // 300 does not fit into one byte, so its return shows that the index is kept in a wider field.
    modbus->SetParameterIndex("300");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*modbus, RUD_READMODBUS);
    ASSERT_TRUE(entry);
    CComQIPtr<IModBusInstruction> sent = kindtest::Stored<IModBusInstruction>(*entry);
    ASSERT_TRUE(sent);
    CComVariant preCommand, function, parity, transport, hysteresis, address, baud, wordSize, index, count;
    ASSERT_EQ(sent->get_PreCommand(&preCommand), S_OK);
    ASSERT_EQ(sent->get_Function(&function), S_OK);
    ASSERT_EQ(sent->get_Parity(&parity), S_OK);
    ASSERT_EQ(sent->get_TransportLayer(&transport), S_OK);
    ASSERT_EQ(sent->get_Hysteresis(&hysteresis), S_OK);
    ASSERT_EQ(sent->get_Address(&address), S_OK);
    ASSERT_EQ(sent->get_Baud(&baud), S_OK);
    ASSERT_EQ(sent->get_WordSize(&wordSize), S_OK);
    ASSERT_EQ(sent->get_ParameterIndex(&index), S_OK);
    ASSERT_EQ(sent->get_ValueCount(&count), S_OK);
    // The pre-command travels as a digit character: 3 becomes '0' + 3, which is 48 + 3 = 51.
    EXPECT_EQ(Long(preCommand), 51);
    EXPECT_EQ(Long(function), 16);
    EXPECT_EQ(Long(parity), 'O');
    // The record keeps the character's two low bits.
    EXPECT_EQ(Long(transport), '1' & 3);
    EXPECT_EQ(Long(address), 0);
    EXPECT_EQ(Long(baud), 19200);
    EXPECT_EQ(Long(wordSize), 4);
    EXPECT_EQ(Long(index), 300);
    EXPECT_EQ(Long(count), 3);

    // The values are listed in position order, not in file order. The name arrives with a single
    // byte FC for the letter that took two bytes in the file. The literal is split after that byte
    // because the following c would otherwise be read as part of the hex escape. The units bar and
    // keine Einheit both go out as the character '0', which is 48.
    const struct {
        const char* name;
        long unit;
        EN_VALUE_TYPE type;
        long factor;
    } values[] = {{"Vorlauf & R\xFC"
                   "cklauf",
                   129, EN_VAL_SIGNED_WORD, 1},
                  {"Status", '0', EN_VAL_1BIT, 0},
                  {"Druck", '0', EN_VAL_32BIT_FLOAT, -2}};
    // The server counts from 0 while INDEX starts at 1, so server position 0 holds the
    // configuration with INDEX 1.
    for (int position = 0; position < 3; ++position) {
        const CComVariant at(static_cast<INT>(position));
        CComBSTR name;
        CComVariant unit, factor;
        EN_VALUE_TYPE type{};
        ASSERT_EQ(sent->get_ValueNameAt(at, &name), S_OK);
        ASSERT_EQ(sent->get_ValueUnitAt(at, &unit), S_OK);
        ASSERT_EQ(sent->get_ValueDIFAt(at, &type), S_OK);
        ASSERT_EQ(sent->get_ValueFactorAt(at, &factor), S_OK);
        EXPECT_EQ(zuk::CStringUtility::bstrToCString(name), values[position].name) << position;
        // The unit is read as an unsigned byte, so 129 stays 129; a signed byte would show it as
        // -127.
        EXPECT_EQ(kindtest::As(unit, VT_UI1).bVal, values[position].unit) << position;
        EXPECT_EQ(type, values[position].type) << position;
        EXPECT_EQ(Long(factor), values[position].factor) << position;
    }
}

TEST(ModBusInstructionTest, PreCommandZeroAndACommaHysteresis) {
    auto modbus = ModBus();
    modbus->SetHysteresis("0,5");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*modbus, RUD_READMODBUS);
    ASSERT_TRUE(entry);
    CComQIPtr<IModBusInstruction> sent = kindtest::Stored<IModBusInstruction>(*entry);
    CComVariant preCommand, hysteresis;
    ASSERT_EQ(sent->get_PreCommand(&preCommand), S_OK);
    ASSERT_EQ(sent->get_Hysteresis(&hysteresis), S_OK);
    // The default pre-command 0 is sent as the character '0', which is 48, and not as a zero byte.
    EXPECT_EQ(Long(preCommand), 48);
    // The number ends at the comma, so 0,5 is sent as 0. The point is the accepted decimal
    // separator.
    EXPECT_EQ(kindtest::Double(hysteresis), 0.0);
}

// Each refused send leaves the server entry without an instruction record.
TEST(ModBusInstructionTest, RefusesWhatTheServerCannotTake) {
    // The first function text is well formed but not in the table. A configuration without TYPE
    // has an empty type, which is refused like an unknown one. In the last case two configurations
    // make the send look for positions 1 and 2, and nothing stands at 2.
    const struct {
        const char* what;
        const char* children;
        const char* log;
    } cases[] = {
        {"function outside the table", "<FUNCTION>[0x07] Read Exception Status</FUNCTION>", "Invalid function"},
        {"value type outside the table", "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><TYPE>FLOAT</TYPE></VALUECONFIG>",
         "Invalid value type"},
        {"empty value type", "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX></VALUECONFIG>", "Invalid value type"},
        {"gap in the positions",
         "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><TYPE>ONE_BIT</TYPE></VALUECONFIG>"
         "<VALUECONFIG ID = \"b\"><INDEX>3</INDEX><TYPE>ONE_BIT</TYPE></VALUECONFIG>",
         "Failed to get ModBus value config entry"},
    };
    for (const auto& c : cases) {
        auto modbus = ModBus();
        instructiontest::Read(*modbus, c.children);
        CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_READMODBUS);
        IWorkingTableEntry* raw = entry;
        apptest::LogCapture log;
        EXPECT_FALSE(modbus->WriteToWorkTable(raw, 2024)) << c.what;
        // Each case must fail for its own reason, so the log is searched for the matching message
        // as well as the result being checked.
        EXPECT_NE(log.Lines().find(c.log), std::string::npos) << c.what;
        CComVariant count, function;
        CComQIPtr<IModBusInstruction> stored = kindtest::Stored<IModBusInstruction>(*entry);
        ASSERT_EQ(stored->get_Function(&function), S_OK);
        // The default function is 3, so a stored record would not read 0 after a send that got
        // past the function table. Reading 0 shows that nothing was kept.
        EXPECT_EQ(Long(function), 0) << c.what;
    }
}

// 40 values with names of 31 characters make a record the entry cannot hold; the server then
// answers success and keeps nothing.
TEST(ModBusInstructionTest, AValueListTooLongForTheEntryIsNotSent) {
    auto modbus = ModBus();
    // The names alone take 40 times 31, or 1240 characters. Positions start at 1 without gaps and
    // the type is valid, so size is the one reason left for a refusal.
    for (int position = 1; position <= 40; ++position) {
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(CString(std::to_string(position).c_str()));
        config->SetType("UNSIGNED_WORD");
        config->SetName("Wert mit einem langen Namen 123");
        // No id is set here, yet the configuration is accepted, so a new one already has an id.
        // From here on it belongs to the instruction, and the test does not delete it.
        ASSERT_TRUE(modbus->AddValueConfig(config));
    }
    apptest::LogCapture log;
    // As the server reports success, the instruction has to notice the missing record itself. The
    // send then gives back no entry, and the log line names the cause.
    EXPECT_FALSE(kindtest::Sent(*modbus, RUD_READMODBUS));
    EXPECT_NE(log.Lines().find("CVARDOModBusInstruction::WriteToWorkTable - The device entry cannot hold"),
              std::string::npos);

    // Three such values fit.
    auto fits = ModBus();
    for (int position = 1; position <= 3; ++position) {
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(CString(std::to_string(position).c_str()));
        config->SetType("UNSIGNED_WORD");
        config->SetName("Wert mit einem langen Namen 123");
        fits->AddValueConfig(config);
    }
    EXPECT_TRUE(kindtest::Sent(*fits, RUD_READMODBUS));
}

TEST(ModBusInstructionTest, ConfigurationOperationsKeepTheCount) {
    auto modbus = ModBus();
    apptest::LogCapture log;
    EXPECT_FALSE(modbus->AddValueConfig(nullptr));
    auto* unnamed = new CVARDOModBusValueConfig;
    unnamed->SetId("");
    EXPECT_FALSE(modbus->AddValueConfig(unnamed));
    // A refused configuration stays with the caller, which must delete it; an accepted one must
    // not be deleted.
    delete unnamed;
    EXPECT_NE(log.Lines().find("CVARDOModBusInstruction::AddValueConfig - Invalid value config id"), std::string::npos);

    auto* first = new CVARDOModBusValueConfig;
    EXPECT_EQ(first->GetName(), "NN");
    ASSERT_TRUE(modbus->AddValueConfig(first));
    // Adding the same object a second time succeeds but does not count it twice, so the value
    // count stays 1.
    ASSERT_TRUE(modbus->AddValueConfig(first));
    EXPECT_EQ(modbus->GetValueCount(), "1");
    auto* second = new CVARDOModBusValueConfig;
    modbus->AddValueConfig(second);
    EXPECT_EQ(modbus->GetValueCount(), "2");
    // An unknown id is answered with false and leaves the configurations as they are, so the next
    // removal brings the count from 2 to 1.
    EXPECT_FALSE(modbus->RemoveValueConfigWithId("none"));
    // The id is read for the call itself; afterwards the test no longer uses first, which belonged
    // to the instruction.
    EXPECT_TRUE(modbus->RemoveValueConfigWithId(first->GetId()));
    EXPECT_EQ(modbus->GetValueCount(), "1");
    EXPECT_TRUE(modbus->RemoveAllValueConfigs());
    EXPECT_EQ(modbus->GetValueCount(), "0");
}

} // namespace
