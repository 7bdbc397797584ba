// What the connected unit asks of the main frame: the layer's timers, the animations of the link
// and of the value reading, the application's tracking of the user's input, the settings of the
// connection timers, the prompt before an idle link ends, and the program view's current values.
#include "app/ui/frame/CMainFrame.h"

#include "app/core/Vocabulary.h"
#include "win/WinBase.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPropertyDlg.h"
#include "app/ui/frame/CVARDOLayerTimer.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/ProfileValues.h"
#include "app/ui/programview/CVARDOManagerView.h"

std::unique_ptr<IVARDOUnitTimer> CMainFrame::StartUnitTimer(UINT periodMs, std::function<void()> tick) {
    auto timer = std::make_unique<CVARDOLayerTimer>(periodMs, std::move(tick));
    return timer->IsRunning() ? std::move(timer) : nullptr;
}

void CMainFrame::ShowValueReading(bool reading) {
    if (reading)
        PlayValueReadAVI();
    else
        StopValueReadAVI();
}

bool CMainFrame::StartInputTracking() {
    IVARDOApplication* app = IVARDOApplication::Running();
    return app != nullptr && app->InitialiseIdleTracker();
}

bool CMainFrame::StopInputTracking() {
    IVARDOApplication* app = IVARDOApplication::Running();
    return app != nullptr && app->TerminatedIdleTracker();
}

DWORD CMainFrame::LastInputTick() {
    IVARDOApplication* app = IVARDOApplication::Running();
    return app != nullptr ? app->GetLastInputTick() : ::GetTickCount();
}

int CMainFrame::UnitSetting(const char* key, int fallback) {
    return vardo::ProfileInt("Settings", key, fallback);
}

bool CMainFrame::AskEndIdleLink() {
    CVARDOConnectionPropertyDlg dialog;
    if (m_pView == nullptr ||
        !m_pView->GetConnectionAttributes(dialog.m_strName, dialog.m_strMacAddress, dialog.m_strIpAddress,
                                          dialog.m_strType, dialog.m_strConnectedSince))
        return false;
    dialog.m_strCaption = vardo::LoadText(IDS_VARDO_IDLE_DISCONNECTION_CAPTION);
    dialog.m_bCountdown = TRUE;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::ShowsCurrentValues() {
    return m_pView != nullptr && m_pView->m_bCurrentValues;
}

void CMainFrame::ReadCurrentValues() {
    if (m_pView != nullptr)
        m_pView->ReadCurrentValuesOnTimer();
}
