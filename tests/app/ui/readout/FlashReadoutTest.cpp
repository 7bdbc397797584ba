// The flash read-out over the simulated device's flash ring: channels and sub-channels built from
// the device program, series filled from the ring's records at or after the start time, and the
// device's channels left as they were when the user stops the read or the device stops answering.
#include "DeviceReadoutFixture.h"

#include "FlashChunkWriter.h"

#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOIO24StateData.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "com/CComVariant.h"
#include "zukcommon/CDateTime.h"

#include <cmath>

namespace devicereadout {
namespace {

// Device time: seconds since 1 January 1980, OLE date 29221.
constexpr double kDeviceEpoch = 29221.0;
constexpr std::uint32_t kTenMinutes = 600;
constexpr std::uint16_t kAnalogId = 20;
constexpr std::uint16_t kTemperatureId = 21;
constexpr std::uint16_t kModbusId = 22;
constexpr std::uint16_t kVE24StatesId = 24;

std::uint32_t DeviceTimeOf(double date) {
    return static_cast<std::uint32_t>(std::llround((date - kDeviceEpoch) * 86400.0));
}

double DateOf(std::uint32_t deviceTime) {
    return kDeviceEpoch + deviceTime / 86400.0;
}

class FlashReadout : public DeviceReadout {
protected:
    void SetUp() override {
        DeviceReadout::SetUp();
        Connect();
        WriteKnownConfiguration();
        WriteFlashProgram();
        FillRing();
        // A program of channels the device held before.
        auto* program = new CVARDOProgram;
        program->SetId("1");
        program->SetName("Vorher");
        auto* channel = new CVARDOChannel;
        channel->SetId("alt::1");
        program->AddChannel(channel);
        ASSERT_TRUE(Model().AddChannelsProgram(program));
    }

    void AddEntry(CComPtr<IWorkingTableSet>& set, CVARDOWorkTableEntry& entry, std::uint16_t id, long x, int flash) {
        CString text;
        text.Format("%u", id);
        entry.SetId(text);
        text.Format("Messung %u", id);
        entry.SetName(text);
        entry.SetXPosition(x);
        entry.SetYPosition(0);
        entry.SetZPosition(0);
        entry.SetLCDPosition(1);
        entry.SetTypeCycle("DEF_MINUTES");
        entry.SetCycle("10");
        entry.SetActive(1);
        entry.SetFlash(flash);
        CComPtr<IWorkingTableEntry> server;
        ASSERT_EQ(set->Add(static_cast<WorkingTableType>(entry.getWorkTableType()), &server), S_OK);
        ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
        ASSERT_TRUE(entry.FillWorkingTableEntry(server, kFirmware));
    }

    // An analog input and a temperature input logging to flash, a Modbus read with two values
    // logging to flash, and a state input that does not.
    void WriteFlashProgram() {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        CVARDOWorkTableEntry analog(1);
        AddEntry(set, analog, kAnalogId, 0, 1);
        CVARDOWorkTableEntry temperature(4);
        AddEntry(set, temperature, kTemperatureId, 1, 1);
        CVARDOWorkTableEntry modbus(11);
        auto& instruction = dynamic_cast<CVARDOModBusInstruction&>(*modbus.GetInstruction());
        const char* const names[] = {"Leistung", "Energie"};
        for (int index = 0; index < 2; ++index) {
            auto* value = new CVARDOModBusValueConfig;
            value->SetIndex(index == 0 ? "1" : "2");
            value->SetName(names[index]);
            value->SetUnit("kWh");
            value->SetType("UNSIGNED_WORD");
            value->SetFactor("1");
            ASSERT_TRUE(instruction.AddValueConfig(value));
        }
        AddEntry(set, modbus, kModbusId, 2, 1);
        CVARDOWorkTableEntry state(3);
        AddEntry(set, state, 23, 3, 0);
        CVARDOWorkTableEntry ve24States(196);
        AddEntry(set, ve24States, kVE24StatesId, 4, 1);
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
    }

