#include "afxwin/ole/COleControlModule.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/ModuleApp.h"

IMPLEMENT_DYNAMIC(COleControlModule, CWinApp)

COleControlModule::COleControlModule(LPCSTR lpszAppName)
    : CWinApp(lpszAppName), m_moduleState(win::CurrentModuleState()) {}

// The end runs when the module unloads, under whichever state its caller had.
COleControlModule::~COleControlModule() {
    afxwin::ModuleApp::Forget(m_moduleState, this);
    afxwin::detail::ForgetAppNameSource(m_moduleState, &m_pszAppName);
}
