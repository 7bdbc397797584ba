// The device's answers to the direct input and output commands. The channel reads (temperature
// 20, analog input 21, counter 31 with its all-channels form, state 34) answer per channel from
// DeviceState::inputs; a test that needs a raw reply, also a malformed one, keeps it in
// DeviceState::records under the command code, and that reply then answers every channel. The
// other reads answer the record kept under their code; switching a port changes the port byte
// that the port read gives, and a written value is kept under its command code.
#pragma once

#include "DeviceSimulator.h"

namespace sim {

inline constexpr std::uint16_t kPortsRecord = 241; // bit 0 port 0, bit 1 port 1
inline constexpr std::uint16_t kSetValueRecord = 23;
inline constexpr int kInputChannels = 8;

void InstallIOHandlers(DeviceSimulator& device);

} // namespace sim
