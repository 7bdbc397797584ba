// The device's M-Bus ports as files name them ("DEF_DAFAULT", "DEF_FIELD1", "DEF_FIELD2", so
// spelled) and as the device numbers them (0, 1, 2).
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOMBusPort {
public:
    // The name of a port read as its number "0", "1" or "2"; any other text unchanged.
    static CString NameOf(const CString& text);
    // The number of a port name compared without regard to case; 0 for any other text.
    static BYTE CodeOf(const CString& name);
};
