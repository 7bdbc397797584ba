// The grid's language libraries: resource-only modules with the control's strings and dialogs
// in English or Italian, loaded from the control module's own folder only (never through the
// loader's search path, so no other file of that name can stand in for them).
#pragma once

#include "win/WinBase.h"

namespace grid {

// The library of the locale's primary language (English 9, Italian 16), loaded and logged;
// null for German and every other language, and when the library is missing.
HINSTANCE LoadLanguageModule(long lcid);

} // namespace grid
