// The program's application object: the window layer's application beside the window-free core
// (edition, product names, language module, registered document). Windows reach it through
// AfxGetApp and Running.
#pragma once

#include "afxwin/docview/CWinApp.h"
#include "app/core/CVARDOManagerAppCore.h"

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
};
