/*
 * Keeps track of the current application object and stores its settings in the registry. The
 * constructor records the object in one static pointer, which AfxGetApp reads and the destructor
 * clears. Each profile call builds its key path from the registry key, the profile name and the
 * section, opens the key, does its one job and closes it again. SetRegistryKey has to come first:
 * until then reads give the caller's default and writes return FALSE. Cursors and icons come from
 * the resource module.
 */
#include "afxwin/window/CWinApp.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/CWnd.h"
#include "win/Registry.h"
#include "win/WinError.h"

#include <string>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// A function-local static is set up on first use, so an application object that is itself a global
// can register here whatever the order of static initialization.
CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

// The key of a profile section, opened for reading or created for writing; null without a
// registry key (the class library then keeps no profile in the registry).
HKEY SectionKey(const CString& registryKey, const CString& profileName, LPCSTR section, bool create) {
    if (registryKey.IsEmpty() || section == nullptr)
        return nullptr;
    // With key "Vendor", profile "Editor" and section "View" this gives
    // Software\Vendor\Editor\View.
    CString path = "Software\\" + registryKey + "\\" + profileName + "\\" + section;
    HKEY key = nullptr;
    // Creating also opens a key that exists already and makes missing levels of the path. Reading
    // asks for KEY_READ and creates nothing, so a lookup leaves no empty section behind.
    LONG result = create
                      ? RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                      : RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    // The caller owns a key that is not null and must close it with RegCloseKey.
    return result == ERROR_SUCCESS ? key : nullptr;
}

BOOL DeleteSection(const CString& registryKey, const CString& profileName, LPCSTR section) {
    if (registryKey.IsEmpty() || section == nullptr)
        return FALSE;
    HKEY profile = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\" + registryKey + "\\" + profileName, 0, KEY_ALL_ACCESS,
                     &profile) != ERROR_SUCCESS)
        return TRUE; // no profile, so no section either
    // The tree is named relative to its parent, which is why the profile key is opened above and
    // not the section itself.
    const LONG result = RegDeleteTree(profile, section);
    RegCloseKey(profile);
    // A section that was not there counts as deleted, since the result is the same.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) {
    // The object constructed last becomes the current one.
    TheApp() = this;
    m_appName = lpszAppName != nullptr ? lpszAppName : "";
    // Points into m_appName, so that string has to be set first and must not change while the
    // pointer is in use.
    m_pszAppName = m_appName;
    m_hInstance = AfxGetInstanceHandle();
}

CWinApp::~CWinApp() {
    // An older object that ends after a newer one took its place must not clear the newer one's
    // entry.
    if (TheApp() == this)
        TheApp() = nullptr;
}

CWinApp* AfxGetApp() {
    return TheApp();
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}

LPCSTR AfxGetAppName() {
    return TheApp() != nullptr ? TheApp()->m_pszAppName : "";
}

// A null or empty key switches the profile off, because SectionKey then returns null. The profile
// name is taken from the name given to the constructor, not from m_pszAppName.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    m_registryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
    m_profileName = m_appName;
    m_pszRegistryKey = m_registryKey;
    m_pszProfileName = m_profileName;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, false);
    // The bits of a negative default survive: -1 comes back as 4294967295 and is -1 again once
    // cast to int.
    DWORD value = static_cast<DWORD>(nDefault);
    if (key != nullptr) {
        DWORD type = 0;
        DWORD size = sizeof value;
        DWORD read = 0;
        // The data goes to a separate variable and counts only as a four-byte REG_DWORD; a short
        // string could fit the same space, and a failed query must leave the default untouched.
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&read), &size) == ERROR_SUCCESS &&
            type == REG_DWORD && size == sizeof read)
            value = read;
        RegCloseKey(key);
    }
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, true);
    if (key == nullptr)
        return FALSE;
    auto value = static_cast<DWORD>(nValue);
    LONG result = RegSetValueEx(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    CString value = lpszDefault != nullptr ? lpszDefault : "";
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, false);
    if (key == nullptr)
        return value;
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and just learns type and size; an entry that is not REG_SZ
    // leaves the default.
    if (RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // The extra zero byte ends the text even when it was stored without a terminator: three
        // bytes "abc" get a buffer of four.
        std::string buffer(size + 1, '\0');
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            value = CString(buffer.c_str());
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (lpszEntry == nullptr) // no entry: the whole section goes
        return DeleteSection(m_registryKey, m_profileName, lpszSection);
    HKEY key = SectionKey(m_registryKey, m_profileName, lpszSection, true);
    if (key == nullptr)
        return FALSE;
    // A null value removes the entry, and removing one that does not exist gives FALSE. A string
    // is stored with its terminator, so "abc" takes four bytes.
    LONG result = lpszValue == nullptr
                      ? RegDeleteValue(key, lpszEntry)
                      : RegSetValueEx(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                      static_cast<DWORD>(std::char_traits<char>::length(lpszValue) + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const {
    // A null module selects the system's predefined cursors instead of the program's resources.
    return ::LoadCursor(nullptr, lpszCursorName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursor(win::GetResourceModule(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIcon(win::GetResourceModule(), MAKEINTRESOURCE(nIDResource));
}

void CWinApp::BeginWaitCursor() {
    afxwin::WaitCursor::Begin();
}

void CWinApp::EndWaitCursor() {
    afxwin::WaitCursor::End();
}
