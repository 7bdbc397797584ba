#include "app/ui/frame/CMainFrame.h"

#include "app/core/CVARDOComponentVersion.h"
#include "app/ui/framework/CVARDOSessionProgressDlg.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"
#include "app/ui/frame/CVARDOBaseFrameWnd.h"
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/frame/CVARDOTabView.h"
#include "app/ui/frame/CVARDOViewObject.h"
#include "app/ui/frame/CVARDODataFrameWnd.h"
#include "app/ui/frame/CVARDONetworkFrameWnd.h"
#include "app/ui/frame/CVARDOOpcServerFrameWnd.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/ProfileValues.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/controls/AnimateCodes.h"
#include "afxwin/docview/CListView.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WindowToolTips.h"
#include "zukcommon/CFileUtility.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
ON_COMMAND_RANGE(ID_VARDO_LANGUAGE_DE, ID_VARDO_LANGUAGE_IT, OnLanguage)
ON_UPDATE_COMMAND_UI_RANGE(ID_VARDO_LANGUAGE_DE, ID_VARDO_LANGUAGE_IT, OnUpdateLanguage)
ON_COMMAND(ID_VARDO_VIEW_NETWORK_TOOLBAR, OnViewNetworkToolbar)
ON_COMMAND(ID_VARDO_VIEW_DATA_TOOLBAR, OnViewDataToolbar)
ON_COMMAND(ID_VARDO_VIEW_OPC_TOOLBAR, OnViewOpcServerToolbar)
ON_UPDATE_COMMAND_UI(ID_VARDO_VIEW_NETWORK_TOOLBAR, OnUpdatePaneToolbar)
ON_UPDATE_COMMAND_UI(ID_VARDO_VIEW_DATA_TOOLBAR, OnUpdatePaneToolbar)
ON_UPDATE_COMMAND_UI(ID_VARDO_VIEW_OPC_TOOLBAR, OnUpdatePaneToolbar)
ON_COMMAND(ID_VARDO_APPLICATION_ASSISTANT, OnApplicationAssistant)
ON_COMMAND(ID_VARDO_OPTIONS, OnApplicationOptions)
ON_COMMAND(ID_VARDO_HELP_HANDBOOK, OnHelpHandBook)
ON_UPDATE_COMMAND_UI(ID_VARDO_HELP_HANDBOOK, OnUpdateHelpHandBook)
ON_COMMAND(ID_VARDO_CONNECTION, OnConnection)
ON_UPDATE_COMMAND_UI(ID_VARDO_CONNECTION, OnUpdateConnection)
ON_COMMAND(ID_VARDO_RESTART_DEVICE, OnRestartConnectedDevice)
ON_COMMAND(ID_VARDO_QUICK_CONNECT, OnQuickConnect)
ON_COMMAND(ID_VARDO_TCPIP_PORT, OnExtrasTcp)
ON_COMMAND(ID_VARDO_MBUS_AUTO_SCAN, OnMBusDeviceAutoScan)
ON_COMMAND(ID_VARDO_NEW, OnNew)
ON_COMMAND(ID_VARDO_NEW_WORKSPACE_OR_PROJECT, OnNew)
// Ctrl+N is the trees' new element while a tree has the focus, as their menus say; anywhere else
// it is "Datei" > "Neu...", as that item says.
ON_COMMAND(ID_VARDO_TREE_NEW, OnNew)
ON_COMMAND(ID_FILE_OPEN, OnWorkspaceOpen)
ON_COMMAND(ID_VARDO_SAVE_ALL, OnSaveAll)
ON_COMMAND(ID_VARDO_CLOSE_WORKSPACE, OnCloseWorkspace)
ON_COMMAND(ID_VARDO_CLOSE_ACTIVE_WORKSPACE, OnWorkSpaceClose)
ON_COMMAND(ID_VARDO_SAVE_WORKSPACE, OnWorkSpaceSave)
ON_COMMAND(ID_VARDO_SAVE_AS, OnSaveAs)
ON_COMMAND(ID_VARDO_IMPORT_PROGRAMS, OnOpenProgramsFromFile)
ON_COMMAND_RANGE(ID_VARDO_RECENT_WORKSPACE_FIRST, ID_VARDO_RECENT_WORKSPACE_LAST, OnRecentFileOpen)
ON_COMMAND_RANGE(ID_VARDO_RECENT_PROGRAM_FIRST, ID_VARDO_RECENT_PROGRAM_LAST, OnRecentProgramOpen)
ON_COMMAND(ID_VARDO_READ_PROGRAMS, OnReadDevicePrograms)
ON_COMMAND(ID_VARDO_READ_ALL_FROM_DEVICE, OnReadAllFromConnectedDevice)
ON_COMMAND(ID_VARDO_REFRESH_CURRENT_PAGE, OnReftreshFromConnectedDeviceCurrentPage)
ON_COMMAND(ID_VARDO_SAVE_CONFIGURATION, OnSaveConfigurationFromConnectedDevice)
ON_COMMAND(ID_VARDO_DATA_BLOCK_SIZE, OnDataBlockSize)
ON_COMMAND(ID_VARDO_FLASH_REACH, OnEstimatedFlashReach)
ON_COMMAND(ID_VARDO_READ_FLASH_CARD, OnReadCompactFlash)
ON_COMMAND(ID_VARDO_PREPARE_FLASH_CARD, OnFormattingDeviceFlash)
ON_COMMAND(ID_VARDO_LOAD_CONFIGURATION, OnReadConfigurationFromFileForConnectedDevice)
ON_COMMAND(ID_VARDO_PC_TIME_SYNC, OnPCTimeSynchronise)
ON_COMMAND(ID_VARDO_FIRMWARE_UPLOAD, OnFirmwareUpload)
ON_COMMAND(ID_VARDO_VE24_FIRMWARE_UPLOAD, OnVE24FirmwareUpload)
ON_COMMAND(ID_VARDO_PORTS_DEFINITION, OnTroviboxPortsDefinition)
ON_COMMAND(ID_VARDO_GSM_STATUS, OnExtrasGsmstatus)
ON_COMMAND(ID_VARDO_SRAM_RESET, OnSramReset)
ON_COMMAND(ID_VARDO_FLASH_INITIALIZE, OnTroviboxFlashInitialize)
ON_COMMAND(ID_VARDO_MBUS_SCAN, OnMBusDeviceScan)
ON_COMMAND(ID_VARDO_MBUS_GENERATE, OnMBusReadChannel)
ON_COMMAND(ID_VARDO_RERU_SCAN, OnExtrasZuzScan)
ON_COMMAND(ID_VARDO_RERU_SCAN_OPTIONS, OnReruScanOptions)
ON_COMMAND(ID_VARDO_MODBUS_DELAY, OnModbusDelay)
ON_COMMAND(ID_VARDO_DEVICE_ALL_REMOVE, OnDeviceAllRemove)
ON_COMMAND(ID_VARDO_REMOVE_MEASURED_DATA, OnRemoveAllDeviceMeasuredData)
ON_COMMAND(ID_VARDO_MANUALS, OnManuals)
ON_COMMAND(ID_VARDO_RERU_HELP, OnQAmrHelp)
ON_COMMAND(ID_VARDO_ONLINE_HELP, OnOnlineHelp)
ON_COMMAND(ID_VARDO_AUTO_DOCUMENTATION, OnDeviceAutoDocumentation)
ON_UPDATE_COMMAND_UI(ID_VARDO_AUTO_DOCUMENTATION, OnUpdateAutoDocumentation)
ON_COMMAND(ID_VARDO_RERU_MANAGE, OnExtrasHkvdevManage)
ON_COMMAND(ID_NYX_WIRELESS_RECEIVER, OnWirelessReceiver)
ON_COMMAND(ID_VARDO_GSM_STRENGTH, OnGSMStrength)
ON_COMMAND(ID_VARDO_CHANGE_ADMIN_PASSWORD, OnChangeAdminPwd)
ON_COMMAND(ID_VARDO_CHANGE_GUEST_PASSWORD, OnChangeGuestPwd)
ON_COMMAND(ID_VARDO_CHANGE_WEB_ACCESS, OnChangeWebUser)
ON_COMMAND(ID_VARDO_VIRTUAL_COM, OnVirtualCom)
ON_COMMAND(ID_VARDO_RERU_SETTINGS, OnExtrasHkvscanAuto)
ON_COMMAND(ID_VARDO_RERU_CONVERT, OnHkvgerConvert)
ON_COMMAND(ID_VARDO_RERU_UPDATE, OnHkvgerUpdate)
ON_COMMAND(ID_VARDO_STANDARD_WORKSPACE, OnStandardWorkspace)
ON_COMMAND(ID_VARDO_TROVIMODULE_CONFIG, OnConfigurationTroviModule)
END_MESSAGE_MAP()

