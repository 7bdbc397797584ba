// The device's answers to the bus instruction tests and LON queries: each answers with the bus
// data kept in DeviceState::records under its command code (a test puts a meter's telegram or a
// Modbus answer there), with reply code 1. The M-Bus scan start (58) and the ZAV
// gateway's scan start (57) answer the same way: a test refuses one with its own handler. The
// M-Bus read (60) and telegram test (59) run on the device's M-Bus lines when it has any; the
// Modbus reads (61, 63) always ask the slave of their record (ModbusMaster.h), the S-Bus read
// (66) the PCD station of its record (SBusMaster.h), the CL-Bus meter test (67) the meter of
// its record (CLBusMaster.h) and the LON test (68) the node of its record (LonMaster.h) when the
// device has any on that bus.
#pragma once

#include "DeviceSimulator.h"

namespace sim {

void InstallBusHandlers(DeviceSimulator& device);

} // namespace sim
