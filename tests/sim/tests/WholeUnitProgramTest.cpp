// The devicesim program as its own process, a whole unit: through the device server a user logs
// in, reads the firmware, every configuration record, the programs, the logged data and an
// M-Bus meter's telegram without a failure, and the device search finds the unit.
#include "DevicesimProcess.h"
#include "FixtureMeterLine.h"
#include "WholeUnit.h"

#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/objects/CDataSet.h"
#include "devicecom/objects/CMBusInstruction.h"
#include "devicecom/objects/CMBusTelegramInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "devicecom/typelib/ProgramInterfaces.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CVariantUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using mbussim::FixtureMeterLine;

std::string Text(BSTR text) {
    return com::Cp1252FromBstr(text);
}

std::int32_t Number(const VARIANT& value) {
    std::int32_t number = 0;
    CVariantArg::Read(value, number);
    return number;
}

// A call that went and whose result variant says it succeeded.
bool Went(HRESULT hr, const VARIANT& result) {
    return hr == S_OK && Number(result) != 0;
}

bool IsArray(const VARIANT& value) {
    return (value.vt & VT_ARRAY) != 0 && value.parray != nullptr;
}

double Now() {
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    return now.GetDATE();
}

class WholeUnitProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(port) << "devicesim printed no port";
        CComObject<CVardo>* created = nullptr;
        ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
        vardo = created;
    }
    void TearDown() override { vardo.Release(); }

    CComPtr<IVardoConnection> Connect(const char* password) {
        CComPtr<IVardoConnection> connection;
        EXPECT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(*port)), CComBSTR(password),
                                   &connection),
                  S_OK);
        return connection;
    }

    simtest::DevicesimProcess program{{"--port", "0", "--password", "Geheim-1"}};
    std::optional<unsigned> port = program.ReadPort();
    CComPtr<IVardo> vardo;
};

TEST_F(WholeUnitProgram, PrintsWhatAUserEntersToReachIt) {
    std::string printed;
    for (std::optional<std::string> line; printed.find("password") == std::string::npos && (line = program.ReadLine());)
        printed += *line + "\n";
    EXPECT_NE(printed.find("127.0.0.1"), std::string::npos) << printed;
    EXPECT_NE(printed.find("port:     " + std::to_string(*port)), std::string::npos) << printed;
    EXPECT_NE(printed.find("Geheim-1"), std::string::npos) << printed;
}

TEST_F(WholeUnitProgram, TheLogInTakesThePasswordsOfTheUnit) {
    struct Case {
        const char* password;
        bool connects;
        EN_ACCESS_RIGHT right;
    };
    const Case cases[] = {
        {"Geheim-1", true, ACCESS_ADMIN},
        {sim::WholeUnit::kGuestPasswordText, true, ACCESS_GUEST},
        {"falsch", false, ACCESS_ADMIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        CComPtr<IVardoConnection> connection = Connect(c.password);
        ASSERT_EQ(connection != nullptr, c.connects);
        if (!connection)
            continue;
        CComBSTR board, firmware, company, serial;
        CComVariant result;
        ASSERT_EQ(connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result), S_OK);
        EN_ACCESS_RIGHT right = ACCESS_GUEST;
        ASSERT_EQ(connection->get_RightOfAccess(&right), S_OK);
        EXPECT_EQ(right, c.right);
        CComVariant disconnected;
        connection->Disconnect(&disconnected);
    }
}

