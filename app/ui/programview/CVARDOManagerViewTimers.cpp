// The connection's state as the view sees it and the view's window timers: the keep-alive echo,
// the idle check with its disconnection prompt, the refresh of the current values and the backup
// copies of the workspace and the programs; the command that switches the current values on the
// boxes and chooses how they are read (the reading is CVARDOBoxValueReading's work), and the
// current value of one entry in the device.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/framework/ProfileValues.h"
#include "app/ui/Resource.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "afxwin/window/CCmdUI.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dialogs/bustests/CVARDOCurrentValueMonitoringDlg.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPropertyDlg.h"
#include "app/ui/dialogs/device/NYXDlgChannelCurrValue.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDOBoxValueReading.h"
#include "app/device/CVARDOSavedRoute.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "win/KnownFolders.h"
#include "win/WinBase.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr UINT_PTR kEchoTimer = 32834;
constexpr UINT_PTR kIdleTimer = 33717;
constexpr UINT_PTR kCurrentValueTimer = 32880;
constexpr UINT_PTR kBackupTimer = 33604;
constexpr int kHealthyEchoPeriodMs = 60000;
constexpr int kFailingEchoPeriodMs = 3000;
// The sixth failure in a row ends the connection.
constexpr int kEchoFailuresLogged = 5;
// The prompt comes this long before the idle time the setting names.
constexpr DWORD kIdlePromptLeadMs = 15000;
constexpr const char* kTimerSettings = "Settings";

// A form view's cyclic reading stopped and its timer removed, each failure logged under `where`.
template <class FormView> void StopFormViewValues(FormView* view, const CString& where, const char* what) {
    if (view == nullptr)
        return;
    if (!view->StopValueTimer()) {
        vardo::LogFailure(where + " - Failed to stop " + what + " value timer");
        return;
    }
    if (!view->RemoveValueTimer())
        vardo::LogFailure(where + " - Failed to remove " + what + " value timer");
}

// The main frame the view found at its initial update, else the running application's.
CMainFrame* KnownMainFrame(CMainFrame* found) {
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    return found != nullptr ? found : app != nullptr ? app->GetMainFrame() : nullptr;
}

CString JoinedPath(CString folder, const CString& name) {
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        folder += '/';
    return folder + name;
}

} // namespace

BOOL CVARDOManagerView::IsDeviceConnected() {
    CVARDOManagerDoc* document = GetManagerDocument();
    return document != nullptr ? document->IsDeviceConnected() : FALSE;
}

// ---- The keep-alive echo and the idle check.

void CVARDOManagerView::StartEchoTimer(int periodMs) {
    vardo::Guarded("CVARDOManagerView::StartEchoTimer", [&] {
        m_nEchoFailures = 0;
        if (m_hWnd != nullptr)
            m_nEchoTimer = SetTimer(kEchoTimer, static_cast<UINT>(periodMs), nullptr);
        StartCheckDisconnectionTimer(static_cast<UINT>(periodMs));
    });
}

void CVARDOManagerView::StopEchoTimer() {
    vardo::Guarded("CVARDOManagerView::StopEchoTimer", [&] {
        if (m_nEchoTimer != 0 && m_hWnd != nullptr)
            KillTimer(kEchoTimer);
        m_nEchoTimer = 0;
        StopCheckDisconnectionTimer();
    });
}