namespace {

// The client area's layout, one row a node: parents before their children, and children in the
// order of their cells and tabs. A splitter row gives its grid, a cell row its place in the parent
// splitter and the initial size of its view, a tab row its caption and icon; the window class
// decides whether a tab holds a tab window or a view.
//
// The rows are the nodes whose windows exist so far: the two splitters, the left pane's workspace
// view (whose three tree panes CreateClient adds after the layout exists), the right-hand tab view
// with the program frame (5), the configuration and calibration views (6, 7), the measured-data
// table, the chart (9) and the two variable views, and the lower tab pane with the message list.
// The live monitor (15) is the lower pane's second tab, captioned with the edition's device family.
struct LayoutNode {
    int id;
    CVARDOViewObject::Kind kind;
    int parent; // 0: the frame
    int row, column;
    int rows, columns;
    CRuntimeClass* windowClass;
    int cx, cy;
    UINT caption;
    UINT icon;
};

enum : int {
    kRootSplitter = 1,
    kUpperSplitter = 2,
    kWorkSpaceView = 3,
    kMainTabView = 4,
    kProgramsFrame = 5,
    kConfigView = 6,
    kCalibrationView = 7,
    kTableView = 8,
    kGraphicView = 9,
    kNetworkVariableView = 10,
    kGlobalVariableView = 11,
    kTabDisplay = 13,
    kMessageList = 14,
    kMonitorView = 15,
};

const LayoutNode kLayout[] = {
    {kRootSplitter, CVARDOViewObject::Splitter, 0, 0, 0, 2, 1, nullptr, 0, 0, 0, 0},
    {kUpperSplitter, CVARDOViewObject::SplitterSplitter, kRootSplitter, 0, 0, 1, 2, nullptr, 0, 0, 0, 0},
    {kWorkSpaceView, CVARDOViewObject::SplitterView, kUpperSplitter, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOWorkSpaceView),
     200, 140, 0, 0},
    {kMainTabView, CVARDOViewObject::SplitterView, kUpperSplitter, 0, 1, 0, 0, RUNTIME_CLASS(CVARDOTabView), 50, 240,
     0, 0},
    {kProgramsFrame, CVARDOViewObject::TabViewFrame, kMainTabView, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOProgramFrameWnd),
     0, 0, IDS_VARDO_PROGRAMS_TAB, IDI_VARDO_PROGRAMS_TAB},
    {kConfigView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOConfigFormView), 0, 0,
     IDS_VARDO_CONFIGURATION, IDI_VARDO_CONFIGURATION_TAB},
    {kCalibrationView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOCalibrationFormView), 0,
     0, IDS_VARDO_CALIBRATION_TAB, IDI_VARDO_CALIBRATION_TAB},
    {kTableView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOTableFormView), 0, 0,
     IDS_VARDO_TABLE_TAB, IDI_VARDO_TABLE_TAB},
    {kGraphicView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOGraphicFormView), 0, 0,
     IDS_VARDO_GRAPHIC_TAB, IDI_VARDO_GRAPHIC_TAB},
    {kNetworkVariableView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0,
     RUNTIME_CLASS(CVARDONetworkVariableFormView), 0, 0, IDS_VARDO_NETWORK_VARIABLE_TAB,
     IDI_VARDO_NETWORK_VARIABLE_TAB},
    {kGlobalVariableView, CVARDOViewObject::TabView, kMainTabView, 0, 0, 0, 0,
     RUNTIME_CLASS(CVARDOGlobalVariableFormView), 0, 0, IDS_VARDO_GLOBAL_VARIABLE_TAB, IDI_VARDO_GLOBAL_VARIABLE_TAB},
    {kTabDisplay, CVARDOViewObject::SplitterView, kRootSplitter, 1, 0, 0, 0, RUNTIME_CLASS(CVARDOTabDisplay), 200, 200,
     0, 0},
    {kMessageList, CVARDOViewObject::TabView, kTabDisplay, 0, 0, 0, 0, RUNTIME_CLASS(CListView), 0, 0,
     IDS_VARDO_MESSAGES, IDI_VARDO_MESSAGES},
    {kMonitorView, CVARDOViewObject::TabView, kTabDisplay, 0, 0, 0, 0, RUNTIME_CLASS(CVARDOMonitorFormView), 0, 0, 0,
     IDI_VARDO_MONITOR_TAB},
};

