/*
 * Runs the program from its first check to its last release. InitInstance goes through StartUp,
 * whose steps build on each other: the instance check, profile and language, sockets, OLE, the
 * document template, then the command line that opens the main window. ExitInstance undoes this
 * and also runs after a start that ended early, so it tests what was set up. Between the two, the
 * object answers for the registered document, main frame and trees, whose entries are plain
 * pointers that must be cleared when a tree goes.
 */
#include "app/ui/shell/CVARDOManagerApp.h"

#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/docview/CCommandLineInfo.h"
#include "afxwin/docview/CSingleDocTemplate.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/ole/AfxOle.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/SocketInit.h"
#include "app/core/CVARDOServerRegistration.h"
#include "app/ui/shell/CInPlaceFrame.h"
#include "app/ui/shell/CVARDOManagerModule.h"
#include "app/ui/shell/CVARDOSplash.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOModelSettings.h"
#include "app/ui/dialogs/workspace/CVARDOAboutDlg.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"
#include "app/ui/framework/IVARDOOpcServerTree.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "app/ui/Resource.h"
#include "win/FullPathName.h"
#include "win/WinBase.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/Win32ExceptionHandling.h"

namespace {

constexpr UINT kContainerResource = 6;
constexpr UINT kEmbeddingResource = 5;
constexpr UINT kInPlaceResource = 4;
constexpr UINT kAppIdScript = 103;
constexpr UINT kOleFailed = 101;
constexpr const char* kSettings = "Settings";
// How long a later start waits for the running instance to take its workspace: that one may be
// starting still, or show a dialog for a moment.
constexpr DWORD kHandOverTimeMs = 5000;

// The program offers no class of its own to outside clients.
BEGIN_OBJECT_MAP(ObjectMap)
END_OBJECT_MAP()

void LogStartUp(const char* text) {
    zuk::LogLine(zuk::CMonitor::Info, text);
}

} // namespace

const CLSID CVARDOManagerApp::kDocumentClassId = com::MakeGuid("FEAE575C-6BD8-4841-91B7-BA03FAE1BB90");
const GUID CVARDOManagerApp::kTypeLibraryId = com::MakeGuid("72047EA1-8AAE-4F30-B631-136B95E05427");

IMPLEMENT_DYNAMIC(CVARDOManagerApp, CWinApp)