BOOL CVARDOManagerView::StartCheckDisconnectionTimer(UINT echoPeriodMs) {
    return vardo::Guarded("CVARDOManagerView::StartCheckDisconnectionTimer", FALSE, [&]() -> BOOL {
        if (!IsDeviceConnected())
            return FALSE;
        m_nAutoDisconnectMinutes = vardo::ProfileInt(kTimerSettings, "AutoDisconnectionTimer", 5);
        m_bAutoDisconnect = vardo::ProfileInt(kTimerSettings, "AutoDisconnection", 1);
        if (!m_bAutoDisconnect)
            return TRUE;
        m_nIdleCheckPeriod = echoPeriodMs >> 2;
        if (m_hWnd != nullptr)
            m_nIdleTimer = SetTimer(kIdleTimer, m_nIdleCheckPeriod, nullptr);
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        if (app == nullptr || !app->InitialiseIdleTracker()) {
            vardo::LogFailure(
                "CVARDOManagerApp::StartCheckDiscoonectionTimer - Failed to initialise keyboard und mouse "
                "hook tracker");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOManagerView::ResumeCheckDisconnectionTimer() {
    return StartCheckDisconnectionTimer(m_nIdleCheckPeriod << 2);
}

void CVARDOManagerView::StopCheckDisconnectionTimer() {
    vardo::Guarded("CVARDOManagerView::StopCheckDisconnectionTimer", [&] {
        if (m_nIdleTimer == 0)
            return;
        if (m_hWnd != nullptr)
            KillTimer(kIdleTimer);
        m_nIdleTimer = 0;
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        if (app == nullptr || !app->TerminatedIdleTracker())
            vardo::LogFailure("CVARDOManagerView::StopCheckDisconnectionTimer - Failed to remove keyboard and mouse "
                              "hook tracker");
    });
}

BOOL CVARDOManagerView::IsEcho() {
    return vardo::Guarded("CVARDOManagerView::IsEcho", FALSE, [&]() -> BOOL {
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Invalid document");
            return FALSE;
        }
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!connection)
            return FALSE;
        CVARDOSavedRoute saved(*connection);
        const CComVariant none(static_cast<INT>(0));
        if (!CVARDOSavedRoute::Route(*connection, none, none, NO_ROUTE_LINE)) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Failed to set null subaddress");
            // The server may have taken a part of the routing: the saved one is put back.
            saved.Restore();
            return FALSE;
        }
        // The saved routing goes back on every way out, so that a failed echo never leaves the
        // connection reaching the device at address 0.
        CComBSTR answer;
        HRESULT echoed = E_FAIL;
        try {
            echoed = connection->Echo(CComBSTR("1"), &answer);
        } catch (...) {
        }
        if (!saved.Restore()) {
            vardo::LogFailure("CVARDOManagerView::IsEcho - Failed to set old subaddress");
            return FALSE;
        }
        com::ThrowIfFailed(echoed);
        return zuk::CStringUtility::bstrToCString(answer).CompareNoCase("1") == 0;
    });
}

BOOL CVARDOManagerView::StartViewDisconnection() {
    vardo::Guarded("CVARDOManagerView::StartViewDisconnection", [&] {
        StopCheckDisconnectionTimer();
        m_nAutoDisconnectMinutes = vardo::ProfileInt(kTimerSettings, "AutoDisconnectionTimer", 5);
        m_bAutoDisconnect = vardo::ProfileInt(kTimerSettings, "AutoDisconnection", 1);
        CVARDOConnectionPropertyDlg dialog;
        if (m_bAutoDisconnect &&
            GetConnectionAttributes(dialog.m_strName, dialog.m_strMacAddress, dialog.m_strIpAddress, dialog.m_strType,
                                    dialog.m_strConnectedSince)) {
            dialog.m_strCaption = vardo::LoadText(IDS_VARDO_IDLE_DISCONNECTION_CAPTION);
            dialog.m_bCountdown = TRUE;
            CVARDOManagerDoc* document = GetManagerDocument();
            if (dialog.DoModal() == IDOK && document != nullptr) {
                document->DisconnectFromDevice();
                document->ConnectionTimeOut();
            }
        }
        ResumeCheckDisconnectionTimer();
    });
    return FALSE;
}

// ---- The current values and the value views of the main frame.

void CVARDOManagerView::StartCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StartCurrentValueTimer", [&] {
        if (!m_bCyclicValues) {
            StopCurrentValueTimer();
            return;
        }
        // A period of no seconds would refresh without pause; the timer waits for a period.
        if (m_hWnd != nullptr && m_nValueInterval > 0)
            m_nValueTimer = SetTimer(kCurrentValueTimer, static_cast<UINT>(m_nValueInterval) * 1000u, nullptr);
        if (CMainFrame* frame = KnownMainFrame(m_pMainFrame))
            frame->PlayValueReadAVI();
    });
}

