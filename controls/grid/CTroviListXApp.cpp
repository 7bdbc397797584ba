#include "controls/grid/CTroviListXApp.h"

#include "afx/AfxResource.h"
#include "win/Module.h"

CTroviListXApp::CTroviListXApp() : COleControlModule("TroviListX") {
    InitInstance();
}

BOOL CTroviListXApp::InitInstance() {
    // The compiled help of the module's name, beside the module.
    char path[4096] = {};
    GetModuleFileName(AfxGetInstanceHandle(), path, sizeof path);
    const CString module(path);
    m_strHelpFile = module.Left(module.ReverseFind('/') + 1) + "TroviListX.chm";
    m_pszHelpFilePath = m_strHelpFile;
    return TRUE;
}

CTroviListXApp& TroviListXApp() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    static CTroviListXApp app;
    return app;
}