const LayoutNode* FindLayoutNode(int id) {
    for (const LayoutNode& node : kLayout)
        if (node.id == id)
            return &node;
    return nullptr;
}

CVARDOViewObject* MakeNode(const LayoutNode& node, CCreateContext* context) {
    const CString caption = node.caption != 0 ? vardo::LoadText(node.caption) : CString();
    switch (node.kind) {
    case CVARDOViewObject::Splitter:
        return new CVARDOViewObject(node.id, caption, node.rows, node.columns, context);
    case CVARDOViewObject::SplitterView:
        return new CVARDOViewObject(node.id, node.row, node.column, context, node.windowClass, node.cx, node.cy);
    case CVARDOViewObject::SplitterSplitter:
        return new CVARDOViewObject(node.id, node.row, node.column, node.rows, node.columns, context);
    default:
        return new CVARDOViewObject(node.id, caption, context, node.windowClass);
    }
}

// The configuration tab of the third edition has an icon of its own.
UINT NodeIcon(const LayoutNode& node, const IVARDOApplication* app) {
    if (node.id == kConfigView && app != nullptr && app->GetProductFamilyName().CompareNoCase("Trovibox") == 0)
        return IDI_VARDO_CONFIGURATION_TAB_TROVIBOX;
    return node.icon;
}

// The left pane's tabs, in their order.
struct TreePane {
    UINT caption;
    CRuntimeClass* frameClass;
    UINT icon;
};
const TreePane kTreePanes[] = {{IDS_VARDO_NETWORK_TAB, RUNTIME_CLASS(CVARDONetworkFrameWnd), IDI_VARDO_NETWORK_TAB},
                               {IDS_VARDO_DATA_TAB, RUNTIME_CLASS(CVARDODataFrameWnd), IDI_VARDO_DATA_TAB},
                               {IDS_VARDO_OPC_TAB, RUNTIME_CLASS(CVARDOOpcServerFrameWnd), IDI_VARDO_OPC_TAB}};
constexpr int kOpcServerPane = 2;

// The main tool bar's buttons and windows.
constexpr int kZoomBoxIndex = 19;
constexpr int kZoomBoxWidth = 50;
constexpr int kZoomBoxDropHeight = 200;
constexpr int kZoomBoxFirstEntry = 2; // 100%
constexpr int kConnectButtonIndex = 15;
constexpr int kCurrentValueButtonIndex = 17;
constexpr UINT kConnectionAnimationId = 1029;
constexpr UINT kValueReadAnimationId = 2116;

// The profile: the pane tool-bar switches and the standard workspace, the window placement, and
// the section of the control bars' state.
constexpr const char* kSettings = "Settings";
constexpr const char* kWindowStatus = "WNDSTATUS";
constexpr const char* kBarState = "BarState";
// A flag of the frame under a name: a profile key or a library's file name.
struct NamedFlag {
    const char* name;
    int CMainFrame::*member;
};
constexpr NamedFlag kToolbarSwitches[] = {{"ViewNetworkToolbar", &CMainFrame::m_bViewNetworkToolbar},
                                          {"ViewDataToolbar", &CMainFrame::m_bViewDataToolbar},
                                          {"ViewOpcServerToolbar", &CMainFrame::m_bViewOpcServerToolbar}};

// The language libraries, in the order of their flags.
constexpr NamedFlag kLanguageLibraries[] = {{"VARDOManager_EN.dll", &CMainFrame::m_bEnglishLanguage},
                                            {"VARDOManager_FR.dll", &CMainFrame::m_bFrenchLanguage},
                                            {"VARDOManager_IT.dll", &CMainFrame::m_bItalianLanguage}};

} // namespace

