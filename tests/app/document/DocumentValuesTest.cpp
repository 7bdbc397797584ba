// Values read from the connected device come from the simulator's state: channel values, entry
// values, relays, network variables and the VE24 module's counters; and the rules that turn them
// into text.
#include "DocumentDeviceFixture.h"

#include "LogCapture.h"

#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/model/instructions/CVARDOIO24Counter.h"
#include "com/CComVariant.h"

namespace devicedoc {
namespace {

TEST(DocumentValueFormat, EachCommandTypeHasItsText) {
    CVARDOManagerDoc doc;
    // The document lives on the stack here, so it must not delete itself when it is closed or
    // loses its last view.
    doc.m_bAutoDelete = FALSE;
    struct Case {
        const char* type;
        double value;
        const char* text;
    };
    // Each row pins one rule: a temperature is rounded to one decimal (21.456 gives 21.5), a state
    // is 1 when positive and 0 when negative whatever its size, -1 on a VE24 switch gives a dash,
    // and a calculated value keeps six decimals. The lower-case "def_switch" shows that the type
    // is matched without regard to case.
    const Case cases[] = {
        {"DEF_READ_TEMP", 21.456, "21.5"}, {"def_switch", 1.0, "1"},      {"DEF_READ_STATE", 12.7, "1"},
        {"DEF_READ_STATE", -0.5, "0"},     {"DEF_VE24SWITCH", -1.0, "-"}, {"DEF_CALC", 2.5, "2.500000"},
    };
    for (const Case& c : cases) {
        double value = c.value;
        EXPECT_EQ(doc.GetValueFormatFromType(c.type, value), c.text) << c.type << " " << c.value;
    }
}

// Gives these tests their own suite name; the device, the view, the document and the connection
// helpers come from the base fixture.
class DocumentValues : public DocumentDevice {};

TEST_F(DocumentValues, ChannelValuesComeFromTheDevicesInputs) {
    // 21.5 and 7.25 have exact float representations, so they widen to double without change and
    // can be compared with EXPECT_EQ.
    device.WithState([](sim::DeviceState& state) {
        state.inputs.temperatures[0] = 21.5f;
        state.inputs.analog[3] = 7.25f;
        state.inputs.counters[2] = {1234.5, 0};
        state.inputs.states[0] = 1;
        state.inputs.states[5] = 0;
    });
    ASSERT_TRUE(ConnectTcpIp());
    int channel = 0;
    double value = 0;
    ASSERT_TRUE(doc.GetSelectedTroviBoxTempSensorValue(channel, value));
    EXPECT_EQ(value, 21.5);
    channel = 3;
    ASSERT_TRUE(doc.GetFromConnectedDeviceADConverterValue(channel, value));
    EXPECT_EQ(value, 7.25);
    // The value still holds 7.25 from the read before, so the 0.0 below can only come from the
    // refused call.
    channel = 1;
    EXPECT_FALSE(doc.GetFromConnectedDeviceADConverterValue(channel, value));
    EXPECT_EQ(value, 0.0) << "a refused A/D read leaves 0";
    channel = 2;
    CString unit = "untouched";
    ASSERT_TRUE(doc.GetFromConnectedDeviceCounterValueAndUnit(channel, value, unit));
    EXPECT_EQ(value, 1234.5);
    // 7 is neither state, so a call that succeeds without writing its result would show.
    int state = 7;
    channel = 0;
    ASSERT_TRUE(doc.GetStateValueForConnectedDevice(channel, state));
    EXPECT_EQ(state, 1);
    channel = 5;
    ASSERT_TRUE(doc.GetStateValueForConnectedDevice(channel, state));
    EXPECT_EQ(state, 0);
    // Unlike the refused A/D read, a refused state read leaves the caller's variable as it was.
    channel = 6;
    state = 7;
    EXPECT_FALSE(doc.GetStateValueForConnectedDevice(channel, state)) << "input 6 has no state on the device";
    EXPECT_EQ(state, 7);
}

TEST_F(DocumentValues, CounterWriteSendsChannelAndValue) {
    ASSERT_TRUE(ConnectTcpIp());
    int channel = 2;
    double value = 1234.5;
    ASSERT_TRUE(doc.SetSelectedTroviBoxCounterValue(channel, value));
    // One entry means that the write went out once and was not repeated.
    ASSERT_EQ(Received(250).size(), 1u);
}

TEST_F(DocumentValues, ReadsWithoutAConnectionFailWithTheirTexts) {
    testsupport::LogCapture log;
    int channel = 0;
    double value = 5;
    EXPECT_FALSE(doc.GetFromConnectedDeviceADConverterValue(channel, value));
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::GetFromConnectedDeviceADConverterValue - Invalid Vardo connection"));
    // The A/D read has just zeroed the value, so it is set again to show that the failing counter
    // read leaves it alone. The logged texts differ too: the first read tests the connection, the
    // second ends in its exception handler.
    value = 5;
    EXPECT_FALSE(doc.GetFromConnectedDeviceCounterValue(channel, value));
    EXPECT_EQ(value, 5.0);
    EXPECT_TRUE(log.Logged("CVARDOManagerDoc::GetFromConnectedDeviceCounterValue - unknown exception caught"));
}

TEST_F(DocumentValues, EntryValuesByIdAndTheNoValueAnswer) {
    // The two entries differ in their flag as well as in their value, and the document answers 1
    // with the plain value for both.
    device.WithState([](sim::DeviceState& state) {
        state.entryValues[1234] = {22.5, false};
        state.entryValues[7] = {100000.5, true};
    });
    ASSERT_TRUE(ConnectTcpIp());
    int id = 1234;
    double value = 0;
    EXPECT_EQ(doc.GetFromConnectedDeviceCurrentValueForEntryWithId(id, value), 1);
    EXPECT_EQ(value, 22.5);
    id = 7;
    EXPECT_EQ(doc.GetFromConnectedDeviceCurrentValueForEntryWithId(id, value), 1);
    EXPECT_EQ(value, 100000.5);
    testsupport::LogCapture log;
    // No entry has this ID in the simulator's state. The answer 0 tells the caller that there is
    // no value, and the variable goes from 100000.5 to 0.0.
    id = 4711;
    EXPECT_EQ(doc.GetFromConnectedDeviceCurrentValueForEntryWithId(id, value), 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(log.Logged("Invalid value for entry with ID: 4711"));
}

TEST_F(DocumentValues, RelaysAndNetworkVariables) {
    // Relay n is bit n of the record: 0x02 is binary 10, so relay 1 is on while relays 0 and 2 are
    // off.
    device.WithState([](sim::DeviceState& state) { state.records[241] = {0x02}; });
    ASSERT_TRUE(ConnectTcpIp());
    int state = 9;
    for (const auto& [index, expected] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
        int relay = index;
        ASSERT_TRUE(doc.ReadRelayValueAt(relay, state));
        EXPECT_EQ(state, expected) << index;
    }
    CComPtr<INetworkVariables> variables = doc.ReadNetworkVariables();
    EXPECT_TRUE(variables);
    // The first of the two requests counted below came from ReadNetworkVariables, the second from
    // this read filling the document's own table. A failed look-up in that table does not fetch it
    // again.
    int position = 100;
    double value = 0;
    EXPECT_FALSE(doc.ReadNetworkValueAt(position, value)) << "beyond an empty table";
    EXPECT_EQ(Received(40).size(), 2u) << "the document fetched its own table once";
    EXPECT_FALSE(doc.ReadNetworkValueAt(position, value));
    EXPECT_EQ(Received(40).size(), 2u) << "and keeps it";
}

TEST_F(DocumentValues, VE24CountersComeFromTheModuleState) {
    device.WithState([](sim::DeviceState& state) {
        // Each counter gets a reading of its own, such as 500.5 for channel 5 and 2300.5 for
        // channel 23, so a shifted index cannot pass.
        for (std::size_t i = 0; i < sim::kVE24Counters; ++i)
            state.ve24.counters[i].reading = 100.0 * static_cast<double>(i) + 0.5;
    });
    ASSERT_TRUE(ConnectTcpIp());
    testsupport::LogCapture log;
    EXPECT_FALSE(doc.ReadAllVE24Counters()) << "no VE24 firmware read yet";
    EXPECT_TRUE(log.Logged("Invalid connection or ve24 firmware version"));
    // A connection alone is not enough: the read is refused until the connected unit carries a
    // VE24 firmware version.
    view.ConnectedUnit().m_nVE24FirmwareVersion = 101;
    CComPtr<IIO24CounterDataCollection> counters = doc.ReadAllVE24Counters();
    ASSERT_TRUE(counters);
    for (int channel : {0, 5, 23}) {
        CComVariant value;
        ASSERT_EQ(counters->get_Value(CComVariant(channel), &value), S_OK);
        EXPECT_EQ(value.dblVal, 100.0 * channel + 0.5) << channel;
    }
    int counter = 5;
    double reading = 777.25;
    ASSERT_TRUE(doc.SetVE24CounterValue(counter, reading));
    ASSERT_TRUE(doc.SetVE24RelayValueForChannelWithId(2, 1));
    // Kind 1 ends up as current on the output, and the next argument, 1, is the channel.
    int kind = 1, uncalibrated = 0;
    ASSERT_TRUE(doc.SetVE24VoltageOrCurrentForChannelWithId(kind, 1, 12.5f, uncalibrated));
    // The writes are checked in the simulator's state and not through the document, which proves
    // that they reached the device.
    device.WithState([](sim::DeviceState& state) {
        EXPECT_EQ(state.ve24.counters[5].reading, 777.25);
        EXPECT_TRUE(state.ve24.relays[2]);
        EXPECT_TRUE(state.ve24.outputs[1].current);
        EXPECT_EQ(state.ve24.outputs[1].value, 12.5f);
    });
    ASSERT_TRUE(doc.AllVE24CountersToZero());
    device.WithState([](sim::DeviceState& state) { EXPECT_EQ(state.ve24.counters[5].reading, 0.0); });
}

} // namespace
} // namespace devicedoc
