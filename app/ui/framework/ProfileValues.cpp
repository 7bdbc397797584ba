#include "app/ui/framework/ProfileValues.h"

#include "afxwin/docview/CWinApp.h"

namespace vardo {

int ProfileInt(const char* section, const char* key, int fallback) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? static_cast<int>(app->GetProfileInt(section, key, fallback)) : fallback;
}

CString ProfileText(const char* section, const char* key, const CString& fallback) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(section, key, fallback) : fallback;
}

} // namespace vardo