BEGIN_MESSAGE_MAP(CVARDOManagerApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CVARDOManagerApp::CVARDOManagerApp(Edition edition) : IVARDOApplication(edition) {
    zuk::InitWin32ExceptionHandling(kLoggingKey);
    zuk::ActivateWin32ExceptionHandling();
    zuk::CMonitor::initialize(kLoggingKey);
}

CVARDOManagerApp::~CVARDOManagerApp() {
    zuk::DeInitWin32ExceptionHandling();
    zuk::CMonitor::getMonitor()->cleanup();
}

CVARDOManagerApp* CVARDOManagerApp::Running() {
    CWinApp* app = AfxGetApp();
    // The class is tested before the static cast, so a different application object gives null
    // instead of a wrongly typed pointer.
    return app != nullptr && app->IsKindOf(RUNTIME_CLASS(CVARDOManagerApp)) ? static_cast<CVARDOManagerApp*>(app)
                                                                            : nullptr;
}

CVARDOManagerDoc* CVARDOManagerApp::GetDocument() const {
    return CVARDOManagerDoc::Of(this);
}

CMainFrame* CVARDOManagerApp::GetMainFrame() const {
    return CMainFrame::Of(this);
}

BOOL CVARDOManagerApp::InitInstance() {
    return vardo::Guarded("CVARDOManagerApp::InitInstance", FALSE, [&] { return StartUp(); });
}

// The start in its order; a step that fails ends it at once.
BOOL CVARDOManagerApp::StartUp() {
    // Comes before any registration, profile access or window, so a second start does nothing
    // beyond handing over its file.
    if (!StartSingleInstance())
        return FALSE;
    CVARDOServerRegistration::RegisterMissingServers();
    // The key must be set before the recent files, here up to four, and the language are read,
    // since the profile calls look under it.
    SetRegistryKey(GetRegistryKey());
    NYXVardoGlobalData::CreateInstance();
    LoadStdProfileSettings(4);
    SetLanguage(GetLanguageFromProfile());
    if (!AfxSocketInit()) {
        AfxMessageBox(IDS_VARDO_SOCKETS_FAILED, MB_OK);
        return FALSE;
    }
    // The result is ignored on purpose of the flow: a splash that cannot be shown does not stop
    // the start.
    ShowSplashScreen(kSplashTime);
    if (!InitialiseOle())
        return FALSE;

    CSingleDocTemplate* docTemplate = CreateDocTemplate();
    // The template has to be registered before ProcessShellCommand, which creates or opens the
    // document through it.
    RegisterDocument(docTemplate);
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (RefuseServerStart(commandLine))
        return FALSE;
    _Module.UpdateRegistryFromResource(kAppIdScript, TRUE);
    _Module.RegisterServer(TRUE);
    m_server.UpdateRegistry(OAT_INPLACE_SERVER);
    COleObjectFactory::UpdateRegistryAll(TRUE);
    AfxOleRegisterTypeLib(AfxGetInstanceHandle(), kTypeLibraryId, GetTypeLibraryFileName());

    // This creates the document, frame and view, and with them m_pMainWnd, which the following
    // lines use without a test.
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles();
    // Made now rather than with the first password, so that the user learns before saving
    // anything that the store takes no key.
    CVARDOModelSettings::PasswordKey();
    if (!CVARDOModelSettings::PasswordKeyKept())
        AfxMessageBox(IDS_VARDO_PASSWORD_KEY_NOT_KEPT, MB_OK | MB_ICONWARNING);
    if (!m_singleInstance.PreviousInstanceRunning())
        m_singleInstance.TrackFirstInstanceRunning();

    // The 5 applies when the profile holds no value. Zero alone suppresses the assistant; each
    // other number runs it.
    m_nAutoStartAppAssistant = static_cast<int>(GetProfileInt(kSettings, "AutoStartAppAssistant", 5));
    const CString language = GetProfileString(kSettings, "Language", "DE");
    CString version;
    version.Format("%s [%s]", GetApplicationVersion().GetString(), language.GetString());
    CString line;
    line.Format("%s - successfully initialized", version.GetString());
    LogStartUp(line);
    // Left to the end because the dialog is modal: StartUp does not return until the user closes
    // it.
    if (m_nAutoStartAppAssistant != 0)
        RunAppAssistant();
    return TRUE;
}

// A start while another instance runs hands it the workspace of its command line, brings that
// one forward and ends.
BOOL CVARDOManagerApp::StartSingleInstance() {
    if (!m_singleInstance.PreviousInstanceRunning())
        return TRUE;
    HandOverWorkspace();
    if (!m_singleInstance.ActivatePreviousInstance())
        vardo::LogFailure("CVARDOManagerApp::InitInstance - Failed to get window from previous instance");
    // Returned even when the other instance could not be reached or brought forward, so this start
    // ends in either case.
    return FALSE;
}

// What the shell's DDE open does for a double click on a workspace while the program runs: the
// running instance opens the file, by its full path (it runs in a folder of its own).
void CVARDOManagerApp::HandOverWorkspace() {
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // A start without a file to open has nothing to hand over.
    if (commandLine.m_nShellCommand != CCommandLineInfo::FileOpen)
        return;
    char path[4096] = {};
    const DWORD length = GetFullPathName(commandLine.m_strFileName, sizeof path, path, nullptr);
    // GetFullPathName returns 0 on failure and the needed size when the buffer is too small. A
    // path of up to 4095 characters is therefore taken, and otherwise the name goes over as it was
    // typed.
    const CString file = length > 0 && length < sizeof path ? CString(path) : commandLine.m_strFileName;
    // The path stands in quotes so that one with spaces stays a single argument: /data/my plant
    // becomes [open("/data/my plant")].
    if (SendShellCommand("[open(\"" + file + "\")]", kHandOverTimeMs))
        vardo::LogLine(zuk::CMonitor::Info,
                       "CVARDOManagerApp::InitInstance - Handed over to the running instance: " + file);
    else
        vardo::LogFailure("CVARDOManagerApp::InitInstance - The running instance did not take the file: " + file);
}

BOOL CVARDOManagerApp::InitialiseOle() {
    if (!AfxInitRichEdit()) {
        vardo::LogFailure("CVARDOManagerApp::InitInstance - Failed to initialize rich edit controls");
        return FALSE;
    }
    if (!AfxInitRichEdit2()) {
        vardo::LogFailure("CVARDOManagerApp::InitInstance - Failed to initialize rich edit control 2");
        return FALSE;
    }
    // OLE must be up on this thread before the ATL module and the control container are set up
    // below.
    if (!AfxOleInit()) {
        AfxMessageBox(kOleFailed, MB_OK);
        return FALSE;
    }
    InitATL();
    AfxEnableControlContainer();
    return TRUE;
}

CSingleDocTemplate* CVARDOManagerApp::CreateDocTemplate() {
    return new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVARDOManagerDoc), RUNTIME_CLASS(CMainFrame),
                                  RUNTIME_CLASS(CVARDOManagerView));
}

// The template as container and in-place server, its class for outside clients and its file
// type for the shell.
void CVARDOManagerApp::RegisterDocument(CSingleDocTemplate* docTemplate) {
    m_pDocTemplate = docTemplate;
    docTemplate->SetContainerInfo(kContainerResource);
    docTemplate->SetServerInfo(kEmbeddingResource, kInPlaceResource, RUNTIME_CLASS(CInPlaceFrame));
    // From here the class library owns the template, so it is not deleted in this class.
    AddDocTemplate(docTemplate);
    m_server.ConnectTemplate(kDocumentClassId, docTemplate, TRUE);
    EnableShellOpen();
    // Goes through the templates already added, so it has to follow AddDocTemplate.
    RegisterShellFileTypes(TRUE);
}