TEST_F(WholeUnitProgram, EveryRecordTheReadOutAsksReadsWithoutAFailure) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    IVardoConnection& unit = *connection;
    {
        CComBSTR board, firmware, company, serial;
        CComVariant result;
        ASSERT_TRUE(Went(unit.get_FirmwareVersion(&board, &firmware, &company, &serial, &result), result));
        EXPECT_EQ(Text(board), "TRV-500");
        EXPECT_EQ(Text(firmware), "V2.5.17;RF LO WT");
        CComVariant number;
        unit.get_FirmVer(&number);
        EXPECT_EQ(Number(number), 2517);
    }
    // Each read with what the unit holds; a read that fails or comes back empty names itself.
    using Read = std::function<bool(IVardoConnection&)>;
    const std::pair<const char*, Read> reads[] = {
        {"network record",
         [](IVardoConnection& c) {
             CComPtr<IDeviceInfo> info;
             CComBSTR host, mac;
             return c.GetIPSettings(&info) == S_OK && info && info->get_HostName(&host) == S_OK &&
                    info->get_MacAddress(&mac) == S_OK && Text(host) == "trv-sim" && Text(mac) == "00 50 C2 1D 0E 01";
         }},
        {"router",
         [](IVardoConnection& c) {
             CComVariant slave, port, bus, speed, parity, tcpVif, busVif, result;
             return Went(c.GetRouter(&slave, &port, &bus, &speed, &parity, &tcpVif, &busVif, &result), result) &&
                    Number(port) == 5020;
         }},
        {"e-mail",
         [](IVardoConnection& c) {
             CComVariant language, format, result;
             CComBSTR one, two, three, server, user, pass, from;
             return Went(c.GetEmailSettings(&language, &one, &two, &three, &server, &user, &pass, &from, &format,
                                            &result),
                         result) &&
                    Text(server) == "mail.anlage.de" && Text(pass) == "Geheim-7";
         }},
        {"TCP/IP targets",
         [](IVardoConnection& c) {
             CComBSTR ip1, name1, ip2, name2, ip3, name3;
             CComVariant port1, port2, port3, result;
             return Went(
                        c.GetIPMessgeTargets(&ip1, &port1, &name1, &ip2, &port2, &name2, &ip3, &port3, &name3, &result),
                        result) &&
                    Text(name1) == "Leitstelle" && Number(port3) == 504;
         }},
        {"telephone targets",
         [](IVardoConnection& c) {
             CComBSTR no1, name1, no2, name2, no3, name3, gateway, protocol;
             CComVariant result;
             return Went(c.GetPhoneNumbers(&no1, &name1, &no2, &name2, &no3, &name3, &gateway, &protocol, &result),
                         result) &&
                    Text(name3) == "Notdienst";
         }},
        {"time servers",
         [](IVardoConnection& c) {
             CComVariant automatic, sntp, summer, servers, protocols, display, zone;
             return c.GetTimeServer(&automatic, &sntp, &summer, &servers, &protocols, &display, &zone) == S_OK &&
                    IsArray(servers);
         }},
        {"clock",
         [](IVardoConnection& c) {
             CComVariant time;
             return c.get_Time(&time) == S_OK && time.vt == VT_DATE && std::fabs(time.date - Now()) < 1.0 / 24;
         }},
        {"modem",
         [](IVardoConnection& c) {
             CComVariant baud, type, result;
             CComBSTR pin;
             return Went(c.Get_MSN_PIN_ID(&baud, &pin, &type, &result), result) && Text(pin) == "4711";
         }},
        {"counter factors",
         [](IVardoConnection& c) {
             CComVariant factors, units, tariffs, result;
             return Went(c.GetCounterFactors(&factors, &units, &tariffs, &result), result) && IsArray(factors);
         }},
        {"temperature offsets",
         [](IVardoConnection& c) {
             CComVariant offsets;
             return c.GetTemperatureOffsets(&offsets) == S_OK && IsArray(offsets);
         }},
        {"A/D settings",
         [](IVardoConnection& c) {
             CComVariant types, units;
             return c.GetADSettings(&types, &units) == S_OK && IsArray(types);
         }},
        {"A/D conversions",
         [](IVardoConnection& c) {
             CComVariant offsets, slopes;
             return c.GetADConversions(&offsets, &slopes) == S_OK && IsArray(slopes);
         }},
        {"OBIS list",
         [](IVardoConnection& c) {
             CComVariant codes;
             return c.GetObisKzList(&codes) == S_OK && IsArray(codes);
         }},
        {"global timers",
         [](IVardoConnection& c) {
             CComPtr<IGlobalTimerTable> timers;
             CComVariant count;
             return c.GetGlobalTimerTable(&timers) == S_OK && timers && timers->get_Count(&count) == S_OK &&
                    Number(count) == 1;
         }},
        {"timer days",
         [](IVardoConnection& c) {
             SAFEARRAY* days = nullptr;
             SAFEARRAY* table = nullptr;
             CComVariant result;
             const bool went = Went(c.GetGlobalTimerDays(&days, &table, &result), result) && days != nullptr;
             SafeArrayDestroy(days);
             SafeArrayDestroy(table);
             return went;
         }},
        {"error behaviour",
         [](IVardoConnection& c) {
             CComPtr<INYXErrorMessageBehaviour> behaviour;
             return c.GetErrorMessageBehaviour(&behaviour) == S_OK && behaviour;
         }},
        {"error counts",
         [](IVardoConnection& c) {
             CComVariant pending, pendingBus, sent, lastTimes, since;
             CComBSTR message;
             return c.GetErrorCounts(&pending, &pendingBus, &sent, &lastTimes, &since, &message) == S_OK &&
                    IsArray(sent) && since.vt == VT_DATE && since.date > 0 && message.Length() > 0;
         }},
        {"web user",
         [](IVardoConnection& c) {
             CComBSTR user, password;
             CComVariant access, result;
             return Went(c.GetWebUser(&user, &password, &access, &result), result) && Text(user) == "hausmeister" &&
                    Number(access) == 1;
         }},
        {"global values",
         [](IVardoConnection& c) {
             SAFEARRAY* values = nullptr;
             SAFEARRAY* names = nullptr;
             CComVariant result;
             const bool went = Went(c.GetGlobalVars(&values, &names, &result), result) && values != nullptr;
             SafeArrayDestroy(values);
             SafeArrayDestroy(names);
             return went;
         }},
        {"M-Bus search options",
         [](IVardoConnection& c) {
             CComVariant retries, wait, result;
             return Went(c.GetMBusSearchOps(&retries, &wait, &result), result) && Number(retries) == 3;
         }},
        {"all states",
         [](IVardoConnection& c) {
             SAFEARRAY* states = nullptr;
             const bool went = c.ReadAllStates(&states) == S_OK && states != nullptr;
             SafeArrayDestroy(states);
             return went;
         }},
        {"all analog inputs",
         [](IVardoConnection& c) {
             SAFEARRAY* values = nullptr;
             const bool went = c.ReadAllAdChannels(&values) == S_OK && values != nullptr;
             SafeArrayDestroy(values);
             return went;
         }},
        {"ports",
         [](IVardoConnection& c) {
             CComVariant port0, port1, result;
             return Went(c.ReadPorts(&port0, &port1, &result), result);
         }},
        {"counters",
         [](IVardoConnection& c) {
             CComVariant values, units, result;
             return Went(c.ReadAllCounter(&values, &units, &result), result) && IsArray(values);
         }},
        {"TCP port",
         [](IVardoConnection& c) {
             CComVariant port;
             return c.getTCPport(&port) == S_OK && Number(port) == sim::WholeUnit::kDevicePort;
         }},
        {"port directions",
         [](IVardoConnection& c) {
             CComVariant port4, port5, port6, port7, result;
             return Went(c.ReadPortConfig(&port4, &port5, &port6, &port7, &result), result);
         }},
        {"radio gateway's allocators",
         [](IVardoConnection& c) {
             CComPtr<IWTXgateway> gateway;
             CComPtr<IWTXDeviceCol> table;
             CComVariant count;
             return c.QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway)) == S_OK &&
                    gateway->ReadDeviceCollection(&table) == S_OK && table && table->get_DeviceCount(&count) == S_OK &&
                    Number(count) == 3;
         }},
        {"working order",
         [](IVardoConnection& c) {
             CComBSTR order;
             return c.get_WorkingOrder(&order) == S_OK && Text(order).find("WorkTable:") != std::string::npos;
         }},
        {"program names",
         [](IVardoConnection& c) {
             CComVariant names, result;
             SAFEARRAY* priorities = nullptr;
             const bool went =
                 Went(c.GetWorkingTableNamesWithPriorities(&names, &priorities, &result), result) && IsArray(names);
             SafeArrayDestroy(priorities);
             return went;
         }},
        {"working table",
         [](IVardoConnection& c) {
             CComPtr<IWorkingTableSet> table;
             CComVariant count;
             return c.ReadWorkingTable(&table) == S_OK && table && table->get_Count(&count) == S_OK &&
                    Number(count) == 33;
         }},
    };
    for (const auto& [what, read] : reads)
        EXPECT_TRUE(read(unit)) << what;
}

