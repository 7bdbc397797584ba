// The channels of the connected device's programs: which commands give channels, their IDs,
// places and numbers, and the value sub-channels of Modbus RTU, field-bus and LON commands.
#include "ReadoutFixture.h"

#include "app/records/CVARDOChannel.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"

namespace readouttest {
namespace {

// Builds program sheets by hand, gives them to the connected device and checks the programs,
// channels and sub-channels the view derives from them. SetUp connects the model device and hands
// it the table collection, so the tests only fill sheets through Program and Entry, call
// CreateActiveAndFlashProgramChannelsFromConnectedDevice and look up the result by ID. IDs are
// chained with "::" from device, command and value, as in "ABC::5::2". The sheets have to be
// filled before that call, because the channels come from what the collection holds at that
// moment.
class Channels : public Readout {
protected:
    void SetUp() override {
        Readout::SetUp();
        view.SetConnectedTroviBox(model);
        // Every channel ID begins with this text, and an empty one makes the build fail, as the
        // last test shows.
        Model().SetId("ABC");
        Model().setWorkTableCollection(programs);
    }
    // The position doubles as the program's ID, by which ChannelProgram finds it again. The check
    // is an EXPECT because an ASSERT can't be used in a function that returns a value.
    CVARDOWorkTable* Program(const char* position, const char* name) {
        auto* program = new CVARDOWorkTable(position, programs);
        program->SetName(name);
        EXPECT_TRUE(programs->AddProgram(program));
        return program;
    }
    // Adds one command to a sheet. The type number decides which instruction the entry carries:
    // the tests use 4 for a temperature reading, 11 for Modbus, 20 for field bus and 28 for LON.
    // The name follows from the ID, so "17" becomes "E17".
    CVARDOWorkTableEntry* Entry(CVARDOWorkTable* program, int type, const char* id, int x, int y, bool active = true,
                                bool flash = true) {
        auto* entry = new CVARDOWorkTableEntry(program, type);
        entry->SetId(id);
        entry->SetName(CString("E") + id);
        entry->SetUnit("kWh");
        entry->SetXPosition(x);
        entry->SetYPosition(y);
        // The sheet's place counted from zero: program "1" gives 0, program "3" gives 2.
        entry->SetZPosition(program->GetId() == "1" ? 0 : atoi(program->GetId()) - 1);
        entry->SetActive(active ? 1 : 0);
        entry->SetFlash(flash ? 1 : 0);
        EXPECT_TRUE(program->AddEntry(entry));
        return entry;
    }
    CVARDOProgram* ChannelProgram(const char* id) { return Model().getProgramWithId(id); }

    CVARDOWorkTableCollection* programs = new CVARDOWorkTableCollection; // the device's from SetUp on
};

// Of the seven commands on the first sheet four give channels: 17, 18, 19 and x7. Program "2" has
// no usable command and gets no number, so program "3" moves up to number 1 with the text "2", yet
// is still found under its own ID "3".
TEST_F(Channels, ActiveFlashCommandsOnTheSheetGiveChannelsAndProgramsAreNumberedOverThoseWithChannels) {
    CVARDOWorkTable* first = Program("1", "Heizung");
    Entry(first, 4, "17", 3, 1);
    Entry(first, 4, "18", 0, 2);
    Entry(first, 4, "19", 1, 0);
    Entry(first, 4, "20", 2, 0, true, false); // not in flash
    Entry(first, 4, "21", 4, 0, false, true); // inactive
    Entry(first, 4, "22", 8, 0);              // column 8 is off the sheet
    Entry(first, 4, "x7", 5, 0);
    CVARDOWorkTable* second = Program("2", "Licht");
    Entry(second, 4, "30", 0, 0, false, false);
    CVARDOWorkTable* third = Program("3", "Lueftung");
    // Row 12 still lies on the sheet, as channel 40 is expected further down.
    Entry(third, 4, "40", 0, 12);
    ASSERT_TRUE(view.CreateActiveAndFlashProgramChannelsFromConnectedDevice());

    EXPECT_EQ(Model().GetCountPrograms(), 2);
    CVARDOProgram* heating = ChannelProgram("1");
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(heating->GetName(), "Heizung");
    EXPECT_EQ(heating->GetProgramNumber(), 0);
    EXPECT_EQ(heating->GetNumberText(), "1");
    ASSERT_EQ(heating->GetCountChannels(), 4);
    // Listed row by row as they lie on the sheet: 19 at (1,0), x7 at (5,0), 17 at (3,1), 18 at
    // (0,2). Only their presence is checked, not their order.
    for (const char* id : {"ABC::19", "ABC::x7", "ABC::17", "ABC::18"})
        EXPECT_NE(heating->GetChannelWithId(id), nullptr) << id;
    const CVARDOChannel& channel = *heating->GetChannelWithId("ABC::17");
    EXPECT_EQ(channel.GetEntryId(), 17);
    EXPECT_EQ(channel.GetType(), "DEF_READ_TEMP");
    EXPECT_EQ(channel.GetName(), "E17");
    EXPECT_EQ(channel.GetUnit(), "kWh");
    EXPECT_EQ(channel.GetColor(), CVARDOManagerView::GetColorOfCommandType("DEF_READ_TEMP"));
    EXPECT_EQ(channel.GetXPosition(), 3);
    EXPECT_EQ(channel.GetYPosition(), 1);
    EXPECT_EQ(channel.GetZPosition(), 0);
    // An ID that is no number stays whole in the channel's ID, while the numeric entry ID becomes
    // 0.
    EXPECT_EQ(heating->GetChannelWithId("ABC::x7")->GetEntryId(), 0);

    EXPECT_EQ(ChannelProgram("2"), nullptr) << "a program without an active flash command";
    CVARDOProgram* air = ChannelProgram("3");
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->GetProgramNumber(), 1);
    EXPECT_EQ(air->GetNumberText(), "2");
    // The entry itself was stored with z 2 (3 - 1); the channel has 1, which is its program's
    // number among those with channels.
    EXPECT_EQ(air->GetChannelWithId("ABC::40")->GetZPosition(), 1);