void CVARDOManagerView::StopCurrentValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentValueTimer", [&] {
        CWaitCursor wait;
        if (CMainFrame* frame = KnownMainFrame(m_pMainFrame))
            frame->StopValueReadAVI();
        m_bCyclicValues = FALSE;
        if (m_nValueTimer != 0 && m_hWnd != nullptr)
            KillTimer(kCurrentValueTimer);
        m_nValueTimer = 0;
    });
}

void CVARDOManagerView::StopCurrentNetworkValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentNetworkValueTimer", [&] {
        CWaitCursor wait;
        if (CMainFrame* frame = KnownMainFrame(m_pMainFrame))
            StopFormViewValues(frame->GetNetworkVariableFormView(), "CVARDOManagerView::StopCurrentNetworkValueTimer",
                               "network");
    });
}

void CVARDOManagerView::StopCurrentGlobalVariableValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentGlobalVariableValueTimer", [&] {
        CWaitCursor wait;
        if (CMainFrame* frame = KnownMainFrame(m_pMainFrame))
            StopFormViewValues(frame->GetGlobalVariableFormView(),
                               "CVARDOManagerView::StopCurrentGlobalVariableValueTimer", "global variable");
    });
}

// ---- The backup copies.

void CVARDOManagerView::StartSaveBackupTimer() {
    vardo::Guarded("CVARDOManagerView::StartSaveBackupTimer", [&] {
        // A period below a minute would write both copies without pause.
        const int minutes = std::max(1, vardo::ProfileInt(kTimerSettings, "SaveCopyTimer", 1));
        const bool workspace = vardo::ProfileInt(kTimerSettings, "SaveWorkspaceBackupCopy", 1) == 1;
        const bool programs = vardo::ProfileInt(kTimerSettings, "SaveProgramsBackupCopy", 1) == 1;
        if (!workspace && !programs) {
            StopSaveBackupTimer();
            return;
        }
        if (m_hWnd != nullptr)
            m_nBackupTimer = SetTimer(kBackupTimer, static_cast<UINT>(minutes) * 60000u, nullptr);
    });
}

void CVARDOManagerView::StopSaveBackupTimer() {
    vardo::Guarded("CVARDOManagerView::StopSaveBackupTimer", [&] {
        if (m_nBackupTimer != 0 && m_hWnd != nullptr)
            KillTimer(kBackupTimer);
        m_nBackupTimer = 0;
    });
}

CString CVARDOManagerView::GetBackupFolder() {
    const std::string data = win::KnownFolderPath(win::KnownFolder::Data);
    if (data.empty())
        throw std::runtime_error("APPDATA environment variable is not defined");
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    const bool firstEdition = app == nullptr || app->IsTBQEdition();
    return CString(data.c_str()) + (firstEdition ? "/Ostrel-I/tbq/backup/" : "/brelvin/vtm/backup/");
}

bool CVARDOManagerView::IsBackupCurrent() {
    const CVARDOManagerDoc* document = GetManagerDocument();
    const void* workspace = document != nullptr ? document->GetWorkSpace() : nullptr;
    return m_backupActivity == CVARDOManagerApp::GetActivityCount() && workspace == m_pBackupWorkSpace;
}

void CVARDOManagerView::SaveBackup() {
    WriteBackupCopies(false);
}

