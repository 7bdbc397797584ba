// The field-bus and write-field instructions: their elements, the display texts of older
// files, the two modes, copies, and what the field bus sends into the server's
// FieldInstruction object, with the sends it refuses.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOWriteFieldInstruction.h"
#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using kindtest::Created;
using kindtest::Long;

// Gives a fresh field-bus instruction, code 20, owned by the caller, so settings made in one case
// cannot reach the next.
std::unique_ptr<CVARDOFieldInstruction> Field() {
    return Created<CVARDOFieldInstruction>(20);
}

// The list is untidy on purpose. VALUECOUNT says 5, index 2 stands before index 1, line "a" has
// neither offset nor factor, and the last line has no ID. Reading it leaves two values: the line
// without an ID is not taken in.
const char* const kTwoValues = "<VALUECOUNT>5</VALUECOUNT>"
                               "<VALUECONFIG ID = \"b\"><INDEX>2</INDEX><OFFSET>-1.5</OFFSET><NAME>Druck</NAME>"
                               "<UNIT>bar</UNIT><FACTOR>0.25</FACTOR></VALUECONFIG>"
                               "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><NAME>Temperatur</NAME></VALUECONFIG>"
                               "<VALUECONFIG><INDEX>3</INDEX></VALUECONFIG>";

// Whole texts are compared, so a changed element order, tab or line break fails here just as a
// changed default does.
TEST(FieldInstructionTest, NewInstructionWritesItsDefaults) {
    EXPECT_EQ(instructiontest::Written(*Field()),
              "<INSTRUCTION TYPE = \"DEF_READ_FIELD\">\n\t<DEVICETYPE>DEF_ANALOG</DEVICETYPE>\n"
              "\t<EXPECTEDRESULT></EXPECTEDRESULT>\n\t<COMMAND></COMMAND>\n\t<HYSTERESIS>0</HYSTERESIS>\n"
              "\t<PRECOMMAND>DEF_USEASIS_VALUE</PRECOMMAND>\n\t<BAUD>9600</BAUD>\n\t<CHECKSUM>FALSE</CHECKSUM>\n"
              "\t<WRITE>FALSE</WRITE>\n\t<FIELD2>FALSE</FIELD2>\n\t<VALUECOUNT>0</VALUECOUNT>\n</INSTRUCTION>\n");
    // Unlike the field bus, which starts as DEF_ANALOG, a new write field has an empty device
    // type, and its signal id starts as "0", not as empty text.
    EXPECT_EQ(instructiontest::Written(*Created<CVARDOWriteFieldInstruction>(21)),
              "<INSTRUCTION TYPE = \"DEF_WRITE_FIELD\">\n\t<SIGNALID>0</SIGNALID>\n\t<SIGNALNAME></SIGNALNAME>\n"
              "\t<DEVICETYPE></DEVICETYPE>\n\t<COMMAND></COMMAND>\n\t<BAUD>9600</BAUD>\n"
              "\t<CHECKSUM>FALSE</CHECKSUM>\n</INSTRUCTION>\n");
}

// The WRITE element sets off the translation of the texts read before it. The last case has the
// same texts as the first but no WRITE, and both stay as they were.
TEST(FieldInstructionTest, DisplayTextsBecomeCodesWhenWriteStarts) {
    // Device types match as whole display texts in either case: "d - DIGITAL (8)" gives
    // DEF_DIGITAL_8, while a bare "D" is no display text and stays. For the pre-command one
    // character is enough, in either case: "f" gives DEF_FLOATING_VALUE, and "! - negierung" gives
    // DEF_NEGATE_VALUE just as its "!" suggests.
    const struct {
        const char* deviceType;
        const char* preCommand;
        bool withWrite;
        const char* typeRead;
        const char* preCommandRead;
    } cases[] = {
        {"D - Digital (16)", "I", true, "DEF_DIGITAL_16", "DEF_INTEGER_VALUE"},
        {"d - DIGITAL (8)", "f", true, "DEF_DIGITAL_8", "DEF_FLOATING_VALUE"},
        {"c - Z\xC3\xA4hler (16)", "! - negierung", true, "DEF_COUNTER_16", "DEF_NEGATE_VALUE"},
        {"D", " ", true, "D", "DEF_USEASIS_VALUE"},
        {"DEF_SONAR", "?", true, "DEF_SONAR", "DEF_LOGIG_VALUE"},
        {"D - Digital (16)", "I", false, "D - Digital (16)", "I"},
    };
    for (const auto& c : cases) {
        auto field = Field();
        // WRITE has to come last in this text, because the translation works on what has already
        // been read when it arrives.
        instructiontest::Read(*field, std::string("<DEVICETYPE>") + c.deviceType + "</DEVICETYPE><PRECOMMAND>" +
                                          c.preCommand + "</PRECOMMAND>" + (c.withWrite ? "<WRITE>FALSE</WRITE>" : ""));
        EXPECT_EQ(field->GetDeviceType(), c.typeRead) << c.deviceType;
        EXPECT_EQ(field->GetPreCommand(), c.preCommandRead) << c.preCommand;
    }
}

