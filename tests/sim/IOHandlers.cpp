#include "IOHandlers.h"

namespace sim {

namespace {

constexpr std::uint16_t kSetPort = 240;
// Reads that answer the record kept under their code.
constexpr std::uint16_t kReads[] = {20, 21, 22, 31, 32, 34, 35, kPortsRecord};

std::optional<SimReply> SetPort(const SimFrame& request, DeviceState& state) {
    if (request.payload.size() != 4 || request.payload[0] > 1 || request.payload[1] != 0)
        return SimReply{0, {}};
    Bytes& ports = state.records[kPortsRecord];
    ports.resize(1, 0);
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << request.payload[0]);
    ports[0] = static_cast<std::uint8_t>(request.payload[2] != 0 || request.payload[3] != 0 ? ports[0] | bit
                                                                                            : ports[0] & ~bit);
    return SimReply{1, {}};
}

std::optional<SimReply> SetValue(const SimFrame& request, DeviceState& state) {
    state.records[kSetValueRecord] = request.payload;
    return SimReply{request.payload.size() == 6 ? std::uint16_t{1} : std::uint16_t{0}, {}};
}

} // namespace

void InstallIOHandlers(DeviceSimulator& device) {
    for (const std::uint16_t code : kReads)
        device.SetHandler(code, [code](const SimFrame&, DeviceState& state) {
            return std::optional<SimReply>(SimReply{1, state.records[code]});
        });
    device.SetHandler(kSetPort, &SetPort);
    device.SetHandler(kSetValueRecord, &SetValue);
}

} // namespace sim