void CVARDOManagerView::WriteBackupCopies(bool aside) {
    vardo::Guarded("CVARDOManagerView::SaveBackup", [&] {
        // A copy still on its way to the disk is there before another one of the same file.
        m_backupWriter.Wait();
        // Taken before the copy: what happens while it is written goes into the next one.
        m_backupActivity = CVARDOManagerApp::GetActivityCount();
        m_pBackupWorkSpace = GetManagerDocument() != nullptr ? GetManagerDocument()->GetWorkSpace() : nullptr;
        const CString folder = vardo::ProfileText(kTimerSettings, "SaveBackupDirectory", GetBackupFolder());
        const std::string native(folder.GetString());
        if (!zuk::CFileUtility::existDirectory(native) && !zuk::CFileUtility::createDirectory(native)) {
            vardo::LogFailure("CVARDOManagerView::SaveBackup - Failed to create backup directory: " + folder);
            return;
        }
        CVARDOManagerDoc* document = GetManagerDocument();
        if (vardo::ProfileInt(kTimerSettings, "SaveWorkspaceBackupCopy", 1) != 0 && document != nullptr &&
            document->GetWorkSpace() != nullptr) {
            CVARDOManagerApp* app = CVARDOManagerApp::Running();
            const char* name = app == nullptr || app->IsTBQEdition() ? "WorkspaceBackup.TBQ" : "WorkspaceBackup.VTM";
            const CString path =
                JoinedPath(folder, vardo::ProfileText(kTimerSettings, "SaveBackupWorkspaceFile", name));
            const CString failure = "CVARDOManagerView::SaveBackup - Failed to save current workspace in file: " + path;
            std::string text;
            if (!aside) {
                if (!document->SaveAllInFile(path))
                    vardo::LogFailure(failure);
            } else if (!document->SaveAllInString(text)) {
                vardo::LogFailure(failure);
            } else {
                m_backupWriter.Write(path, std::move(text), failure);
            }
        }
        if (vardo::ProfileInt(kTimerSettings, "SaveProgramsBackupCopy", 1) != 0 && m_pPrograms != nullptr &&
            m_pPrograms->GetProgramCount() > 0) {
            const CString path =
                JoinedPath(folder, vardo::ProfileText(kTimerSettings, "SaveBackupProgramsFile", "ProgramsBackup.QVT"));
            if (!m_pPrograms->SaveToFile(path))
                vardo::LogFailure("CVARDOManagerView::SaveBackup - Failed to save current programs in file: " + path);
        }
    });
}

// ---- The timers' messages.

void CVARDOManagerView::OnTimer(UINT_PTR nIDEvent) {
    CVARDOManagerDoc* document = GetManagerDocument();
    try {
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        CMainFrame* frame = KnownMainFrame(m_pMainFrame);
        if (frame != nullptr && frame->m_bVirtualComDialog)
            return;
        // A timer that would talk to the unit while another exchange is under way waits for its
        // next tick: never two exchanges at once, and none in the middle of an operation.
        const bool unitTimer = nIDEvent == kIdleTimer || nIDEvent == kEchoTimer || nIDEvent == kCurrentValueTimer;
        if (unitTimer && document != nullptr && document->GetSession().IsBusy())
            return;
        switch (nIDEvent) {
        case kIdleTimer:
            OnIdleCheck(app);
            break;
        case kEchoTimer:
            if (IsDeviceConnected())
                OnEchoResult(IsEcho(), frame);
            break;
        case kCurrentValueTimer:
            if (IsDeviceConnected() && m_nEchoFailures == 0 && m_bCurrentValues && m_bCyclicValues) {
                StopCheckDisconnectionTimer();
                UpdateForSelectedProgramCommandsValueFromDevice();
                m_backupActivity.reset(); // the values read go into the next copy
            }
            break;
        case kBackupTimer:
            StopSaveBackupTimer();
            if (!IsBackupCurrent())
                WriteBackupCopies(true);
            StartSaveBackupTimer();
            break;
        default:
            break;
        }
    } catch (...) {
        vardo::LogFailure("CVARDOManagerView::OnTimer - unknown exception caught");
        if (document != nullptr) {
            document->DisconnectFromDevice();
            document->ConnectionTimeOut();
        }
    }
}