TEST_F(WholeUnitProgram, TheLoggedDataAndTheMetersOnItsBusAnswer) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComBSTR board, firmware, company, serial;
    CComVariant result;
    ASSERT_EQ(connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result), S_OK);

    CComVariant start;
    start.vt = VT_DATE;
    start.date = Now() - 1.0 / 6; // four hours back
    CComVariant continuation(0);
    CComPtr<IDataSet> set;
    ASSERT_EQ(
        connection->ReadFlashToEnd(start, CComVariant(static_cast<BYTE>(1)), CComVariant(false), &continuation, &set),
        S_OK);
    const CDataSet* logged = dynamic_cast<CDataSet*>(set.p);
    ASSERT_NE(logged, nullptr);
    ASSERT_EQ(logged->GetCount(), static_cast<LONG>(2 * sim::WholeUnit::kLoggedRecords));
    for (LONG i = 0; i < logged->GetCount(); ++i) {
        const WORD id = logged->GetAt(i).ID();
        EXPECT_TRUE(id == sim::WholeUnit::kLoggedAnalogId || id == sim::WholeUnit::kLoggedTemperatureId) << id;
    }

    const FixtureMeterLine meters;
    CComObject<CMBusSpecialInstruction>* special = nullptr;
    ASSERT_EQ(CComObject<CMBusSpecialInstruction>::CreateInstance(&special), S_OK);
    CComPtr<IMBusSpecialInstruction> telegram(special);
    telegram->put_C_Field(CComVariant(0x5B));
    telegram->put_A_Field(CComVariant(5));
    telegram->put_CI_Field(CComVariant(0));
    telegram->put_UserData(CComBSTR(""));
    CComBSTR answer;
    ASSERT_EQ(connection->TestMBusSpecial(telegram, &answer), S_OK);
    EXPECT_EQ(Text(answer), meters.HexTextAt(5));

    CComObject<CMBusInstruction>* created = nullptr;
    ASSERT_EQ(CComObject<CMBusInstruction>::CreateInstance(&created), S_OK);
    CComPtr<IMBusInstruction> read(created);
    read->put_Secondary(CComVariant(false));
    read->put_Address(CComVariant(9L));
    read->put_Vendor(CComVariant(""));
    read->put_Medium(CComVariant(static_cast<BYTE>(0xFF)));
    read->put_Port(CComVariant(static_cast<BYTE>(0)));
    CComPtr<IMBusDataCollection> collection;
    ASSERT_EQ(connection->ReadMBusEN1434_3(read, &collection), S_OK);
    ASSERT_TRUE(collection);
    CComVariant value, found;
    CComBSTR unitText, type;
    collection->GetMBusDataAt(CComVariant(0), &value, &unitText, &type, &found);
    ASSERT_EQ(value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(value.dblVal, FixtureMeterLine::FirstValueAt(9));
}

