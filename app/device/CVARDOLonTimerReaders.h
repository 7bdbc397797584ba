// The LON read (28) and multi-function timer (54) commands of the device's working table read
// into their model instructions; the timer's signal is named from `deviceTable`, which may be
// null.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOWorkTableEntry;

class CVARDOLonTimerReaders : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL ReadLonBusInstructionFromDeviceCommand(IVardo* reserved, IWorkingTableEntry* deviceEntry,
                                                CVARDOWorkTableEntry* entry);
    BOOL ReadMultiTimerInstructionFromDeviceCommand(IVardo* reserved, IWorkingTableSet* deviceTable,
                                                    IWorkingTableEntry* deviceEntry, CVARDOWorkTableEntry* entry);
};