CMainFrame::CMainFrame() : m_pSessionProgress(std::make_unique<CVARDOSessionProgressDlg>()) {
    for (const NamedFlag& toolbarSwitch : kToolbarSwitches)
        this->*toolbarSwitch.member = vardo::ProfileInt(kSettings, toolbarSwitch.name, 1);
}

CMainFrame::~CMainFrame() {
    for (HICON icon : m_hTreeIcons)
        if (icon != nullptr)
            ::DestroyIcon(icon);
}

CMainFrame* CMainFrame::Of(const IVARDOApplication* app) {
    return app != nullptr ? dynamic_cast<CMainFrame*>(app->MainFrame()) : nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return vardo::Guarded("CMainFrame::PreCreateWindow", FALSE, [&] { return CFrameWnd::PreCreateWindow(cs); });
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CMainFrame::OnCreate", -1, [&]() -> int {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!CVARDOBaseFrameWnd::CreateToolBar(*this, m_wndToolBar, IDR_MAINFRAME,
                                               "CMainFrame::OnCreate - Failed to create main toolbar"))
            return -1;
        // The Open button's arrow offers the recent workspaces.
        m_wndToolBar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
        const int openIndex = m_wndToolBar.CommandToIndex(ID_FILE_OPEN);
        if (openIndex >= 0)
            m_wndToolBar.SetButtonStyle(openIndex, m_wndToolBar.GetButtonStyle(openIndex) | TBSTYLE_DROPDOWN);
        m_wndToolBar.SetWindowText(vardo::LoadText(IDS_VARDO_MAIN_TOOLBAR));

        CVARDOZoomComboBox& zoomBox = m_wndToolBar.GetZoomComboBox();
        if (!m_wndToolBar.CreateComboBox(zoomBox, kZoomBoxIndex, ID_VARDO_ZOOM, kZoomBoxWidth, kZoomBoxDropHeight)) {
            vardo::LogFailure("CMainFrame::OnCreate - Failed to create toolbar's zoom combo box");
            return -1;
        }
        zoomBox.SetCurSel(kZoomBoxFirstEntry);
        afxwin::EnableToolTips(zoomBox, TRUE);

        if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) {
            vardo::LogFailure("CMainFrame::OnCreate - Failed to create status bar");
            return -1;
        }

        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);

        // Each animation covers its button while it plays.
        if (::IsWindow(m_wndToolBar.m_hWnd)) {
            const struct {
                CAnimateCtrl& animation;
                int button;
                UINT id;
                UINT strip;
            } animations[] = {
                {m_connectionAnimation, kConnectButtonIndex, kConnectionAnimationId, IDR_VARDO_CONNECT_ANIMATION},
                {m_valueReadAnimation, kCurrentValueButtonIndex, kValueReadAnimationId, IDR_VARDO_VALUE_READ_ANIMATION},
            };
            for (const auto& entry : animations) {
                CRect rect;
                m_wndToolBar.GetItemRect(entry.button, &rect);
                rect.DeflateRect(1, 1);
                entry.animation.Create(WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, rect, &m_wndToolBar, entry.id);
                entry.animation.Open(entry.strip);
            }
        }

        SetStatusBarWithoutConnection();
        // The language pane needs only the application: it shows its icon with or without a
        // program view.
        if (m_pApp != nullptr)
            m_wndStatusBar.SetLanguage(m_pApp->GetLanguageFromProfile());

        m_pView = CVARDOManagerView::OfDocument(m_pDoc);
        if (m_pView == nullptr) {
            vardo::LogFailure("CMainFrame::OnCreate - Invalid view");
            return 0;
        }
        SetActiveView(m_pView);
        const struct {
            BOOL (CMainFrame::*apply)();
            const char* failure;
        } paneToolBars[] = {{&CMainFrame::ViewNetworkToolBar, "CMainFrame::OnCreate - Failed to view network toolbar"},
                            {&CMainFrame::ViewDataToolBar, "CMainFrame::OnCreate - Failed to view data toolbar"},
                            {&CMainFrame::ViewOpcServerToolBar,
                             "CMainFrame::OnCreate - Failed to view opc server toolbar"}};
        for (const auto& pane : paneToolBars)
            if (!(this->*pane.apply)())
                vardo::LogFailure(pane.failure);
        m_hDefaultMenu = GetMenuHandle();
        CreateDynamicMenus();
        if (m_pView->IsWorkspaceFile(m_strStandardWorkspace) && !OpenStandardWorkspace(m_strStandardWorkspace))
            vardo::LogFailure("CMainFrame::OnCreate - Failed to open standard workspace from file: " +
                              m_strStandardWorkspace);
        return 0;
    });
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    return vardo::Guarded("CMainFrame::OnCreateClient", FALSE, [&]() -> BOOL {
        if (!Initialize()) {
            vardo::LogFailure("CMainFrame::OnCreateClient - Failed to initialize");
            return FALSE;
        }
        if (pContext == nullptr) {
            vardo::LogFailure("CMainFrame::OnCreateClient - Invalid context");
            return FALSE;
        }
        if (!CreateClient(pContext)) {
            vardo::LogFailure("CMainFrame::OnCreateClient - Failed to ceate context");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CMainFrame::Initialize() {
    return vardo::Guarded("CMainFrame::Initialize", FALSE, [&]() -> BOOL {
        m_pApp = IVARDOApplication::Running();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CMainFrame::Initialize - Failed to get main application");
            return FALSE;
        }
        m_pApp->SetMainFrame(this);
        m_pDoc = CVARDOManagerDoc::Of(m_pApp);
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CMainFrame::Initialize - Failed to get main document");
            return FALSE;
        }
        if (!CheckExistLanguages()) {
            vardo::LogFailure("CMainFrame::Initialize - Failed to check exist lanuages");
            return FALSE;
        }
        m_strStandardWorkspace = m_pApp->GetProfileString(kSettings, "StandardWorkspace", "");
        return TRUE;
    });
}

BOOL CMainFrame::CheckExistLanguages() {
    return vardo::Guarded("CMainFrame::CheckExistLanguages", FALSE, [&]() -> BOOL {
        for (const NamedFlag& library : kLanguageLibraries)
            this->*library.member = CVARDOComponentVersion(library.name).GetFileVersion().IsEmpty() ? 0 : 1;
        return TRUE;
    });
}

BOOL CMainFrame::CreateClient(CCreateContext* pContext) {
    return vardo::Guarded("CMainFrame::CreateClient", FALSE, [&]() -> BOOL {
        if (pContext == nullptr) {
            vardo::LogFailure("CMainFrame::CreateClient - Invalid context");
            return FALSE;
        }
        m_pContext = pContext;
        for (const LayoutNode& node : kLayout) {
            CVARDOViewObject* object = MakeNode(node, pContext);
            if (node.icon != 0)
                object->SetIcon(NodeIcon(node, m_pApp));
            // The monitor's caption is the edition's device family, which the node finds itself.
            if (node.id == kMonitorView)
                object->Redraw();
            const BOOL added = node.parent == 0 ? m_viewFrame.Add(object)
                                                : m_viewFrame.Add(m_viewFrame.Get(node.parent), object);
            if (!added)
                delete object;
        }
        if (!m_bClientCreated)
            m_viewFrame.Create(this);
        if (!CreateTreePanes(pContext))
            return FALSE;
        if (CVARDOViewObject* tabView = m_viewFrame.Get(kMainTabView))
            m_viewFrame.ActivateTabInParent(tabView);
        m_viewFrame.SetActivePane(m_viewFrame.Get(kProgramsFrame));
        if (CVARDOTabDisplay* display = GetTabDisplay())
            display->SetActivePane(0, TRUE);
        const struct {
            bool found;
            const char* failure;
        } trees[] = {{(m_pProjectTreeView = GetNetworkTreeView()) != nullptr, "Failed to get project tree view"},
                     {(m_pDataTreeView = GetDataTreeView()) != nullptr, "Failed to get data tree view"},
                     {(m_pOpcServerTreeView = GetOpcServerTreeView()) != nullptr, "Failed to get opc server tree view"}};
        for (const auto& tree : trees)
            if (!tree.found) {
                vardo::LogFailure(CString("CMainFrame::CreateClient - ") + tree.failure);
                return FALSE;
            }
        CVARDOMonitorFormView* monitor = GetMonitorFormView();
        if (monitor == nullptr) {
            vardo::LogFailure("CMainFrame::CreateClient - Failed to get monitor form view");
            return FALSE;
        }
        monitor->EnableMonitorWindow(FALSE);
        m_bClientCreated = TRUE;
        return TRUE;
    });
}

BOOL CMainFrame::CreateTreePanes(CCreateContext* pContext) {
    CVARDOWorkSpaceView* workspace = GetWorkSpaceView();
    if (workspace == nullptr) {
        vardo::LogFailure("CMainFrame::CreateClient - Failed to get workspace view");
        return FALSE;
    }
    CVARDOTabWnd* tabs = workspace->GetTabWnd();
    if (tabs->GetItemCount() > 0)
        return TRUE;
    const CVARDOViewObject* node = m_viewFrame.Get(kWorkSpaceView);
    for (int index = 0; index < static_cast<int>(std::size(kTreePanes)); ++index) {
        const TreePane& pane = kTreePanes[index];
        m_hTreeIcons[index] = static_cast<HICON>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(pane.icon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        CVARDOTabItem* item =
            tabs->CreatePane(vardo::LoadText(pane.caption), pane.frameClass, pContext, m_hTreeIcons[index]);
        if (item == nullptr)
            continue;
        if (index == kOpcServerPane)
            tabs->ShowTabItem(index, m_pDoc != nullptr && m_pDoc->CheckOpcInstalation());
        CString key;
        key.Format("%s::%i", node != nullptr ? node->GetUniqueId().GetString() : "", index);
        item->SetKey(key);
        m_viewFrame.AddTabItem(key, item);
    }
    tabs->SetActivePane(0, TRUE);
    return TRUE;
}

CWnd* CMainFrame::GetTreePane(int index) {
    CVARDOWorkSpaceView* workspace = GetWorkSpaceView();
    CWnd* pane = workspace != nullptr ? workspace->GetTabWnd()->GetTabWnd(index) : nullptr;
    return pane != nullptr && ::IsWindow(pane->GetSafeHwnd()) ? pane : nullptr;
}

CVARDONetworkFrameWnd* CMainFrame::GetNetworkFrameWnd() {
    return dynamic_cast<CVARDONetworkFrameWnd*>(GetTreePane(CVARDOWorkSpaceView::kNetworkTreeTab));
}

CVARDODataFrameWnd* CMainFrame::GetDataFrameWnd() {
    return dynamic_cast<CVARDODataFrameWnd*>(GetTreePane(CVARDOWorkSpaceView::kDataTreeTab));
}

CVARDOOpcServerFrameWnd* CMainFrame::GetOpcServerFrameWnd() {
    return dynamic_cast<CVARDOOpcServerFrameWnd*>(GetTreePane(CVARDOWorkSpaceView::kOpcServerTreeTab));
}

CWnd* CMainFrame::GetNodeWindow(int nId) {
    const LayoutNode* node = FindLayoutNode(nId);
    CVARDOViewObject* object = node != nullptr ? m_viewFrame.Get(nId) : nullptr;
    CWnd* window = m_viewFrame.MakeWindow(object);
    if (window == nullptr)
        return nullptr;
    return node->windowClass == nullptr || window->IsKindOf(node->windowClass) ? window : nullptr;
}

void CMainFrame::ActivateFrame(int nCmdShow) {
    vardo::Guarded("CMainFrame::ActivateFrame", [&] {
        if (m_bFirstActivation) {
            m_bFirstActivation = FALSE;
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            placement.flags = static_cast<UINT>(vardo::ProfileInt(kWindowStatus, "FLAG", 0));
            placement.showCmd = static_cast<UINT>(vardo::ProfileInt(kWindowStatus, "SHOWCMD", SW_SHOW));
            placement.rcNormalPosition = CRect(vardo::ProfileInt(kWindowStatus, "LEFT", 100),
                                               vardo::ProfileInt(kWindowStatus, "TOP", 100),
                                               vardo::ProfileInt(kWindowStatus, "RIGHT", 1200),
                                               vardo::ProfileInt(kWindowStatus, "BOTTOM", 800));
            placement.ptMinPosition = CPoint(0, 0);
            placement.ptMaxPosition = CPoint(-::GetSystemMetrics(SM_CXBORDER), -::GetSystemMetrics(SM_CYBORDER));
            LoadBarState(kBarState);
            SetWindowPlacement(&placement);
            nCmdShow = static_cast<int>(placement.showCmd);
        }
        CFrameWnd::ActivateFrame(nCmdShow);
        SetInitialTopRowHeight();
    });
}

void CMainFrame::SaveWindowStatus() {
    try {
        CWinApp* app = AfxGetApp();
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (app == nullptr || !GetWindowPlacement(&placement))
            return;
        const struct {
            const char* key;
            int value;
        } values[] = {{"FLAG", static_cast<int>(placement.flags)},
                      {"SHOWCMD", static_cast<int>(placement.showCmd)},
                      {"LEFT", placement.rcNormalPosition.left},
                      {"TOP", placement.rcNormalPosition.top},
                      {"RIGHT", placement.rcNormalPosition.right},
                      {"BOTTOM", placement.rcNormalPosition.bottom}};
        for (const auto& value : values)
            app->WriteProfileInt(kWindowStatus, value.key, value.value);
        SaveBarState(kBarState);
        for (const NamedFlag& toolbarSwitch : kToolbarSwitches)
            app->WriteProfileInt(kSettings, toolbarSwitch.name, this->*toolbarSwitch.member);
    } catch (...) {
        vardo::LogFailure("CMainFrame::SaveWindowStatus - Unknown exception caught");
    }
}

void CMainFrame::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CMainFrame::OnSize", [&] {
        const int messageRow = RowHeight(1); // before the layout follows the new size
        CFrameWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MINIMIZED)
            return;
        if (m_nInitialTopRowHeight == 0)
            SetInitialTopRowHeight();
        else
            KeepMessageRowHeight(messageRow);
    });
}

