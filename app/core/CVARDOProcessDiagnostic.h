// Running processes by the file name of their executable (compared without regard to case; a
// name with a folder or without its extension matches nothing).
#pragma once

#include "win/WinTypes.h"

#include <vector>

class CVARDOProcessDiagnostic {
public:
    CVARDOProcessDiagnostic() = default;
    virtual ~CVARDOProcessDiagnostic() = default;

    bool GetProcessIDs(const char* name, std::vector<DWORD>& ids);
    bool IsInProcess(const char* name);
    bool IsInProcessWithId(const char* name, DWORD id);
    // Ends every process of the name that runs and that the user may end; false at the first
    // that cannot be ended, leaving the rest. Waits for none of them.
    bool TerminatedAllProcessesWithName(const char* name);
};