// The current value of a variable as the device server reads it; nothing when the unit has none.
std::optional<double> CurrentValue(IVardoConnection& unit, long id) {
    CComVariant value;
    if (unit.WorkingTableValue(CComVariant(id), &value) != S_OK || value.vt != VT_R8)
        return std::nullopt;
    return value.dblVal;
}

// The date and time parts read one after the other form the unit's time, which runs with the
// machine's clock; reads that straddle a change of the minute are taken again.
TEST_F(WholeUnitProgram, TheDateAndTimeVariablesGiveTheCurrentTime) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    bool matched = false;
    for (int attempt = 0; attempt < 3 && !matched; ++attempt) {
        const double before = Now();
        std::vector<double> parts;
        for (long id = 65001; id <= 65008; ++id) {
            const std::optional<double> part = CurrentValue(*connection, id);
            ASSERT_TRUE(part) << id;
            parts.push_back(*part);
        }
        const double after = Now();
        zuk::CDateTime answered;
        const auto whole = [&](std::size_t i) { return static_cast<int>(parts[i]); };
        ASSERT_EQ(answered.SetDateTime(whole(0), whole(1), whole(2), whole(3), whole(4), whole(5)), 0);
        const double second = 1.0 / 86400;
        matched = answered.GetDATE() >= before - second && answered.GetDATE() <= after + second &&
                  whole(7) == whole(3) * 60 + whole(4);
        if (matched) {
            EXPECT_EQ(whole(6), answered.GetDayOfWeek() - 1) << "the day of the week counts from Sunday, 0";
        }
    }
    EXPECT_TRUE(matched);
}