CSplitterWnd* CMainFrame::RootSplitter() const {
    const CVARDOViewObject* upper = m_viewFrame.Get(kUpperSplitter);
    return upper != nullptr ? dynamic_cast<CSplitterWnd*>(upper->GetParentWnd()) : nullptr;
}

int CMainFrame::RowHeight(int row) const {
    CSplitterWnd* root = RootSplitter();
    int height = 0, minimum = 0;
    if (root != nullptr && root->GetRowCount() > row)
        root->GetRowInfo(row, height, minimum);
    return height;
}

// Once per run: later sizes leave the rows to the user. The layer reports the sizes of the
// hidden window while it is being placed, so the first size that counts is the shown window's.
void CMainFrame::SetInitialTopRowHeight() {
    if (!m_bClientCreated || !IsWindowVisible() || IsIconic())
        return;
    CSplitterWnd* root = RootSplitter();
    if (root == nullptr)
        return;
    CRect window;
    GetWindowRect(&window);
    m_nInitialTopRowHeight = window.Height() * 3 / 4;
    root->SetRowInfo(0, m_nInitialTopRowHeight, 20);
    root->RecalcLayout();
}

// The splitter gives a new size to its last row; the message row keeps its height instead, so
// that a larger window (maximised) gives its room to the sheet above.
void CMainFrame::KeepMessageRowHeight(int messageRow) {
    CSplitterWnd* root = RootSplitter();
    if (root == nullptr || messageRow <= 0 || IsIconic())
        return;
    const int rows = RowHeight(0) + RowHeight(1);
    if (rows <= messageRow || rows - messageRow == RowHeight(0))
        return;
    root->SetRowInfo(0, std::max(rows - messageRow, 20), 20);
    root->RecalcLayout();
}

