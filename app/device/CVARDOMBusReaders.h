// The M-Bus commands of the device's working table read into their model instructions: the meter
// read (type 10) and the synchronisation telegram (type 101).
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOWorkTableEntry;

class CVARDOMBusReaders : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL ReadMbusInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                              CVARDOWorkTableEntry** entry);
    BOOL ReadMbusSpecialInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                     CVARDOWorkTableEntry** entry);
    // The page byte of a meter's address as its hexadecimal digits: "7B" for '{', "5B" for '[',
    // empty for any other.
    static CString GetBracketHexText(char c);
};
