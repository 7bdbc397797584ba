#include "app/core/CVARDOManagerAppCore.h"

#include "afx/AfxResource.h"
#include "app/core/CVARDOComponentVersion.h"
#include "app/core/Guard.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "zukcommon/CFileUtility.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<CVARDOManagerAppCore*> gRunningApp{nullptr};

struct EditionNames {
    const char* programFile;
    const char* productName;
    const char* shortName;
    const char* registryKey;
    const char* workspaceExtension;
    const char* typeLibrary;
    UINT splashPicture; // a resource of the type "GIF"
};

// In the order of CVARDOManagerAppCore::Edition.
constexpr EditionNames kEditions[] = {
    {"TBQ", "Dodevovadiva-Rezozav", "Davovizadeva", "ostrel", ".tbq", "TBQ.TLB", 428},
    {"LBQ", "Lumo-Manager", "Lumo", "brelvin", ".lbq", "LBQ.TLB", 626},
    {"VTM", "Zevazidu-Zaderod", "Trovibox", "brelvin", ".vtm", "VTM.TLB", 300},
};

struct LanguageName {
    int index;
    const char* code;
    const char* library; // null: the program's own texts
};

// Codes are recognised in the order of this table; anything else is German.
constexpr LanguageName kLanguages[] = {
    {CVARDOManagerAppCore::LANGUAGE_DE, "DE", nullptr},
    {CVARDOManagerAppCore::LANGUAGE_EN, "EN", "VARDOManager_EN.dll"},
    {CVARDOManagerAppCore::LANGUAGE_IT, "IT", "VARDOManager_IT.dll"},
    {CVARDOManagerAppCore::LANGUAGE_FR, "FR", "VARDOManager_FR.dll"},
};

const LanguageName* FindLanguage(int index) {
    for (const LanguageName& language : kLanguages) {
        if (language.index == index)
            return &language;
    }
    return nullptr;
}

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kLanguageValue = "Language";
constexpr const char* kInterfaceSettings = "Software\\VARDO\\VARDOinterface\\Settings";

bool WriteText(const CString& keyPath, const char* value, const CString& text) {
    return RegSetKeyValue(HKEY_CURRENT_USER, keyPath, value, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                          static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
}

} // namespace

CVARDOManagerAppCore::CVARDOManagerAppCore(Edition edition)
    : m_tbqEdition(edition == TBQ), m_lbqEdition(edition == LBQ) {
    gRunningApp = this;
    m_timeZoneManager = std::make_unique<CVARDOTimeZoneInfoManager>();
}

CVARDOManagerAppCore::~CVARDOManagerAppCore() {
    CVARDOManagerAppCore* self = this;
    gRunningApp.compare_exchange_strong(self, nullptr);
}

CVARDOManagerAppCore* CVARDOManagerAppCore::GetApp() {
    return gRunningApp;
}

namespace {

// First flag set, else second flag set, else the third edition.
const EditionNames& NamesOf(BOOL tbq, BOOL lbq) {
    return kEditions[tbq ? 0 : lbq ? 1 : 2];
}

} // namespace

CString CVARDOManagerAppCore::GetProductName() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).productName;
}

CString CVARDOManagerAppCore::GetProductShortName() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).shortName;
}

CString CVARDOManagerAppCore::GetProgramFileName() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).programFile;
}

CString CVARDOManagerAppCore::GetRegistryKey() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).registryKey;
}

CString CVARDOManagerAppCore::GetWorkspaceExtension() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).workspaceExtension;
}

CString CVARDOManagerAppCore::GetTypeLibraryFileName() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).typeLibrary;
}

UINT CVARDOManagerAppCore::GetSplashPictureId() const {
    return NamesOf(m_tbqEdition, m_lbqEdition).splashPicture;
}

CString CVARDOManagerAppCore::GetApplicationVersion() const {
    CString fileVersion = CVARDOComponentVersion(GetProgramFileName()).GetFileVersion();
    fileVersion.Replace(',', '.');
    CString text;
    text.Format("%s Version %s", GetProductName().GetString(), fileVersion.GetString());
    return text;
}

