// The main frame as a listener of the document: the windows it holds follow the document's
// announcements, so that the document drives none of them by name.
#include "app/ui/frame/CMainFrame.h"

#include "app/core/Guard.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/framework/CVARDOChannelHint.h"

void CMainFrame::OnDocumentHint(IVARDODocument::Hint hint, CObject* object) {
    vardo::Guarded("CMainFrame::OnDocumentHint", [&] {
        switch (hint) {
        case IVARDODocument::Hint::TcpIpConnected:
            if (CVARDOTabDisplay* display = GetTabDisplay())
                display->UpdateDisplay();
            break;
        case IVARDODocument::Hint::ConnectionReset:
            ResetAfterDisconnect();
            break;
        case IVARDODocument::Hint::ChannelColourChanged:
            if (auto* channel = dynamic_cast<CVARDOChannelHint*>(object))
                if (CVARDOGraphicFormView* chart = GetGraphicFormView())
                    chart->InvalidateChannel(channel->GetId());
            break;
        default:
            break;
        }
    });
}

void CMainFrame::ResetAfterDisconnect() {
    if (m_bAdminMode)
        StopAdminMode();
    StopConnectionAVI();
    if (CVARDOMonitorFormView* monitor = GetMonitorFormView()) {
        monitor->StopMonitoring();
        monitor->EnableMonitorWindow(FALSE);
    }
    if (CVARDOTabDisplay* display = GetTabDisplay())
        display->UpdateDisplay();
    ResetShownFormViews();
    SetActiveMainTabViewWithIndex(0);
    SetStatusBarWithoutConnection();
    m_nConfigurationConnection = 0;
}

std::optional<IVARDOViewsFrame::FormView> CMainFrame::ResetShownFormViews() {
    std::optional<FormView> missing;
    if (!IsFormViewWaiting(FormView::Calibration)) {
        if (CVARDOCalibrationFormView* calibration = GetCalibrationFormView())
            calibration->ResetAllPages();
        else
            missing = FormView::Calibration;
    }
    if (!IsFormViewWaiting(FormView::Configuration)) {
        if (CVARDOConfigFormView* configuration = GetConfigFormView())
            configuration->ResetAllPages();
        else if (!missing)
            missing = FormView::Configuration;
    }
    return missing;
}
