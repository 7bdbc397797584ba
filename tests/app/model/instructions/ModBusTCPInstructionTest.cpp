// The Modbus TCP instruction: its INSTRUCTION element without TYPE, read through the
// instruction its entry already holds, copies, what it sends into the server's
// ModbusTCPInstruction object, the sends it refuses, and the read-back of a server object.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "com/CComBSTR.h"

#include <gtest/gtest.h>

namespace {

using kindtest::Created;
using kindtest::Long;

// Drives the instruction that Created builds with code 12 through XML text in and out, Clone, the
// send into a server object and the read-back from one. A test fills it by ReadElement or by
// setters, then compares the getters or the whole text that Written gives. For a send,
// kindtest::Sent yields a working table entry, or a null one when the instruction refuses, and
// Stored takes the server's interface out of that entry, so the values are checked through COM
// calls. Each test builds its own instruction; only the two constant texts are shared.
std::unique_ptr<CVARDOModBusTCPInstruction> Tcp() {
    return Created<CVARDOModBusTCPInstruction>(12);
}

// Compared character by character, so tabs, line ends and the order of the children count.
// VALUECOUNT is 1 here although no VALUECONFIG follows; a send counts the configs instead and
// gives 0.
const char* const kNewModBusTCPElement = "<INSTRUCTION>\n"
                                "\t<INVERTEDVALUE>FALSE</INVERTEDVALUE>\n\t<SUBADDRESS>255</SUBADDRESS>\n"
                                "\t<PORT>502</PORT>\n\t<SIGNALID>0</SIGNALID>\n\t<SIGNALNAME></SIGNALNAME>\n"
                                "\t<IPADDRESS></IPADDRESS>\n\t<FUNCTION>3</FUNCTION>\n\t<WORDSIZE>1</WORDSIZE>\n"
                                "\t<VALUECOUNT>1</VALUECOUNT>\n\t<PARAMINDEX>0</PARAMINDEX>\n"
                                "\t<PRECOMMAND>0</PRECOMMAND>\n\t<HYSTERESIS>0</HYSTERESIS>\n"
                                "\t<DATAFORMAT>2</DATAFORMAT>\n\t<BYTEORDER>0</BYTEORDER>\n</INSTRUCTION>\n";

// Each plain field differs from its value in a new instruction, so one that is not read shows up.
// The text also holds contradictions on purpose: VALUECOUNT says 9 but two VALUECONFIG elements
// follow, they stand in reverse order of INDEX, and INVERTED_VALUE and PARAMETERINDEX nearly
// repeat two earlier names with other values.
const char* const kFilled = "<INSTRUCTION>"
                            "<INVERTEDVALUE>TRUE</INVERTEDVALUE><SUBADDRESS>7</SUBADDRESS><PORT>1502</PORT>"
                            "<SIGNALID>7</SIGNALID><SIGNALNAME>Kessel</SIGNALNAME>"
                            "<IPADDRESS>192.168.10.20</IPADDRESS><FUNCTION>4</FUNCTION><WORDSIZE>6</WORDSIZE>"
                            "<VALUECOUNT>9</VALUECOUNT><PARAMINDEX>1000</PARAMINDEX><PRECOMMAND>3</PRECOMMAND>"
                            "<HYSTERESIS>0.25</HYSTERESIS><DATAFORMAT>1</DATAFORMAT><BYTEORDER>3</BYTEORDER>"
                            "<INVERTED_VALUE>FALSE</INVERTED_VALUE><PARAMETERINDEX>5</PARAMETERINDEX>"
                            "<VALUECONFIG ID = \"b\"><INDEX>2</INDEX><NAME>Leistung</NAME>"
                            "<TYPE>EN_VAL_32BIT_FLOAT</TYPE><UNIT>kW</UNIT><FACTOR>-1</FACTOR></VALUECONFIG>"
                            "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><NAME>Energie</NAME>"
                            "<TYPE>UNSIGNED_DWORD</TYPE><UNIT>kWh</UNIT><FACTOR>2</FACTOR></VALUECONFIG>"
                            "</INSTRUCTION>";

TEST(ModBusTCPInstructionTest, NewInstructionWritesItsElementWithoutType) {
    EXPECT_EQ(instructiontest::Written(*Tcp()), kNewModBusTCPElement);
}

TEST(ModBusTCPInstructionTest, ReadsItsElementThroughTheInstructionTheEntryHolds) {
    auto tcp = Tcp();
    instructiontest::ReadElement(*tcp, kFilled);
    // INVERTED_VALUE and PARAMETERINDEX come later in the text; if the reader took them for the
    // real names, this would be false and the index 5.
    EXPECT_TRUE(tcp->IsInvertedValue());
    EXPECT_EQ(tcp->GetParamIndex(), 1000);
    EXPECT_EQ(tcp->GetPort(), 1502);
    EXPECT_EQ(tcp->GetIpAddress(), "192.168.10.20");
    EXPECT_EQ(tcp->GetHysteresis(), 0.25);
    // The number of VALUECONFIG elements read wins over the 9 in the text.
    EXPECT_EQ(tcp->GetValueCount(), 2);
    ASSERT_EQ(tcp->GetValueConfigCount(), 2);
    // The lookup goes by the INDEX text, not by the place in the file: "2" finds config b, which
    // was read first.
    EXPECT_EQ(tcp->getValueConfigWithIndex("2")->GetUnit(), "kW");

    const std::string written = instructiontest::Written(*tcp, 2);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    // Depth 2 gives the two tabs.
    EXPECT_EQ(written.rfind("\t\t<INSTRUCTION>\n", 0), 0u) << written;
    // Configs are written by INDEX, so a with 1 comes before b with 2, the reverse of the text
    // read.
    EXPECT_LT(written.find("ID = \"a\""), written.find("ID = \"b\""));
    EXPECT_EQ(written.find("INVERTED_VALUE"), std::string::npos);
    // The written text, not kFilled, is the yardstick for the second round, as order, layout and
    // count have changed by then. A field that is written but not read back would fall to its
    // default here and break the equality.
    auto reread = Tcp();
    instructiontest::ReadElement(*reread, written);
    EXPECT_EQ(instructiontest::Written(*reread, 2), written);
}

TEST(ModBusTCPInstructionTest, CloneKeepsThePortButNotTheSignal) {
    auto tcp = Tcp();
    instructiontest::ReadElement(*tcp, kFilled);
    // Clone hands over a raw pointer that the caller owns.
    std::unique_ptr<CVARDOInstruction> clone(tcp->Clone());
    // A cast to a reference throws if Clone made another type, so no null pointer can reach the
    // checks below.
    auto& copy = dynamic_cast<CVARDOModBusTCPInstruction&>(*clone);
    EXPECT_EQ(copy.GetPort(), 1502);
    EXPECT_EQ(copy.GetByteOrder(), 3);
    // The source holds signal 7 and "Kessel"; the copy starts with no signal.
    EXPECT_EQ(copy.GetSignalId(), 0);
    EXPECT_EQ(copy.GetSignalName(), "");
    ASSERT_EQ(copy.GetValueConfigCount(), 2);
    // A copied config keeps its INDEX and FACTOR but gets an ID of its own, so source and copy
    // never share "a".
    EXPECT_NE(copy.getValueConfigWithIndex("1")->GetId(), "a");
    EXPECT_EQ(copy.getValueConfigWithIndex("1")->GetFactor(), "2");
}

TEST(ModBusTCPInstructionTest, SendsNumbersAsTheyAreAndThePort) {
    kindtest::ServerUnits units;
    auto tcp = Tcp();
    instructiontest::ReadElement(*tcp, kFilled);
    // The server takes units as codes, so kWh is replaced by the text belonging to code 5, and
    // that code is expected back below.
    tcp->getValueConfigWithIndex("1")->SetUnit(units.TextOf(5));
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*tcp, RUD_MODBUSTCP);
    ASSERT_TRUE(entry);
    CComQIPtr<IModbusTCPInstruction> sent = kindtest::Stored<IModbusTCPInstruction>(*entry);
    ASSERT_TRUE(sent);
    CComVariant preCommand, port, address, subAddress, function, count, format, order, wordSize, index;
    ASSERT_EQ(sent->get_PreCommand(&preCommand), S_OK);
    ASSERT_EQ(sent->get_Port(&port), S_OK);
    ASSERT_EQ(sent->get_IpAddress(&address), S_OK);
    ASSERT_EQ(sent->get_SubAddress(&subAddress), S_OK);
    ASSERT_EQ(sent->get_Function(&function), S_OK);
    ASSERT_EQ(sent->get_ValueCount(&count), S_OK);
    ASSERT_EQ(sent->get_DataFormat(&format), S_OK);
    ASSERT_EQ(sent->get_DataByteOrder(&order), S_OK);
    ASSERT_EQ(sent->get_WordSize(&wordSize), S_OK);
    ASSERT_EQ(sent->get_ParameterIndex(&index), S_OK);
    EXPECT_EQ(Long(preCommand), 3);
    EXPECT_EQ(Long(port), 1502);
    EXPECT_EQ(kindtest::Text(address), "192.168.10.20");
    EXPECT_EQ(Long(subAddress), 7);
    EXPECT_EQ(Long(function), 4);
    EXPECT_EQ(Long(count), 2);
    EXPECT_EQ(Long(format), 1);
    EXPECT_EQ(Long(order), 3);
    EXPECT_EQ(Long(wordSize), 6);
    EXPECT_EQ(Long(index), 1000);
    CComVariant unit;
    EN_VALUE_TYPE type{};
    // Positions in the server object start at 0 while INDEX starts at 1: config a goes to position
    // 0 with unit 5, config b to position 1 with the float type.
    ASSERT_EQ(sent->get_ValueUnitAt(CComVariant(0), &unit), S_OK);
    ASSERT_EQ(sent->get_ValueDIFAt(CComVariant(1), &type), S_OK);
    EXPECT_EQ(Long(unit), 5);
    EXPECT_EQ(type, EN_VAL_32BIT_FLOAT);
}

