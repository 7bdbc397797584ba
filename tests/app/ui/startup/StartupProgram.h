// The program as it starts, on what stands of its windows: the main frame with window-free
// stand-ins of the three trees in the left pane's place (the document's start needs them), and
// the application object whose document template makes that frame. The in-process tests and
// the probe program the process tests start both use it.
#pragma once

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

namespace startuptest {

class StartupFrame : public CMainFrame {
    DECLARE_DYNCREATE(StartupFrame)
public:
    CVARDOProjectTreeView* GetNetworkTreeView() override { return &m_projectTree; }
    CVARDODataTreeView* GetDataTreeView() override { return &m_dataTree; }
    CVARDOOpcServerTreeView* GetOpcServerTreeView() override { return &m_opcTree; }

private:
    CVARDOProjectTreeView m_projectTree;
    CVARDODataTreeView m_dataTree;
    CVARDOOpcServerTreeView m_opcTree;
};

class StartupApp : public CVARDOManagerApp {
public:
    using CVARDOManagerApp::m_pRecentFileList;

protected:
    CSingleDocTemplate* CreateDocTemplate() override;
};

} // namespace startuptest
