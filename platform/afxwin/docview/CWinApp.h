// The application object: one per program, and one per control module under its own module
// state (ModuleApp). Its profile lives in the registry store under
// HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>, or, without a
// registry key, in the INI file the application names (SetProfileFile; by default its
// module's, ModuleProfile). It keeps the
// document templates and the recent-file list, and runs the message loop with its idle updates.
#pragma once

#include "afx/CString.h"
#include "afx/Position.h"
#include "afxwin/window/CWinThread.h"

#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
namespace afxwin {
class ShellOpenChannel;
}

// WinHelp and HtmlHelp commands.
#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u
#define HELP_INDEX 0x0003u
#define HELP_FINDER 0x000Bu
#define HH_DISPLAY_TOPIC 0x0000u
#define HH_HELP_CONTEXT 0x000Fu

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;

    void SetRegistryKey(LPCSTR lpszRegistryKey);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);

    // The INI file of the profile while no registry key is set; an empty name keeps nothing
    // (reads give the defaults, writes fail).
    void SetProfileFile(LPCSTR lpszPathName);

    // The loop: OnIdle(0) updates the bars of the main window and of every other top-level frame
    // (WM_IDLEUPDATECMDUI), OnIdle(1) lets the temporary objects go; the end of the loop saves
    // the recent-file list (ExitInstance).
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;

    // Documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Recent files: the list read from the profile, shown in the menu at ID_FILE_MRU_FILE1.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    CRecentFileList* m_pRecentFileList = nullptr;

    // Opening documents through the shell. EnableShellOpen lets a later start of the program
    // hand this instance its shell commands (ShellOpenChannel, under the application's name, in
    // the place of DDE): SendShellCommand is that later start's side; OnDDECommand carries out
    // [open("<path>")], while the main window takes input (a command that comes while a modal
    // dialog is open is refused, as the class library ignores DDE then). RegisterShellFileTypes
    // writes what the shell reads to open a file of each template's extension with this program
    // (HKCR\<extension>, HKCR\<regFileTypeId> with its name, icon and open command; with bCompat
    // the print commands too), and what the desktop reads: the user's copy of the program's
    // desktop entry and MIME types (DesktopFileTypes, under the name DesktopId gives).
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    virtual BOOL OnDDECommand(LPSTR lpszCommand);
    // TRUE when the running instance took the command within the time-out.
    BOOL SendShellCommand(LPCSTR lpszCommand, DWORD dwTimeoutMs) const;

    // The command line (the process's arguments after the program).
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Help pages are HTML files: m_pszHelpFilePath names the help (a ".chm" name stands for the
    // folder of the same name); HtmlHelp's "::/topic.htm" names a page in it, any other request
    // its first page (index.htm).
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = HH_DISPLAY_TOPIC);
    void SetHelpFilePath(LPCSTR lpszPathName);

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadIcon(UINT nIDResource) const;
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool UsesIniFile() const;
    std::string DesktopId() const;

    CString m_appName;
    CString m_registryKey;
    CString m_profileName;
    CString m_iniFile;
    CString m_helpFilePath;
    std::vector<CDocTemplate*> m_templates;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    std::unique_ptr<afxwin::ShellOpenChannel> m_shellOpen;
};

CWinApp* AfxGetApp();

// The system's help call over the help's pages (see CWinApp::WinHelp): HH_DISPLAY_TOPIC with a
// topic ("::/topic.htm", "file.chm::/topic.htm") or null for the first page, HH_HELP_CONTEXT
// with a context number, whose page is "<number>.htm". The help hook answers it in tests (a
// non-zero answer: the page opened); otherwise the page opens in the desktop's browser when it
// exists. The browser's window is none of the layer's: a page that opened gives the caller's
// window (the desktop's without one), nothing opened null.
HWND HtmlHelp(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);
