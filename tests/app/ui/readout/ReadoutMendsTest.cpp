// What the read-out does where the plain procedure lost data or reported a failure as success:
// the program read's positions and left-out commands, the CL-Bus list that does not convert, the
// device name after an empty host name and the RSS read that brings no feed.
#include "DeviceReadoutFixture.h"

#include "RouterState.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "app/core/NYXVardoGlobalData.h"
#include "AppTestSupport.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "app/ui/framework/CVARDOProgramReadout.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

namespace devicereadout {
namespace {

class ReadoutMends : public DeviceReadout {
protected:
    void SetUp() override {
        DeviceReadout::SetUp();
        Connect();
        WriteKnownConfiguration();
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    }

    // A state input on page `z` at (x, y).
    void AddCommand(int id, int z, long x, long y, int type = 3) {
        CVARDOWorkTableEntry entry(type);
        CString text;
        text.Format("%i", id);
        entry.SetId(text);
        text.Format("Eingang %i", id);
        entry.SetName(text);
        entry.SetXPosition(x);
        entry.SetYPosition(y);
        entry.SetZPosition(z);
        entry.SetLCDPosition(1);
        entry.SetTypeCycle("DEF_MINUTES");
        entry.SetCycle("1");
        CComPtr<IWorkingTableEntry> server;
        ASSERT_EQ(set->Add(static_cast<WorkingTableType>(type), &server), S_OK);
        ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
        ASSERT_TRUE(entry.FillWorkingTableEntry(server, kFirmware));
    }

    // The names and priorities of the pages as the device reports them.
    void SetPageNames(const std::vector<std::pair<int, const char*>>& pages) {
        CStringArray names;
        names.SetSize(16);
        zuk::CIntArray priorities;
        priorities.SetSize(16);
        for (const auto& [page, name] : pages) {
            names[page] = name;
            priorities[page] = page % 10;
        }
        CComVariant nameList;
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, names);
        SAFEARRAY* priorityList = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCIntArray(&priorityList, priorities);
        CComVariant result;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTableNamesWithPriorities(&nameList, priorityList, &result), S_OK);
        SafeArrayDestroy(priorityList);
    }

    CVARDOWorkTable* ProgramNamed(const char* name) {
        CVARDOWorkTableCollection& programs = *view->GetWorkTableCollection();
        for (int position = 1; position <= 16; ++position) {
            CString text;
            text.Format("%i", position);
            CVARDOWorkTable* program = programs.GetProgramWithPosition(text);
            if (program != nullptr && program->GetName() == name)
                return program;
        }
        return nullptr;
    }

    CComPtr<IWorkingTableSet> set;
};

// The overflow program takes the next position of the pages' counter: the next page gets a
// program of its own, with its name and priority (it used to land in the overflow program).
TEST_F(ReadoutMends, AnOverflowProgramNeverTakesTheNextPagesPosition) {
    for (int command = 0; command < 105; ++command)
        AddCommand(100 + command, 15, command % 8, (command / 8) % 13);
    AddCommand(300, 14, 0, 0);
    SetPageNames({{15, "Gross"}, {14, "Klein"}});
    ASSERT_TRUE(view->ReadProgramsFromDevice(set, false));
    ASSERT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 3);
    CVARDOWorkTable* small = ProgramNamed("Klein");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->GetEntryCount(), 1);
    EXPECT_EQ(small->GetPriority(), "4");
    EXPECT_NE(small->getEntryWithTableId("300"), nullptr);
    EXPECT_EQ(view->GetWorkTableCollection()->CountEntries(), 106);
    EXPECT_EQ(view->m_nCommandsLeftOut, 0);
}

// A connection lost before a page or after a command ends the read, and the log says where.
TEST_F(ReadoutMends, ALostConnectionEndsTheReadAndNamesWhere) {
    AddCommand(10, 15, 0, 0);
    AddCommand(11, 15, 1, 0);
    const struct {
        int answersBeforeLoss;
        const char* line;
        int entries;
    } cases[] = {{0, "CVARDOManagerView::ReadProgramsFromDevice - Invalid connection by program read", 0},
                 {1, "CVARDOManagerView::ReadProgramsFromDevice - Invalid connection by command read", 1}};
    for (const auto& c : cases) {
        CVARDOWorkTableCollection programs;
        CVARDOProgramReadout read(*view, programs, *set, "CVARDOManagerView::ReadProgramsFromDevice");
        int answers = c.answersBeforeLoss;
        read.SetRoot(doc.getVardo());
        read.SetConnectionCheck([&] { return answers-- > 0; });
        apptest::LogCapture log;
        EXPECT_FALSE(read.Run());
        EXPECT_NE(log.Lines().find(c.line), std::string::npos) << c.line;
        EXPECT_EQ(programs.CountEntries(), c.entries) << c.line;
    }
}

