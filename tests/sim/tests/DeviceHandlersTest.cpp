// The whole simulated device: every handler group on one state, the channel reads per channel,
// the program entries' current values by ID, and the VE24 module's counters and outputs.
#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "LittleEndian.h"
#include "ProgramHandlers.h"
#include "HandledDeviceTest.h"
#include "RawClient.h"
#include "afx/CString.h"
#include "zukcommon/CAES_Cypher.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

namespace {

using sim::Bytes;
using simtest::Ask;
using simtest::RawClient;

Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Float(float value) {
    Bytes bytes;
    sim::PutLe<float>(bytes, value);
    return bytes;
}

Bytes Counter(std::uint32_t whole, float fraction) {
    Bytes bytes;
    sim::PutLe<std::uint32_t>(bytes, whole);
    sim::PutLe<float>(bytes, fraction);
    return bytes;
}

class WholeDevice : public simtest::HandledDeviceTest {};

// One command of each group; a group left out would answer with the simulator's unknown code 0.
TEST_F(WholeDevice, EveryHandlerGroupAnswersOverOneState) {
    sim::SetTextRecord(device, 101, "TRV-500;V2.5.17;ZukMaker");
    struct Case {
        const char* group;
        std::uint16_t write;
        std::uint16_t read;
    };
    const Case cases[] = {
        {"core: network settings", 121, 122},
        {"flash: time servers", 415, 515},
        {"setting blocks: relay start states", 420, 520},
        {"program: working table", 18, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const Bytes payload = TextBytes(c.group);
        EXPECT_EQ(Request(c.write, payload).code, 1);
        const sim::SimFrame read = Request(c.read, {});
        EXPECT_EQ(read.code, 1);
        EXPECT_EQ(read.payload, payload);
    }
    EXPECT_EQ(Request(101, {}).payload, TextBytes("TRV-500;V2.5.17;ZukMaker"));
    EXPECT_EQ(Request(59, {}).code, 1);              // bus tests
    EXPECT_EQ(Request(10026, {}).code, 1);           // VE24 upload
    EXPECT_EQ(Request(10022, {}).code, 1);           // VE24 counters
    EXPECT_EQ(Request(247, TextBytes("1")).code, 2); // entry values
    device.WithState([](sim::DeviceState& state) { state.inputs.states[0] = 1; });
    EXPECT_EQ(Request(34, TextBytes("0")).code, 1); // inputs
    ASSERT_TRUE(installed.flash && installed.upload);
}

TEST_F(WholeDevice, ChannelReadsAnswerEachChannelFromTheInputs) {
    device.WithState([](sim::DeviceState& state) {
        state.inputs.temperatures = {{0, 21.5f}, {3, -4.25f}, {10, 30.0f}};
        state.inputs.analog = {{1, 7.5f}};
        state.inputs.counters = {{0, {1234.5, 3}}, {7, {4294967295.25, 9}}};
        state.inputs.states = {{0, 1}, {5, 0}};
    });
    struct Case {
        std::uint16_t code;
        const char* channel;
        std::uint16_t replyCode;
        Bytes payload;
    };
    const Case cases[] = {
        {20, "0", 1, Float(21.5f)},
        {20, "3", 1, Float(-4.25f)},
        {20, "10", 1, Float(30.0f)},
        {20, "1", 0, {}}, // no sensor
        {21, "1", 1, Float(7.5f)},
        {21, "0", 0, {}},
        {31, "0", 1,
         [] {
             Bytes b = Counter(1234, 0.5f);
             b.push_back(3);
             return b;
         }()},
        {31, "7", 1,
         [] {
             Bytes b = Counter(4294967295u, 0.25f);
             b.push_back(9);
             return b;
         }()},
        {31, "2", 0, {}},
        {34, "0", 1, {1}},
        {34, "5", 1, {0}},
        {34, "6", 0, {}},
        {34, "x", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " channel " + c.channel);
        const sim::SimFrame reply = Request(c.code, TextBytes(c.channel));
        EXPECT_EQ(reply.code, c.replyCode);
        EXPECT_EQ(reply.payload, c.payload);
    }
}

TEST_F(WholeDevice, AllCountersComeAsWholePartsFractionsAndUnits) {
    device.WithState([](sim::DeviceState& state) { state.inputs.counters = {{1, {10.75, 4}}, {6, {600.0, 2}}}; });
    const sim::SimFrame reply = Request(31, TextBytes("-1"));
    ASSERT_EQ(reply.payload.size(), 72u);
    EXPECT_EQ(sim::GetLe<std::uint32_t>(reply.payload, 4), 10u);
    EXPECT_EQ(sim::GetLe<std::uint32_t>(reply.payload, 24), 600u);
    EXPECT_EQ(sim::GetLe<float>(reply.payload, 32 + 4), 0.75f);
    EXPECT_EQ(sim::GetLe<std::uint32_t>(reply.payload, 0), 0u);
    EXPECT_EQ((Bytes(reply.payload.begin() + 64, reply.payload.end())), (Bytes{0, 4, 0, 0, 0, 0, 2, 0}));
}

TEST_F(WholeDevice, RawRecordStillAnswersEveryChannel) {
    device.WithState([](sim::DeviceState& state) {
        state.inputs.temperatures = {{0, 21.5f}};
        state.records[20] = {1, 2, 3};
    });
    EXPECT_EQ(Request(20, TextBytes("0")).payload, (Bytes{1, 2, 3}));
    EXPECT_EQ(Request(20, TextBytes("5")).payload, (Bytes{1, 2, 3}));
}

TEST_F(WholeDevice, EntryValuesAnswerByIdAndUnknownIdsGetTheNoValueAnswer) {
    device.WithState([](sim::DeviceState& state) {
        state.entryValues[1234] = {22.5, false};
        state.entryValues[7] = {100000.5, true};
    });
    const sim::SimFrame single = Request(247, TextBytes("1234"));
    EXPECT_EQ(single.code, 1);
    EXPECT_EQ(single.payload, Float(22.5f));
    const sim::SimFrame counter = Request(247, TextBytes("7"));
    EXPECT_EQ(counter.code, 1);
    EXPECT_EQ(counter.payload, Counter(100000, 0.5f));
    for (const char* unknown : {"1235", "", "12a"}) {
        const sim::SimFrame none = Request(247, TextBytes(unknown));
        EXPECT_EQ(none.code, sim::kNoEntryValue) << unknown;
        EXPECT_TRUE(none.payload.empty());
    }
}

TEST_F(WholeDevice, TheFieldBusReadAnswersTheRecordKeptUnderItsCode) {
    EXPECT_EQ(Request(62, {0x02, 0x01, 'c'}).payload, Bytes{});
    device.WithState([](sim::DeviceState& state) { state.records[62] = {'A', '+', '1', '2'}; });
    const sim::SimFrame read = Request(62, {0x02, 0x01, 'c'});
    EXPECT_EQ(read.code, 1);
    EXPECT_EQ(read.payload, (Bytes{'A', '+', '1', '2'}));
}

TEST_F(WholeDevice, VE24StatesAnswerAsTheMaskOfTheModulesInputs) {
    EXPECT_EQ(Request(10025, {}).payload, (Bytes{0, 0, 0, 0}));
    device.WithState([](sim::DeviceState& state) {
        for (const std::size_t input : {0u, 5u, 23u})
            state.ve24.inputs[input] = true;
    });
    const sim::SimFrame read = Request(10025, {});
    EXPECT_EQ(read.code, 1);
    EXPECT_EQ(read.payload, (Bytes{0x21, 0x00, 0x80, 0x00}));
    EXPECT_EQ(Request(10025, {1}).code, 0) << "the read takes no argument";
}

TEST_F(WholeDevice, VE24CountersAreSetZeroedAndReadByTheActiveMask) {
    Bytes set;
    sim::PutLe<std::int16_t>(set, 5);
    const Bytes reading = Counter(777, 0.5f);
    set.insert(set.end(), reading.begin(), reading.end());
    EXPECT_EQ(Request(10021, set).code, 1);
    device.WithState([](sim::DeviceState& state) { state.ve24.counters[23].reading = 42.0; });

    Bytes mask;
    sim::PutLe<std::uint32_t>(mask, (1u << 5) | (1u << 23));
    const sim::SimFrame read = Request(10020, mask);
    ASSERT_EQ(read.code, 1);
    Bytes expected{0x20, 0x00, 0x80};
    for (const Bytes& part : {Counter(777, 0.5f), Counter(42, 0.0f)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(read.payload, expected);

    EXPECT_EQ(Request(10022, {}).code, 1);
    device.WithState([](sim::DeviceState& state) {
        for (const sim::VE24Counter& counter : state.ve24.counters)
            EXPECT_EQ(counter.reading, 0.0);
    });
    Bytes outOfRange;
    sim::PutLe<std::int16_t>(outOfRange, 24);
    outOfRange.insert(outOfRange.end(), reading.begin(), reading.end());
    EXPECT_EQ(Request(10021, outOfRange).code, 0);
}

TEST_F(WholeDevice, VE24FactorsRelaysAndOutputsChangeTheModuleState) {
    Bytes factors;
    for (int i = 0; i < 24; ++i)
        sim::PutLe<float>(factors, 0.5f * static_cast<float>(i));
    for (int i = 0; i < 24; ++i)
        factors.push_back(static_cast<std::uint8_t>(100 + i));
    EXPECT_EQ(Request(10023, factors).code, 1);
    EXPECT_EQ(Request(10023, Bytes(factors.begin(), factors.end() - 1)).code, 0);
    const sim::SimFrame read = Request(10024, {});
    EXPECT_EQ(read.code, 1);
    EXPECT_EQ(read.payload, factors) << "24 factors, then 24 unit codes";
    EXPECT_EQ(Request(10024, {1}).code, 0);
    EXPECT_EQ(Request(10030, {0x82}).code, 1);
    EXPECT_EQ(Request(10030, {0x04}).code, 0);
    Bytes output{0x81 | 0x40};
    sim::PutLe<float>(output, 12.5f);
    EXPECT_EQ(Request(10040, output).code, 1);
    device.WithState([](sim::DeviceState& state) {
        EXPECT_EQ(state.ve24.counters[3].factor, 1.5f);
        EXPECT_EQ(state.ve24.counters[23].unit, 123);
        EXPECT_EQ(state.ve24.relays, (std::array<bool, 4>{false, false, true, false}));
        EXPECT_TRUE(state.ve24.outputs[1].current);
        EXPECT_TRUE(state.ve24.outputs[1].uncalibrated);
        EXPECT_EQ(state.ve24.outputs[1].value, 12.5f);
        EXPECT_FALSE(state.ve24.outputs[0].current);
    });
}

} // namespace

// The log-in belongs to the connection: a device without a password lets a connection in with
// the full right, so its echo still passes once that connection set a password; the next
// connection starts logged out.
TEST_F(WholeDevice, ALogInHoldsForItsOwnConnectionOnly) {
    EXPECT_EQ(Request(98, {}).code, 1);
    Bytes block(16, 0);
    const std::string password = "Geheim-7";
    std::copy(password.begin(), password.end(), block.begin());
    zuk::DString plain(reinterpret_cast<const char*>(block.data()), static_cast<long>(block.size()));
    zuk::DString sealed;
    CString key = sim::kDevicePasswordKey;
    ASSERT_TRUE(zuk::CAES_Cypher::AES_Encript(plain, sealed, key));
    EXPECT_EQ(Request(sim::kAdminPassword, Bytes(sealed.getstr(), sealed.getstr() + sealed.laenge())).code, 1);
    const sim::SimFrame echo = Request(100, TextBytes("1"));
    EXPECT_EQ(echo.code, 1);
    EXPECT_EQ(echo.payload, TextBytes("1"));

    client.reset();
    client.emplace(device.Port());
    ASSERT_TRUE(client->Connected());
    EXPECT_EQ(static_cast<std::int16_t>(Request(100, TextBytes("1")).code), 999);
}
