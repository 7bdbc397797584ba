#include "devicecom/CVARDOinterfaceApp.h"

#include "afx/AfxResource.h"
#include "devicecom/base/LinkLog.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/CRegistryKey.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// A language names a file: only letters, digits, '-' and '_', so that the setting can never
// point the server at a library in another folder.
bool IsLanguageName(const CString& language) {
    const char* text = language;
    return std::all_of(text, text + language.GetLength(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_'; });
}

// Starts the application object when the server is loaded and ends it when it is unloaded.
struct ModuleLifetime {
    ModuleLifetime() { VARDOinterfaceApp().InitInstance(); }
    ~ModuleLifetime() { VARDOinterfaceApp().ExitInstance(); }
};

const ModuleLifetime moduleLifetime;

} // namespace

AFX_DEFINE_MODULE_STATE()

CVARDOinterfaceApp& VARDOinterfaceApp() {
    static CVARDOinterfaceApp app;
    return app;
}

HINSTANCE CVARDOinterfaceApp::ModuleInstance() {
    return win::ModuleOfAddress(reinterpret_cast<const void*>(&CVARDOinterfaceApp::ModuleInstance));
}

BOOL CVARDOinterfaceApp::LoadText(CString& text, UINT id) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return text.LoadString(id);
}

BOOL CVARDOinterfaceApp::InitInstance() {
    if (zuk::CRegistryKey::get_BaseKey().IsEmpty()) {
        zuk::CMonitor::initialize(kLoggerBaseKey);
        m_bLoggerInitialised = true;
    }
    UpdateLanguage();
    return TRUE;
}

int CVARDOinterfaceApp::ExitInstance() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (m_hLanguage) {
        if (AfxGetResourceHandle() == m_hLanguage)
            AfxSetResourceHandle(ModuleInstance());
        FreeLibrary(m_hLanguage);
        m_hLanguage = nullptr;
    }
    if (m_bLoggerInitialised) {
        zuk::CMonitor::getMonitor()->cleanup();
        m_bLoggerInitialised = false;
    }
    return 0;
}

CString CVARDOinterfaceApp::ReadLanguageSetting() {
    CString language = kDefaultLanguage;
    HKEY key = nullptr;
    const CString path = CString(kProfileKey) + "\\" + kSettingsSection;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return language;
    char value[256] = {};
    DWORD size = sizeof(value) - 1;
    DWORD type = 0;
    if (RegQueryValueEx(key, kLanguageValue, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
        type == REG_SZ)
        language = CString(value, static_cast<int>(strnlen(value, size)));
    RegCloseKey(key);
    return language;
}

BOOL CVARDOinterfaceApp::UpdateLanguage() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const CString language = ReadLanguageSetting();
    const CString library = "VARDOInterface_" + language + ".dll";
    if (language.IsEmpty() || language.CompareNoCase(kDefaultLanguage) == 0) {
        AfxSetResourceHandle(ModuleInstance());
        return TRUE;
    }
    HINSTANCE loaded = IsLanguageName(language) ? LoadLibrary(library) : nullptr;
    if (!loaded) {
        QXL_VARDO::LogFormat(QXL_VARDO::CMonitor::Error,
                             "CVARDOinterfaceApp::UpdateLanguage - loading component '%s' failed", library);
        return FALSE;
    }
    AfxSetResourceHandle(loaded);
    if (m_hLanguage)
        FreeLibrary(m_hLanguage);
    m_hLanguage = loaded;
    return TRUE;
}