TEST(ModBusTCPInstructionTest, ANewInstructionSendsNoValues) {
    auto tcp = Tcp();
    // An empty address would be refused before the count is ever looked at.
    tcp->SetIpAddress("10.0.0.1");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*tcp, RUD_MODBUSTCP);
    ASSERT_TRUE(entry);
    CComVariant count;
    ASSERT_EQ(kindtest::Stored<IModbusTCPInstruction>(*entry)->get_ValueCount(&count), S_OK);
    EXPECT_EQ(Long(count), 0);
}

// The server keeps its old address for any of these and answers S_FALSE, which its caller
// takes for success.
TEST(ModBusTCPInstructionTest, RefusesBeforeSendingWhatTheServerWouldDropOrMisread) {
    const struct {
        const char* address;
        int function;
        const char* log;
    } cases[] = {{"", 3, "Invalid IP address"},
                 {"192.168.1", 3, "Invalid IP address"},
                 {"192.168.1.256", 3, "Invalid IP address"},
                 {"1.2.3.4.5", 3, "Invalid IP address"},
                 {"1..3.4", 3, "Invalid IP address"},
                 {" 1.2.3.4", 3, "Invalid IP address"},
                 {"1.2.3.4 ", 3, "Invalid IP address"},
                 {"01.2.3.0004", 3, "Invalid IP address"},
                 {"10.0.0.1", 7, "Invalid function 7"},
                 {"10.0.0.1", 0, "Invalid function 0"}};
    for (const auto& c : cases) {
        auto tcp = Tcp();
        tcp->SetIpAddress(c.address);
        tcp->SetFunction(c.function);
        // Created anew for each case, so a message is looked for among the lines of its own send.
        apptest::LogCapture log;
        EXPECT_FALSE(kindtest::Sent(*tcp, RUD_MODBUSTCP)) << c.address << " " << c.function;
        // The reason is checked as well as the refusal; otherwise a bad function could pass as a
        // bad address.
        EXPECT_NE(
            log.Lines().find(std::string("CVARDOModBusTCPInstruction::CreateAndFillWorkingTableEntry - ") + c.log),
            std::string::npos)
            << c.address;
    }
    // Both ends of the range of a part, and a part of three digits with a leading zero.
    for (const char* good : {"0.0.0.0", "255.255.255.255", "192.168.010.1"}) {
        auto tcp = Tcp();
        tcp->SetIpAddress(good);
        EXPECT_TRUE(kindtest::Sent(*tcp, RUD_MODBUSTCP)) << good;
    }
}

