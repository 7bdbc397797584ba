#include "app/document/CVARDODocumentProfile.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "win/Registry.h"

#include <vector>

namespace {

// The class library's profile: Software\<registry key>\<application title>\Settings.
CString SettingsKey(const CVARDOManagerAppCore& app) {
    return "Software\\" + app.GetRegistryKey() + "\\" + app.GetProductName() + "\\Settings";
}

} // namespace

namespace CVARDODocumentProfile {

CString Read(const CVARDOManagerAppCore* app, const char* value, const char* fallback) {
    HKEY key = nullptr;
    if (app == nullptr || RegOpenKeyEx(HKEY_CURRENT_USER, SettingsKey(*app), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    CString text = fallback;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::vector<char> data(size + 1, '\0');
        if (RegQueryValueEx(key, value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS)
            text = data.data();
    }
    RegCloseKey(key);
    return text;
}

BOOL Write(const CVARDOManagerAppCore* app, const char* value, const CString& text) {
    HKEY key = nullptr;
    if (app == nullptr || RegCreateKeyEx(HKEY_CURRENT_USER, SettingsKey(*app), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                         nullptr) != ERROR_SUCCESS)
        return FALSE;
    const LONG result = RegSetValueEx(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                                      static_cast<DWORD>(text.GetLength() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

} // namespace CVARDODocumentProfile