// Every variable of the "Globalvariablen" view has a current value; the IDs between the groups
// name none.
TEST_F(WholeUnitProgram, TheErrorStatesAndTimersHaveCurrentValues) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    struct Case {
        long id;
        std::optional<double> value;
    };
    const Case cases[] = {
        {65011, 1.0}, {65012, 0.0},          {65020, 12.5},         {65021, 0.0},
        {65039, 0.0}, {65009, std::nullopt}, {65013, std::nullopt}, {65040, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrentValue(*connection, c.id), c.value) << c.id;
}

// The network variables come with their state, unit and collection time, each the value of an
// entry of the unit's programs, in ascending ID order as the server's lookup needs them.
TEST_F(WholeUnitProgram, TheNetworkVariablesBelongToEntriesOfItsPrograms) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComBSTR board, firmware, company, serial;
    CComVariant result;
    ASSERT_EQ(connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result), S_OK);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComPtr<INetworkVariables> variables;
    ASSERT_EQ(connection->ReadNetworkVariables(&variables), S_OK);
    ASSERT_TRUE(variables);
    CComVariant count;
    ASSERT_EQ(variables->get_VarCount(&count), S_OK);
    ASSERT_GE(Number(count), 3);

    const double now = Now();
    std::int32_t previous = 0;
    for (std::int32_t position = 0; position < Number(count); ++position) {
        const CComVariant at(position);
        CComVariant id, time, unitCode;
        ASSERT_EQ(variables->get_IDAt_Pos(at, &id), S_OK);
        ASSERT_EQ(variables->get_CollectionTimeAt_Pos(at, &time), S_OK);
        ASSERT_EQ(variables->get_UnitAt_Pos(at, &unitCode), S_OK);
        SCOPED_TRACE(Number(id));
        EXPECT_GT(Number(id), previous);
        previous = Number(id);
        CComPtr<IWorkingTableEntry> entry;
        EXPECT_EQ(table->GetWithID(CComVariant((Number(id) - 10000) / 100), &entry), S_OK);
        EXPECT_TRUE(entry);
        EXPECT_TRUE(time.vt == VT_DATE && time.date <= now && time.date > now - 1.0 / 12);
        CComBSTR unit;
        ASSERT_EQ(connection->GetUnit(unitCode, &unit), S_OK);
        EXPECT_GT(unit.Length(), 0u);
    }

    // A plain value, one without a current reading, and a meter's reading in counter form.
    struct Case {
        long id;
        double value;
        std::int32_t state;
        const char* unit;
    };
    const Case cases[] = {
        {12501, 21.5, 1,
         "\xb0"
         "C"},
        {12504, 0.0, 0, "%"},
        {14401, 0.332, 1, "m^3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CComVariant value, state, unitCode;
        ASSERT_EQ(variables->get_ValueAt_ID(CComVariant(c.id), &value), S_OK);
        ASSERT_EQ(variables->get_StateAt_ID(CComVariant(c.id), &state), S_OK);
        ASSERT_EQ(variables->get_UnitAt_ID(CComVariant(c.id), &unitCode), S_OK);
        EXPECT_NEAR(value.dblVal, c.value, 1e-6);
        EXPECT_EQ(Number(state), c.state);
        CComBSTR unit;
        connection->GetUnit(unitCode, &unit);
        EXPECT_EQ(Text(unit), c.unit);
    }
}

