// A program entry filling the device server's working-table entry: the calls, their order and
// VARIANT types as a recording wrapper in front of a real server entry sees them, with the
// server applying its own rules; and the fixture's programs going to the simulated device and
// coming back.
#include "AppTestSupport.h"
#include "RecordingEntry.h"
#include "UnitTableLookup.h"
#include "WorkProgramTestSupport.h"

#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "ProgramHandlers.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <sstream>

namespace programstest {
namespace {

constexpr int kTemperature = 4;
constexpr int kMessageOnCondition = 122;

class EntryTransfer : public ::testing::Test {
protected:
    // A temperature reading with table ID 3 on the cell (1, 2) of the first program.
    void SetUp() override {
        entry.reset(NewEntry(kTemperature, "3", 1, 2));
        entry->SetZPosition(0);
        entry->SetLCDPosition(3);
        entry->SetName("Vorlauf");
        entry->SetAddress("2");
    }

    // The journal of the filling of a fresh server entry of the entry's type, as the program
    // view prepares it for a device with `firmware`.
    std::string Filled(int firmware, bool expected = true) {
        journal.Clear();
        server.Release();
        EXPECT_EQ(server.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        CComVariant valid;
        EXPECT_EQ(server->SetType(static_cast<WorkingTableType>(entry->getWorkTableType()), &valid), S_OK);
        EXPECT_EQ(server->put_FirmwareVersion(CComVariant(static_cast<INT>(firmware))), S_OK);
        CComPtr<IWorkingTableEntry> recording = RecordingEntry::Create(server, journal);
        EXPECT_EQ(entry->FillWorkingTableEntry(recording, firmware), expected);
        return journal.Text();
    }

    long ServerValue(HRESULT (IWorkingTableEntry::*get)(VARIANT*)) {
        CComVariant value;
        EXPECT_EQ((server.p->*get)(&value), S_OK);
        EXPECT_EQ(value.ChangeType(VT_I4), S_OK);
        return value.lVal;
    }

    // The command-group codes come from the running application; the test's own registry
    // store holds the server's registration.
    CVARDOManagerAppCore app;
    std::unique_ptr<CVARDOWorkTableEntry> entry;
    RecordingJournal journal;
    CComPtr<IWorkingTableEntry> server;
};

TEST_F(EntryTransfer, InstructionThenOwnValuesInTheServersOrderAndTypes) {
    entry->SetTypeCycle("DEF_SECONDS");
    entry->SetCycle("30");
    entry->SetTypeMicroCycle("DEF_MILLISECONDS");
    entry->SetMicroCycle("500");
    entry->SetActive(1);
    entry->SetSram(1);
    entry->SetHasGroupId(1);
    entry->SetGroupId("cost");
    EXPECT_EQ(Filled(1500), "SetUnit(UI1 48)\n"
                            "put_Address(I4 2)\n"
                            "put_Name(BSTR Vorlauf)\n"
                            "SetGraphicsPos(UI1 1,UI1 2,UI1 0,UI1 3)\n"
                            "put_CycleType(UI1 1)\n"
                            "put_MicroCycleMilliSeconds(LONG 1)\n"
                            "put_Cycle(I4 30)\n"
                            "put_MicroCycle(I4 500)\n"
                            "put_HasGroupID(BOOL 1)\n"
                            "put_Active(LONG 1)\n"
                            "put_Flash(LONG 0)\n"
                            "put_Sram(LONG 1)\n"
                            "put_AverageViaMicroCycles(LONG 0)\n"
                            "put_ID(I4 3)\n"
                            "put_StartTime(DATE)\n"
                            "put_GroupID(UI1 8)\n");
    EXPECT_EQ(ServerValue(&IWorkingTableEntry::get_Cycle), 30);
    EXPECT_EQ(ServerValue(&IWorkingTableEntry::get_CycleType), 1);
    EXPECT_EQ(ServerValue(&IWorkingTableEntry::get_ID), 3);
    EXPECT_EQ(ServerValue(&IWorkingTableEntry::get_GroupID), 8);
}

struct CycleCase {
    const char* typeCycle;
    int firmware;
    const char* sent; // the cycle calls, in order
};

TEST_F(EntryTransfer, CycleUnitDecidesBetweenCycleAndChangeThreshold) {
    entry->SetCycle("15");
    entry->SetValueChange("0.250");
    const CycleCase cases[] = {
        {"DEF_MINUTES", 1500, "put_CycleType(UI1 2) put_Cycle(I4 15)"},
        {"def_change_value", 1500, "put_CycleType(UI1 3) put_ValueChange(R4 0.25)"},
        // Below the firmware that stores on change nothing of the cycle goes out.
        {"DEF_CHANGE_VALUE", 1499, ""},
        // An unusual unit sends no unit, but the cycle still.
        {"", 1500, "put_Cycle(I4 15)"},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(std::string(c.typeCycle) + " at " + std::to_string(c.firmware));
        entry->SetTypeCycle(c.typeCycle);
        std::string sent;
        std::istringstream lines(Filled(c.firmware));
        for (std::string line; std::getline(lines, line);) {
            const std::string call = line.substr(0, line.find('('));
            if (call == "put_CycleType" || call == "put_Cycle" || call == "put_ValueChange")
                sent += (sent.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(sent, c.sent);
    }
    // The server stores the threshold times 1000 in the cycle field.
    entry->SetTypeCycle("DEF_CHANGE_VALUE");
    Filled(1500);
    EXPECT_EQ(ServerValue(&IWorkingTableEntry::get_CycleType), 3);
}

TEST_F(EntryTransfer, MessageLinesBecomeABitMaskFromFirmware1400) {
    entry.reset(NewEntry(kMessageOnCondition, "12"));
    entry->SetZPosition(0);
    entry->SetAddress(" 1,3 ");
    EXPECT_NE(Filled(1400).find("put_Address(I4 5)\n"), std::string::npos);
    EXPECT_NE(Filled(1399).find("put_Address(I4 1)\n"), std::string::npos);
}

struct PositionCase {
    long x, y, z, lcd;
    const char* sent;
    bool filled;
    int stored[4]; // X, Y, Z and LCD as the server keeps them
};

TEST_F(EntryTransfer, PositionTheServerRefusesFailsTheFill) {
    const PositionCase cases[] = {
        // A file without LCDPOSITION: the slot of a newly placed entry, and X, Y and Z arrive.
        {1, 2, 0, -1, "SetGraphicsPos(UI1 1,UI1 2,UI1 0,UI1 1)", true, {1, 2, 0, 1}},
        {3, 4, 15, 15, "SetGraphicsPos(UI1 3,UI1 4,UI1 15,UI1 15)", true, {3, 4, 15, 15}},
        // A sheet beyond the server's 16: it keeps nothing, so the entry must not pass as filled.
        {1, 2, 16, 3, "SetGraphicsPos(UI1 1,UI1 2,UI1 16,UI1 3)", false, {0, 0, 0, 0}},
        {-1, -1, -1, -1, "SetGraphicsPos(UI1 255,UI1 255,UI1 255,UI1 1)", false, {0, 0, 0, 0}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.sent);
        entry->SetXPosition(c.x);
        entry->SetYPosition(c.y);
        entry->SetZPosition(c.z);
        entry->SetLCDPosition(c.lcd);
        apptest::LogCapture log;
        const std::string sent = Filled(1500, c.filled);
        EXPECT_NE(sent.find(std::string(c.sent) + "\n"), std::string::npos);
        // Nothing goes out after a refused position.
        EXPECT_EQ(sent.find("put_ID") != std::string::npos, c.filled);
        EXPECT_EQ(log.Lines().find("CVARDOManagerView::CreateAndFillWorkingTableEntry - Invalid entry position: 3") !=
                      std::string::npos,
                  !c.filled);
        CComVariant stored[4];
        ASSERT_EQ(server->GetGraphicsPos(&stored[0], &stored[1], &stored[2], &stored[3]), S_OK);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stored[i].bVal, c.stored[i]) << "position " << i;
    }
    // What stored files rely on: the entry itself keeps its missing slot.
    EXPECT_EQ(entry->GetLCDPosition(), -1);
}

TEST_F(EntryTransfer, TableIdBelowOneFailsAfterTheFlags) {
    for (const char* tableId : {"0", "", "-4", "abc"}) {
        SCOPED_TRACE(tableId);
        entry->SetId(tableId);
        apptest::LogCapture log;
        const std::string sent = Filled(1500, false);
        EXPECT_EQ(sent.substr(sent.rfind("put_")), "put_AverageViaMicroCycles(LONG 0)\n");
        EXPECT_NE(log.Lines().find("CVARDOManagerView::CreateAndFillWorkingTableEntry - Invalid entry table ID: " +
                                   std::string(tableId)),
                  std::string::npos);
    }
}

TEST_F(EntryTransfer, GroupCodeOnlyWithTheFlagAnd48ForAnUnlistedGroup) {
    entry->SetGroupId("COST");
    EXPECT_EQ(Filled(1500).find("put_GroupID"), std::string::npos);
    EXPECT_NE(journal.Text().find("put_HasGroupID(BOOL 0)\n"), std::string::npos);
    entry->SetHasGroupId(1);
    entry->SetGroupId("Unlisted");
    EXPECT_NE(Filled(1500).find("put_GroupID(UI1 48)\n"), std::string::npos);
}

TEST_F(EntryTransfer, EntryWithoutInstructionMakesNoCall) {
    entry.reset(new CVARDOWorkTableEntry(250));
    entry->SetId("3");
    ASSERT_EQ(entry->GetInstruction(), nullptr);
    EXPECT_EQ(Filled(1500, false), "");
}

TEST_F(EntryTransfer, UnitCodeComesFromTheDocumentsTable) {
    modeltest::UnitTableLookup table;
    CStringArray texts;
    texts.Add("kWh");
    CByteArray codes;
    codes.Add(5);
    table.Units().Set(texts, codes);
    entry->SetUnit("kWh");
    EXPECT_EQ(Filled(1500).rfind("SetUnit(UI1 5)\n", 0), 0u);
    entry->SetUnit("Furlong");
    EXPECT_EQ(Filled(1500).rfind("SetUnit(UI1 48)\n", 0), 0u);
}

// A failed server call leaves the transfer at that call, as a _com_error for the caller.
TEST_F(EntryTransfer, ServerRefusalEndsTheTransferWithAnError) {
    entry->SetCycle("70000");
    EXPECT_THROW(Filled(1500), _com_error);
    EXPECT_EQ(journal.Text().substr(journal.Text().rfind("put_")), "put_Cycle(I4 70000)\n");
}

// The fixture's programs, entry by entry into a server set as the program view fills it, go
// to the simulated device and come back.
TEST(ProgramToDevice, FixtureEntriesGoToTheDeviceAndComeBack) {
    constexpr int kFirmware = 2517;
    CVARDOManagerAppCore app;
    CVARDOWorkTableCollection collection;
    ASSERT_TRUE(collection.OpenFromFile(Fixture("two-programs.qvt").c_str(), TRUE));

    sim::DeviceSimulator device;
    sim::InstallApiCoreHandlers(device);
    sim::InstallProgramHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711;r2;b9");
    ASSERT_TRUE(device.Start());
    CComPtr<IVardo> vardo;
    ASSERT_EQ(vardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                               &connection),
              S_OK);
    ASSERT_TRUE(connection);
    ASSERT_EQ(connection->put_FirmVer(CComVariant(kFirmware)), S_OK);

    CComPtr<IWorkingTableSet> set;
    ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    std::vector<CVARDOWorkTableEntry*> sent;
    for (int position = 1; position <= collection.GetProgramCount(); ++position) {
        CVARDOWorkTable* program = collection.GetProgramWithPosition(std::to_string(position).c_str());
        ASSERT_NE(program, nullptr);
        for (int index = 0; index < program->GetEntryCount(); ++index) {
            CVARDOWorkTableEntry* entry = program->getEntryAt(index);
            SCOPED_TRACE(entry->GetName().GetString());
            CComPtr<IWorkingTableEntry> server;
            ASSERT_EQ(set->Add(static_cast<WorkingTableType>(entry->getWorkTableType()), &server), S_OK);
            ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
            ASSERT_TRUE(entry->FillWorkingTableEntry(server, kFirmware));
            sent.push_back(entry);
        }
    }
    ASSERT_EQ(sent.size(), 6u);
    CComVariant written;
    ASSERT_EQ(connection->SetWorkingTable(set, &written), S_OK);
    EXPECT_EQ(written.vt, VT_I2);
    EXPECT_EQ(written.iVal, 1);

    CComPtr<IWorkingTableSet> read;
    ASSERT_EQ(connection->ReadWorkingTable(&read), S_OK);
    ASSERT_TRUE(read);
    CComVariant count;
    ASSERT_EQ(read->get_Count(&count), S_OK);
    EXPECT_EQ(count.lVal, 6);
    for (CVARDOWorkTableEntry* entry : sent) {
        SCOPED_TRACE(entry->GetName().GetString());
        CComPtr<IWorkingTableEntry> back;
        ASSERT_EQ(read->GetWithID(CComVariant(CVARDONumberReader::ToInt(entry->GetId())), &back), S_OK);
        ASSERT_TRUE(back);
        CComBSTR name;
        ASSERT_EQ(back->get_Name(&name), S_OK);
        EXPECT_EQ(com::Cp1252FromBstr(name), entry->GetName().GetString());
        CComVariant cycleType, cycle;
        back->get_CycleType(&cycleType);
        cycleType.ChangeType(VT_I4);
        const bool onChange = entry->GetTypeCycle() == "DEF_CHANGE_VALUE";
        EXPECT_EQ(cycleType.lVal, onChange ? 3 : entry->GetTypeCycle() == "DEF_SECONDS" ? 1 : 2);
        if (onChange) {
            CComVariant threshold;
            ASSERT_EQ(back->get_ValueChange(&threshold), S_OK);
            ASSERT_EQ(threshold.ChangeType(VT_R4), S_OK);
            EXPECT_FLOAT_EQ(threshold.fltVal, 0.25f);
        } else {
            ASSERT_EQ(back->get_Cycle(&cycle), S_OK);
            ASSERT_EQ(cycle.ChangeType(VT_I4), S_OK);
            EXPECT_EQ(cycle.lVal, CVARDONumberReader::ToInt(entry->GetCycle()));
        }
        if (entry->GetLCDPosition() < 0 || entry->GetLCDPosition() > 15)
            continue;
        CComVariant x, y, z, lcd;
        ASSERT_EQ(back->GetGraphicsPos(&x, &y, &z, &lcd), S_OK);
        for (CComVariant* each : {&x, &y, &z, &lcd})
            each->ChangeType(VT_I4);
        EXPECT_EQ(x.lVal, entry->GetXPosition());
        EXPECT_EQ(y.lVal, entry->GetYPosition());
        EXPECT_EQ(z.lVal, entry->GetZPosition());
        EXPECT_EQ(lcd.lVal, entry->GetLCDPosition());
    }
    connection.Release();
    vardo.Release();
    device.Stop();
}

} // namespace
} // namespace programstest
