// The device's answers to the direct input and output commands. Each read answers with the reply
// kept in DeviceState::records under its own command code (a test puts the measured values
// there); switching a port changes the port byte that the port read gives, and a written value
// is kept under its command code.
#pragma once

#include "DeviceSimulator.h"

namespace sim {

inline constexpr std::uint16_t kPortsRecord = 241; // bit 0 port 0, bit 1 port 1
inline constexpr std::uint16_t kSetValueRecord = 23;

void InstallIOHandlers(DeviceSimulator& device);

} // namespace sim