// The unit of every entry is one of those the device server offers for the entry's type, so
// that an editor keeps it; a type with no list gets the editors' stand-in "NN".
TEST_F(WholeUnitProgram, EveryEntryHasAUnitOfferedForItsType) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComVariant count;
    ASSERT_EQ(table->get_Count(&count), S_OK);
    ASSERT_GT(Number(count), 0);
    for (std::int32_t position = 0; position < Number(count); ++position) {
        CComPtr<IWorkingTableEntry> entry;
        ASSERT_EQ(table->GetAt(CComVariant(position), &entry), S_OK);
        ASSERT_TRUE(entry);
        WorkingTableType type = RUD_UNKNOWN;
        CComBSTR unit;
        ASSERT_EQ(entry->get_Type(&type), S_OK);
        ASSERT_EQ(entry->get_Unit(&unit), S_OK);
        SCOPED_TRACE(testing::Message() << "type " << type << ", unit " << Text(unit));
        CComVariant texts;
        SAFEARRAY* codes = nullptr;
        ASSERT_EQ(vardo->GetUnitsForType(type, &texts, &codes), S_OK);
        if (codes != nullptr)
            ::SafeArrayDestroy(codes);
        CStringArray offered;
        zuk::CVariantUtilities::CStringArrayFromVariant(offered, texts);
        if (offered.GetSize() == 0)
            offered.Add("NN");
        bool found = false;
        for (INT_PTR i = 0; i < offered.GetSize(); ++i)
            found = found || Text(unit) == offered[i].GetString();
        EXPECT_TRUE(found);
    }
}

// Modbus entry 13 asks the slave on the unit's serial line for its two holding registers.
TEST_F(WholeUnitProgram, TheModbusEntryReadsTheSlaveOnItsLine) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(table->GetWithID(CComVariant(13), &entry), S_OK);
    ASSERT_TRUE(entry);
    CComPtr<IUnknown> held;
    ASSERT_EQ(entry->get_Instruction(&held), S_OK);
    CComPtr<IModBusInstruction> instruction;
    ASSERT_TRUE(held);
    ASSERT_EQ(held->QueryInterface(IID_IModBusInstruction, reinterpret_cast<void**>(&instruction)), S_OK);

    CComPtr<IModBusDataCollection> collection;
    ASSERT_EQ(connection->ReadModBus(instruction, CComVariant(0), &collection), S_OK);
    ASSERT_TRUE(collection);
    CComVariant address, count, exception;
    ASSERT_EQ(collection->get_DeviceAddress(&address), S_OK);
    ASSERT_EQ(collection->get_DataCount(&count), S_OK);
    ASSERT_EQ(collection->get_ExceptionCode(&exception), S_OK);
    EXPECT_EQ(Number(address), sim::WholeUnit::kModbusSlave);
    EXPECT_EQ(Number(exception), 0);
    ASSERT_EQ(Number(count), 2);
    const double expected[] = {sim::WholeUnit::kModbusRegisters[0] / 10.0, sim::WholeUnit::kModbusRegisters[1]};
    for (std::int32_t i = 0; i < 2; ++i) {
        CComVariant value, valid;
        ASSERT_EQ(collection->GetModBusDataAt(CComVariant(i), &value, &valid), S_OK);
        ASSERT_EQ(value.vt, VT_R8);
        EXPECT_NEAR(value.dblVal, expected[i], 1e-6);
    }
}

