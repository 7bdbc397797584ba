#include "app/core/CVARDOManagerApp.h"

IMPLEMENT_DYNAMIC(CVARDOManagerApp, CWinApp)

CVARDOManagerApp::CVARDOManagerApp(Edition edition) : CWinApp(nullptr), CVARDOManagerAppCore(edition) {}

CVARDOManagerApp::~CVARDOManagerApp() = default;

CVARDOManagerApp* CVARDOManagerApp::Running() {
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->IsKindOf(RUNTIME_CLASS(CVARDOManagerApp)) ? static_cast<CVARDOManagerApp*>(app)
                                                                            : nullptr;
}
