// The readers of the device's commands on real server entries: a working table of one command
// of each reader's kind, written into the simulated device and read back with ReadWorkingTable,
// each command then read into a new program entry, whose instruction's XML is compared with the
// text the readers' tables give, at firmware 2022, 2023 and 2024.
#include "ReadoutFixture.h"

#include "ProgramHandlers.h"

#include "app/device/CVARDOLonTimerReaders.h"
#include "app/device/CVARDOMBusReaders.h"
#include "app/device/CVARDOModBusReaders.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <memory>
#include <regex>
#include <sstream>

namespace readouttest {
namespace {

// The numbers serve as the program entry's type and, cast to WorkingTableType, as the server
// entry's type, so they must suit both.
enum Kind { kMBus = 10, kMBusSync = 101, kModBus = 11, kModBusTcp = 12, kField = 20, kLon = 28, kTimer = 54 };

// The caller has to name the class that belongs to the entry's type. For another class the cast
// gives null, and there would be no object to refer to.
template <class Instruction> Instruction& InstructionOf(CVARDOWorkTableEntry& entry) {
    return *dynamic_cast<Instruction*>(entry.GetInstruction());
}

// Commands on the first cells of the first program's sheet.
std::unique_ptr<CVARDOWorkTableEntry> NewEntry(int type, const char* id, const char* name) {
    // Counts on for the life of the process. The seven commands of one set take seven consecutive
    // numbers, which modulo 8 never repeat, so no two of them share a column even when a later set
    // starts in the middle.
    static int cell = 0;
    auto entry = std::make_unique<CVARDOWorkTableEntry>(type);
    entry->SetId(id);
    entry->SetXPosition(cell % 8);
    entry->SetYPosition(cell++ % 8 / 8);
    entry->SetZPosition(0);
    entry->SetLCDPosition(1);
    entry->SetName(name);
    entry->SetTypeCycle("DEF_MINUTES");
    entry->SetCycle("15");
    return entry;
}

// The instruction's XML with the generated identifiers of its values blanked out.
std::string Xml(const CVARDOWorkTableEntry& entry) {
    std::ostringstream stream;
    EXPECT_TRUE(entry.GetInstruction()->streamElement(stream, "INSTRUCTION", 0));
    // Value configurations get a new identifier each time, so two equal instructions would
    // otherwise differ. The pattern needs the attribute form with its leading space and quotes;
    // elements such as SIGNALID are left alone and stay part of the comparison.
    return std::regex_replace(stream.str(), std::regex(" ID = \"[^\"]*\""), " ID = \"~\"");
}

// One command of each reader's kind, as an installer would enter them.
std::vector<std::unique_ptr<CVARDOWorkTableEntry>> SourceEntries() {
    // The identifiers run from 17 to 23 in the order of the kinds listed in the round-trip test,
    // which finds each command by counting up from 17. A command added in the middle shifts that
    // match. The timer also refers to two of these identifiers.
    std::vector<std::unique_ptr<CVARDOWorkTableEntry>> entries;
    {
        auto entry = NewEntry(kMBus, "17", "Waermezaehler");
        auto& mbus = InstructionOf<CVARDOMbusInstruction>(*entry);
        mbus.SetAddress("42");
        mbus.SetBaud("2400");
        // Survives the round trip from firmware 2023 on; at 2022 the reader gives its default port
        // instead.
        mbus.SetPort("DEF_FIELD2");
        // The hexadecimal texts are already spelled the way the reader gives them back, with a 0x
        // prefix here and without one for the page, so they can be compared unchanged.
        mbus.SetVersion("0x7");
        mbus.SetMedium("0x4");
        mbus.SetPage("7B");
        mbus.SetManufacturer("ZUK");
        mbus.SetSecondary(1);
        mbus.SetPrimary(0);
        // Comes back as TRUE only at 2024; at 2022 and 2023 the expected text has FALSE.
        mbus.SetSynchronise(1);
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kMBusSync, "18", "Sync");
        auto& sync = InstructionOf<CVARDOMbusSyncInstruction>(*entry);
        sync.SetA("5");
        sync.SetC("0x53");
        sync.SetCI("0x5");
        sync.SetBaud("9600");
        // The lower-case digits and the trailing space are expected back exactly as entered,
        // unlike the LON identifier further down, which returns in upper case.
        sync.SetUserData("01 fe ");
        // At 2022 this port comes back empty, not as a default name as for the M-Bus command.
        sync.SetPort("DEF_FIELD1");
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kModBus, "19", "Zaehler RTU");
        auto& modbus = InstructionOf<CVARDOModBusInstruction>(*entry);
        modbus.SetAddress("3");
        modbus.SetBaud("19200");
        // The whole label has to match the reader's own text, because the comparison covers the
        // words as well as the code in brackets.
        modbus.SetFunction("[0x04] Read Input Registers");
        modbus.SetParity("Odd[O]");
        modbus.SetTransportLayer("DEF_UDP");
        modbus.SetParameterIndex("7");
        modbus.SetPreCommand(3);
        // Returned with three decimals, as 0.250. The TCP command's hysteresis of 0.5 is expected
        // back as 0.5.
        modbus.SetHysteresis("0.25");
        modbus.SetInvertedValue(1);
        modbus.SetWordSize("3");
        const char* names[] = {"Druck", "Zustand"};
        const char* types[] = {"SIGNED_DWORD", "UNSIGNED_WORD"};
        const char* factors[] = {"10", "-2"};
        // Two values with different types, units and factors show that the order is kept and that
        // nothing carries over from one to the next; the factor -2 also checks the sign.
        for (int i = 0; i < 2; ++i) {
            auto* value = new CVARDOModBusValueConfig;
            value->SetIndex(i == 0 ? "1" : "2");
            value->SetName(names[i]);
            value->SetUnit(i == 0 ? "kWh" : "kW");
            value->SetType(types[i]);
            value->SetFactor(factors[i]);
            modbus.AddValueConfig(value);
        }
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kModBusTcp, "20", "Zaehler TCP");
        auto& tcp = InstructionOf<CVARDOModBusTCPInstruction>(*entry);
        tcp.SetIpAddress("10.0.0.5");
        // This instruction's own settings are mostly numbers where the serial Modbus one takes
        // texts; its value configuration is the same class and takes texts in both.
        tcp.SetPort(502);
        tcp.SetSubAddress(2);
        tcp.SetFunction(3);
        tcp.SetWordSize(2);
        tcp.SetParamIndex(100);
        tcp.SetHysteresis(0.5);
        auto* value = new CVARDOModBusValueConfig;
        value->SetIndex("1");
        value->SetName("Leistung");
        value->SetUnit("kW");
        value->SetType("EN_VAL_32BIT_FLOAT");
        // A factor of zero must come back as 0 and not be replaced by a default.
        value->SetFactor("0");
        tcp.AddValueConfig(value);
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kField, "21", "Feldmodul");
        auto& field = InstructionOf<CVARDOFieldInstruction>(*entry);
        field.SetCommand("R01");
        field.SetBaud("4800");
        field.SetChecksum(1);
        field.SetWrite(0);
        field.SetField2(1);
        field.SetExpectedResult("K");
        field.SetDeviceType("DEF_DIGITAL_8");
        field.SetPreCommand("DEF_INTEGER_VALUE");
        field.SetHysteresis("0.25");
        auto* value = new CVARDOFieldValueConfig;
        value->SetIndex("1");
        value->SetName("Temperatur");
        value->SetUnit("kWh");
        // Factor and offset come back with three decimals here, 1.500 and -2.000, whereas the
        // Modbus factor 10 stays 10.
        value->SetFactor("1.5");
        value->SetOffset("-2");
        field.AddValueConfig(value);
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kLon, "22", "LON Knoten");
        auto& lon = InstructionOf<CVARDOLONBusInstruction>(*entry);
        // Entered with a lower-case ab and expected back as AB, so the identifier is rebuilt from
        // its bytes and not passed on as text.
        lon.SetNeuronId("01 02 03 04 05 ab");
        const char* names[] = {"Vorlauf", "Ruecklauf"};
        // 200 lies above the range of a signed byte, which would turn it into -56; 5 covers the
        // ordinary case.
        const char* indexes[] = {"200", "5"};
        for (int i = 0; i < 2; ++i) {
            auto* value = new CVARDOLONBusValueConfig;
            // Positions start at 0 here, while the Modbus and field values above are numbered from
            // 1.
            value->SetPosition(i == 0 ? "0" : "1");
            value->SetIndex(indexes[i]);
            value->SetSnvtType(i == 0 ? "SNVT_temp_p" : "SNVT_temp_f");
            value->SetName(names[i]);
            lon.AddValueConfig(value);
        }
        entries.push_back(std::move(entry));
    }
    {
        auto entry = NewEntry(kTimer, "23", "Takt");
        auto& timer = InstructionOf<CVARDOMultiTimerInstruction>(*entry);
        timer.SetType("DEF_CYCLE_PULSE");
        // Refers to the M-Bus command with identifier 17. No signal name is set here, yet the
        // expected XML has Waermezaehler, because the reader looks the name up in the table that
        // was read back.
        timer.SetSignalId("17");
        timer.SetTime1("30");
        timer.SetTime2("19");
        // Makes the 19 in the second time the identifier of a command, while the 30 in the first
        // time remains a plain duration. The two flags must come back as FALSE and TRUE.
        timer.SetTime2IsId(true);
        timer.SetResolution("DEF_MILLISECONDS");
        timer.SetStartStatus("DEF_DIRECT");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Adds the round trip and the choice of reader to the connected fixture. Every test gets its own
// set of source commands, including those tests that build their server entries directly.
class Readers : public Readout {
protected:
    // The source entries through the simulated device and back, as the server's entries of the
    // working table read at `firmware`.
    CComPtr<IWorkingTableSet> RoundTrip(int firmware) {
        // The firmware has to be given in three places: here to the view's unit, on the next line
        // to the server's connection, and in the loop to each server entry. The checks in this
        // method are EXPECT because ASSERT cannot be used where a value is returned.
        Connect(firmware);
        EXPECT_EQ(doc.m_pConnection->put_FirmVer(CComVariant(static_cast<INT>(firmware))), S_OK);
        CComPtr<IWorkingTableSet> set;
        EXPECT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        for (const auto& entry : sources) {
            CComPtr<IWorkingTableEntry> server;
            EXPECT_EQ(set->Add(static_cast<WorkingTableType>(entry->getWorkTableType()), &server), S_OK);
            EXPECT_EQ(server->put_FirmwareVersion(CComVariant(static_cast<INT>(firmware))), S_OK);
            // The command's name is added to the message, since a failure inside the loop would
            // not otherwise tell which kind could not be converted.
            EXPECT_TRUE(entry->FillWorkingTableEntry(server, firmware)) << entry->GetName().GetString();
        }
        CComVariant written;
        EXPECT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
        // The table is read into a second set, so what the readers see has come from the device
        // and not from the objects just filled.
        CComPtr<IWorkingTableSet> read;
        EXPECT_EQ(doc.m_pConnection->ReadWorkingTable(&read), S_OK);
        return read;
    }

    // The command with `id` of the table read into a new entry of its kind.
    std::unique_ptr<CVARDOWorkTableEntry> ReadBack(IWorkingTableSet& table, int kind, int id) {
        CComPtr<IWorkingTableEntry> server;
        EXPECT_EQ(table.GetWithID(CComVariant(static_cast<INT>(id)), &server), S_OK);
        auto entry = std::make_unique<CVARDOWorkTableEntry>(kind);
        // Without a server entry the new program entry is returned unread. The lookup has already
        // been reported as failed, and the comparison then fails as well instead of a reader being
        // called with null.
        if (!server)
            return entry;
        // Some readers take the address of a pointer, which the unique_ptr cannot offer. The entry
        // stays owned here and is the one returned, so a reader must fill it in place for its work
        // to be seen.
        CVARDOWorkTableEntry* target = entry.get();
        IVardo* root = doc.m_pVardo.p;
        BOOL read = FALSE;
        switch (kind) {
        case kMBus:
            read = CVARDOMBusReaders(view).ReadMbusInstructionFromDeviceCommand(root, server, &target);
            break;
        case kMBusSync:
            read = CVARDOMBusReaders(view).ReadMbusSpecialInstructionFromDeviceCommand(root, server, &target);
            break;
        case kModBus:
            read = CVARDOModBusReaders(view).ReadModBusInstructionFromDeviceCommand(root, server, &target);
            break;
        case kModBusTcp:
            read = CVARDOModBusReaders(view).ReadModBusTCPInstructionFromDeviceCommand(root, server, &target);
            break;
        case kField:
            // The field command's reader belongs to the Modbus readers' class, and unlike the LON
            // and timer readers it is given the server's root object.
            read = CVARDOModBusReaders(view).ReadFieldInstructionFromDeviceCommand(root, server, &target);
            break;
        case kLon:
            read = CVARDOLonTimerReaders(view).ReadLonBusInstructionFromDeviceCommand(nullptr, server, target);
            break;
        default:
            // Only the timer's reader needs the whole table, to find the name of the command that
            // its signal identifier refers to.
            read =
                CVARDOLonTimerReaders(view).ReadMultiTimerInstructionFromDeviceCommand(nullptr, &table, server, target);
            break;
        }
        EXPECT_TRUE(read) << kind;
        return entry;
    }

    // Built together with the fixture object, so before SetUp creates the global data and the unit
    // table. Filling the source entries must therefore not depend on either.
    std::vector<std::unique_ptr<CVARDOWorkTableEntry>> sources = SourceEntries();
};

// What the readers' tables give for the source entries; the M-Bus port and synchronisation flag
// depend on the firmware.
std::string Golden(int kind, int firmware) {
    // At 2022 both are false, at 2023 only the port is carried, and at 2024 both are.
    const bool port = firmware >= 2023;
    const bool sync = firmware >= 2024;
    switch (kind) {
    case kMBus:
        // The text starts as a std::string because the pieces chosen by condition are plain
        // character pointers, which cannot be joined to literals with a plus.
        return std::string("<INSTRUCTION TYPE = \"DEF_READ_MBUS\">\n"
                           "\t<NAME></NAME>\n\t<CYCLE></CYCLE>\n\t<ADDRESS>42</ADDRESS>\n"
                           "\t<MANUFACTURER>ZUK</MANUFACTURER>\n\t<BAUD>2400</BAUD>\n\t<PORT>") +
               (port ? "DEF_FIELD2" : "DEF_DAFAULT") +
               "</PORT>\n\t<SECONDARY>TRUE</SECONDARY>\n\t<PRIMARY>FALSE</PRIMARY>\n\t<VERSION>0x7</VERSION>\n"
               "\t<MEDIUM>0x4</MEDIUM>\n\t<PAGE>7B</PAGE>\n\t<VALUE>0</VALUE>\n\t<SYNCHRONISE>" +
               (sync ? "TRUE" : "FALSE") + "</SYNCHRONISE>\n</INSTRUCTION>\n";
    case kMBusSync:
        return std::string("<INSTRUCTION TYPE = \"DEF_MBUS_SYNC\">\n\t<A>5</A>\n\t<C>0x53</C>\n\t<CI>0x5</CI>\n"
                           "\t<BAUD>9600</BAUD>\n\t<PORT>") +
               (port ? "DEF_FIELD1" : "") + "</PORT>\n\t<USERDATA>01 fe </USERDATA>\n</INSTRUCTION>\n";
    case kModBus:
        return "<INSTRUCTION TYPE = \"DEF_READ_MODBUS\">\n\t<INVERTED_VALUE>TRUE</INVERTED_VALUE>\n"
               "\t<ADDRESS>3</ADDRESS>\n\t<FUNCTION>[0x04] Read Input Registers</FUNCTION>\n\t<WORDSIZE>3</WORDSIZE>\n"
               "\t<PARAMETERINDEX>7</PARAMETERINDEX>\n\t<BAUD>19200</BAUD>\n\t<PARITY>Odd[O]</PARITY>\n"
               "\t<HYSTERESIS>0.250</HYSTERESIS>\n\t<PRE_COMMAND>3</PRE_COMMAND>\n"
               "\t<TRANSPORT_LAYER>DEF_UDP</TRANSPORT_LAYER>\n\t<VALUECOUNT>2</VALUECOUNT>\n"
               "\t<VALUECONFIG ID = "
               "\"~\">\n\t\t<INDEX>1</INDEX>\n\t\t<NAME>Druck</NAME>\n\t\t<TYPE>SIGNED_DWORD</TYPE>\n"
               "\t\t<UNIT>kWh</UNIT>\n\t\t<FACTOR>10</FACTOR>\n\t</VALUECONFIG>\n"
               "\t<VALUECONFIG ID = \"~\">\n\t\t<INDEX>2</INDEX>\n\t\t<NAME>Zustand</NAME>\n"
               "\t\t<TYPE>UNSIGNED_WORD</TYPE>\n\t\t<UNIT>kW</UNIT>\n\t\t<FACTOR>-2</FACTOR>\n\t</VALUECONFIG>\n"
               "</INSTRUCTION>\n";
    case kModBusTcp:
        // Elements the source never sets, such as DATAFORMAT with 2 and SIGNALID with 0, are
        // compared too, so a change in how the reader or the instruction arrives at them fails
        // here.
        return "<INSTRUCTION>\n\t<INVERTEDVALUE>FALSE</INVERTEDVALUE>\n\t<SUBADDRESS>2</SUBADDRESS>\n"
               "\t<PORT>502</PORT>\n\t<SIGNALID>0</SIGNALID>\n\t<SIGNALNAME></SIGNALNAME>\n"
               "\t<IPADDRESS>10.0.0.5</IPADDRESS>\n\t<FUNCTION>3</FUNCTION>\n\t<WORDSIZE>2</WORDSIZE>\n"
               "\t<VALUECOUNT>1</VALUECOUNT>\n\t<PARAMINDEX>100</PARAMINDEX>\n\t<PRECOMMAND>0</PRECOMMAND>\n"
               "\t<HYSTERESIS>0.5</HYSTERESIS>\n\t<DATAFORMAT>2</DATAFORMAT>\n\t<BYTEORDER>0</BYTEORDER>\n"
               "\t<VALUECONFIG ID = \"~\">\n\t\t<INDEX>1</INDEX>\n\t\t<NAME>Leistung</NAME>\n"
               "\t\t<TYPE>EN_VAL_32BIT_FLOAT</TYPE>\n\t\t<UNIT>kW</UNIT>\n\t\t<FACTOR>0</FACTOR>\n\t</VALUECONFIG>\n"
               "</INSTRUCTION>\n";
    case kField:
        return "<INSTRUCTION TYPE = \"DEF_READ_FIELD\">\n\t<DEVICETYPE>DEF_DIGITAL_8</DEVICETYPE>\n"
               "\t<EXPECTEDRESULT>K</EXPECTEDRESULT>\n\t<COMMAND>R01</COMMAND>\n\t<HYSTERESIS>0.250</HYSTERESIS>\n"
               "\t<PRECOMMAND>DEF_INTEGER_VALUE</PRECOMMAND>\n\t<BAUD>4800</BAUD>\n\t<CHECKSUM>TRUE</CHECKSUM>\n"
               "\t<WRITE>FALSE</WRITE>\n\t<FIELD2>TRUE</FIELD2>\n\t<VALUECOUNT>1</VALUECOUNT>\n"
               "\t<VALUECONFIG ID = \"~\">\n\t\t<INDEX>1</INDEX>\n\t\t<OFFSET>-2.000</OFFSET>\n"
               "\t\t<NAME>Temperatur</NAME>\n\t\t<UNIT>kWh</UNIT>\n\t\t<FACTOR>1.500</FACTOR>\n\t</VALUECONFIG>\n"
               "</INSTRUCTION>\n";
    case kLon:
        return "<INSTRUCTION TYPE = \"DEF_LONBUS\">\n\t<NEUORONID>01 02 03 04 05 AB</NEUORONID>\n"
               "\t<VALUECONFIG ID = \"~\">\n\t\t<POSITION>0</POSITION>\n\t\t<INDEX>200</INDEX>\n"
               "\t\t<SNVTTYPE>SNVT_temp_p</SNVTTYPE>\n\t\t<NAME>Vorlauf</NAME>\n\t</VALUECONFIG>\n"
               "\t<VALUECONFIG ID = \"~\">\n\t\t<POSITION>1</POSITION>\n\t\t<INDEX>5</INDEX>\n"
               "\t\t<SNVTTYPE>SNVT_temp_f</SNVTTYPE>\n\t\t<NAME>Ruecklauf</NAME>\n\t</VALUECONFIG>\n"
               "</INSTRUCTION>\n";
    default:
        // The signal's name is the one element here that comes from another command and not from
        // the timer itself.
        return "<INSTRUCTION TYPE = \"DEF_MULTIFUNCTIONTIMER\">\n\t<SIGNALID>17</SIGNALID>\n"
               "\t<SIGNALNAME>Waermezaehler</SIGNALNAME>\n\t<RESOLUTION>DEF_MILLISECONDS</RESOLUTION>\n"
               "\t<TYPE>DEF_CYCLE_PULSE</TYPE>\n\t<START_STATUS>DEF_DIRECT</START_STATUS>\n\t<TIME1>30</TIME1>\n"
               "\t<TIME2>19</TIME2>\n\t<TIME1_IS_ID>FALSE</TIME1_IS_ID>\n\t<TIME2_IS_ID>TRUE</TIME2_IS_ID>\n"
               "</INSTRUCTION>\n";
    }
}

// Kept apart from Readers so that the tests with a fixed firmware run once and not once for each
// version.
class ReadersAtFirmware : public Readers, public ::testing::WithParamInterface<int> {};

TEST_P(ReadersAtFirmware, EachCommandReadsIntoTheInstructionTheTablesGive) {
    const int firmware = GetParam();
    CComPtr<IWorkingTableSet> table = RoundTrip(firmware);
    ASSERT_TRUE(table);
    const int kinds[] = {kMBus, kMBusSync, kModBus, kModBusTcp, kField, kLon, kTimer};
    // Advances with the kinds, so the array above must keep the order of SourceEntries. The first
    // pass reads command 17 as M-Bus and the last reads 23 as the timer.
    int id = 17;
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        // The entry returned by ReadBack is a temporary that lives until the end of this
        // statement, long enough for its XML to be written.
        EXPECT_EQ(Xml(*ReadBack(*table, kind, id++)), Golden(kind, firmware));
    }
}