void CVARDOManagerView::OnIdleCheck(CVARDOManagerApp* app) {
    if (!IsDeviceConnected() || !m_bAutoDisconnect || app == nullptr)
        return;
    const DWORD idle = ::GetTickCount() - app->GetLastInputTick();
    const DWORD threshold = static_cast<DWORD>(m_nAutoDisconnectMinutes) * 60000u - kIdlePromptLeadMs;
    if (idle >= threshold)
        StartViewDisconnection();
}

void CVARDOManagerView::OnEchoResult(BOOL answered, CMainFrame* frame) {
    if (answered) {
        if (m_nEchoFailures == 0)
            return;
        StopEchoTimer();
        StartEchoTimer(kHealthyEchoPeriodMs);
        if (frame != nullptr)
            frame->PlayConnectionAVI(TRUE);
        zuk::LogLine(zuk::CMonitor::Info, "CVARDOManagerView::OnTimer - echo successfully recovered");
        return;
    }
    if (m_nEchoFailures == 0) {
        if (frame != nullptr)
            frame->PlayConnectionAVI(FALSE);
        StopEchoTimer();
        StartEchoTimer(kFailingEchoPeriodMs);
    }
    if (m_nEchoFailures >= kEchoFailuresLogged) {
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document != nullptr) {
            document->DisconnectFromDevice();
            document->ConnectionTimeOut();
        }
        m_nEchoFailures = 0;
        return;
    }
    ++m_nEchoFailures;
    zuk::LogFormat(zuk::CMonitor::Notice, "CVARDOManagerView::OnTimer - echo failed the %i. time.", m_nEchoFailures);
}

void CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice() {
    CVARDOBoxValueReading(*this, m_connectedDevice).UpdateForSelectedProgramCommandsValueFromDevice();
}

void CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable() {
    CVARDOBoxValueReading(*this, m_connectedDevice).UpdateSelectedProgramValuesFromWorkingTable();
}

void CVARDOManagerView::OnCurrentValue() {
    vardo::Guarded("CVARDOManagerView::OnCurrentValue", [&] {
        CWaitCursor wait;
        StopCurrentValueTimer();
        if (!m_bCurrentValues && !!m_connectedDevice) {
            CVARDOCurrentValueMonitoringDlg dialog;
            if (dialog.DoModal() != IDOK) {
                m_bCyclicValues = FALSE;
                m_bCurrentValues = FALSE;
                return;
            }
            m_bCyclicValues = dialog.m_nAll != 0;
            if (dialog.m_nAll) {
                m_nValueInterval = std::atoi(dialog.m_strInterval);
                UpdateForSelectedProgramCommandsValueFromDevice();
                StartCurrentValueTimer();
            } else if (dialog.m_nOnce) {
                UpdateForSelectedProgramCommandsValueFromDevice();
            } else {
                UpdateSelectedProgramValuesFromWorkingTable();
            }
        }
        m_bCurrentValues = !m_bCurrentValues;
        CMainFrame* frame = m_pMainFrame;
        if (!m_bCurrentValues && frame != nullptr)
            frame->StopValueReadAVI();
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

void CVARDOManagerView::OnUpdateCurrentValue(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->SetCheck(m_bCurrentValues ? 1 : 0);
    pCmdUI->Enable(document != nullptr && !document->GetObjects()->IsEmpty());
}

void CVARDOManagerView::OnEditInputReadValue() {
    vardo::Guarded("CVARDOManagerView::OnEditInputReadValue", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        CVARDODrawObject* box = GetSelectedObject();
        CVARDOWorkTableEntry* entry =
            box != nullptr ? EntryOfBox("CVARDOManagerView::OnEditInputReadValue", box) : nullptr;
        if (!connection || entry == nullptr)
            return;
        NYXDlgChannelCurrValue dialog(connection, this);
        dialog.m_strId = entry->GetId();
        dialog.m_strName = entry->GetName();
        dialog.m_strUnit = entry->GetUnit();
        dialog.DoModal();
    });
}

void CVARDOManagerView::OnUpdateEditInputReadValue(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!!m_connectedDevice);
}
