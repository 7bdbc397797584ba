#include "MemoryArea.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kAddressLength = 6; // u32 address, u16 area

// The area a request names, with the address; null when the request is too short for its
// fixed fields or the area is absent.
Bytes* Area(const SimFrame& request, DeviceState& state, std::size_t fixedLength, std::uint32_t& address) {
    if (request.payload.size() < fixedLength)
        return nullptr;
    address = *GetLe<std::uint32_t>(request.payload, 0);
    const auto found = state.memoryAreas.find(*GetLe<std::uint16_t>(request.payload, 4));
    return found != state.memoryAreas.end() ? &found->second : nullptr;
}

bool Fits(const Bytes& area, std::uint32_t address, std::size_t length) {
    return address <= area.size() && length <= area.size() - address;
}

} // namespace

std::optional<SimReply> ReadMemory(const SimFrame& request, DeviceState& state) {
    std::uint32_t address = 0;
    Bytes* area = Area(request, state, kAddressLength + 2, address);
    if (!area)
        return SimReply{kMemoryNoCard, {}};
    const std::size_t length = *GetLe<std::uint16_t>(request.payload, kAddressLength);
    if (!Fits(*area, address, length))
        return SimReply{kMemoryOutOfRange, {}};
    return SimReply{1, Bytes(area->begin() + address, area->begin() + address + length)};
}

std::optional<SimReply> WriteMemory(const SimFrame& request, DeviceState& state) {
    std::uint32_t address = 0;
    Bytes* area = Area(request, state, kAddressLength, address);
    if (!area)
        return SimReply{kMemoryNoCard, {}};
    const std::size_t length = request.payload.size() - kAddressLength;
    if (!Fits(*area, address, length))
        return SimReply{kMemoryOutOfRange, {}};
    std::copy(request.payload.begin() + kAddressLength, request.payload.end(), area->begin() + address);
    return SimReply{1, {}};
}

} // namespace sim
