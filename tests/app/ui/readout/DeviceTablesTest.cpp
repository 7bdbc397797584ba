// The relay and input states, constants, global timer tables and program names of the simulated
// device read into the model, and the names behind ids.
#include "ReadoutFixture.h"

#include "GlobalTimerTestSupport.h"
#include "IOHandlers.h"
#include "ProgramHandlers.h"

#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDOState.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

#include <array>

namespace readouttest {
namespace {

constexpr std::uint16_t kRelayStartStates = 520;
constexpr std::uint16_t kAllStates = 35;
constexpr std::uint16_t kOneState = 34;

class DeviceTables : public Readout {
protected:
    CVARDORelay& Relays() { return *Model().GetCalibrationCollection()->GetRelay(); }
    CVARDOState& States() { return *Model().GetCalibrationCollection()->GetState(); }
    std::array<int, 8> InputStates() {
        CVARDOState& s = States();
        return {s.GetInput1State(), s.GetInput2State(), s.GetInput3State(), s.GetInput4State(),
                s.GetInput5State(), s.GetInput6State(), s.GetInput7State(), s.GetInput8State()};
    }
    void Record(std::uint16_t code, sim::Bytes bytes) {
        device.WithState([&](sim::DeviceState& state) { state.records[code] = std::move(bytes); });
    }
    void EraseRecord(std::uint16_t code) {
        device.WithState([&](sim::DeviceState& state) { state.records.erase(code); });
    }
};

TEST_F(DeviceTables, RelayStartStatesComeAsAListFrom2021On) {
    Connect(2021);
    constexpr std::uint16_t kWrittenStartStates = 420;
    Record(kWrittenStartStates, {0x01, 0x00});
    ASSERT_TRUE(view.GetRelaysStateFromConnectedDevice());
    EXPECT_TRUE(Relays().GetRelay1());
    EXPECT_FALSE(Relays().GetRelay2());

    // Before 2021 the device has no list: the record stays and nothing is asked.
    view.ConnectedUnit().m_nFirmwareVersion = 2020;
    Record(kWrittenStartStates, {0x02, 0x00});
    const std::size_t asked = Received(kRelayStartStates).size();
    EXPECT_TRUE(view.GetRelaysStateFromConnectedDevice());
    EXPECT_EQ(Received(kRelayStartStates).size(), asked);
    EXPECT_TRUE(Relays().GetRelay1());
}

TEST_F(DeviceTables, ARelayReadThatGivesNoListFailsAndKeepsTheRecord) {
    Connect(2021);
    Relays().SetRelay1(1);
    Record(420, {0x02}); // one byte: the server gives no list
    testsupport::LogCapture log;
    EXPECT_FALSE(view.GetRelaysStateFromConnectedDevice());
    EXPECT_TRUE(Relays().GetRelay1());
    EXPECT_FALSE(Relays().GetRelay2());
    EXPECT_TRUE(log.Logged("CVARDOManagerView::GetRelaysStateFromConnectedDevice - Failed to get relay states"));
}

TEST_F(DeviceTables, InputStatesComeAsAListOrOneByOne) {
    Connect(2021);
    Record(kAllStates, {0x05});
    ASSERT_TRUE(view.GetInputsStateFromConnectedDevice());
    EXPECT_EQ(InputStates(), (std::array<int, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Received(kOneState).empty());

    view.ConnectedUnit().m_nFirmwareVersion = 2020;
    device.WithState([](sim::DeviceState& state) {
        for (int channel = 0; channel < sim::kInputChannels; ++channel)
            state.inputs.states[channel] = static_cast<std::uint8_t>(channel % 3 == 0 ? 1 : 0);
    });
    ASSERT_TRUE(view.GetInputsStateFromConnectedDevice());
    EXPECT_EQ(InputStates(), (std::array<int, 8>{1, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(Received(kOneState).size(), 8u);
}

TEST_F(DeviceTables, AnInputThatCannotBeReadLeavesTheWholeRecord) {
    Connect(2020);
    States().SetInput1State(1);
    States().SetInput8State(1);
    // Input 8 has no state on the device.
    device.WithState([](sim::DeviceState& state) {
        for (int channel = 0; channel < sim::kInputChannels - 1; ++channel)
            state.inputs.states[channel] = 0;
    });
    testsupport::LogCapture log;
    EXPECT_FALSE(view.GetInputsStateFromConnectedDevice());
    EXPECT_EQ(InputStates(), (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(log.Logged("CVARDOManagerView::GetInputsStateFromConnectedDevice - Failed to get state of input 8"));
}

TEST_F(DeviceTables, AStateAnswerOfAnotherLengthFallsBackToSingleReads) {
    Connect(2021);
    device.SetHandler(kAllStates, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{1, {0x01, 0x02}});
    });
    testsupport::LogCapture log;
    // The server gives no list for an answer of two bytes, so the inputs are read one by one.
    device.WithState([](sim::DeviceState& state) { state.inputs.states[0] = 1; });
    EXPECT_FALSE(view.GetInputsStateFromConnectedDevice());
    EXPECT_EQ(Received(kOneState).size(), 2u) << "input 2 has no state on the device";
}

// The device's 60 global variables K1 to K60 with the values 1.5 to 60.5.
void StoreSixtyConstants(ReadoutDoc& doc) {
    NYXConstantsConfigCollection constants;
    for (int i = 0; i < 60; ++i) {
        auto* constant = new NYXConstantsConfig;
        constant->SetId(65100 + i);
        constant->SetName(CString("K") + std::to_string(i + 1).c_str());
        constant->SetValue(i + 1.5);
        constants.Add(constant->GetId(), constant);
    }
    ASSERT_TRUE(doc.SetConnectedDeviceConstantsSettings(&constants, true));
}

TEST_F(DeviceTables, ConstantsAreTwentyBefore2514AndSixtyFrom2514On) {
    Connect(2514);
    ASSERT_EQ(doc.m_pConnection->put_FirmVer(CComVariant(static_cast<INT>(2514))), S_OK);
    StoreSixtyConstants(doc);
    NYXConstantsConfigCollection& constants = *Model().GetConfigurationCollection()->GetConstants();
    ASSERT_TRUE(view.GetFromConnectedDeviceConstantsSettings());
    EXPECT_EQ(constants.GetCount(), 60);
    ASSERT_NE(constants.Find(65159), nullptr);
    EXPECT_EQ(constants.Find(65159)->GetName(), "K60");

    NYXConstantsConfigCollection fresh;
    ASSERT_EQ(doc.m_pConnection->put_FirmVer(CComVariant(static_cast<INT>(2513))), S_OK);
    ASSERT_TRUE(doc.SetConnectedDeviceConstantsSettings(&fresh, false));
    EXPECT_EQ(fresh.GetCount(), 20);
    EXPECT_EQ(fresh.Find(65119)->GetName(), "K20");
    EXPECT_DOUBLE_EQ(fresh.Find(65119)->GetValue(), 20.5);
}

TEST_F(DeviceTables, GlobalTimerTablesComeFromTheDevice) {
    Connect(2032);
    CVARDOGlobalTimer sent;
    ASSERT_TRUE(sent.AddWeekValueConfig(
        timertest::WeekLine({"1", 65020, "12.5", timertest::At(1899, 12, 30, 6, 30), "Heizung", 1 | (1 << 7)})));
    ASSERT_TRUE(sent.AddDayValueConfig(timertest::DayLine({"1", 3, timertest::At(2026, 12, 24), true, false, true})));
    CComVariant result;
    ASSERT_EQ(doc.m_pConnection->SetGlobalTimerTable(sent.GetWeekGlobalTimerTable(), &result), S_OK);
    SAFEARRAY* dates = nullptr;
    SAFEARRAY* codes = nullptr;
    ASSERT_TRUE(sent.GetDayTimerTableAsSafeArrays(&dates, &codes));
    ASSERT_EQ(doc.m_pConnection->SetGlobalTimerDays(dates, codes, &result), S_OK);
    SafeArrayDestroy(dates);
    SafeArrayDestroy(codes);

    ASSERT_TRUE(view.GetFromConnectedDeviceGlobalTimerSettings());
    const CVARDOGlobalTimer& timer = *Model().GetConfigurationCollection()->GetGlobalTimer();
    ASSERT_EQ(timer.GetWeekTimerCount(), 1);
    ASSERT_EQ(timer.GetDayTimerCount(), 1);
    EXPECT_EQ(timer.GetNameFromProgramWithId(65020), "Heizung");
    EXPECT_EQ(timertest::Content(*timer.GetDayValueConfigWithIndex("1")),
              timertest::Content(*sent.GetDayValueConfigWithIndex("1")));
    // The error behaviour's check needs no device traffic.
    const std::size_t requests = device.Requests().size();
    EXPECT_TRUE(view.GetFromConnectedDeviceHardwareErrorMessageBehaviour());
    EXPECT_EQ(device.Requests().size(), requests);
}

TEST_F(DeviceTables, ProgramNamesAloneBefore1412AndWithPrioritiesFrom1412On) {
    Connect(1412);
    CStringArray names;
    names.Add("Heizung");
    names.Add("Licht");
    CComVariant list;
    ASSERT_TRUE(zuk::CVariantUtilities::VariantFromCStringArray(list, names));
    zuk::CIntArray priorities;
    priorities.Add(3);
    priorities.Add(7);
    SAFEARRAY* array = nullptr;
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, priorities));
    CComVariant written;
    ASSERT_EQ(doc.m_pConnection->SetWorkingTableNamesWithPriorities(&list, array, &written), S_OK);
    SafeArrayDestroy(array);

    struct Case {
        int firmware;
        int priorityCount;
    };
    for (const Case c : {Case{1411, 0}, Case{1412, 2}}) {
        SCOPED_TRACE(c.firmware);
        CStringArray read;
        zuk::CIntArray readPriorities;
        readPriorities.Add(99);
        int firmware = c.firmware;
        ASSERT_TRUE(
            view.GetFromConnectedDeviceProgramNamesWithPriorities(&firmware, doc.m_pConnection, read, readPriorities));
        ASSERT_GE(read.GetSize(), 2);
        EXPECT_EQ(read[0], "Heizung");
        EXPECT_EQ(read[1], "Licht");
        ASSERT_EQ(readPriorities.GetSize() >= 2 ? 2 : readPriorities.GetSize(), c.priorityCount);
        if (c.priorityCount > 0) {
            EXPECT_EQ(readPriorities[0], 3);
            EXPECT_EQ(readPriorities[1], 7);
        }
    }
}

TEST_F(DeviceTables, IdsResolveToCommandsThenVariablesThenTheDevicesGlobalNames) {
    Connect(2514);
    ASSERT_EQ(doc.m_pConnection->put_FirmVer(CComVariant(static_cast<INT>(2513))), S_OK);
    StoreSixtyConstants(doc);
    CString position;
    ASSERT_TRUE(view.CreateProgram(position, FALSE));
    CVARDOWorkTable* program = view.GetWorkTableCollection()->GetProgramWithPosition(position);
    ASSERT_NE(program, nullptr);
    // A command whose id is also a global variable's: the command wins.
    for (const char* id : {"5", "65101"}) {
        auto* entry = new CVARDOWorkTableEntry(program, 4);
        entry->SetId(id);
        entry->SetName(CString("Befehl ") + id);
        ASSERT_TRUE(program->AddEntry(entry));
    }
    CString name = "unchanged";
    EXPECT_TRUE(view.GetNameOfId(5, name));
    EXPECT_EQ(name, "Befehl 5");
    EXPECT_TRUE(view.GetNameOfId(65101, name));
    EXPECT_EQ(name, "Befehl 65101");
    const CVARDOGlobalVariable* clock = Model().GetGlobalVariableCollection()->GetVariableWithId("65001");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(view.GetNameOfId(65001, name));
    EXPECT_EQ(name, clock->GetName());
    // The device's global variable names, read once: 20 of them at 2513.
    EXPECT_TRUE(view.GetNameOfId(65119, name));
    EXPECT_EQ(name, "K20");
    // The global values' blocks; a look-up that finds nothing refreshes the network variables,
    // which asks the device for those.
    const auto globalReads = [&] { return Received(523).size() + Received(547).size() + Received(548).size(); };
    const std::size_t asked = globalReads();
    EXPECT_GT(asked, 0u);
    name = "unchanged";
    EXPECT_FALSE(view.GetNameOfId(65120, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(Model().IsConstantsCacheValid());
    EXPECT_EQ(globalReads(), asked) << "the names are read once per device record";
}

TEST_F(DeviceTables, GlobalVariableNamesThatCannotBeReadAreAskedForAgain) {
    Connect(2514);
    ASSERT_EQ(doc.m_pConnection->put_FirmVer(CComVariant(static_cast<INT>(2514))), S_OK);
    StoreSixtyConstants(doc);
    constexpr std::uint16_t kFirstVariableBlock = 523;
    device.SetHandler(kFirstVariableBlock, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{0, {}});
    });
    CString name = "unchanged";
    EXPECT_FALSE(view.GetNameOfId(65100, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_FALSE(Model().IsConstantsCacheValid());
    device.SetHandler(kFirstVariableBlock, [](const sim::SimFrame&, sim::DeviceState& state) {
        return std::optional<sim::SimReply>(sim::SimReply{1, state.records[423]});
    });
    EXPECT_TRUE(view.GetNameOfId(65159, name));
    EXPECT_EQ(name, "K60");
}

} // namespace
} // namespace readouttest
