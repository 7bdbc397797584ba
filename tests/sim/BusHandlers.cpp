#include "BusHandlers.h"

#include "CLBusMaster.h"
#include "LonMaster.h"
#include "MBusMaster.h"
#include "ModbusMaster.h"
#include "SBusMaster.h"

namespace sim {

namespace {

constexpr std::uint16_t kTestMBusSpecial = 59;
constexpr std::uint16_t kReadMBus = 60;
constexpr std::uint16_t kReadModBus = 61;
constexpr std::uint16_t kReadModBusTCP = 63;
constexpr std::uint16_t kReadSBus = 66;
constexpr std::uint16_t kReadCLBus = 67;
constexpr std::uint16_t kTestLON = 68;
// 57 is the ZAV gateway's scan start, 58 the M-Bus scan start, 62 the field-bus read.
constexpr std::uint16_t kBusTests[] = {57, 58, 62, 69, 70};

SimReply KeptRecord(std::uint16_t code, DeviceState& state) {
    return SimReply{1, state.records[code]};
}

} // namespace

void InstallBusHandlers(DeviceSimulator& device) {
    for (const std::uint16_t code : kBusTests)
        device.SetHandler(code, [code](const SimFrame&, DeviceState& state) {
            return std::optional<SimReply>(KeptRecord(code, state));
        });
    device.SetHandler(kReadMBus, [](const SimFrame& request, DeviceState& state) {
        if (state.mbusLines.empty())
            return std::optional<SimReply>(KeptRecord(kReadMBus, state));
        return std::optional<SimReply>(MBusMaster(state.mbusLines).Read(request.payload));
    });
    device.SetHandler(kTestMBusSpecial, [](const SimFrame& request, DeviceState& state) {
        if (state.mbusLines.empty())
            return std::optional<SimReply>(KeptRecord(kTestMBusSpecial, state));
        return std::optional<SimReply>(MBusMaster(state.mbusLines).SendTelegram(request.payload));
    });
    device.SetHandler(kReadModBus, [](const SimFrame& request, DeviceState& state) {
        return std::optional<SimReply>(ModbusMaster(state.modbusLines).ReadRtu(request.payload));
    });
    device.SetHandler(kReadModBusTCP, [](const SimFrame& request, DeviceState& state) {
        return std::optional<SimReply>(ModbusMaster(state.modbusLines).ReadTcp(request.payload));
    });
    device.SetHandler(kReadSBus, [](const SimFrame& request, DeviceState& state) {
        if (state.sbusStations.empty())
            return std::optional<SimReply>(KeptRecord(kReadSBus, state));
        return std::optional<SimReply>(SBusMaster(state.sbusStations).Read(request.payload));
    });
    device.SetHandler(kReadCLBus, [](const SimFrame& request, DeviceState& state) {
        if (state.clbusMeters.empty())
            return std::optional<SimReply>(KeptRecord(kReadCLBus, state));
        return std::optional<SimReply>(CLBusMaster(state.clbusMeters).Read(request.payload));
    });
    device.SetHandler(kTestLON, [](const SimFrame& request, DeviceState& state) {
        if (state.lonNodes.empty())
            return std::optional<SimReply>(KeptRecord(kTestLON, state));
        return std::optional<SimReply>(LonMaster(state.lonNodes).Poll(request.payload));
    });
}

} // namespace sim
