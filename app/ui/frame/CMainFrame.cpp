#include "app/ui/frame/CMainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CVARDOCalibrationFormView* CMainFrame::GetCalibrationFormView() {
    return nullptr;
}

CVARDOConfigFormView* CMainFrame::GetConfigFormView() {
    return nullptr;
}

CVARDOGraphicFormView* CMainFrame::GetGraphicFormView() {
    return nullptr;
}

CVARDOMonitorFormView* CMainFrame::GetMonitorFormView() {
    return nullptr;
}

CVARDOProjectTreeView* CMainFrame::GetNetworkTreeView() {
    return nullptr;
}

CVARDODataTreeView* CMainFrame::GetDataTreeView() {
    return nullptr;
}

CVARDOOpcServerTreeView* CMainFrame::GetOpcServerTreeView() {
    return nullptr;
}

CVARDOTabDisplay* CMainFrame::GetTabDisplay() {
    return nullptr;
}

void CMainFrame::PlayConnectionAVI(BOOL) {}

void CMainFrame::StopConnectionAVI() {}

BOOL CMainFrame::RestartConnectedDevice(BOOL) {
    return FALSE;
}

void CMainFrame::SetActiveMainTabViewWithIndex(int) {}

void CMainFrame::SetStatusBarWithoutConnection() {}

void CMainFrame::StopAdminMode() {
    m_bAdminMode = FALSE;
}
