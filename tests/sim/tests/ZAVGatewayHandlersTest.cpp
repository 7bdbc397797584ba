// The simulated ZAV gateway on the wire: its allocator table in blocks, written and activated,
// the data state whole and in parts, and the scan settings with the refusal switch.
#include "DeviceHandlers.h"
#include "LittleEndian.h"
#include "HandledDeviceTest.h"
#include "RawClient.h"

#include <gtest/gtest.h>

namespace {

using sim::Bytes;
using simtest::Ask;
using simtest::RawClient;

Bytes Word(std::uint16_t value) {
    Bytes bytes;
    sim::PutLe<std::uint16_t>(bytes, value);
    return bytes;
}

Bytes Block(std::uint16_t number, const Bytes& records) {
    Bytes payload = Word(number);
    payload.insert(payload.end(), records.begin(), records.end());
    payload.resize(2 + sim::kZAVBlockSize, 0);
    return payload;
}

Bytes Records(std::uint16_t firstId, int count) {
    Bytes table;
    for (int i = 0; i < count; ++i) {
        const Bytes record = sim::ZAVSecondaryRecord(static_cast<std::uint16_t>(firstId + i), 12345678, "ZUK", 3, 8);
        table.insert(table.end(), record.begin(), record.end());
    }
    return table;
}

class ZAVGatewaySim : public simtest::HandledDeviceTest {
protected:
    // The gateway's state under its lock, as the simulator's thread changes it.
    template <class Action> void With(Action action) {
        std::lock_guard guard(installed.zav->lock);
        action(*installed.zav);
    }
};

TEST_F(ZAVGatewaySim, RecordsCarryTheirFieldsAsTheDeviceStoresThem) {
    const Bytes record = sim::ZAVSecondaryRecord(4, 12345678, "ZUK", 0x21, 8, 1, 2);
    EXPECT_EQ(record, (Bytes{4, 0, 0, 0, 8, 3 | 2 << 2, 8, 1, 0x78, 0x56, 0x34, 0x12, 0xAB, 0x6A, 0x21, 8}));
}

TEST_F(ZAVGatewaySim, TheTableIsReadInBlocksAndAZeroBlockFollowsIt) {
    const Bytes table = Records(1, 33);
    With([&](sim::ZAVGateway& gateway) { gateway.table = table; });
    const sim::SimFrame first = Request(30977, Word(0));
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(first.payload, Bytes(table.begin(), table.begin() + 512));
    const sim::SimFrame second = Request(30977, Word(1));
    ASSERT_EQ(second.payload.size(), 512u);
    EXPECT_EQ(sim::ZAVDeviceIds(second.payload), (std::vector<std::uint16_t>{33}));
    EXPECT_EQ(Request(30977, Word(2)).payload, Bytes(512, 0));
    EXPECT_EQ(Request(30977, Word(32)).code, 0);
    EXPECT_EQ(Request(30977, Bytes{1}).code, 0);
}

TEST_F(ZAVGatewaySim, WrittenBlocksTakeEffectOnlyWithTheActivationWord) {
    With([](sim::ZAVGateway& gateway) { gateway.table = Records(1, 3); });
    EXPECT_EQ(Request(30978, Block(0, Records(7, 2))).code, 1);
    With([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(sim::ZAVDeviceIds(gateway.table), (std::vector<std::uint16_t>{1, 2, 3}));
    });
    EXPECT_EQ(Request(30978, Word(sim::kZAVActivationWord)).code, 1);
    With([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(sim::ZAVDeviceIds(gateway.table), (std::vector<std::uint16_t>{7, 8}));
        EXPECT_EQ(gateway.table.size(), 2 * sim::kZAVRecordSize);
        EXPECT_EQ(gateway.blocksWritten, 1);
        EXPECT_EQ(gateway.activations, 1);
    });
    // A malformed block and another word are refused and change nothing.
    EXPECT_EQ(Request(30978, Bytes(100, 1)).code, 0);
    EXPECT_EQ(Request(30978, Word(0x1234)).code, 0);
    With([](sim::ZAVGateway& gateway) { EXPECT_EQ(gateway.activations, 1); });
}

TEST_F(ZAVGatewaySim, TheDataStateComesWholeOrInPartsEndedByTheLastPartCode) {
    With([](sim::ZAVGateway& gateway) {
        gateway.dataState = {0x11223344, 2, 3, 4, 5};
        gateway.valuesPerPart = 2;
    });
    const sim::SimFrame whole = Request(30979, {});
    EXPECT_EQ(whole.code, 1);
    ASSERT_EQ(whole.payload.size(), 20u);
    EXPECT_EQ(*sim::GetLe<std::uint32_t>(whole.payload, 0), 0x11223344u);
    struct Part {
        std::uint16_t received;
        std::uint16_t code;
        std::size_t values;
    };
    for (const Part& part : {Part{0, 1, 2}, Part{2, 1, 2}, Part{4, 2, 1}, Part{5, 2, 0}}) {
        const sim::SimFrame reply = Request(30981, Word(part.received));
        EXPECT_EQ(reply.code, part.code) << part.received;
        EXPECT_EQ(reply.payload.size(), 4 * part.values) << part.received;
    }
}

TEST_F(ZAVGatewaySim, SettingsAreKeptUnlessTheDeviceRefusesThem) {
    With([](sim::ZAVGateway& gateway) {
        gateway.cycle = 90;
        gateway.autoScan = true;
    });
    EXPECT_EQ(Request(543, {}).payload, (Bytes{90, 0, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Request(443, Bytes{0xA0, 0x05, 0, 0, 0, 0, 0, 0}).code, 1);
    With([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(gateway.cycle, 1440);
        EXPECT_FALSE(gateway.autoScan);
        gateway.refuseSettings = true;
    });
    EXPECT_EQ(Request(443, Bytes{15, 0, 2, 0, 0, 0, 0, 0}).code, 0);
    With([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(gateway.cycle, 1440);
        gateway.refuseSettings = false;
    });
    EXPECT_EQ(Request(443, Bytes{15, 0, 2}).code, 0);
}

} // namespace
