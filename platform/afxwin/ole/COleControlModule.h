// The application object of a control server: the module's own CWinApp, living under the
// module's own state, so that the module's strings, resources, profile and help are its own and
// the program's stay the program's. The module makes it with its state selected and reaches it
// under that state; its profile is "<name>.INI" in the company folder unless it sets a
// registry key.
//
//     CZukProgressCtrlApp& ProgressApp() {
//         AFX_MANAGE_STATE(AfxGetStaticModuleState());
//         static CZukProgressCtrlApp app;
//         return app;
//     }
#pragma once

#include "afxwin/docview/CWinApp.h"
#include "win/Resource.h"

class COleControlModule : public CWinApp {
    DECLARE_DYNAMIC(COleControlModule)
public:
    // Made under the module's state: that state is the one it belongs to.
    explicit COleControlModule(LPCSTR lpszAppName);
    ~COleControlModule() override;

    // The state the module's calls select.
    win::ModuleState* ModuleState() const { return m_moduleState; }

private:
    win::ModuleState* m_moduleState;
};