// One version for each combination of the two switches in Golden: neither, the port alone, and
// both.
INSTANTIATE_TEST_SUITE_P(Firmware, ReadersAtFirmware, ::testing::Values(2022, 2023, 2024));

// A server entry of `type` whose instruction object `adjust` changes first.
template <class Interface, class Adjust> CComPtr<IWorkingTableEntry> ServerEntry(int type, Adjust&& adjust) {
    // Makes an entry directly, without a table or the device, so that a test can give it values
    // the program's own setters might not produce. Setting the type comes first, because the
    // instruction object fetched afterwards depends on it.
    CComPtr<IWorkingTableEntry> server;
    EXPECT_EQ(server.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComVariant valid;
    EXPECT_EQ(server->SetType(static_cast<WorkingTableType>(type), &valid), S_OK);
    CComPtr<IUnknown> object;
    EXPECT_EQ(server->get_Instruction(&object), S_OK);
    // Asks the object for the interface the test wants to change. If the type's instruction does
    // not offer it, the test fails and the entry is returned without the change.
    CComQIPtr<Interface> typed(object);
    EXPECT_TRUE(typed);
    if (typed) {
        adjust(*typed.p);
        // The changed object is handed back explicitly, so the test does not rely on
        // get_Instruction having given out the entry's own object.
        EXPECT_EQ(server->put_Instruction(object), S_OK);
    }
    return server;
}

TEST_F(Readers, AFailedReadLeavesTheNewInstructionAsCreated) {
    Connect(2024);
    // Function code 7 is one the reader refuses, which makes the read fail after the instruction
    // object itself has been found.
    const CComPtr<IWorkingTableEntry> function7 = ServerEntry<IModBusInstruction>(
        kModBus, [](IModBusInstruction& modbus) { modbus.put_Function(CComVariant(static_cast<INT>(7))); });
    CVARDOWorkTableEntry fresh(kModBus);
    // An untouched entry of the same kind gives the text to compare with, so the test needs no
    // list of the instruction's defaults.
    const std::string created = Xml(fresh);
    CVARDOWorkTableEntry modbus(kModBus);
    CVARDOWorkTableEntry* target = &modbus;
    // Has to exist before the reads, as their messages are checked at the end.
    testsupport::LogCapture log;
    EXPECT_FALSE(CVARDOModBusReaders(view).ReadModBusInstructionFromDeviceCommand(doc.m_pVardo, function7, &target));
    EXPECT_EQ(Xml(modbus), created);
    // A command read into an entry of another kind changes nothing either.
    const CComPtr<IWorkingTableEntry> mbus = ServerEntry<IMBusInstruction>(
        kMBus, [](IMBusInstruction& server) { server.put_Address(CComVariant(static_cast<INT>(9))); });
    // The target is still the Modbus entry while the server's command is an M-Bus one.
    EXPECT_FALSE(CVARDOMBusReaders(view).ReadMbusInstructionFromDeviceCommand(doc.m_pVardo, mbus, &target));
    // Here neither side fits: the server's command is M-Bus and the target Modbus, while the
    // reader expects a field instruction.
    EXPECT_FALSE(CVARDOModBusReaders(view).ReadFieldInstructionFromDeviceCommand(doc.m_pVardo, mbus, &target));
    EXPECT_EQ(Xml(modbus), created);
    // The logged texts begin with CVARDOManagerView although the methods are called on the reader
    // classes; the test holds them to that exact wording.
    EXPECT_TRUE(
        log.Logged("CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - Failed to get mod-bus function"));
    EXPECT_TRUE(
        log.Logged("CVARDOManagerView::ReadMbusInstructionFromDeviceCommand - Failed to get mbus entry instruction"));
    EXPECT_TRUE(
        log.Logged("CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - Failed to get Field instruction"));
}

TEST_F(Readers, ATimersSignalIsNamedOnlyForACommandIdBelow1000AndEveryOtherStartStateIsOff) {
    Connect(2024);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(table.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    // Both sides of the limit get a named command. The empty name expected for 1000 therefore
    // comes from the limit and not from a missing entry.
    for (int id : {999, 1000}) {
        CComPtr<IWorkingTableEntry> command;
        ASSERT_EQ(table->Add(static_cast<WorkingTableType>(4), &command), S_OK);
        ASSERT_EQ(command->put_ID(CComVariant(static_cast<INT>(id))), S_OK);
        ASSERT_EQ(command->put_Name(CComBSTR(id == 999 ? "Pumpe" : "Variable")), S_OK);
    }
    struct Case {
        int signal;
        int startState;
        const char* signalName;
        const char* startStatus;
    };
    // Signal 999 is named and 1000 is not; 0 matches no command in the table and stays unnamed as
    // well. Start state 1 gives DEF_ON, while 0 and the further value 2 both give DEF_OFF.
    for (const Case c : {Case{999, 0, "Pumpe", "DEF_OFF"}, Case{1000, 2, "", "DEF_OFF"}, Case{0, 1, "", "DEF_ON"}}) {
        SCOPED_TRACE(c.signal);
        const CComPtr<IWorkingTableEntry> server =
            ServerEntry<IMultiFunctionTimer>(kTimer, [&](IMultiFunctionTimer& timer) {
                timer.put_SignalID(CComVariant(static_cast<INT>(c.signal)));
                timer.put_StartStatus(CComVariant(static_cast<INT>(c.startState)));
            });
        CVARDOWorkTableEntry entry(kTimer);
        ASSERT_TRUE(
            CVARDOLonTimerReaders(view).ReadMultiTimerInstructionFromDeviceCommand(nullptr, table, server, &entry));
        const auto& timer = InstructionOf<CVARDOMultiTimerInstruction>(entry);
        // The identifier itself comes back in all three cases, even when no name is found for it.
        EXPECT_EQ(timer.GetSignalId(), std::to_string(c.signal).c_str());
        EXPECT_EQ(timer.GetSignalName(), c.signalName);
        EXPECT_EQ(timer.GetStartStatus(), c.startStatus);
    }
}

} // namespace
} // namespace readouttest