// S-Bus entry 15 reads three registers of the PCD station on the unit's S-Bus; a station that
// is not on the bus gives no collection.
TEST_F(WholeUnitProgram, TheSBusEntryReadsTheRegistersOfItsStation) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(table->GetWithID(CComVariant(15), &entry), S_OK);
    ASSERT_TRUE(entry);
    CComPtr<IUnknown> held;
    ASSERT_EQ(entry->get_Instruction(&held), S_OK);
    ASSERT_TRUE(held);
    CComPtr<ISBusInstruction> instruction;
    ASSERT_EQ(held->QueryInterface(IID_ISBusInstruction, reinterpret_cast<void**>(&instruction)), S_OK);
    // Its two value definitions come with it.
    CComVariant values;
    ASSERT_EQ(instruction->get_m_ucValueCnt(&values), S_OK);
    ASSERT_EQ(Number(values), 2);
    const std::pair<const char*, int> definitions[] = {{"Vorlauf", 100}, {"Ventil", 1000}};
    for (int i = 0; i < 2; ++i) {
        CComBSTR name;
        CComVariant factor;
        ASSERT_EQ(instruction->get_m_NameAt(CComVariant(static_cast<BYTE>(i)), &name), S_OK);
        ASSERT_EQ(instruction->get_m_FactorAt(CComVariant(static_cast<BYTE>(i)), &factor), S_OK);
        EXPECT_EQ(com::Cp1252FromBstr(name), definitions[i].first);
        EXPECT_EQ(Number(factor), definitions[i].second);
    }

    CComPtr<ISBusDataCollection> collection;
    ASSERT_EQ(connection->ReadSBus(instruction, CComVariant(0), &collection), S_OK);
    ASSERT_TRUE(collection);
    CComVariant count;
    ASSERT_EQ(collection->get_DataCount(&count), S_OK);
    ASSERT_EQ(Number(count), static_cast<std::int32_t>(sim::WholeUnit::kSBusRegisters.size()));
    for (std::int32_t i = 0; i < Number(count); ++i) {
        CComVariant value;
        ASSERT_EQ(collection->get_GetSBusDataAt(CComVariant(i), &value), S_OK);
        EXPECT_EQ(Number(value), static_cast<std::int32_t>(sim::WholeUnit::kSBusRegisters[i]));
    }

    ASSERT_EQ(instruction->put_m_ucPcdAdr(CComVariant(static_cast<BYTE>(sim::WholeUnit::kSBusStation + 5))), S_OK);
    CComPtr<ISBusDataCollection> none;
    ASSERT_EQ(connection->ReadSBus(instruction, CComVariant(0), &none), S_OK);
    EXPECT_FALSE(none);
}

// CL-Bus entry 16 reads the register read-out of the meter on the unit's CL-Bus; a meter
// address that is not on the bus gives a failure code and no values.
TEST_F(WholeUnitProgram, TheCLBusEntryReadsTheMeterOnItsBus) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(table->GetWithID(CComVariant(16), &entry), S_OK);
    ASSERT_TRUE(entry);
    CComPtr<IUnknown> held;
    ASSERT_EQ(entry->get_Instruction(&held), S_OK);
    ASSERT_TRUE(held);
    CComPtr<ICLBusInstruction> instruction;
    ASSERT_EQ(held->QueryInterface(IID_ICLBusInstruction, reinterpret_cast<void**>(&instruction)), S_OK);

    CComVariant code, count;
    ASSERT_EQ(connection->ReadCLBus(instruction, CComVariant(0), &code), S_OK);
    EXPECT_EQ(Number(code), 1);
    ASSERT_EQ(instruction->get_LogDataCnt(&count), S_OK);
    ASSERT_EQ(Number(count), static_cast<std::int32_t>(sim::WholeUnit::kCLBusReadOut.size()));
    const double expected[] = {1234.5, 800.2, 12.3};
    for (std::int32_t i = 0; i < Number(count); ++i) {
        CComVariant reg, value, unit, time;
        ASSERT_EQ(instruction->GetLogData(CComVariant(i), &reg, &value, &unit, &time), S_OK);
        ASSERT_EQ(value.vt, VT_R8);
        EXPECT_NEAR(value.dblVal, expected[i], 1e-6);
    }

    ASSERT_EQ(instruction->put_m_csCLAdr(CComVariant("87654321")), S_OK);
    ASSERT_EQ(connection->ReadCLBus(instruction, CComVariant(0), &code), S_OK);
    EXPECT_NE(Number(code), 1);
}

