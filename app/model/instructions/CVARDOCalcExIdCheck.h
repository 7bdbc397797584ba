// Whether a formula may refer to a table id: a system id (65100 to 65535), or the id of a
// program entry, a global variable or a network variable of the connected device, found
// through the program's CVARDOInstructionLookup. The formula editor's id check calls it.
#pragma once

#include "win/WinTypes.h"

class CVARDOCalcExIdCheck {
public:
    static constexpr LONGLONG kFirstSystemId = 65100;
    static constexpr LONGLONG kLastId = 65535;

    // Logs, at level 3, a missing device or variable collection.
    static bool IsValidId(LONGLONG id);
};
