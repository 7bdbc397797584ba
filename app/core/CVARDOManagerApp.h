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
};
