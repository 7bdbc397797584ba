// The document's values in the profile section "Settings" of the running application, in the
// registry store at the application's profile key; without an application the defaults.
#pragma once

#include "afx/CString.h"

class CVARDOManagerAppCore;

namespace CVARDODocumentProfile {

CString Read(const CVARDOManagerAppCore* app, const char* value, const char* fallback);
// FALSE when the value could not be written.
BOOL Write(const CVARDOManagerAppCore* app, const char* value, const CString& text);

} // namespace CVARDODocumentProfile
