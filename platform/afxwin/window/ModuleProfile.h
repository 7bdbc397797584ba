// Where a module keeps its profile when it has no registry key: "<name>.INI" in the company
// folder that also holds the registry store ($XDG_CONFIG_HOME/<company>), one file per module,
// as each module of the system once had its INI file of its own.
#pragma once

#include "afx/CString.h"
#include "win/WinDef.h"

namespace afxwin {

class ModuleProfile {
public:
    // The file for `name`; without a name, for the file name of `module` (its "lib" prefix and
    // its extension left out). Empty when neither gives a name.
    static CString DefaultFile(LPCSTR name, HINSTANCE module);
};

} // namespace afxwin
