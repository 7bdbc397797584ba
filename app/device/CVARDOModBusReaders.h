// The Modbus RTU (11), Modbus TCP (12) and field-bus (20) commands of the device's working table
// read into their model instructions, with their value lists.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOWorkTableEntry;

class CVARDOModBusReaders : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL ReadModBusInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                CVARDOWorkTableEntry** entry);
    BOOL ReadModBusTCPInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                   CVARDOWorkTableEntry** entry);
    BOOL ReadFieldInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                               CVARDOWorkTableEntry** entry);
};
