#include "BusHandlers.h"

namespace sim {

namespace {

// 57 is the ZAV gateway's scan start, 58 the M-Bus scan start.
constexpr std::uint16_t kBusTests[] = {57, 58, 59, 60, 61, 63, 66, 67, 68, 69, 70};

} // namespace

void InstallBusHandlers(DeviceSimulator& device) {
    for (const std::uint16_t code : kBusTests)
        device.SetHandler(code, [code](const SimFrame&, DeviceState& state) {
            return std::optional<SimReply>(SimReply{1, state.records[code]});
        });
}

} // namespace sim
