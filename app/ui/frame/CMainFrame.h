// The program's main frame: the left pane with the three trees, the right-hand tab pane with the
// program view and the form views, the message pane below, the main tool bar with its zoom box
// and animations, and the status bar. It reads and writes its placement, asks before it closes,
// and is the hub through which views, trees and the document find each other. What the rest of
// the program asks of it is virtual, so that tests put a recording frame in its place.
#pragma once

#include "afx/CMapStringToString.h"
#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/docview/CFrameWnd.h"
#include "app/ui/frame/CVARDOMainToolBar.h"
#include "app/ui/frame/CVARDOStatusBarCtrl.h"
#include "app/ui/frame/CVARDOViewFrame.h"

class CListView;
class CVARDOCalibrationFormView;
class CVARDOConfigFormView;
class CVARDODataTreeView;
class CVARDOGlobalVariableFormView;
class CVARDOGraphicFormView;
class CVARDOManagerApp;
class CVARDOManagerDoc;
class CVARDOManagerView;
class CVARDOMonitorFormView;
class CVARDONetworkVariableFormView;
class CVARDOOpcServerTreeView;
class CVARDOProgramFrameWnd;
class CVARDOProjectTreeView;
class CVARDOTabDisplay;
class CVARDOTableFormView;
class CVARDOTabView;
class CVARDOWorkSpaceView;
struct CCreateContext;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The tabs of the right-hand tab view, in their order.
    enum MainTab { ProgramsTab = 0, ConfigTab, CalibrationTab, TableTab, GraphicTab, NetworkVariableTab,
                   GlobalVariableTab };

    CMainFrame();
    ~CMainFrame() override;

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
    virtual CVARDOCalibrationFormView* GetCalibrationFormView();
    virtual CVARDOConfigFormView* GetConfigFormView();
    virtual CVARDOTableFormView* GetTableFormView();
    virtual CVARDOGraphicFormView* GetGraphicFormView();
    virtual CVARDONetworkVariableFormView* GetNetworkVariableFormView();
    virtual CVARDOGlobalVariableFormView* GetGlobalVariableFormView();
    virtual CVARDOMonitorFormView* GetMonitorFormView();
    virtual CVARDOProjectTreeView* GetNetworkTreeView();
    virtual CVARDODataTreeView* GetDataTreeView();
    virtual CVARDOOpcServerTreeView* GetOpcServerTreeView();
    virtual CVARDOTabDisplay* GetTabDisplay();
    // The message list in front of the lower pane.
    virtual CListView* GetMessageListView();
    // The left pane's view with the tree tabs, and the right-hand tab view.
    virtual CVARDOWorkSpaceView* GetWorkSpaceView();
    virtual CVARDOTabView* GetMainTabView();
    virtual CVARDOTabView* GetTabView();
    virtual CVARDOProgramFrameWnd* GetProgramsFrame();
    // The program view the frame made its active view at creation.
    virtual CVARDOManagerView* GetProgramsView();

    // TRUE plays the connection animation in the status bar, FALSE the warning animation.
    virtual void PlayConnectionAVI(BOOL bConnection);
    virtual void StopConnectionAVI();
    // With FALSE no confirmation question of its own.
    virtual BOOL RestartConnectedDevice(BOOL bAsk);
    // Brings tab `index` (MainTab) of the right-hand tab view to the front; the zoom box is
    // enabled only for the programs tab. FALSE for an index out of range or without the view.
    virtual BOOL SetActiveMainTabViewWithIndex(int index);
    virtual void SetStatusBarWithoutConnection();
    virtual void SetActiveProgramsView();
    virtual void StopAdminMode();
    // The document's connection state; 0 without a document.
    virtual int IsTroviboxConnected();

    CVARDOMainToolBar& GetMainToolBar() { return m_wndToolBar; }
    CVARDOStatusBarCtrl& GetStatusBar() { return m_wndStatusBar; }
    CVARDOViewFrame& GetViewFrame() { return m_viewFrame; }

    // The hidden administrator mode is on.
    BOOL m_bAdminMode = FALSE;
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
    void OnExtrasZuzScan();
    void OnDeviceAllRemove();
    void OnRemoveAllDeviceMeasuredData();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    // The system Close command ends the device connection before the framework closes.
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The window of layout node `nId` when the layout holds the node and its window is of the
    // node's class; null otherwise.
    CWnd* GetNodeWindow(int nId) const;
    // Row 0 of the root splitter at three quarters of the window's height, the first time the
    // shown window has a size.
    void SetInitialTopRowHeight();
    // The three-button question of the close; IDOK (yes), IDABORT (no) or IDCANCEL.
    INT_PTR AskBeforeClosing(UINT nTextId);

    CVARDOManagerApp* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CVARDOManagerView* m_pView = nullptr;
    CCreateContext* m_pContext = nullptr;
    CVARDOMainToolBar m_wndToolBar;
    CVARDOStatusBarCtrl m_wndStatusBar;
    CAnimateCtrl m_connectionAnimation;
    CAnimateCtrl m_valueReadAnimation;
    CVARDOViewFrame m_viewFrame;
    CMapStringToString m_recentWorkspaces{10};
    CMapStringToString m_recentPrograms{10};
    BOOL m_bFirstActivation = TRUE;
    BOOL m_bClientCreated = FALSE;
    int m_nInitialTopRowHeight = 0;
};