bool CMainFrame::AskYesNo(UINT nTextId) {
    return IVARDOProgramView::AskYesNo(nTextId, this) != FALSE;
}

INT_PTR CMainFrame::AskBeforeClosing(UINT nTextId) {
    CVARDOMessageDlg question(this);
    question.m_strText = vardo::LoadText(nTextId);
    question.m_strTitle = vardo::LoadText(IDS_VARDO_QUIT);
    question.m_strOkText = vardo::LoadText(IDS_VARDO_YES);
    question.m_strAbortText = vardo::LoadText(IDS_VARDO_NO);
    question.m_strCancelText = vardo::LoadText(IDS_VARDO_BUTTON_CANCEL);
    question.m_bShowAbort = TRUE;
    return question.DoModal();
}

void CMainFrame::OnClose() {
    try {
        CVARDOManagerDoc* doc = m_pDoc;
        // An exchange with the unit is under way: it ends first (cancelled where it may stop),
        // and the close comes again after it.
        if (doc != nullptr && doc->GetSession().IsBusy()) {
            if (AskYesNo(IDS_VARDO_CLOSE_DURING_EXCHANGE)) {
                doc->GetSession().Cancel();
                m_pSessionProgress->PostWhenEnded(m_hWnd, WM_CLOSE);
            }
            return;
        }
        const BOOL documentModified = doc != nullptr && doc->IsModified();
        CVARDOWorkSpace* workSpace = doc != nullptr ? doc->GetWorkSpace() : nullptr;
        if (workSpace != nullptr && workSpace->IsModified()) {
            const INT_PTR answer = AskBeforeClosing(IDS_VARDO_SAVE_WORKSPACE_QUESTION);
            if (answer == IDCANCEL)
                return;
            if (answer == IDOK) {
                // The user chose to keep the changes: a failed save (the document tells why) keeps
                // the program open with the workspace still marked as changed, so that nothing
                // is lost unasked.
                if (!doc->SaveAll())
                    return;
                if (m_pView != nullptr)
                    m_pView->SaveBackup();
            } else {
                zuk::LogLine(zuk::CMonitor::Notice, "CMainFrame::OnClose - Modified workspace not saved!");
            }
            workSpace->SetModified(FALSE);
        }
        CVARDOWorkTableCollection* programs = m_pView != nullptr ? m_pView->GetWorkTableCollection() : nullptr;
        if (programs != nullptr && documentModified && programs->GetProgramCount() >= 1) {
            const INT_PTR answer = AskBeforeClosing(IDS_VARDO_SAVE_PROGRAMS_QUESTION);
            if (answer == IDCANCEL)
                return;
            if (answer == IDOK) {
                m_pView->SaveBackup();
                if (!m_pView->SaveAllProgramsInFile())
                    return;
            } else {
                zuk::LogLine(zuk::CMonitor::Notice, "CMainFrame::OnClose - Modified programs not saved!");
            }
            doc->SetModifiedFlag(FALSE);
        }
        if (doc != nullptr)
            doc->SetModifiedFlag(FALSE);
        SaveWindowStatus();
    } catch (...) {
        vardo::LogFailure("CMainFrame::OnClose - Unknown exception caught");
    }
    CFrameWnd::OnClose();
}