// The count follows the list and not the file: VALUECOUNT 5 becomes "2". Line "a" shows the
// defaults for a missing factor and offset, "1.0" and "0.0".
TEST(FieldInstructionTest, ReadModeKeepsItsValuesInPositionOrder) {
    auto field = Field();
    instructiontest::Read(*field, kTwoValues);
    ASSERT_EQ(field->GetValueConfigCount(), 2);
    EXPECT_EQ(field->GetValueCount(), "2");
    EXPECT_EQ(field->getValueConfigWithIndex("1")->GetFactor(), "1.0");
    EXPECT_EQ(field->getValueConfigWithIndex("1")->GetOffset(), "0.0");
    // The file had "b" before "a"; writing sorts by index, so "a" with index 1 now comes first.
    const std::string written = instructiontest::Written(*field);
    EXPECT_LT(written.find("ID = \"a\""), written.find("ID = \"b\""));
    // Reading the written text and writing it again must give the same text, so a file does not
    // change by being opened and saved.
    auto reread = Field();
    instructiontest::ReadElement(*reread, written);
    EXPECT_EQ(instructiontest::Written(*reread), written);
}

// With WRITE set to TRUE ahead of them, the value lines are dropped. Nothing recounts the list
// then, so the count keeps the "5" from the file, and neither it nor the lines are written out.
TEST(FieldInstructionTest, WriteModeHasNoValueList) {
    auto field = Field();
    instructiontest::Read(*field, std::string("<WRITE>TRUE</WRITE>") + kTwoValues);
    EXPECT_EQ(field->GetValueConfigCount(), 0);
    EXPECT_EQ(field->GetValueCount(), "5");
    EXPECT_EQ(instructiontest::Written(*field).find("VALUECOUNT"), std::string::npos);

    // Here the mode changes after the values were read. The clone of a writing instruction gets no
    // value lines but still takes over the count text, "2", so count and list need not agree in
    // write mode.
    auto reading = Field();
    instructiontest::Read(*reading, kTwoValues);
    reading->SetWrite(1);
    std::unique_ptr<CVARDOInstruction> clone(reading->Clone());
    EXPECT_EQ(dynamic_cast<CVARDOFieldInstruction&>(*clone).GetValueConfigCount(), 0);
    EXPECT_EQ(dynamic_cast<CVARDOFieldInstruction&>(*clone).GetValueCount(), "2");
}

// The lines go out in their positions 1 to n, each position's first line in the list's order;
// then every line no position names (a second line of a position, an index with a leading zero,
// beyond the count, or no number), so that a save keeps them all.
TEST(FieldInstructionTest, WritesThePositionsInOrderThenEveryOtherLine) {
    // Traced with eight lines: position 1 is "b", position 2 is "d" or "e", position 3 is "a", and
    // positions 4 to 8 name no line. The other five follow: "c" because "01" is not the text "1",
    // "f" because 9 is beyond 8, "g" and "h" because they hold no number, and whichever of "d" and
    // "e" came second.
    auto field = Field();
    const struct {
        const char* id;
        const char* index;
    } lines[] = {{"a", "3"}, {"b", "1"}, {"c", "01"}, {"d", "2"}, {"e", "2"}, {"f", "9"}, {"g", "x"}, {"h", ""}};
    std::string children;
    for (const auto& line : lines)
        children += std::string("<VALUECONFIG ID = \"") + line.id + "\"><INDEX>" + line.index + "</INDEX><NAME>" +
                    line.id + "</NAME></VALUECONFIG>";
    instructiontest::Read(*field, children);
    ASSERT_EQ(field->GetValueConfigCount(), 8);
    const std::string written = instructiontest::Written(*field);
    std::string names;
    // "<NAME>" is six characters long and each name is a single letter, so the character at offset
    // 6 is the whole name.
    for (size_t at = written.find("<NAME>"); at != std::string::npos; at = written.find("<NAME>", at + 1))
        names += written[at + 6];
    ASSERT_EQ(names.size(), 8u) << written;
    EXPECT_EQ(names[0], 'b');
    // Two lines claim index 2. The test asks the instruction which one it finds first instead of
    // assuming that the list keeps the order of the file.
    const char second = field->getValueConfigWithIndex("2")->GetId()[0];
    EXPECT_EQ(names[1], second);
    EXPECT_EQ(names[2], 'a');
    // The order of the leftover lines is left open. Sorting the letters checks that each line was
    // written exactly once.
    std::string sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "abcdefgh");
}

