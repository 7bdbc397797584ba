// What a property sheet of the program checks before it sets itself up: its own OK and Cancel
// buttons, and the running application with its language resources. Each check logs at level 3
// "<where> - <what is missing>" for the first thing missing.
#pragma once

class CWnd;
class IVARDOApplication;

namespace vardo {

// False, logged as "Failed to get OK button window" or "Failed to get Cancel button window".
bool HasOkAndCancel(const CWnd& sheet, const char* where);
// Null, logged as "Failed to get main application" or "Failed to get main application
// instance", without the application or its language resources.
IVARDOApplication* ApplicationWithTexts(const char* where);

} // namespace vardo
