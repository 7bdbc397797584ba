// The device's answers to the paired setting commands of the timer table, timer days, variables,
// input and output configuration and configuration blocks: a write keeps its payload under its own code in
// DeviceState::records, the paired read answers with what was kept (empty when nothing was). A read without a write
// answers the record a test keeps under the read code.
#pragma once

#include "DeviceSimulator.h"

namespace sim {

void InstallSettingBlockHandlers(DeviceSimulator& device);

} // namespace sim