LRESULT CMainFrame::OnSysCommand(WPARAM wParam, LPARAM) {
    vardo::Guarded("CMainFrame::OnSysCommand", [&] {
        if ((wParam & 0xFFF0u) != SC_CLOSE)
            return;
        if (CVARDOOpcServerFrameWnd* opcPane = GetOpcServerFrameWnd())
            opcPane->CloseOpcServerAVI();
        if (m_pView != nullptr)
            m_pView->m_bPumpMessages = FALSE;
        if (m_pDoc != nullptr)
            m_pDoc->DisconnectFromDevice();
    });
    return Default();
}

void CMainFrame::OnDestroy() {
    vardo::Guarded("CMainFrame::OnDestroy", [&] {
        m_recentWorkspaces.RemoveAll();
        m_recentPrograms.RemoveAll();
        // A child without a parent would show as a window of its own: it goes out of sight first.
        for (CWnd* child = GetWindow(GW_CHILD); child != nullptr;) {
            CWnd* next = child->GetWindow(GW_HWNDNEXT);
            child->ShowWindow(SW_HIDE);
            child->SetParent(nullptr);
            child = next;
        }
        m_viewFrame.Destroy();
    });
    CFrameWnd::OnDestroy();
}

void CMainFrame::OnUpdateFrameTitle(BOOL) {
    vardo::Guarded("CMainFrame::OnUpdateFrameTitle", [&] {
        // A tree of the left pane as the active view belongs to no document; the program has
        // one, the workspace document.
        CDocument* document = GetActiveDocument();
        if (document == nullptr)
            document = m_pDoc;
        SetWindowText(GetTitle() + " " + (document != nullptr ? document->GetTitle() : CString()));
    });
}

CVARDOCalibrationFormView* CMainFrame::GetCalibrationFormView() {
    return static_cast<CVARDOCalibrationFormView*>(GetNodeWindow(kCalibrationView));
}

CVARDOConfigFormView* CMainFrame::GetConfigFormView() {
    return static_cast<CVARDOConfigFormView*>(GetNodeWindow(kConfigView));
}

bool CMainFrame::IsFormViewWaiting(FormView view) {
    const int id = view == FormView::Calibration ? kCalibrationView : kConfigView;
    return FindLayoutNode(id) != nullptr && CVARDOViewFrame::IsWindowWaiting(m_viewFrame.Get(id));
}

CVARDOTableFormView* CMainFrame::GetTableFormView() {
    return static_cast<CVARDOTableFormView*>(GetNodeWindow(kTableView));
}

CVARDOGraphicFormView* CMainFrame::GetGraphicFormView() {
    return static_cast<CVARDOGraphicFormView*>(GetNodeWindow(kGraphicView));
}

CVARDONetworkVariableFormView* CMainFrame::GetNetworkVariableFormView() {
    return static_cast<CVARDONetworkVariableFormView*>(GetNodeWindow(kNetworkVariableView));
}

CVARDOGlobalVariableFormView* CMainFrame::GetGlobalVariableFormView() {
    return static_cast<CVARDOGlobalVariableFormView*>(GetNodeWindow(kGlobalVariableView));
}

