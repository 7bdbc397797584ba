#include "controls/progress/CZukProgressCtrlApp.h"

#include "afx/AfxResource.h"

CZukProgressCtrlApp::CZukProgressCtrlApp() : COleControlModule("ZukProgressCtrl") {}

CZukProgressCtrlApp& ZukProgressCtrlApp() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    static CZukProgressCtrlApp app;
    return app;
}