BOOL CVARDOManagerApp::RefuseServerStart(const CCommandLineInfo& commandLine) {
    if (!commandLine.m_bRunEmbedded && !commandLine.m_bRunAutomated)
        return FALSE;
    vardo::LogFailure("CVARDOManagerApp::InitInstance - Start as embedded or automation server is not supported");
    // TRUE means refused, and StartUp then ends before a main window is made.
    return TRUE;
}

CRect CVARDOManagerApp::GetStartPictureRect() const {
    return CVARDOSplash::ShownRect();
}

void CVARDOManagerApp::RunAppAssistant() {
    // The splash is closed first so that it does not cover the dialog.
    CVARDOSplash::CloseShown();
    CVARDOAppAssistantDlg assistant(m_pMainWnd);
    // The frame is looked up after the dialog has closed; cancelling opens no workspace.
    if (assistant.DoModal() == IDOK && GetMainFrame() != nullptr)
        GetMainFrame()->OpenWorkspaceFromFile(assistant.m_strWorkSpacePath);
}

int CVARDOManagerApp::ExitInstance() {
    try {
        FreeLanguagesLibrary();
        // A start that ended before InitialiseOle reached InitATL has no module to take down.
        if (m_bATLInited) {
            _Module.RevokeClassObjects();
            _Module.Term();
        }
        TerminatedIdleTracker();
        const int code = CWinApp::ExitInstance();
        CString line;
        line.Format("%s - successfully uninitialized with code: %i", GetApplicationVersion().GetString(), code);
        LogStartUp(line);
        NYXVardoGlobalData::ReleaseInstance();
        return code;
    } catch (...) {
        vardo::LogFailure("CVARDOManagerApp::ExitInstance - unknown exception caught");
        // After an exception the remaining steps above are skipped, but the caller still gets the
        // class library's exit code.
        return CWinApp::ExitInstance();
    }
}

BOOL CVARDOManagerApp::InitATL() {
    // Set before Init is tried, so ExitInstance takes the module down whatever Init returned.
    m_bATLInited = TRUE;
    return SUCCEEDED(_Module.Init(ObjectMap, AfxGetInstanceHandle()));
}

BOOL CVARDOManagerApp::ShowSplashScreen(int displayMs) {
    return vardo::Guarded("CVARDOManagerApp::ShowSplashScreen", FALSE, [&]() -> BOOL {
        // Both limits are allowed; a time outside them is refused without a log entry.
        if (displayMs < 0 || displayMs > CVARDOSplash::kLongestDisplay)
            return FALSE;
        if (!CVARDOSplash::Start(GetSplashPictureId(), displayMs, CVARDOSplash::kCloseOnInput)) {
            vardo::LogFailure("CVARDOManagerApp::ShowSplashScreen - Failed to create splash screen");
            return FALSE;
        }
        return TRUE;
    });
}

int CVARDOManagerApp::GetConnectedFirmwareNumber() const {
    constexpr int kWithoutView = 2600;
    CVARDOManagerDoc* document = GetDocument();
    // A missing document and a document without a view both end as a null view, so one test covers
    // them.
    CVARDOManagerView* view = CVARDOManagerView::OfDocument(document);
    return view != nullptr ? view->ConnectedUnit().m_nFirmwareVersion : kWithoutView;
}

void CVARDOManagerApp::OnAppAbout() {
    CVARDOAboutDlg about;
    about.DoModal();
}

// The going tree is still whole, so what it registered as is found from it; the entries, which
// may have outlived their own trees in a test, are only compared.
void CVARDOManagerApp::ForgetTreeView(const IVARDOBrowserTree* tree) {
    if (tree == nullptr)
        return;
    // The entries hold interface pointers, whose addresses can differ from the tree's own, hence
    // the cast before comparing. A tree of another kind casts to null, which matches only an entry
    // that is null already, so nothing changes.
    if (dynamic_cast<const IVARDOProjectTree*>(tree) == m_projectTree)
        m_projectTree = nullptr;
    if (dynamic_cast<const IVARDODataTreeRefill*>(tree) == m_dataTree)
        m_dataTree = nullptr;
    if (dynamic_cast<const IVARDOOpcServerTree*>(tree) == m_opcServerTree)
        m_opcServerTree = nullptr;
}

CVARDOProjectTreeView* CVARDOManagerApp::GetProjectTreeView() const {
    // Null when no tree is registered, and also when the registered one implements the interface
    // in another class.
    return dynamic_cast<CVARDOProjectTreeView*>(m_projectTree);
}

IVARDOProjectTree* CVARDOManagerApp::ProjectTree() const {
    return m_projectTree;
}

IVARDOOpcServerTree* CVARDOManagerApp::OpcServerTree() const {
    return m_opcServerTree;
}
