// The serial (COM) ports of the PC, for the virtual COM port dialog's choice of the local port:
// the registry store's device map of serial ports, the system's port database and an open test
// of COM1 to COM255, merged. Each finding way empties its output first, gives TRUE or FALSE and
// leaves a Win32 error code on failure; nothing is shown or logged.
#pragma once

#include "afx/CStringArray.h"
#include "afx/CUIntArray.h"

class CVARDOComPortList {
public:
    // Every port once, in the order of the merging map (no sorting); always TRUE.
    BOOL CollectPortNames(CStringArray& names);

    // The names of the REG_SZ values of HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM. The store
    // maps "COM<n>" to a device path, the other way round from Windows, so the port names are the
    // values' names, whatever their data.
    static BOOL FromRegistry(CStringArray& names);
    // The ports in use by the system's port database ("MSPORTS.DLL"). Linux has no such database,
    // and the registry store's map is this system's record of port numbers: the library does not
    // load, so this gives FALSE with nothing found.
    static BOOL FromComDatabase(CUIntArray& numbers);
    // The ports COM1 to COM255 that are there: the open succeeds, or fails because another program
    // holds the line.
    static BOOL ByOpening(CUIntArray& numbers);
};
