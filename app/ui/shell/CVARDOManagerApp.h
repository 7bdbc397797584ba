// The program's application object: the window layer's application beside the window-free core
// (edition, product names, language module, registered document). It starts and ends the
// program: the single-instance guard, the edition's profile, the global data, the language,
// the splash picture, OLE and the document template with its registrations, the command line,
// the main frame and the optional setup assistant. It also keeps the help file and the idle
// tracker of the user's input. Windows reach it through AfxGetApp and Running.
#pragma once

#include "afxwin/ole/COleTemplateServer.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/shell/CVARDOSingleInstance.h"
#include "app/ui/views/IVARDOTreeRegistry.h"

class CMainFrame;
class CSingleDocTemplate;

class CVARDOManagerDoc;
class CVARDOProjectTreeView;
class IVARDOBrowserTree;
class IVARDODataTreeRefill;
class IVARDODocument;

class CVARDOManagerApp : public IVARDOApplication, public IVARDOTreeRegistry {
    DECLARE_DYNAMIC(CVARDOManagerApp)
public:
    // The document's class and the type library of the program as an automation server.
    static const CLSID kDocumentClassId;
    static const GUID kTypeLibraryId;
    // The registry path of logging and crash handling, the same in every edition.
    static constexpr const char* kLoggingKey = "SOFTWARE\\ostrel\\Davovizadeva";
    // The splash window's display time at start-up.
    static constexpr int kSplashTime = 3000;

    // Starts logging and crash handling.
    explicit CVARDOManagerApp(Edition edition = TBQ);
    ~CVARDOManagerApp() override;

    // The running application object when it is the program's own (AfxGetApp); null otherwise.
    static CVARDOManagerApp* Running();

    // FALSE ends the program (the layer still runs ExitInstance).
    BOOL InitInstance() override;
    int ExitInstance() override;

    // The ATL module with its empty object map, on this thread.
    BOOL InitATL();
    // The edition's animated picture for `displayMs` (0 to 60000) while the start goes on.
    BOOL ShowSplashScreen(int displayMs);

    // The most recently opened workspace files, or null before the profile was read.
    CRecentFileList* GetRecentFileList() const override { return m_pRecentFileList; }
    // The value of "AutoStartAppAssistant" read at the end of the start.
    int GetAutoStartAppAssistant() const { return m_nAutoStartAppAssistant; }

    // Help: the file "<program>_<language>.chm" in the program's folder, opened for F1 and the
    // help commands; pages and dialogs enable their help buttons by the installed flag.
    void SetHelpInstalled(BOOL installed) override { m_bHelpInstalled = installed; }
    BOOL IsHelpInstalled() const override { return m_bHelpInstalled; }
    BOOL ChangeAndGetExtensionForHelpFile(CString& helpFile) override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    // A help page asked for while the help is not installed: the user is told that it is not
    // shipped, instead of nothing opening.
    void HtmlHelp(DWORD_PTR dwData, UINT nCmd = HH_DISPLAY_TOPIC) override;

    // The idle time since the user's last input, kept once for the process: keyboard and mouse
    // hooks of the UI thread move it (a mouse event only when the cursor moved); long
    // operations that pump messages restart it, so that an idle connection is not dropped
    // meanwhile. Installing twice leaves one hook of each kind.
    BOOL InitialiseIdleTracker() override;
    BOOL TerminatedIdleTracker() override;
    // The last input tick becomes now (the layer's GetTickCount); TRUE.
    BOOL SetLastTickToZero() override;
    DWORD GetLastTick();
    DWORD GetLastInputTick() override { return GetLastTick(); }

    // ---- The trees of the left pane ----
    // Each tree registers itself here, through IVARDOTreeRegistry, on its initial update; null
    // until it has. A tree whose window goes clears its own entry (ForgetTreeView), so that no
    // pointer outlives its window.
    void SetProjectTreeView(IVARDOProjectTree* tree) override { m_projectTree = tree; }
    void SetDataTreeView(IVARDODataTreeRefill* tree) override { m_dataTree = tree; }
    void SetOpcServerTreeView(IVARDOOpcServerTree* tree) override { m_opcServerTree = tree; }
    IVARDODataTreeRefill* GetDataTreeView() const override { return m_dataTree; }
    void ForgetTreeView(const IVARDOBrowserTree* tree) override;
    // The registered project tree in its whole class, for the tests and benchmarks that drive it
    // as the user does.
    CVARDOProjectTreeView* GetProjectTreeView() const;
    // The registered document and main frame in their whole classes, for the shell; null before
    // they registered.
    CVARDOManagerDoc* GetDocument() const;
    CMainFrame* GetMainFrame() const;

    // The registered trees as dialogs, pages and controls reach them.
    IVARDOProjectTree* ProjectTree() const override;
    CRect GetStartPictureRect() const override;
    IVARDOOpcServerTree* OpcServerTree() const override;

protected:
    // The program's single-document template (resource 128: document, main frame, view).
    virtual CSingleDocTemplate* CreateDocTemplate();
    // The parsed command line's start as an embedded or automation server is refused: no OLE
    // client can start the program here.
    BOOL RefuseServerStart(const CCommandLineInfo& commandLine);
    void OnAppAbout();
    // The firmware number the document's program view keeps for the connected device; 2600
    // without a document or view.
    int GetConnectedFirmwareNumber() const override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL StartUp();
    BOOL StartSingleInstance();
    void HandOverWorkspace();
    BOOL InitialiseOle();
    void RegisterDocument(CSingleDocTemplate* docTemplate);
    void RunAppAssistant();

    CVARDOSingleInstance m_singleInstance;
    CSingleDocTemplate* m_pDocTemplate = nullptr; // the class library's once added
    COleTemplateServer m_server;
    BOOL m_bATLInited = FALSE;
    BOOL m_bHelpInstalled = FALSE;
    int m_nAutoStartAppAssistant = 5;
    IVARDOProjectTree* m_projectTree = nullptr;
    IVARDODataTreeRefill* m_dataTree = nullptr;
    IVARDOOpcServerTree* m_opcServerTree = nullptr;
};
