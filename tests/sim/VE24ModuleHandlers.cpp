#include "VE24ModuleHandlers.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::uint16_t kPackage = 10013;
constexpr std::uint16_t kFinish = 10014;
constexpr std::uint16_t kKeepCounters = 10026;

std::uint32_t Le32(const Bytes& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}
} // namespace

std::uint16_t Crc16Xmodem(const Bytes& bytes, std::size_t count) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count && i < bytes.size(); ++i) {
        crc ^= static_cast<std::uint16_t>(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

void InstallVE24ModuleHandlers(DeviceSimulator& device, std::shared_ptr<VE24Module> module) {
    device.SetHandler(kKeepCounters, [](const SimFrame&, DeviceState&) { return std::optional<SimReply>(SimReply{}); });
    device.SetHandler(kPackage, [module](const SimFrame& request, DeviceState&) -> std::optional<SimReply> {
        if (request.payload.size() < 4)
            return SimReply{0, {}};
        const std::uint32_t offset = Le32(request.payload, 0);
        const std::size_t end = offset + request.payload.size() - 4;
        if (module->image.size() < end)
            module->image.resize(end);
        std::copy(request.payload.begin() + 4, request.payload.end(), module->image.begin() + offset);
        ++module->packages;
        std::uint16_t crc = Crc16Xmodem(module->image, end);
        if (module->packages == module->spoilPackage)
            crc = static_cast<std::uint16_t>(crc ^ 0xFFFF);
        return SimReply{1, {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8)}};
    });
    device.SetHandler(kFinish, [module](const SimFrame& request, DeviceState&) -> std::optional<SimReply> {
        if (request.payload.size() == 6) {
            module->finishCrc = static_cast<std::uint16_t>(request.payload[0] | request.payload[1] << 8);
            module->finishLength = Le32(request.payload, 2);
        }
        return SimReply{module->finishCode, {}};
    });
}

} // namespace sim