// The list holds two lines, so positions 1 and 2 are looked up. Position 2 is missing, which ends
// the copy with a log line, and the line with index 3 is never reached.
TEST(FieldInstructionTest, CopyStopsAtTheFirstMissingPosition) {
    auto field = Field();
    instructiontest::Read(*field, "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><NAME>eins</NAME></VALUECONFIG>"
                                  "<VALUECONFIG ID = \"c\"><INDEX>3</INDEX></VALUECONFIG>");
    // The capture has to exist before Clone runs, or the message would be missed.
    apptest::LogCapture log;
    std::unique_ptr<CVARDOInstruction> clone(field->Clone());
    auto& copy = dynamic_cast<CVARDOFieldInstruction&>(*clone);
    ASSERT_EQ(copy.GetValueConfigCount(), 1);
    EXPECT_EQ(copy.getValueConfigWithIndex("1")->GetName(), "eins");
    // A copied value line gets an id of its own; only its settings are taken over.
    EXPECT_NE(copy.getValueConfigWithIndex("1")->GetId(), "a");
    EXPECT_NE(log.Lines().find("CVARDOFieldInstruction::CopyFrom - Failed to get field config entry with index: 2"),
              std::string::npos);
}

// Type, pre-command and expected result travel as character codes. Code names match in either
// case, so "def_counter_16" gives 'c'. An unknown type falls back to 'A', an empty pre-command to
// a space and an empty expected result to 0. Of a longer expected result only the first character
// is sent: "!*" gives '!'.
TEST(FieldInstructionTest, SendsCharactersAndValues) {
    kindtest::ServerUnits units;
    const struct {
        const char* deviceType;
        const char* preCommand;
        const char* expected;
        long sentType, sentPreCommand, sentExpected;
    } cases[] = {{"DEF_DIGITAL_16", "def_negate_value", ">", 'D', '!', '>'},
                 {"DEF_UNKNOWN", "", "", 'A', ' ', 0},
                 {"def_counter_16", "DEF_FLOATING_VALUE", "!*", 'c', 'F', '!'}};
    for (const auto& c : cases) {
        auto field = Field();
        instructiontest::Read(*field, kTwoValues);
        // A unit is stored as text but sent as a number, so the text is taken from the server's
        // own units to make sure it leads back to 135.
        field->getValueConfigWithIndex("1")->SetUnit(units.TextOf(135));
        field->SetDeviceType(c.deviceType);
        field->SetPreCommand(c.preCommand);
        field->SetExpectedResult(c.expected);
        // The percent sign and the backslash must arrive unchanged: the command is neither
        // formatted nor unescaped on its way.
        field->SetCommand("#0213%02X\\003d");
        field->SetBaud("19200");
        field->SetHysteresis("0.5");
        field->SetField2(1);
        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*field, RUD_READFIELD);
        ASSERT_TRUE(entry) << c.deviceType;
        CComQIPtr<IFieldInstruction> sent = kindtest::Stored<IFieldInstruction>(*entry);
        CComVariant deviceType, preCommand, expected, baud, hysteresis, count, field2;
        CComBSTR command;
        ASSERT_EQ(sent->get_DeviceType(&deviceType), S_OK);
        ASSERT_EQ(sent->get_PreCommand(&preCommand), S_OK);
        ASSERT_EQ(sent->get_ExpectedResult(&expected), S_OK);
        ASSERT_EQ(sent->get_Baud(&baud), S_OK);
        ASSERT_EQ(sent->get_Hysteresis(&hysteresis), S_OK);
        ASSERT_EQ(sent->get_ValueCount(&count), S_OK);
        ASSERT_EQ(sent->get_UseField2(&field2), S_OK);
        ASSERT_EQ(sent->get_Command(&command), S_OK);
        EXPECT_EQ(Long(deviceType), c.sentType) << c.deviceType;
        EXPECT_EQ(Long(preCommand), c.sentPreCommand) << c.preCommand;
        EXPECT_EQ(Long(expected), c.sentExpected) << c.expected;
        EXPECT_EQ(Long(baud), 19200);
        EXPECT_FLOAT_EQ(static_cast<float>(kindtest::Double(hysteresis)), 0.5f);
        // The count sent is the number of lines held, not the 5 from the file.
        EXPECT_EQ(Long(count), 2);
        EXPECT_NE(Long(field2), 0);
        EXPECT_EQ(zuk::CStringUtility::bstrToCString(command), "#0213%02X\\003d");

        CComVariant unit, offset, factor;
        CComBSTR name;
        // The server counts values from 0 while the instruction's indexes start at 1, so index "1"
        // is found at 0 and the offset and factor of index "2" at 1.
        ASSERT_EQ(sent->get_ValueNameAt(CComVariant(0), &name), S_OK);
        ASSERT_EQ(sent->get_ValueUnitAt(CComVariant(0), &unit), S_OK);
        ASSERT_EQ(sent->get_ValueOffsetAt(CComVariant(1), &offset), S_OK);
        ASSERT_EQ(sent->get_ValueFactorAt(CComVariant(1), &factor), S_OK);
        EXPECT_EQ(zuk::CStringUtility::bstrToCString(name), "Temperatur");
        EXPECT_EQ(Long(unit), 135);
        EXPECT_FLOAT_EQ(static_cast<float>(kindtest::Double(offset)), -1.5f);
        EXPECT_FLOAT_EQ(static_cast<float>(kindtest::Double(factor)), 0.25f);
        // The second value still has the unit text "bar" from the file. It arrives as the
        // character '0', which is 48, and not as the number 0.
        ASSERT_EQ(sent->get_ValueUnitAt(CComVariant(1), &unit), S_OK);
        EXPECT_EQ(Long(unit), '0');
    }
}

