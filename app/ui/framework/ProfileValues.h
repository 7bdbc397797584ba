// The application's stored settings as the windows read them: the value under `section` and
// `key`, or `fallback` while there is no application object (as in tests of a lone window).
#pragma once

#include "afx/CString.h"

namespace vardo {

int ProfileInt(const char* section, const char* key, int fallback);
CString ProfileText(const char* section, const char* key, const CString& fallback = CString());

} // namespace vardo