TEST(ModBusTCPInstructionTest, AGapInThePositionsIsNotSent) {
    auto tcp = Tcp();
    // Two configs need the positions 1 and 2, but the second one says 3, so the lookup for 2 finds
    // nothing. The address is valid, to get past the earlier check.
    instructiontest::ReadElement(*tcp, "<INSTRUCTION><IPADDRESS>10.0.0.1</IPADDRESS>"
                                       "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><TYPE>ONE_BIT</TYPE></VALUECONFIG>"
                                       "<VALUECONFIG ID = \"b\"><INDEX>3</INDEX><TYPE>ONE_BIT</TYPE></VALUECONFIG>"
                                       "</INSTRUCTION>");
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*tcp, RUD_MODBUSTCP));
    EXPECT_NE(log.Lines().find("CVARDOModBusTCPInstruction::CreateAndFillWorkingTableEntry - Failed to get ModBus "
                               "value config entry"),
              std::string::npos);
    // Both are still written; the one off the positions after the numbered one.
    const std::string written = instructiontest::Written(*tcp);
    EXPECT_LT(written.find("ID = \"a\""), written.find("ID = \"b\""));
}

TEST(ModBusTCPInstructionTest, ReadsBackAServerObjectWithItsUnitTexts) {
    CComPtr<IModbusTCPInstruction> server = instructiontest::Create<IModbusTCPInstruction>(CLSID_ModbusTCPInstruction);
    CComPtr<IVardo> vardo = instructiontest::Create<IVardo>(CLSID_Vardo);
    ASSERT_TRUE(server && vardo);
    ASSERT_EQ(server->put_IpAddress(CComVariant("172.16.0.9")), S_OK);
    ASSERT_EQ(server->put_Port(CComVariant(static_cast<INT>(5020))), S_OK);
    ASSERT_EQ(server->put_Function(CComVariant(static_cast<INT>(16))), S_OK);
    ASSERT_EQ(server->put_ValueCount(CComVariant(static_cast<INT>(3))), S_OK);
    // Two codes lie above 127 and would turn negative if they were handled as signed bytes.
    const BYTE codes[] = {135, 5, 128};
    for (int position = 0; position < 3; ++position) {
        const CComVariant at(static_cast<INT>(position));
        ASSERT_EQ(server->put_ValueNameAt(at, CComBSTR(("Wert " + std::to_string(position)).c_str())), S_OK);
        ASSERT_EQ(server->put_ValueUnitAt(at, CComVariant(codes[position])), S_OK);
        // Types run 3, 4, 5 and factors -1, 0, 1, so a mixed-up position is noticed and a negative
        // and a zero factor are covered.
        ASSERT_EQ(server->put_ValueDIFAt(at, static_cast<EN_VALUE_TYPE>(position + 3)), S_OK);
        ASSERT_EQ(server->put_ValueFactorAt(at, CComVariant(static_cast<INT>(position - 1))), S_OK);
    }

    auto tcp = Tcp();
    // Set before the read to show that reading a server object leaves the signal alone.
    tcp->SetSignalId(4);
    ASSERT_TRUE(tcp->ReadFromInstructionInterface(server, vardo));
    EXPECT_EQ(tcp->GetIpAddress(), "172.16.0.9");
    EXPECT_EQ(tcp->GetPort(), 5020);
    EXPECT_EQ(tcp->GetFunction(), 16);
    EXPECT_EQ(tcp->GetValueCount(), 3);
    EXPECT_EQ(tcp->GetSignalId(), 4);
    kindtest::ServerUnits units;
    for (int position = 0; position < 3; ++position) {
        // Server position 0 comes back as INDEX "1".
        const CString index(std::to_string(position + 1).c_str());
        const CVARDOModBusValueConfig* config = tcp->getValueConfigWithIndex(index);
        ASSERT_NE(config, nullptr) << position;
        EXPECT_EQ(config->GetName(), CString(("Wert " + std::to_string(position)).c_str()));
        EXPECT_EQ(config->GetUnit(), units.TextOf(codes[position])) << position;
        // Two empty texts would also be equal above, so a real unit text is demanded too.
        EXPECT_FALSE(config->GetUnit().IsEmpty()) << position;
        EXPECT_EQ(config->GetType(), CVARDOInstruction::GetValueTypeName(position + 3));
        EXPECT_EQ(config->GetFactor(), CString(std::to_string(position - 1).c_str()));
    }
}

} // namespace