CVARDOProgramFrameWnd* CMainFrame::GetProgramsFrame() {
    return vardo::Guarded("CMainFrame::GetProgramsFrame", static_cast<CVARDOProgramFrameWnd*>(nullptr), [&] {
        return static_cast<CVARDOProgramFrameWnd*>(GetNodeWindow(kProgramsFrame));
    });
}

IVARDOProgramsFrame* CMainFrame::ProgramsFrame() {
    return GetProgramsFrame();
}

IVARDOOpcServerPane* CMainFrame::OpcServerPane() {
    return GetOpcServerFrameWnd();
}

int CMainFrame::ActiveMainTab() {
    CVARDOTabView* tabs = GetTabView();
    return tabs != nullptr ? tabs->GetActiveTabIndex() : -1;
}

CComboBox* CMainFrame::ZoomBox() {
    auto* bar = dynamic_cast<CVARDOMainToolBar*>(GetControlBar(AFX_IDW_TOOLBAR));
    return bar != nullptr ? &bar->GetZoomComboBox() : nullptr;
}

void CMainFrame::EnableZoomBox(BOOL enable) {
    m_wndToolBar.SetZoomBoxWindowEnableState(enable);
}

CVARDOMonitorFormView* CMainFrame::GetMonitorFormView() {
    return static_cast<CVARDOMonitorFormView*>(GetNodeWindow(kMonitorView));
}

CVARDOTabView* CMainFrame::GetMainTabView() {
    return static_cast<CVARDOTabView*>(GetNodeWindow(kMainTabView));
}

CVARDOTabView* CMainFrame::GetTabView() {
    return GetMainTabView();
}

CVARDOTabDisplay* CMainFrame::GetTabDisplay() {
    return static_cast<CVARDOTabDisplay*>(GetNodeWindow(kTabDisplay));
}

CListView* CMainFrame::GetMessageListView() {
    return static_cast<CListView*>(GetNodeWindow(kMessageList));
}

CVARDOWorkSpaceView* CMainFrame::GetWorkSpaceView() {
    return static_cast<CVARDOWorkSpaceView*>(GetNodeWindow(kWorkSpaceView));
}

CVARDOManagerView* CMainFrame::GetProgramsView() {
    return m_pView;
}

IVARDOProgramView* CMainFrame::ProgramView() {
    return GetProgramsView();
}

CVARDOProjectTreeView* CMainFrame::GetNetworkTreeView() {
    CVARDONetworkFrameWnd* frame = GetNetworkFrameWnd();
    return frame != nullptr ? frame->GetTreeView() : nullptr;
}

CVARDODataTreeView* CMainFrame::GetDataTreeView() {
    CVARDODataFrameWnd* frame = GetDataFrameWnd();
    return frame != nullptr ? frame->GetTreeView() : nullptr;
}

CVARDOOpcServerTreeView* CMainFrame::GetOpcServerTreeView() {
    CVARDOOpcServerFrameWnd* frame = GetOpcServerFrameWnd();
    return frame != nullptr ? frame->GetTreeView() : nullptr;
}

IVARDOOpcServerTree* CMainFrame::OpcServerTree() {
    return GetOpcServerTreeView();
}

IVARDOMainFrame::TreeViews CMainFrame::GetTreeViews() {
    return {GetNetworkTreeView(), GetDataTreeView(), GetOpcServerTreeView()};
}

void CMainFrame::AppendToTitle(const CString& text) {
    SetTitle(GetTitle() + text);
}

BOOL CMainFrame::SetActiveMainTabViewWithIndex(int index) {
    return vardo::Guarded("CMainFrame::SetActiveMainTabViewWithIndex", FALSE, [&]() -> BOOL {
        CVARDOTabView* tabs = GetMainTabView();
        if (tabs == nullptr) {
            vardo::LogFailure("CMainFrame::SetActiveMainTabViewWithIndex - Failed to get main tab view");
            return FALSE;
        }
        if (index < ProgramsTab || index > GlobalVariableTab) {
            CString text;
            text.Format("CMainFrame::SetActiveMainTabViewWithIndex - Invalid index: %i", index);
            vardo::LogFailure(text);
            return FALSE;
        }
        tabs->SetActivePane(index, TRUE);
        m_wndToolBar.SetZoomBoxWindowEnableState(index == ProgramsTab);
        if (index == ProgramsTab) {
            SetActiveProgramsView();
            if (m_pView != nullptr)
                m_pView->ViewEntryToolBar();
        } else if (CVARDOProgramFrameWnd* programs = GetProgramsFrame()) {
            programs->ViewEntryToolBar(FALSE);
        }
        return TRUE;
    });
}

void CMainFrame::SetStatusBarWithoutConnection() {
    vardo::Guarded("CMainFrame::SetStatusBarWithoutConnection", [&] {
        if (::IsWindow(m_wndStatusBar.m_hWnd))
            m_wndStatusBar.SetDisconnected();
    });
}

void CMainFrame::SetActiveProgramsView() {
    vardo::Guarded("CMainFrame::SetActiveProgramsView", [&] {
        if (m_bClientCreated && m_pView != nullptr)
            SetActiveView(m_pView);
    });
}

int CMainFrame::IsTroviboxConnected() {
    return vardo::Guarded("CMainFrame::IsTroviboxConnected", 0,
                          [&] { return m_pDoc != nullptr ? static_cast<int>(m_pDoc->IsDeviceConnected()) : 0; });
}

void CMainFrame::StopAdminMode() {
    m_bAdminMode = FALSE;
    m_adminKeys.Reset();
}