    // Records every ten minutes over the last two hours, one analog and one temperature value
    // each, in blocks of their own.
    void FillRing() {
        zuk::CDateTime now;
        now.SetCurrentTime(false, false);
        first = DeviceTimeOf(now.GetDATE()) - 12 * kTenMinutes;
        std::lock_guard guard(installed.flash->lock);
        for (std::uint32_t step = 0; step < 12; ++step) {
            const std::uint32_t time = first + step * kTenMinutes;
            flashtest::FlashChunkWriter writer;
            writer.AddRecords({flashtest::Record(time, kAnalogId, 1, flashtest::FloatBytes(1.5f * step)),
                               flashtest::Record(time, kTemperatureId, 4, flashtest::FloatBytes(20.0f + step)),
                               flashtest::Record(time, kVE24StatesId, 196, flashtest::U32Bytes(0x5u << step))});
            const std::string chunk = writer.Take(0);
            installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
            installed.flash->times.push_back(time);
        }
    }

    // The device's channel with the key, null when it has none.
    CVARDOChannel* Channel(const CString& key) { return dynamic_cast<CVARDOChannel*>(Model().getChannelWithId(key)); }
    CString Key(std::uint16_t id) {
        CString key;
        key.Format("%s::%u", static_cast<LPCSTR>(Model().GetId()), id);
        return key;
    }

    std::uint32_t first = 0;
};

TEST_F(FlashReadout, ChannelsSubChannelsAndSeriesComeFromTheRingFromTheStartTimeOn) {
    // The start time is the seventh record's time: it and the five after it are kept.
    Model().SetFlashReadStartTime(zuk::CDateTime(DateOf(first + 6 * kTenMinutes)));
    ASSERT_TRUE(view->ReadFlashDataFromConnectedDevice());
    EXPECT_EQ(Frame().table.cleared, 1);
    EXPECT_EQ(Model().getChannelWithId("alt::1"), nullptr) << "the earlier channels are replaced";
    ASSERT_EQ(Model().GetCountPrograms(), 1);

    CVARDOChannel* analog = Channel(Key(kAnalogId));
    ASSERT_NE(analog, nullptr);
    EXPECT_EQ(analog->GetName(), "Messung 20");
    EXPECT_EQ(analog->GetEntryId(), kAnalogId);
    auto* series = dynamic_cast<CVARDODataSimple*>(analog->GetData());
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetCount(), 6);
    for (unsigned index = 0; index < 6; ++index) {
        EXPECT_NEAR(series->GetDateAt(index), DateOf(first + (6 + index) * kTenMinutes), 1e-6) << index;
        EXPECT_DOUBLE_EQ(series->GetRawValueAt(index), 1.5 * (6 + index)) << index;
    }
    CVARDOChannel* temperature = Channel(Key(kTemperatureId));
    ASSERT_NE(temperature, nullptr);
    auto* temperatures = dynamic_cast<CVARDODataSimple*>(temperature->GetData());
    ASSERT_NE(temperatures, nullptr);
    ASSERT_EQ(temperatures->GetCount(), 6);
    EXPECT_DOUBLE_EQ(temperatures->GetRawValueAt(5), 31.0);

    // The Modbus read has one sub-channel per value, numbered from 1, and no series.
    CVARDOChannel* modbus = Channel(Key(kModbusId));
    ASSERT_NE(modbus, nullptr);
    ASSERT_EQ(modbus->GetCountSubChannels(), 2);
    const CString sub = Key(kModbusId) + "::2";
    ASSERT_NE(modbus->GetSubChannelWithId(sub), nullptr);
    EXPECT_EQ(modbus->GetSubChannelWithId(sub)->GetName(), "Energie");
    EXPECT_EQ(modbus->GetSubChannelWithId(sub)->GetXPosition(), 1);
    EXPECT_EQ(modbus->GetData(), nullptr);
    EXPECT_EQ(Channel(Key(23)), nullptr) << "no flash, no channel";

