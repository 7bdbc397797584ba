#include "app/core/CVARDOManagerApp.h"

#include "app/core/Guard.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/WinBase.h"

namespace {
// One tracker per process: the input hooks that move it are the UI thread's.
DWORD lastInputTick = 0;
} // namespace

IMPLEMENT_DYNAMIC(CVARDOManagerApp, CWinApp)

CVARDOManagerApp::CVARDOManagerApp(Edition edition) : CWinApp(nullptr), CVARDOManagerAppCore(edition) {}

CVARDOManagerApp::~CVARDOManagerApp() = default;

CVARDOManagerApp* CVARDOManagerApp::Running() {
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->IsKindOf(RUNTIME_CLASS(CVARDOManagerApp)) ? static_cast<CVARDOManagerApp*>(app)
                                                                            : nullptr;
}

BOOL CVARDOManagerApp::SetLastTickToZero() {
    return vardo::Guarded("CVARDOManagerApp::SetLastTickToZero", FALSE, [] {
        lastInputTick = ::GetTickCount();
        return TRUE;
    });
}

DWORD CVARDOManagerApp::GetLastTick() {
    return lastInputTick;
}

void CVARDOManagerApp::ForgetTreeView(const CVARDOBrowserView* view) {
    if (view == nullptr)
        return;
    if (static_cast<const CVARDOBrowserView*>(m_pProjectTreeView) == view)
        m_pProjectTreeView = nullptr;
    if (static_cast<const CVARDOBrowserView*>(m_pDataTreeView) == view)
        m_pDataTreeView = nullptr;
    if (static_cast<const CVARDOBrowserView*>(m_pOpcServerTreeView) == view)
        m_pOpcServerTreeView = nullptr;
}
