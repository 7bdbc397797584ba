#include "app/document/CVARDODocumentProfile.h"

#include "app/core/CVARDOManagerAppCore.h"

namespace CVARDODocumentProfile {

CString Read(const CVARDOManagerAppCore* app, const char* value, const char* fallback) {
    return app != nullptr ? app->ReadProfileText(value, fallback) : CString(fallback);
}

BOOL Write(const CVARDOManagerAppCore* app, const char* value, const CString& text) {
    return app != nullptr && app->WriteProfileText(value, text);
}

} // namespace CVARDODocumentProfile
