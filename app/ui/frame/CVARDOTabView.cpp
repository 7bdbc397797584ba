#include "app/ui/frame/CVARDOTabView.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/programview/CVARDOManagerView.h"

IMPLEMENT_DYNCREATE(CVARDOTabView, CVARDOTabWnd)

BEGIN_MESSAGE_MAP(CVARDOTabView, CVARDOTabWnd)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// The pages behind the programs are made when the user first turns to them.
CVARDOTabView::CVARDOTabView() {
    m_bAutoDelete = TRUE;
    m_bLaterPagesWhenShown = TRUE;
}

void CVARDOTabView::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTabView::OnLButtonUp", [&] {
        CVARDOTabWnd::OnLButtonUp(nFlags, point);
        UpdateActiveTab();
    });
}

void CVARDOTabView::UpdateActiveTab() {
    vardo::Guarded("CVARDOTabView::OnLButtonUp", [&] {
        if (!FetchPointers())
            return;
        const int active = GetActiveTab();
        if (active == CMainFrame::ProgramsTab)
            ShowProgramsTab();
        else if (active == CMainFrame::ConfigTab && m_pConfigView != nullptr)
            m_pConfigView->UpdateActivePage(TRUE);
        else if (active == CMainFrame::CalibrationTab && m_pCalibrationView != nullptr)
            m_pCalibrationView->UpdateActivePage(TRUE);
        if (active != CMainFrame::ProgramsTab)
            LeaveProgramsTab();
        if (m_pView != nullptr && active != CMainFrame::NetworkVariableTab)
            m_pView->StopCurrentNetworkValueTimer();
        if (m_pView != nullptr && active != CMainFrame::GlobalVariableTab)
            m_pView->StopCurrentGlobalVariableValueTimer();
    });
}

bool CVARDOTabView::FetchPointers() {
    if (m_pProgramFrame == nullptr)
        m_pProgramFrame = dynamic_cast<CVARDOProgramFrameWnd*>(GetTabWnd(CMainFrame::ProgramsTab));
    if (m_pConfigView == nullptr)
        m_pConfigView = dynamic_cast<CVARDOConfigFormView*>(GetTabWnd(CMainFrame::ConfigTab));
    if (m_pCalibrationView == nullptr)
        m_pCalibrationView = dynamic_cast<CVARDOCalibrationFormView*>(GetTabWnd(CMainFrame::CalibrationTab));
    if (m_pView == nullptr && m_pProgramFrame != nullptr)
        m_pView = m_pProgramFrame->GetView();
    if (m_pApp == nullptr)
        m_pApp = IVARDOApplication::Running();
    if (m_pApp == nullptr) {
        vardo::LogFailure("CVARDOTabView::OnLButtonUp - Failed to get main application");
        return false;
    }
    if (m_pMainFrame == nullptr)
        m_pMainFrame = CMainFrame::Of(m_pApp);
    if (m_pMainFrame == nullptr) {
        vardo::LogFailure("CVARDOTabView::OnLButtonUp - Failed to get main frame");
        return false;
    }
    return true;
}

// The entry tool bar as the program view wants it, the zoom box, and the cyclic current values
// where they were running.
void CVARDOTabView::ShowProgramsTab() {
    if (m_pView == nullptr)
        return;
    m_pView->ViewEntryToolBar();
    m_pMainFrame->GetMainToolBar().SetZoomBoxWindowEnableState(TRUE);
    if (m_pView->ConnectedUnit().m_bCyclicValues && m_pView->m_bCurrentValues) {
        m_pMainFrame->PlayValueReadAVI();
        m_pView->StartCurrentValueTimer();
    }
}

void CVARDOTabView::LeaveProgramsTab() {
    if (m_pProgramFrame != nullptr)
        m_pProgramFrame->ViewEntryToolBar(FALSE);
    m_pMainFrame->GetMainToolBar().SetZoomBoxWindowEnableState(FALSE);
    if (m_pView != nullptr)
        m_pView->StopCurrentValueTimer();
    m_pMainFrame->StopValueReadAVI();
}
