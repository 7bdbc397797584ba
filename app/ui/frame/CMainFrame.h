// The program's main frame: the left pane with the three trees, the right-hand tab pane with the
// program view and the form views, the message pane below, the main tool bar with its zoom box
// and animations, and the status bar. It reads and writes its placement and asks before it
// closes. The document, dialogs and pages reach it through IVARDOMainFrame, the views, read-outs
// and trees through IVARDOViewsFrame; what the rest of the program asks of it is virtual, so that
// tests put a recording frame in its place.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CTime.h"
#include "app/core/Guard.h"
#include "app/core/NYXAutoRelease.h"
#include "com/CComPtr.h"
#include "app/device/IVARDOConnectedUnitHost.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/docview/CFrameWnd.h"
#include "app/ui/frame/CVARDOMainToolBar.h"
#include "app/ui/frame/CVARDOStatusBarCtrl.h"
#include "app/ui/frame/CVARDOViewFrame.h"
#include "app/ui/frame/AdminKeySequence.h"
#include "app/ui/frame/FrameCommandRules.h"
#include "app/ui/views/IVARDOViewsFrame.h"

#include <memory>

class CCmdUI;
class CListView;
class CSplitterWnd;
class CVARDOCalibrationFormView;
class CVARDODataFrameWnd;
class CVARDONetworkFrameWnd;
class CVARDOOpcServerFrameWnd;
class CVARDOSessionProgressDlg;
class CVARDOConfigFormView;
class CVARDODataTreeView;
class CVARDOGlobalVariableFormView;
class CVARDOGraphicFormView;
class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;
class CVARDOConnection;
class CVARDOMonitorFormView;
class CVARDONetwork;
class CVARDONetworkAttribute;
class CVARDOTroviBox;
class CVARDONetworkVariableFormView;
class CVARDOOpcServerTreeView;
class CVARDOProgramFrameWnd;
class CVARDOProjectTreeView;
class CVARDOTabDisplay;
class CVARDOTableFormView;
class CVARDOTabView;
class CVARDOWorkSpaceView;
class IVARDOProgramView;
struct CCreateContext;

class CMainFrame : public CFrameWnd, public IVARDOViewsFrame, public IVARDOConnectedUnitHost {
    DECLARE_DYNCREATE(CMainFrame)
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CMainFrame();
    ~CMainFrame() override;

    // The main frame that `app` registered, in its own class: the one place that casts the frame
    // from the interface the application keeps (the document's is CVARDOManagerDoc::Of). Null
    // without an application, before it registered, or when a test registered a stand-in of
    // another class.
    static CMainFrame* Of(const IVARDOApplication* app);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The application, its document and the language libraries, then the layout.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The stored placement on the first activation only.
    void ActivateFrame(int nCmdShow = -1) override;
    // The frame's title, a blank and the active document's title, whatever the argument.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    BOOL Initialize();
    BOOL CheckExistLanguages();
    // Builds the layout once, from the frame's table of layout nodes.
    BOOL CreateClient(CCreateContext* pContext);
    // The placement, the bars' state and the pane tool-bar switches into the profile.
    void SaveWindowStatus();