BOOL CVARDOManagerAppCore::GetFullApplicationPath(CString& path) {
    return vardo::Guarded("CVARDOManagerApp::GetFullApplicationPath", FALSE, [&]() -> BOOL {
        std::vector<char> name(4096);
        const DWORD length = GetModuleFileName(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0 || length >= name.size())
            return FALSE;
        const CString file(name.data(), static_cast<int>(length));
        path = file.Left(file.ReverseFind('/') + 1);
        if (!zuk::CFileUtility::existDirectory(path.StdString())) {
            vardo::LogFailure("CVARDOManagerApp::GetFullApplicationPath - Invalid application directory: " + path);
            return FALSE;
        }
        return TRUE;
    });
}

// The class library's profile: Software\<registry key>\<application title>\<section>.
CString CVARDOManagerAppCore::ReadProfileText(const char* value, const char* fallback) const {
    const CString keyPath = "Software\\" + GetRegistryKey() + "\\" + GetProductName() + "\\" + kSettingsSection;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    CString text = fallback;
    if (RegQueryValueEx(key, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::vector<char> data(size + 1, '\0');
        if (RegQueryValueEx(key, value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS)
            text = data.data();
    }
    RegCloseKey(key);
    return text;
}

BOOL CVARDOManagerAppCore::WriteProfileText(const char* value, const CString& text) const {
    return WriteText("Software\\" + GetRegistryKey() + "\\" + GetProductName() + "\\" + kSettingsSection, value, text);
}

int CVARDOManagerAppCore::GetLanguageFromProfile() {
    return GetLanguageIndexFromCode(ReadProfileText(kLanguageValue, "DE"));
}

int CVARDOManagerAppCore::GetLanguageIndexFromCode(const CString& code) {
    for (const LanguageName& language : kLanguages) {
        if (code.CompareNoCase(language.code) == 0)
            return language.index;
    }
    return LANGUAGE_DE;
}

CString CVARDOManagerAppCore::GetLanguageCodeFromIndex(int index) {
    const LanguageName* language = FindLanguage(index);
    return language != nullptr ? language->code : "DE";
}

// A library is loaded at most once per run; German is the program's own module.
HINSTANCE CVARDOManagerAppCore::LoadLanguageModule(int index) {
    const LanguageName* language = FindLanguage(index);
    if (language == nullptr)
        return nullptr;
    HINSTANCE& module = m_languageModules[index];
    if (module == nullptr)
        module = language->library != nullptr ? LoadLibrary(language->library) : AfxGetInstanceHandle();
    return module;
}

void CVARDOManagerAppCore::SetLanguage(int index) {
    const bool switched = vardo::Guarded("CVARDOManagerApp::SetLanguage", false, [&] {
        m_currentResource = nullptr;
        m_languageIndex = index;
        m_currentResource = LoadLanguageModule(index);
        if (m_currentResource == nullptr) {
            m_languageIndex = LANGUAGE_DE;
            m_currentResource = LoadLanguageModule(LANGUAGE_DE);
        }
        AfxSetResourceHandle(m_currentResource);
        WriteProfileText(kLanguageValue, GetLanguageCodeFromIndex(m_languageIndex));
        return true;
    });
    // The server is told the language that was asked for, also when this program fell back to
    // German for want of the library: the server has its own texts for each language.
    if (switched)
        SetVardoInterfaceLanguage(index);
}

void CVARDOManagerAppCore::SetVardoInterfaceLanguage(int index) {
    vardo::Guarded("CVARDOManagerApp::SetVardoInterfaceLanguage", false, [&] {
        CString code = GetLanguageCodeFromIndex(index);
        if (code.IsEmpty())
            code = "DE";
        return WriteText(kInterfaceSettings, kLanguageValue, code);
    });
}

HINSTANCE CVARDOManagerAppCore::GetLanguageResourceHandle() {
    if (m_currentResource == nullptr)
        m_currentResource = LoadLanguageModule(LANGUAGE_DE);
    return m_currentResource;
}

BOOL CVARDOManagerAppCore::FreeLanguagesLibrary() {
    return vardo::Guarded("CVARDOManagerApp::FreeLanguagesLibrary", FALSE, [&]() -> BOOL {
        for (const LanguageName& language : kLanguages) {
            HINSTANCE& module = m_languageModules[language.index];
            if (module != nullptr && language.library != nullptr)
                FreeLibrary(module);
            module = nullptr;
        }
        return TRUE;
    });
}
