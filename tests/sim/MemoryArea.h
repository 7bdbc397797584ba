// The device's raw memory areas (the memory card's file area among them), read with command 340
// (u32 address, u16 area, u16 length) and written with command 341 (u32 address, u16 area, the
// bytes). An area that the state does not hold answers -4, as a device without memory card does.
#pragma once

#include "DeviceSimulator.h"

namespace sim {

constexpr std::uint16_t kReadMemoryCommand = 340;
constexpr std::uint16_t kWriteMemoryCommand = 341;
// Reply codes besides success (1).
constexpr std::uint16_t kMemoryNoCard = static_cast<std::uint16_t>(-4);
constexpr std::uint16_t kMemoryOutOfRange = static_cast<std::uint16_t>(-1);

std::optional<SimReply> ReadMemory(const SimFrame& request, DeviceState& state);
std::optional<SimReply> WriteMemory(const SimFrame& request, DeviceState& state);

} // namespace sim