// The server holds offsets and factors of -32.7 to 32.7 only.
TEST(FieldInstructionTest, RefusesGapsAndOffsetsOrFactorsTheServerCannotHold) {
    // Both limits themselves are still sent, in either sign. An offset or a factor out of range is
    // enough on its own to refuse the whole instruction.
    const struct {
        const char* offset;
        const char* factor;
        bool sent;
    } cases[] = {{"32.7", "-32.7", true}, {"40", "1.0", false}, {"0.0", "-33", false}, {"abc", "1e9", false}};
    for (const auto& c : cases) {
        auto field = Field();
        // The test never deletes the config: it relies on the field taking ownership in
        // AddValueConfig.
        auto* config = new CVARDOFieldValueConfig;
        config->SetIndex("1");
        config->SetOffset(c.offset);
        config->SetFactor(c.factor);
        ASSERT_TRUE(field->AddValueConfig(config));
        // A new capture for each case keeps the message of an earlier refusal from counting for a
        // later one.
        apptest::LogCapture log;
        EXPECT_EQ(static_cast<bool>(kindtest::Sent(*field, RUD_READFIELD)), c.sent) << c.offset << " " << c.factor;
        const bool logged = log.Lines().find("CVARDOFieldInstruction::WriteToWorkTable - Offset or factor out of "
                                             "range at index 1") != std::string::npos;
        EXPECT_EQ(logged, !c.sent) << c.offset << " " << c.factor;
    }
    // Two lines with indexes 1 and 3 leave position 2 empty. Where a copy keeps the part before
    // the gap, sending refuses the instruction as a whole.
    auto gapped = Field();
    instructiontest::Read(*gapped, "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX></VALUECONFIG>"
                                   "<VALUECONFIG ID = \"c\"><INDEX>3</INDEX></VALUECONFIG>");
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*gapped, RUD_READFIELD));
    EXPECT_NE(log.Lines().find("CVARDOFieldInstruction::WriteToWorkTable - Failed to get field value config entry"),
              std::string::npos);
}

TEST(FieldInstructionTest, WriteFieldSendsNothingAndCopiesNoSignal) {
    auto write = Created<CVARDOWriteFieldInstruction>(21);
    instructiontest::Read(*write, "<SIGNALID>17</SIGNALID><SIGNALNAME>Pump</SIGNALNAME>"
                                  "<DEVICETYPE>D - Digital (16)</DEVICETYPE><COMMAND>#01</COMMAND>"
                                  "<BAUD>4800</BAUD><CHECKSUM>TRUE</CHECKSUM>");
    // The write field leaves the display text alone; the translation belongs to the field bus.
    EXPECT_EQ(write->GetDeviceType(), "D - Digital (16)");
    // The clone falls back to the signal defaults "0" and "", while the communication settings
    // come along unchanged.
    std::unique_ptr<CVARDOInstruction> clone(write->Clone());
    auto& copy = dynamic_cast<CVARDOWriteFieldInstruction&>(*clone);
    EXPECT_EQ(copy.GetSignalId(), "0");
    EXPECT_EQ(copy.GetSignalName(), "");
    EXPECT_EQ(copy.GetCommand(), "#01");
    EXPECT_EQ(copy.GetBaud(), "4800");
    EXPECT_TRUE(copy.IsChecksum());
    EXPECT_EQ(copy.GetDeviceType(), "D - Digital (16)");

    // A server entry of another kind shows that nothing was asked of it.
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_READMBUS);
    // The raw pointer holds no reference of its own; the smart pointer above keeps the entry alive
    // during the call.
    IWorkingTableEntry* raw = entry;
    // Sending nothing still counts as success. The entry must afterwards hold the M-Bus object it
    // was made with, which the query below relies on.
    EXPECT_TRUE(write->WriteToWorkTable(raw, 2024));
    CComVariant medium;
    ASSERT_EQ(kindtest::Stored<IMBusInstruction>(*entry)->get_Medium(&medium), S_OK);
}

} // namespace