    // Every read starts from an empty list.
    ASSERT_TRUE(view.CreateActiveAndFlashProgramChannelsFromConnectedDevice());
    EXPECT_EQ(Model().GetCountPrograms(), 2);
}

// Each of the three bus commands carries its values in its own configuration class, and each value
// becomes a sub-channel named after it. Modbus and field-bus values are found by an index starting
// at 1, LON values by a position starting at 0.
TEST_F(Channels, ModbusFieldAndLonValuesGiveSubChannels) {
    CVARDOWorkTable* program = Program("1", "Zaehler");
    // The cast to a reference throws if type 11 gives another instruction, so the test fails here
    // and not on a null pointer later.
    auto& modbus = dynamic_cast<CVARDOModBusInstruction&>(*Entry(program, 11, "5", 0, 0)->GetInstruction());
    for (const char* index : {"1", "2", "4"}) {
        auto* value = new CVARDOModBusValueConfig;
        value->SetIndex(index);
        value->SetName(CString("M") + index);
        value->SetUnit("kW");
        modbus.AddValueConfig(value);
    }
    auto& field = dynamic_cast<CVARDOFieldInstruction&>(*Entry(program, 20, "6", 1, 0)->GetInstruction());
    auto* fieldValue = new CVARDOFieldValueConfig;
    fieldValue->SetIndex("1");
    fieldValue->SetName("F1");
    fieldValue->SetUnit("m3");
    field.AddValueConfig(fieldValue);
    auto& lon = dynamic_cast<CVARDOLONBusInstruction&>(*Entry(program, 28, "7", 2, 0)->GetInstruction());
    // No unit is set on these values, hence the empty units expected at the end.
    for (const char* position : {"0", "1", "2"}) {
        auto* value = new CVARDOLONBusValueConfig;
        value->SetPosition(position);
        value->SetName(CString("L") + position);
        lon.AddValueConfig(value);
    }
    ASSERT_TRUE(view.CreateActiveAndFlashProgramChannelsFromConnectedDevice());
    CVARDOProgram* channels = ChannelProgram("1");
    ASSERT_NE(channels, nullptr);

    const CVARDOChannel& modbusChannel = *channels->GetChannelWithId("ABC::5");
    ASSERT_EQ(modbusChannel.GetCountSubChannels(), 2) << "index 3 is missing, so index 4 is not reached";
    const CVARDOChannel* m2 = modbusChannel.GetSubChannelWithId("ABC::5::2");
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->GetName(), "M2");
    EXPECT_EQ(m2->GetUnit(), "kW");
    // The place counts from zero while the index counts from one, so index 2 lies at x 1.
    EXPECT_EQ(m2->GetXPosition(), 1);
    EXPECT_NE(modbusChannel.GetSubChannelWithId("ABC::5::1"), nullptr);

    const CVARDOChannel& fieldChannel = *channels->GetChannelWithId("ABC::6");
    ASSERT_EQ(fieldChannel.GetCountSubChannels(), 1);
    EXPECT_EQ(fieldChannel.GetSubChannelWithId("ABC::6::1")->GetUnit(), "m3");

    const CVARDOChannel& lonChannel = *channels->GetChannelWithId("ABC::7");
    ASSERT_EQ(lonChannel.GetCountSubChannels(), 3);
    // For LON the position is both the x place and the last part of the ID: position 2 is found at
    // (2, 0, 0) as "ABC::7::2" with the name "L2".
    for (int k = 0; k < 3; ++k) {
        const CVARDOChannel* sub = lonChannel.GetSubChannelWithXYZPosition(k, 0, 0);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->GetId(), CString("ABC::7::") + std::to_string(k).c_str());
        EXPECT_EQ(sub->GetName(), CString("L") + std::to_string(k).c_str());
        EXPECT_EQ(sub->GetUnit(), "");
    }
}

// Two separate refusals, each with its own log line. The empty ID has to come first, since it
// needs the device still connected; the second call replaces that device with an empty pointer.
TEST_F(Channels, WithoutADeviceOrItsIdNothingIsBuilt) {
    testsupport::LogCapture log;
    Model().SetId("");
    EXPECT_FALSE(view.CreateActiveAndFlashProgramChannelsFromConnectedDevice());
    view.SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    EXPECT_FALSE(view.CreateActiveAndFlashProgramChannelsFromConnectedDevice());
    EXPECT_TRUE(log.Logged("CreateActiveAndFlashProgramChannelsFromConnectedDevice - Empty connected device ID"));
    EXPECT_TRUE(log.Logged("CreateActiveAndFlashProgramChannelsFromConnectedDevice - Invalid connected device"));
}

} // namespace
} // namespace readouttest
