// The application object: one per program; its profile lives in the registry store under
// HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWinThread.h"

#include <memory>

// Adds a program name and a registry-backed profile to the thread object, which supplies the
// message loop. The constructor makes the object the one AfxGetApp returns, and SetRegistryKey
// must run before the profile calls can reach the registry.
class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // This pointer and the next two refer to the private strings below once they are set; they own
    // nothing and end with the object.
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;

    void SetRegistryKey(LPCSTR lpszRegistryKey);
    // The result is unsigned although the default is an int, so cast it back to read a negative
    // setting.
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);

    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadIcon(UINT nIDResource) const;
    void BeginWaitCursor();
    void EndWaitCursor();

private:
    CString m_appName;
    CString m_registryKey;
    CString m_profileName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();