// A grid position off the sheet is treated like a taken cell: the command moves to the first
// free cell.
TEST_F(ReadoutMends, APositionOffTheGridTakesTheFirstFreeCell) {
    AddCommand(10, 0, 0, 0);
    AddCommand(11, 0, 9, 2);
    AddCommand(12, 0, 3, 13);
    AddCommand(13, 0, -1, 0);
    ASSERT_TRUE(view->ReadProgramsFromDevice(set, false));
    const CVARDOWorkTableCollection& programs = *view->GetWorkTableCollection();
    const struct {
        const char* id;
        long x;
        long y;
    } cells[] = {{"10", 0, 0}, {"11", 1, 0}, {"12", 2, 0}, {"13", 3, 0}};
    for (const auto& cell : cells) {
        const CVARDOWorkTableEntry* entry = programs.getEntryWithTableId(cell.id);
        ASSERT_NE(entry, nullptr) << cell.id;
        EXPECT_EQ(entry->GetXPosition(), cell.x) << cell.id;
        EXPECT_EQ(entry->GetYPosition(), cell.y) << cell.id;
    }
}

// Commands that do not fit are counted, the user is told how many, and the whole read-out does
// not count as complete: a later transfer would drop them from the device.
TEST_F(ReadoutMends, CommandsLeftOutAreToldAndTheReadOutIsNotComplete) {
    AddCommand(10, 0, 0, 0);
    // Two commands of a kind the program does not know.
    for (const int id : {98, 99}) {
        CComPtr<IWorkingTableEntry> unknown;
        ASSERT_EQ(set->Add(static_cast<WorkingTableType>(7), &unknown), S_OK);
        ASSERT_EQ(unknown->put_ID(CComVariant(id)), S_OK);
        ASSERT_EQ(unknown->put_Name(CComBSTR("Unbekannt")), S_OK);
        ASSERT_EQ(unknown->SetGraphicsPos(CComVariant(id - 97), CComVariant(0), CComVariant(0), CComVariant(1)), S_OK);
    }
    CComVariant written;
    ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        messages.push_back(MessageText(dialog));
        ::EndDialog(dialog, IDCANCEL);
    });
    ASSERT_TRUE(view->ReadAllFromConnectedDevice());
    EXPECT_EQ(view->m_nCommandsLeftOut, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, 55), "2 Anweisungen konnten nicht vom Ger\xE4t \xFC"
                                         "bernommen werden");
    EXPECT_FALSE(Model().IsReadComplete());
    EXPECT_EQ(view->GetWorkTableCollection()->CountEntries(), 1);
}

// An OBIS list that does not come as 32 texts fails the step and changes neither the record
// nor the program-wide list (it stored 32 empty codes and reported success).
TEST_F(ReadoutMends, AnObisListThatDoesNotConvertChangesNothing) {
    CVARDOCLBusObisKz& registers = *Model().GetCalibrationCollection()->GetCLBusObisKz();
    registers.SetObisKzAt(0, "1.8.0*1");
    CStringArray before;
    before.Add("vorher");
    NYXVardoGlobalData::GetInstance()->SetCLBusObisKzList(before);
    device.SetHandler(527, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{1, sim::Bytes(20, '1')});
    });
    EXPECT_FALSE(view->GetFromConnectedDeviceAllCLBusObisKz());
    EXPECT_EQ(registers.GetRegister(0), "1.8.0*1");
    ASSERT_EQ(NYXVardoGlobalData::GetInstance()->GetCLBusObisKzList().GetSize(), 1);
}

// A device without a host name keeps the name it has in the workspace.
TEST_F(ReadoutMends, AnEmptyHostNameLeavesTheDevicesName) {
    sim::NetworkSettings settings;
    settings.mac = {0, 1, 2, 3, 4, 5};
    device.WithState([&](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(settings);
    });
    ASSERT_TRUE(view->GetFromConnectedDeviceIPSettings());
    EXPECT_EQ(Model().GetName(), "Ger\xE4t 1");
    EXPECT_EQ(Model().GetConfigurationCollection()->GetTcpIp()->GetMacAddress(), "00 01 02 03 04 05");
}

// An RSS read that brings no feed leaves no collection, so the next read asks again.
TEST_F(ReadoutMends, AnRssReadWithoutFeedsAsksAgainNextTime) {
    ASSERT_TRUE(view->GetFromConnectedDeviceInfoSettings());
    ASSERT_TRUE(view->GetFromConnectedDeviceRssFeedCollection());
    EXPECT_EQ(Model().GetExistingRssFeedConfigCollection(), nullptr);
    EXPECT_EQ(Count(536), 1u);
    ASSERT_TRUE(view->GetFromConnectedDeviceRssFeedCollection());
    EXPECT_EQ(Count(536), 2u);
}

} // namespace
} // namespace devicereadout