    // The VE24 module's states: 24 per record, each with the unit "I/O".
    CVARDOChannel* states = Channel(Key(kVE24StatesId));
    ASSERT_NE(states, nullptr);
    auto* stateSeries = dynamic_cast<CVARDOIO24StateData*>(states->GetData());
    ASSERT_NE(stateSeries, nullptr);
    ASSERT_EQ(stateSeries->GetCount(), 6);
    const auto& last = stateSeries->GetRawValueAt(5);
    ASSERT_EQ(last.size(), 24u);
    for (int channel = 0; channel < 24; ++channel) {
        EXPECT_EQ(last[channel].first, channel == 11 || channel == 13 ? 1 : 0) << channel;
        EXPECT_EQ(last[channel].second, "I/O");
    }
}

TEST_F(FlashReadout, EscLeavesTheDevicesChannelsAsTheyWere) {
    Model().SetFlashReadStartTime(zuk::CDateTime(DateOf(first)));
    Frame().table.ReadStop();
    EXPECT_TRUE(view->ReadFlashDataFromConnectedDevice());
    EXPECT_NE(Model().getChannelWithId("alt::1"), nullptr);
    EXPECT_EQ(Channel(Key(kAnalogId)), nullptr);
}

TEST_F(FlashReadout, ADeviceThatStopsAnsweringLeavesTheDevicesChannelsAsTheyWere) {
    Model().SetFlashReadStartTime(zuk::CDateTime(DateOf(first)));
    // Three answers of 0 in a row: the device no longer answers the flash read.
    device.SetHandler(11, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(-1), {}});
    });
    EXPECT_FALSE(view->ReadFlashDataFromConnectedDevice());
    EXPECT_NE(Model().getChannelWithId("alt::1"), nullptr);
    EXPECT_EQ(Channel(Key(kAnalogId)), nullptr);
}

// The unit's session shows the read as one operation that names it, and the "Abbrechen" of its
// progress window stops the read as ESC does.
TEST_F(FlashReadout, TheProgressNamesTheReadAndItsCancelStopsItAsEscDoes) {
    Model().SetFlashReadStartTime(zuk::CDateTime(DateOf(first)));
    CString step;
    device.SetHandler(11, [&](const sim::SimFrame&, sim::DeviceState&) {
        step = doc.GetSession().GetStep();
        doc.GetSession().Cancel();
        return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(-1), {}});
    });
    EXPECT_TRUE(view->ReadFlashDataFromConnectedDevice());
    EXPECT_EQ(step, "Vom Ger\xE4t wird gelesen: Messdaten");
    EXPECT_EQ(Count(11), 1u) << "a cancelled read asks nothing more";
    EXPECT_NE(Model().getChannelWithId("alt::1"), nullptr);
    EXPECT_EQ(Channel(Key(kAnalogId)), nullptr);
    EXPECT_FALSE(doc.GetSession().IsBusy()) << "the operation ends with the read";
}

// A window whose message, pumped during the read, ends the document's connection, as a user's
// disconnect command would.
class Disconnector : public CWnd {
public:
    static constexpr UINT kDisconnect = WM_APP + 17;
    explicit Disconnector(CVARDOManagerDoc& document) : m_document(document) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kDisconnect)
            m_document.DisconnectFromDevice();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CVARDOManagerDoc& m_document;
};

TEST_F(FlashReadout, AConnectionEndedWhileMessagesArePumpedLeavesTheDevicesChannels) {
    Model().SetFlashReadStartTime(zuk::CDateTime(DateOf(first)));
    Disconnector disconnector(doc);
    ASSERT_TRUE(disconnector.Create("STATIC", "", WS_CHILD, CRect(0, 0, 1, 1), frame, 4712));
    disconnector.PostMessage(Disconnector::kDisconnect, 0, 0);
    EXPECT_FALSE(view->ReadFlashDataFromConnectedDevice());
    EXPECT_FALSE(doc.m_pConnection);
    EXPECT_NE(Model().getChannelWithId("alt::1"), nullptr);
    EXPECT_EQ(Channel(Key(kAnalogId)), nullptr);
    disconnector.DestroyWindow();
}

} // namespace
} // namespace devicereadout
