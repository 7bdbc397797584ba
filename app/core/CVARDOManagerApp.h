// The program's application object: the window layer's application beside the window-free core
// (edition, product names, language module, registered document). Windows reach it through
// AfxGetApp and Running.
#pragma once

#include "afxwin/docview/CWinApp.h"
#include "app/core/CVARDOManagerAppCore.h"

class CVARDOBrowserView;
class CVARDODataTreeView;
class CVARDOOpcServerTreeView;
class CVARDOProjectTreeView;

class CVARDOManagerApp : public CWinApp, public CVARDOManagerAppCore {
    DECLARE_DYNAMIC(CVARDOManagerApp)
public:
    explicit CVARDOManagerApp(Edition edition = TBQ);
    ~CVARDOManagerApp() override;

    // The running application object when it is the program's own (AfxGetApp); null otherwise.
    static CVARDOManagerApp* Running();

    // The idle time since the user's last input, kept once for the process: long operations
    // that pump messages restart it, so that an idle connection is not dropped meanwhile.
    // The last input tick becomes now (the layer's GetTickCount); TRUE.
    BOOL SetLastTickToZero();
    DWORD GetLastTick();

    // ---- The trees of the left pane ----
    // Each tree registers itself on its initial update; null until it has. A tree whose window
    // goes clears its own entry (ForgetTreeView), so that no pointer outlives its window.
    void SetProjectTreeView(CVARDOProjectTreeView* view) { m_pProjectTreeView = view; }
    void SetDataTreeView(CVARDODataTreeView* view) { m_pDataTreeView = view; }
    void SetOpcServerTreeView(CVARDOOpcServerTreeView* view) { m_pOpcServerTreeView = view; }
    CVARDOProjectTreeView* GetProjectTreeView() const { return m_pProjectTreeView; }
    CVARDODataTreeView* GetDataTreeView() const { return m_pDataTreeView; }
    CVARDOOpcServerTreeView* GetOpcServerTreeView() const { return m_pOpcServerTreeView; }
    void ForgetTreeView(const CVARDOBrowserView* view);

private:
    CVARDOProjectTreeView* m_pProjectTreeView = nullptr;
    CVARDODataTreeView* m_pDataTreeView = nullptr;
    CVARDOOpcServerTreeView* m_pOpcServerTreeView = nullptr;
};