    // The views of the panes; null while a pane or view does not exist.
    CVARDOCalibrationFormView* GetCalibrationFormView() override;
    CVARDOConfigFormView* GetConfigFormView() override;
    // The form view's tab page waits for its first showing: the view is not made yet.
    bool IsFormViewWaiting(FormView view);
    std::optional<FormView> ResetShownFormViews() override;
    CVARDOTableFormView* GetTableFormView() override;
    CVARDOGraphicFormView* GetGraphicFormView() override;
    CVARDONetworkVariableFormView* GetNetworkVariableFormView() override;
    CVARDOGlobalVariableFormView* GetGlobalVariableFormView() override;
    virtual CVARDOMonitorFormView* GetMonitorFormView();
    // The three tree frames of the left pane's tabs 0, 1 and 2 while their windows live.
    virtual CVARDONetworkFrameWnd* GetNetworkFrameWnd();
    virtual CVARDODataFrameWnd* GetDataFrameWnd();
    virtual CVARDOOpcServerFrameWnd* GetOpcServerFrameWnd();
    CVARDOProjectTreeView* GetNetworkTreeView() override;
    CVARDODataTreeView* GetDataTreeView() override;
    virtual CVARDOOpcServerTreeView* GetOpcServerTreeView();
    IVARDOOpcServerTree* OpcServerTree() override;
    TreeViews GetTreeViews() override;
    void AppendToTitle(const CString& text) override;
    // The document's questions to the user (CMainFrameDocumentPrompts.cpp).
    bool AskUserName(CString& name) override;
    void AskNewElement(NewElement& choice) override;
    bool AskNewBuilding(BuildingAddress& address) override;
    bool AskDeviceName(CString& name) override;
    bool EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) override;
    bool EditProject(CVARDOProject& project) override;
    bool EditBuilding(CVARDOBuilding& building) override;
    bool EditDevice(const Device& device) override;
    bool EditNetworkProperty(const Device& device, const CString& type, int id) override;
    bool AskChannelColour(ChannelColour& channel) override;
    bool AskNetworksName(CString& name) override;
    bool AskPortDirections(std::array<bool, 4>& asOutput) override;
    bool AskQuestion(const CString& text, const CString& okText, const CString& cancelText) override;
    void ShowNotice(const CString& text, const CString& buttonText) override;
    void Tell(const CString& text) override;
    void ShowMessage(const CString& text) override;
    CVARDODeviceSession::Waiter& SessionWaiter() override;
    // The progress window of the document's exchanges with the unit.
    std::unique_ptr<CVARDOSessionProgressDlg> m_pSessionProgress;
    virtual CVARDOTabDisplay* GetTabDisplay();
    // The message list in front of the lower pane.
    virtual CListView* GetMessageListView();
    // The left pane's view with the tree tabs, and the right-hand tab view.
    CVARDOWorkSpaceView* GetWorkSpaceView() override;
    virtual CVARDOTabView* GetMainTabView();
    virtual CVARDOTabView* GetTabView();
    virtual CVARDOProgramFrameWnd* GetProgramsFrame();
    IVARDOProgramsFrame* ProgramsFrame() override;
    IVARDOOpcServerPane* OpcServerPane() override;
    // The tab in front of GetTabView(); the zoom box of the main tool bar as the frame's
    // control bar.
    int ActiveMainTab() override;
    CComboBox* ZoomBox() override;
    void EnableZoomBox(BOOL enable) override;
    // The program view the frame made its active view at creation.
    virtual CVARDOManagerView* GetProgramsView();
    // The same view through its interface, for the windows that call no more of it.
    IVARDOProgramView* ProgramView();

    // ---- Connecting ----
    // The connect and disconnect toggle of command 32789.
    void Connection() override;
    // The device selected in the project tree's pane, or the OPC server tree's router, can be
    // connected, or a device is connected.
    BOOL IsConnectionPossible();
    BOOL NetworkConnection(CVARDONetwork* network) override;
    // The document's connect of the record's link kind with its values; `*result` is the
    // connect's result, 0 for an unknown kind.
    BOOL ConnectionStart(CVARDOConnection* record, int* result);
    // After a connect: `*connected` 0 shows the failure; otherwise the device becomes the
    // connected one with its password, tree images, firmware numbers, VE24 view and title.
    BOOL ConnectionConfiguration(int* connected, Device device) override;
    // What follows the connection chooser's OK for a device, and for a network of the OPC server
    // tree (with the chosen values written back into its attribute).
    BOOL ConnectChosenDevice(Device device);
    BOOL ConnectChosenNetwork(CVARDONetwork* network, Device device);
    // The connection chooser over the device's record: TRUE after "Start".
    BOOL ChooseConnection(Device device);
    // `askProgramReset`: whether the programs read from the unit may go, asked after it is gone;
    // FALSE where the caller asked before.
    BOOL Disconnection(BOOL askProgramReset = TRUE);
    BOOL CheckConfigurationAndCalibrationChanges();
    // The status bar's "<device> - <link kind>", or without a connection.
    void SetConnectionStatus() override;
    BOOL CreateVE24View();
    // The connection animation over the connect button (TRUE) or the warning animation (FALSE),
    // and the value-read animation over the current-value button.
    BOOL PlayConnectionAVI(BOOL bConnection) override;
    void StopConnectionAVI() override;
    BOOL PlayValueReadAVI();
    void StopValueReadAVI() override;
    // What the connected unit asks of the windows (CMainFrameUnitHost.cpp).
    std::unique_ptr<IVARDOUnitTimer> StartUnitTimer(UINT periodMs, std::function<void()> tick) override;
    bool IsLinkHeldByDialog() override { return m_bVirtualComDialog != FALSE; }
    void ShowLinkAnswering(bool answering) override { PlayConnectionAVI(answering ? TRUE : FALSE); }
    void ShowValueReading(bool reading) override;
    bool StartInputTracking() override;
    bool StopInputTracking() override;
    DWORD LastInputTick() override;
    int UnitSetting(const char* key, int fallback) override;
    bool AskEndIdleLink() override;
    bool ShowsCurrentValues() override;
    void ReadCurrentValues() override;
    // When the connected device was configured.
    const CTime& GetConnectionTime() const override { return m_connectionTime; }
    // With FALSE no confirmation question of its own.
    BOOL RestartConnectedDevice(BOOL bAsk) override;
    // Brings tab `index` (MainTab) of the right-hand tab view to the front; the zoom box is
    // enabled only for the programs tab. FALSE for an index out of range or without the view.
    BOOL SetActiveMainTabViewWithIndex(int index) override;
    virtual void SetStatusBarWithoutConnection();
    void SetActiveProgramsView() override;
    virtual void StopAdminMode();
    // With a device connection: the administrator flag, and the document's title marks the mode.
    virtual void SetAdminMode();
    // Escape stops the view's value timers; every key-down goes to the administrator mode's
    // recogniser, which keeps the keys of its sequence.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The document's connection state; 0 without a document.
    int IsTroviboxConnected() override;

    // ---- Device commands ----
    // Whether the program view's connected device has at least firmware `minimum`; false
    // without a view or a connected device.
    virtual bool EnableFirmware(int minimum);
    // A quick connection may start: a document and a program view, no workspace open and no
    // device connected.
    virtual bool IsQuickConnectPossible();
    // The device server's text of the failed connect (else the program's) in a message over
    // `parent`, the frame when null; false without a server.
    bool ShowConnectFailure(CWnd* parent = nullptr) override;
    // The update of a command of the device-command table (FrameCommandRules.h) is the table's;
    // the rest goes the frame's usual way.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // What the table's rules look at, as things stand.
    vardo::frame::CommandFacts GatherCommandFacts();
    // ---- Workspace and program files ----
    BOOL OpenStandardWorkspace(const CString& path);
    // Asks before it replaces an open workspace (TRUE when the user keeps it), refuses a path
    // whose folder does not exist, and has the document read the file; the open workspace is
    // closed only once the new one has been read.
    virtual BOOL OpenWorkspaceFromFile(const CString& path);
    // The recent list, and the File menu's submenu of it, take or lose a workspace file.
    void RememberRecentWorkspace(const CString& path) override;
    void ForgetRecentWorkspace(const CString& path) override;
    // The open workspace's file from now on: the application keeps it, the title names it.
    void TakeWorkspaceFile(const CString& path);
    BOOL RecentFileOpen(const CString& path) override;
    BOOL RecentProgramOpen(const CString& path);
    // The combined open dialog (workspace or device program file by extension), and the
    // workspace-only one; TRUE also when cancelled.
    BOOL OpenFile();
    BOOL OpenWorkSpace();
    BOOL SaveWorkSpace() override;
    // Asks first; FALSE when the user keeps the workspace or closing failed.
    BOOL CloseWorkSpace() override;
    BOOL IsWorkSpaceOpened();
    BOOL SaveLastOpenProgram(const CString& path);
    BOOL CheckSaveAll();

    // ---- Language, pane tool bars, assistant and help ----
    // The menu, accelerators, status bar, tab captions, trees and server texts anew in the
    // current language.
    BOOL UpdateAllWithLanguage();
    BOOL UpdateAllCustomViews();
    BOOL ViewNetworkToolBar();
    BOOL ViewDataToolBar();
    BOOL ViewOpcServerToolBar();
    // The assistant; on OK the workspace it wrote is opened. TRUE also after Cancel.
    BOOL StartApplicationAssistant();
    // The frame's help entry: the application's help.
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override;

    // ---- Dynamic menu entries ----
    // The menu bar's pop-ups by position: "Datei", "Bearbeiten", "Ansicht", "Programmierung",
    // "Gerät", "Extras", "?".
    static constexpr int kFileMenu = 0;
    static constexpr int kViewMenu = 2;
    static constexpr int kExtrasMenu = 5;
    static constexpr int kHelpMenu = 6;
    void AddSubMenuItem(HMENU menu, UINT id, const CString& text);
    void InsertSubMenuItem(HMENU menu, UINT position, UINT id, const CString& text);
    void RemoveSubMenuItem(HMENU menu, UINT id);
    // The item goes into pop-up `topLevel` of `frame`'s menu bar, which `*entry` then holds.
    BOOL AddSubMenuWithId(CWnd* frame, int topLevel, UINT position, UINT id, const CString& text, HMENU* entry);
    // A new submenu filled from `map` (command id text to item text), at the File menu's item
    // count minus 2, or at `position` of pop-up `topLevel`; null on failure.
    HMENU AddSubMenuInFileMenu(CWnd* frame, const CString& text, CMapStringToString& map);
    HMENU AddSubMenu(CWnd* frame, int topLevel, UINT position, const CString& text, CMapStringToString& map);
    BOOL UpdateSubMenuWithPopup(CWnd* frame, int topLevel, HMENU popup, CMapStringToString& map);
    void RemoveSubMenuFromMenu(CWnd* frame, int topLevel, HMENU popup);
    void RemoveSubMenu(CWnd* frame, int topLevel, UINT position);
    void ClearSubMenu(CWnd* frame, int topLevel, UINT position);
    BOOL CreateLastOpenProgramMenuItem();
    BOOL CreateLastOpenWorkspaceMenuItem();
    BOOL CreateViewVE24MenuItem();
    BOOL CreateViewHelpHandBookMenuItem();
    BOOL CreateViewExternalDevicesMenuItem();
    BOOL CreateViewVE24FirmwareUploadMenuItem();
    BOOL RemoveAllCreatedMenus();
    // All of them, in the frame's order.
    BOOL CreateDynamicMenus();
    // Whether the help file of the current language exists; the application keeps the answer.
    BOOL CheckHelpInstalation();
    BOOL IsHelpHandBookExist() const { return m_bHelpHandBookExist != 0; }

    // The manuals' folder: "doc" in the help file's folder, in the first edition with "de" for
    // German (language index 1) or "en" for English (0) below it.
    static CString ManualsFolder(const CString& helpFile, bool firstEdition, int language);
    // Command 33731: the connected device read anew and written as a document of records
    // (CMainFrameAutoDocumentation.cpp). Enabled while a device is connected.
    void OnDeviceAutoDocumentation();
    void OnUpdateAutoDocumentation(CCmdUI* pCmdUI);

    CVARDOMainToolBar& GetMainToolBar() { return m_wndToolBar; }
    CVARDOStatusBarCtrl& GetStatusBar() { return m_wndStatusBar; }
    CVARDOViewFrame& GetViewFrame() { return m_viewFrame; }

    // The hidden administrator mode: its flag, and the keys of its sequence matched so far (the
    // mode is on with the whole sequence matched and the flag set).
    BOOL m_bAdminMode = FALSE;
    vardo::frame::AdminKeySequence m_adminKeys;
    // The connected device's firmware is above 1010 (set when a connection is configured).
    BOOL m_bFirmware = FALSE;
    // Set while the virtual COM dialog is shown: the program view's timers do nothing meanwhile.
    BOOL m_bVirtualComDialog = FALSE;
    // The help file was found at the last check.
    int m_bHelpHandBookExist = 0;
    // When the connected device was configured.
    CTime m_connectionTime;
    // A configuration connection is open; the document's disconnect resets it.
    int m_nConfigurationConnection = 0;
    // 1 when the language library is present (German is built in); the status bar's language
    // menu offers only these.
    int m_bEnglishLanguage = 0;
    int m_bFrenchLanguage = 0;
    int m_bItalianLanguage = 0;
    // The pane tool bars are shown (profile Settings, 1 by default).
    int m_bViewNetworkToolbar = 1;
    int m_bViewDataToolbar = 1;
    int m_bViewOpcServerToolbar = 1;
    // The workspace opened at start (profile Settings/StandardWorkspace).
    CString m_strStandardWorkspace;

    // ---- The device scans and resets of the menus (CMainFrameDeviceCommands.cpp): the view
    // starts or runs them, these tell the user. The full reset asks first, runs its four steps in
    // turn and, when one fails, names it and what was reset before it.
    void OnMBusDeviceScan();
    void OnMBusReadChannel();
    void OnExtrasZuzScan();
    // The M-Bus and R ERU search options are the view's dialog.
    void OnReruScanOptions();
    void OnDeviceAllRemove();
    void OnRemoveAllDeviceMeasuredData();
    // The field-bus ports' waiting times (CMainFrameFieldDelays.cpp): read from the device, edited
    // in milliseconds and sent back after OK.
    void OnModbusDelay();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    // The system Close command ends the device connection before the framework closes.
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

    // File commands.
    void OnNew();
    void OnWorkspaceOpen();
    void OnWorkSpaceSave();
    void OnSaveAs();
    void OnSaveAll();
    void OnCloseWorkspace();
    void OnWorkSpaceClose();
    void OnOpenProgramsFromFile();
    void OnRecentFileOpen(UINT nID);
    void OnRecentProgramOpen(UINT nID);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL ShowRecentWorkspaceDropDown();
    // The edition's workspace extension and filter (with the device program files for the
    // combined open dialog).
    CString WorkspaceExtension() const;
    CString WorkspaceFilter(bool withPrograms) const;
    // "<product> <label> (*.<extension>)|*.<extension>|": a filter of the program's own files.
    CString ProductFileFilter(UINT label, const CString& extension) const;
    // The chosen path of the program's file dialog, opened on the folder remembered under
    // `folderKey`; empty when cancelled.
    CString ChooseFile(BOOL open, const CString& extension, const CString& filter, DWORD flags, const char* folderKey,
                       UINT title);
    void RememberFolder(const char* folderKey, const CString& path);
    // The workspace saved in `path`; FALSE, with the operation's line, when it cannot be written.
    BOOL SaveWorkspaceIn(const char* operation, const CString& path);
    void AfterWorkspaceOpened();
    BOOL CloseAskedWorkSpace();
    BOOL OpenProgramFile(const char* operation, const CString& path);

    // Language, view and help commands.
    void OnLanguage(UINT nID);
    void OnUpdateLanguage(CCmdUI* pCmdUI);
    void OnViewNetworkToolbar();
    void OnViewDataToolbar();
    void OnViewOpcServerToolbar();
    // Each pane tool bar's command carries a check mark while its switch is on.
    void OnUpdatePaneToolbar(CCmdUI* pCmdUI);
    void OnApplicationAssistant();
    // The options sheet with the backup and the disconnection page; after OK the program view's
    // backup timer starts again from the new values.
    void OnApplicationOptions();
    void OnHelpHandBook();
    void OnUpdateHelpHandBook(CCmdUI* pCmdUI);

    // Connection commands.
    void OnConnection();
    void OnUpdateConnection(CCmdUI* pCmdUI);
    void OnRestartConnectedDevice();
    // The quick connection, the device's TCP/IP port and its automatic M-Bus scan.
    void OnQuickConnect();
    void OnExtrasTcp();
    void OnMBusDeviceAutoScan();
    BOOL ConnectSelection();
    bool IsOtherDeviceSelected();
    BOOL SwitchToSelectedDevice();
    void MarkDevice(const CString& id, bool connected);
    void NameDevice(const CString& id, const CString& name);
    BOOL ConnectNetwork(CVARDONetwork* network);
    static void WriteBackNetworkAttribute(const CVARDOConnection& record, CVARDONetworkAttribute& attribute);
    void AskToSaveUploadedPrograms();
    // `animation` over tool bar button `index`, running and shown.
    void PlayAnimation(CAnimateCtrl& animation, int index);

    // Device commands.
    void OnReadDevicePrograms();
    void OnReadAllFromConnectedDevice();
    void OnReftreshFromConnectedDeviceCurrentPage();
    void OnSaveConfigurationFromConnectedDevice();
    void OnTroviboxPortsDefinition();
    void OnExtrasGsmstatus();
    // The small value dialogs and the read-configuration choice (CMainFrameValueDialogs.cpp).
    void OnDataBlockSize();
    void OnEstimatedFlashReach();
    void OnReadConfigurationFromFileForConnectedDevice();
    void OnPCTimeSynchronise();
    void OnFirmwareUpload();
    void OnVE24FirmwareUpload();
    void OnReadCompactFlash();
    void OnFormattingDeviceFlash();
    // Pop-up `topLevel` of `frame`'s menu bar, else of the dynamic menu bar; null when neither has it.
    HMENU TopLevelPopup(CWnd* frame, int topLevel) const;
    HMENU AddPopup(const char* operation, CWnd* frame, int topLevel, UINT position, const CString& text,
                   CMapStringToString& map);
    BOOL ShowRecentMenu(HMENU& popup, UINT text, CMapStringToString& map, const char* operation, const char* kind);
    // Item `command` with resource text `text` at `position` of pop-up `topLevel`, its pop-up kept
    // in `entry`; `failure` begins the log line of a failed insertion.
    BOOL AddCommandEntry(int topLevel, UINT position, UINT command, UINT text, HMENU& entry, const char* failure);

    // The filter of the configuration files of the program's edition.
    CString ConfigurationFileFilter() const;

    // Maintenance.
    void OnTroviboxFlashInitialize();

    // Access and help commands.
    void OnSramReset();
    void OnManuals();
    void OnQAmrHelp();
    void OnOnlineHelp();
    // The page `topic` of the help file.
    void ShowHelpTopic(const char* topic);

    // Extras / R ERU Geräte: the ZAV gateway's allocator list and its scan settings.
    void OnExtrasHkvdevManage();
    // The wireless receivers of the connected device; without a connection the dialog shows so.
    void OnWirelessReceiver();
    // Extras / GSM Empfangsstärke: the strength of the connected device's modem while open.
    void OnGSMStrength();
    // Gerät / Zugriffsrechte: the connected device's administrator and guest passwords, kept in
    // the device's records once the device took them, and the user of its web pages.
    void OnChangeAdminPwd();
    void OnChangeGuestPwd();
    void OnChangeWebUser();
    // Extras / Virtual COM: the bridge dialog over the document's connection (possibly none).
    void OnVirtualCom();
    void OnExtrasHkvscanAuto();
    // The working table converted into the gateway's table, and its data updated, each after a
    // question, with the gateway's answer shown.
    void OnHkvgerConvert();
    void OnHkvgerUpdate();
    // Datei / Standardarbeitsbereich: the chosen path is kept and stored in the profile; the
    // module configuration: the outside control's host.
    void OnStandardWorkspace();
    void OnConfigurationTroviModule();
    // "CMainFrame::<operation> - <text>" at level 3.
    static void LogFailureOf(const char* operation, const CString& text) {
        vardo::LogFailure(vardo::Where("CMainFrame", operation) + " - " + text);
    }
    // A `Dialog` made from `args`, shown modally under the guard of `where`.
    template <class Dialog, class... Args> static void ShowModal(const char* where, Args... args) {
        vardo::Guarded(where, [&] {
            Dialog dialog(args...);
            dialog.DoModal();
        });
    }
    // A `Dialog` made from the document's connection and the frame, shown modally; without a
    // connection, or on an exception, only the operation's line.
    template <class Dialog> void ShowConnectionDialog(const char* operation) {
        try {
            const CComPtr<IVardoConnection> connection = DocumentConnection(operation);
            if (connection == nullptr)
                return;
            Dialog dialog(connection, this);
            dialog.DoModal();
        } catch (...) {
            LogFailureOf(operation, "exception");
        }
    }
    // The document's current connection; null, with the operation's line, without one.
    CComPtr<IVardoConnection> DocumentConnection(const char* operation);
    CComPtr<IWTXgateway> ConnectedGateway(const char* operation);
    void RunGatewayCommand(const char* operation, UINT question, HRESULT (IWTXgateway::*call)(VARIANT*),
                           unsigned (*resultText)(int));
    DECLARE_MESSAGE_MAP()

    // The window of layout node `nId` when the layout holds the node and its window is of the
    // node's class (a tab page not shown yet gets its window now); null otherwise.
    CWnd* GetNodeWindow(int nId);
    // Row 0 of the root splitter at three quarters of the window's height, the first time the
    // shown window has a size.
    void SetInitialTopRowHeight();
    // After a later size, row 0 takes the change and the message row keeps `messageRow` pixels.
    void KeepMessageRowHeight(int messageRow);
    CSplitterWnd* RootSplitter() const;
    // The current height of the root splitter's row; 0 without the layout.
    int RowHeight(int row) const;
    // The program's question with "Ja" and "Nein"; true for "Ja".
    bool AskYesNo(UINT nTextId);
    // The three-button question of the close; IDOK (yes), IDABORT (no) or IDCANCEL.
    INT_PTR AskBeforeClosing(UINT nTextId);

    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CVARDOManagerView* m_pView = nullptr;
    CCreateContext* m_pContext = nullptr;
    CVARDOMainToolBar m_wndToolBar;
    CVARDOStatusBarCtrl m_wndStatusBar;
    CAnimateCtrl m_connectionAnimation;
    CAnimateCtrl m_valueReadAnimation;
    CVARDOViewFrame m_viewFrame;
    // The menu entries made at run time, null until made: the submenus, and for the two single
    // items the pop-up that holds them. The menu bar of the last language switch, if any.
    HMENU m_hRecentProgramMenu = nullptr;
    HMENU m_hRecentWorkspaceMenu = nullptr;
    HMENU m_hExternalDevicesMenu = nullptr;
    HMENU m_hVE24ViewEntry = nullptr;
    HMENU m_hHandBookEntry = nullptr;
    HMENU m_hDynamicMenu = nullptr;
    // The menu the frame was created with; a language switch never destroys it.
    HMENU m_hDefaultMenu = nullptr;
    CMapStringToString m_recentWorkspaces{10};
    CMapStringToString m_recentPrograms{10};
    BOOL m_bFirstActivation = TRUE;
    BOOL m_bClientCreated = FALSE;
    int m_nInitialTopRowHeight = 0;
    // The trees as CreateClient found them, for the connection's operations.
    CVARDOProjectTreeView* m_pProjectTreeView = nullptr;
    CVARDODataTreeView* m_pDataTreeView = nullptr;
    CVARDOOpcServerTreeView* m_pOpcServerTreeView = nullptr;
    // The tab icons of the three tree panes; the frame owns them.
    HICON m_hTreeIcons[3] = {};

    // What the frame does with its own windows when the document announces a hint.
    void OnDocumentHint(IVARDODocument::Hint hint, CObject* object) override;

private:
    // The frame's part when the link to the unit has ended: no admin mode, no animation, the
    // monitor stopped, the pages emptied, the programs tab shown and no connection in the
    // status bar.
    void ResetAfterDisconnect();
    // Steps 7 to 12 of the layout: the three tree panes in the workspace view.
    BOOL CreateTreePanes(CCreateContext* pContext);
    // The window of the workspace view's tab `index` when it is a live window.
    CWnd* GetTreePane(int index);
};
