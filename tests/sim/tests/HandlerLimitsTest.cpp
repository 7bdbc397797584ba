// Requests whose numbers name more than a device holds: an offset or a total beyond the
// device's memory is refused without growing to it, and an ID or channel beyond the width of
// its field answers as unknown, never as the entry or channel its low bits name.
#include "ApiFlashHandlers.h"
#include "DeviceHandlers.h"
#include "LittleEndian.h"
#include "ProgramHandlers.h"
#include "HandledDeviceTest.h"

#include <gtest/gtest.h>

namespace {

using sim::Bytes;

class DeviceLimits : public simtest::HandledDeviceTest {
protected:
    // Read under the device's lock, which its handlers hold while they run.
    std::size_t RecordSize(std::uint16_t record) {
        std::size_t size = 0;
        device.WithState([&](sim::DeviceState& state) { size = state.records[record].size(); });
        return size;
    }
    std::size_t ModuleImageSize() {
        std::size_t size = 0;
        device.WithState([&](sim::DeviceState&) { size = installed.upload->image.size(); });
        return size;
    }
};

Bytes RequestText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST_F(DeviceLimits, AModulePackageBeyondTheModulesMemoryIsRefusedAndTheImageStays) {
    Bytes package;
    sim::PutLe<std::uint32_t>(package, 0xFFFF0000u);
    package.insert(package.end(), 16, 0xAB);
    EXPECT_EQ(Request(10013, package).code, 0);
    EXPECT_EQ(ModuleImageSize(), 0u);
    Bytes first;
    sim::PutLe<std::uint32_t>(first, 0);
    first.insert(first.end(), 16, 0xAB);
    EXPECT_EQ(Request(10013, first).code, 1);
    EXPECT_EQ(ModuleImageSize(), 16u);
}

TEST_F(DeviceLimits, ABootPacketNamingATotalBeyondTheDevicesRoomIsRefused) {
    const Bytes data(100, 0x5A);
    for (const std::uint32_t total : {0xFFFFFFFFu, 64u * 1024 * 1024}) {
        Bytes packet;
        sim::PutLe<std::uint32_t>(packet, 0);
        sim::PutLe<std::uint32_t>(packet, total);
        sim::PutLe<std::uint16_t>(packet, sim::SimCrc16(data));
        packet.insert(packet.end(), data.begin(), data.end());
        EXPECT_EQ(Request(703, packet).code, 0xFFFF) << total;
        EXPECT_EQ(RecordSize(sim::kBootProgramRecord), 0u) << total;
    }
}

TEST_F(DeviceLimits, AnIdOrChannelBeyondItsFieldIsUnknownNotTheOneOfItsLowBits) {
    device.WithState([](sim::DeviceState& state) {
        state.entryValues[1] = {22.5, false};
        state.inputs.temperatures = {{0, 21.5f}};
    });
    EXPECT_EQ(Request(247, RequestText("1")).code, 1);
    for (const char* id : {"65537", "-65535", "4294967297"})
        EXPECT_EQ(Request(247, RequestText(id)).code, sim::kNoEntryValue) << id;
    EXPECT_EQ(Request(20, RequestText("0")).code, 1);
    for (const char* channel : {"4294967296", "-4294967296"})
        EXPECT_EQ(Request(20, RequestText(channel)).code, 0) << channel;
}

} // namespace
