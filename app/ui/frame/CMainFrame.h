// The program's main frame: the left pane with the three trees, the right-hand tab pane with the
// program view and the form views, the status bar with its connection animation. What the
// workspace document asks of it is virtual, so that tests put a recording frame in its place.
#pragma once

#include "afxwin/docview/CFrameWnd.h"

class CVARDOCalibrationFormView;
class CVARDOConfigFormView;
class CVARDOGraphicFormView;
class CVARDOMonitorFormView;
class CVARDOProjectTreeView;
class CVARDODataTreeView;
class CVARDOOpcServerTreeView;
class CVARDOTabDisplay;
class CVARDOTabView;
class CVARDOWorkSpaceView;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The views of the panes; null while a pane or view does not exist.
    virtual CVARDOCalibrationFormView* GetCalibrationFormView();
    virtual CVARDOConfigFormView* GetConfigFormView();
    virtual CVARDOGraphicFormView* GetGraphicFormView();
    virtual CVARDOMonitorFormView* GetMonitorFormView();
    virtual CVARDOProjectTreeView* GetNetworkTreeView();
    virtual CVARDODataTreeView* GetDataTreeView();
    virtual CVARDOOpcServerTreeView* GetOpcServerTreeView();
    virtual CVARDOTabDisplay* GetTabDisplay();
    // The left pane's view with the tree tabs, and the right-hand tab view.
    virtual CVARDOWorkSpaceView* GetWorkSpaceView();
    virtual CVARDOTabView* GetTabView();

    // TRUE plays the connection animation in the status bar, FALSE the warning animation.
    virtual void PlayConnectionAVI(BOOL bConnection);
    virtual void StopConnectionAVI();
    // With FALSE no confirmation question of its own.
    virtual BOOL RestartConnectedDevice(BOOL bAsk);
    virtual void SetActiveMainTabViewWithIndex(int index);
    virtual void SetStatusBarWithoutConnection();
    virtual void StopAdminMode();

    // The hidden administrator mode is on.
    BOOL m_bAdminMode = FALSE;
    // A configuration connection is open; the document's disconnect resets it.
    int m_nConfigurationConnection = 0;
    // 1 when the language library is present (German is built in); the status bar's language
    // menu offers only these.
    int m_bEnglishLanguage = 0;
    int m_bFrenchLanguage = 0;
    int m_bItalianLanguage = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
