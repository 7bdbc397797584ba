#include "app/ui/frame/CVARDOTabView.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOCalibrationFormView.h"
#include "app/ui/frame/CVARDOConfigFormView.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/programview/CVARDOManagerView.h"

IMPLEMENT_DYNCREATE(CVARDOTabView, CVARDOTabWnd)

BEGIN_MESSAGE_MAP(CVARDOTabView, CVARDOTabWnd)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

enum Tab {
    kProgramsTab = 0,
    kConfigurationTab = 1,
    kCalibrationTab = 2,
    kNetworkVariableTab = 5,
    kGlobalVariableTab = 6
};

} // namespace

CVARDOTabView::CVARDOTabView() {
    m_bAutoDelete = TRUE;
}

void CVARDOTabView::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTabView::OnLButtonUp", [&] {
        CVARDOTabWnd::OnLButtonUp(nFlags, point);
        UpdateActiveTab();
    });
}

void CVARDOTabView::UpdateActiveTab() {
    vardo::Guarded("CVARDOTabView::OnLButtonUp", [&] {
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        if (app == nullptr) {
            vardo::LogFailure("CVARDOTabView::OnLButtonUp - Failed to get main application");
            return;
        }
        CMainFrame* frame = app->GetMainFrame();
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOTabView::OnLButtonUp - Failed to get main frame");
            return;
        }
        CVARDOMainToolBar& toolBar = frame->GetMainToolBar();
        auto* programs = dynamic_cast<CVARDOProgramFrameWnd*>(GetTabWnd(kProgramsTab));
        CVARDOManagerView* view = programs != nullptr ? programs->GetView() : nullptr;
        const int active = GetActiveTab();
        if (active == kProgramsTab) {
            if (view != nullptr)
                view->ViewEntryToolBar();
            toolBar.SetZoomBoxWindowEnableState(TRUE);
        } else {
            if (programs != nullptr)
                programs->ViewEntryToolBar(FALSE);
            toolBar.SetZoomBoxWindowEnableState(FALSE);
            if (view != nullptr)
                view->StopCurrentValueTimer();
            frame->StopValueReadAVI();
        }
        if (active == kConfigurationTab)
            if (auto* config = dynamic_cast<CVARDOConfigFormView*>(GetTabWnd(kConfigurationTab)))
                config->UpdateActivePage(TRUE);
        if (active == kCalibrationTab)
            if (auto* calibration = dynamic_cast<CVARDOCalibrationFormView*>(GetTabWnd(kCalibrationTab)))
                calibration->UpdateActivePage(TRUE);
        if (view != nullptr && active != kNetworkVariableTab)
            view->StopCurrentNetworkValueTimer();
        if (view != nullptr && active != kGlobalVariableTab)
            view->StopCurrentGlobalVariableValueTimer();
    });
}
