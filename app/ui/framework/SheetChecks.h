// What a property sheet of the program checks before it sets itself up: its own OK and Cancel
// buttons, the running application with its language resources, document and program view, and
// the texts of its buttons. Each check logs at level 3 "<where> - <what is missing>" for the
// first thing missing.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CWnd;
class IVARDOApplication;

namespace vardo {

// False, logged as "Failed to get OK button window" or "Failed to get Cancel button window".
bool HasOkAndCancel(const CWnd& sheet, const char* where);
// Null, logged as "Failed to get main application" or "Failed to get main application
// instance", without the application or its language resources.
IVARDOApplication* ApplicationWithTexts(const char* where);
// False, logged as "Failed to get main document" or "Failed to get main view".
bool HasMainView(const IVARDOApplication& app, const char* where);
// The string `id` into `text`; false, logged as "Failed to get string for <button> button", when
// it is empty.
bool ButtonText(UINT id, const char* button, const char* where, CString& text);

} // namespace vardo
