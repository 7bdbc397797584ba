// The server module's application object: when the server is loaded it sets up logging unless
// its host already has, and chooses the language of the server's texts; when it is unloaded it
// undoes that. The language is the server's own module state, so choosing it never changes the
// texts of the program that loaded the server. The German texts are built into the server; another language comes from
// the library "VARDOInterface_<language>" beside it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOinterfaceApp {
public:
    // Where the language setting lives: HKEY_CURRENT_USER\<kProfileKey>\<kSettingsSection>.
    static constexpr const char* kProfileKey = "Software\\VARDO\\VARDOinterface";
    static constexpr const char* kSettingsSection = "Settings";
    static constexpr const char* kLanguageValue = "Language";
    static constexpr const char* kDefaultLanguage = "DE";
    // The logger's registry base key when the host has set none.
    static constexpr const char* kLoggerBaseKey = "Software\\Brelvin\\KSV - Corvane";

    CVARDOinterfaceApp() = default;
    CVARDOinterfaceApp(const CVARDOinterfaceApp&) = delete;
    CVARDOinterfaceApp& operator=(const CVARDOinterfaceApp&) = delete;

    BOOL InitInstance();
    int ExitInstance();
    // Chooses the texts from the language setting; false when a wanted library did not load
    // (the texts then stay as they were).
    BOOL UpdateLanguage();

    // The server's own module: its built-in German texts.
    static HINSTANCE ModuleInstance();
    // Loads one of the server's texts from the server's current language, whatever module the
    // caller's thread is in.
    static BOOL LoadText(CString& text, UINT id);
    // The language library in use, null while the built-in texts are used.
    HINSTANCE LanguageLibrary() const { return m_hLanguage; }

private:
    static CString ReadLanguageSetting();

    HINSTANCE m_hLanguage = nullptr;
    bool m_bLoggerInitialised = false;
};

// The one application object of the server; started when the server is loaded.
CVARDOinterfaceApp& VARDOinterfaceApp();