// LON entry 18 polls two network variables of the node the LON module heard last; a variable
// asked with another type comes back without a value, and a node not on the network gives no
// collection.
TEST_F(WholeUnitProgram, TheLonEntryPollsTheNodeItNames) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComPtr<IWorkingTableSet> table;
    ASSERT_EQ(connection->ReadWorkingTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComPtr<IWorkingTableEntry> entry;
    ASSERT_EQ(table->GetWithID(CComVariant(18), &entry), S_OK);
    ASSERT_TRUE(entry);
    CComPtr<IUnknown> held;
    ASSERT_EQ(entry->get_Instruction(&held), S_OK);
    ASSERT_TRUE(held);
    CComPtr<ILONInstruction> instruction;
    ASSERT_EQ(held->QueryInterface(IID_ILONInstruction, reinterpret_cast<void**>(&instruction)), S_OK);

    const auto poll = [&](std::vector<double> expected, std::vector<bool> valid) {
        CComPtr<ILONDataCollection> collection;
        ASSERT_EQ(connection->TestLONInstruction(instruction, &collection), S_OK);
        ASSERT_TRUE(collection);
        CComVariant count;
        ASSERT_EQ(collection->get_DataCount(&count), S_OK);
        ASSERT_EQ(Number(count), static_cast<std::int32_t>(expected.size()));
        for (std::int32_t i = 0; i < Number(count); ++i) {
            CComVariant value, unit, isValid;
            ASSERT_EQ(collection->ValueAt(CComVariant(i), &value, &unit, &isValid), S_OK);
            EXPECT_EQ(isValid.boolVal != VARIANT_FALSE, valid[i]) << i;
            if (valid[i])
                EXPECT_NEAR(value.dblVal, expected[i], 1e-6) << i;
        }
    };
    poll({sim::WholeUnit::kLonTemperature / 100.0, sim::WholeUnit::kLonEnergy}, {true, true});

    CComVariant stored;
    ASSERT_EQ(instruction->PutValue(CComVariant(1), CComVariant(static_cast<BYTE>(1)),
                                    CComVariant(sim::WholeUnit::kLonTemperatureType), CComVariant(static_cast<BYTE>(5)),
                                    CComBSTR("Zaehler"), &stored),
              S_OK);
    poll({sim::WholeUnit::kLonTemperature / 100.0, 0.0}, {true, false});

    ASSERT_EQ(instruction->put_NeuronID(CComBSTR("00 D0 71 2A 3B 02")), S_OK);
    CComPtr<ILONDataCollection> none;
    ASSERT_EQ(connection->TestLONInstruction(instruction, &none), S_OK);
    EXPECT_FALSE(none);
}

// The LON module names the node it heard last, as the LON editor's "Letzte empfangene ID" shows it.
TEST_F(WholeUnitProgram, TheLonModuleNamesTheLastNodeItHeard) {
    CComPtr<IVardoConnection> connection = Connect("Geheim-1");
    ASSERT_TRUE(connection);
    CComBSTR neuronId;
    ASSERT_EQ(connection->GetReceivedNeuronID(&neuronId), S_OK);
    EXPECT_EQ(Text(neuronId), "00 D0 71 2A 3B 01 ");
}

// As the program searches, to the loopback broadcast; from a loopback address of this process's
// own, so that the answers to searches of tests side by side do not meet.
TEST_F(WholeUnitProgram, TheSearchFindsTheUnitWithItsMac) {
    const int pid = static_cast<int>(::getpid());
    const std::string local = "127.5." + std::to_string(pid / 250 % 250) + "." + std::to_string(pid % 250 + 1);
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->Search(CComBSTR(local.c_str()), CComBSTR("127.255.255.255"), &list), S_OK);
    ASSERT_TRUE(list);
    CComVariant count;
    list->get_Count(&count);
    ASSERT_GE(Number(count), 1);
    bool seen = false;
    for (std::int32_t index = 0; index < Number(count); ++index) {
        CComPtr<IDeviceInfo> info;
        CComBSTR mac, active;
        ASSERT_EQ(list->GetDeviceAt(CComVariant(index), &info), S_OK);
        info->get_MacAddress(&mac);
        info->get_ActiveIP(&active);
        if (Text(mac) == "00 50 C2 1D 0E 01") {
            seen = true;
            EXPECT_EQ(Text(active), "127.0.0.1");
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
