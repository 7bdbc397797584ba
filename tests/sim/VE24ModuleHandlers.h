// A VE24 module behind the simulated device for firmware uploads: it stores each package at its
// offset and answers with the CRC-16/XMODEM of all image bytes up to the package's end, as the
// module does; it can spoil one package answer, and records the finish request.
#pragma once

#include "DeviceSimulator.h"

#include <memory>

namespace sim {

struct VE24Module {
    Bytes image;
    int packages = 0;      // package requests received
    int spoilPackage = -1; // 1-based number of the package request whose CRC answer is wrong
    std::uint16_t finishCode = 1;
    std::uint16_t finishCrc = 0;
    std::uint32_t finishLength = 0;
};

void InstallVE24ModuleHandlers(DeviceSimulator& device, std::shared_ptr<VE24Module> module);

// The module's counters and outputs over DeviceState::ve24: reading the active counters (10020),
// setting one reading (10021), zeroing all (10022), setting factors and units (10023), switching
// a relay (10030), driving an analog output (10040) and reporting the module's firmware revision
// (10012). A malformed request is refused (code 0).
void InstallVE24IOHandlers(DeviceSimulator& device);

} // namespace sim
