// The connection's state as the view sees it, the connected unit's timers as the view hands them
// on, and the view's window timer of the backup copies of the workspace and the programs; the
// command that switches the current values on the boxes and chooses how they are read (the
// reading is CVARDOBoxValueReading's work), and the current value of one entry in the device.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/framework/ProfileValues.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "afxwin/window/CCmdUI.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dialogs/bustests/CVARDOCurrentValueMonitoringDlg.h"
#include "app/ui/dialogs/device/NYXDlgChannelCurrValue.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/programview/CVARDOBoxValueReading.h"
#include "afxwin/window/WaitCursor.h"
#include "win/KnownFolders.h"
#include "zukcommon/CFileUtility.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr UINT_PTR kBackupTimer = 33604;
// While a workspace copy is made: a step of about kBackupSliceMs, the window's own messages
// first between two.
constexpr UINT_PTR kBackupSliceTimer = 33614;
constexpr UINT kBackupSliceGapMs = 1;
constexpr DWORD kBackupSliceMs = 8;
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
IVARDOViewsFrame* KnownMainFrame(IVARDOViewsFrame* found) {
    IVARDOApplication* app = IVARDOApplication::Running();
    return found != nullptr ? found : app != nullptr ? IVARDOViewsFrame::Of(app->MainFrame()) : nullptr;
}

CString JoinedPath(CString folder, const CString& name) {
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        folder += '/';
    return folder + name;
}

CString WorkspaceCopyPath(const CString& folder) {
    IVARDOApplication* app = IVARDOApplication::Running();
    const char* name = app == nullptr || app->IsTBQEdition() ? "WorkspaceBackup.TBQ" : "WorkspaceBackup.VTM";
    return JoinedPath(folder, vardo::ProfileText(kTimerSettings, "SaveBackupWorkspaceFile", name));
}

CString WorkspaceCopyFailure(const CString& path) {
    return "CVARDOManagerView::SaveBackup - Failed to save current workspace in file: " + path;
}

} // namespace

BOOL CVARDOManagerView::IsDeviceConnected() {
    CVARDOManagerDoc* document = GetManagerDocument();
    return document != nullptr ? document->IsDeviceConnected() : FALSE;
}

// ---- The keep-alive echo and the idle check: the connected unit's.

void CVARDOManagerView::StopEchoTimer() {
    ConnectedUnit().StopEchoTimer();
}

BOOL CVARDOManagerView::ResumeCheckDisconnectionTimer() {
    return ConnectedUnit().ResumeCheckDisconnectionTimer();
}

void CVARDOManagerView::StopCheckDisconnectionTimer() {
    ConnectedUnit().StopCheckDisconnectionTimer();
}

BOOL CVARDOManagerView::IsEcho() {
    return ConnectedUnit().IsEcho();
}

// ---- The current values and the value views of the main frame.

void CVARDOManagerView::StartCurrentValueTimer() {
    ConnectedUnit().StartCurrentValueTimer();
}

void CVARDOManagerView::StopCurrentValueTimer() {
    CWaitCursor wait;
    ConnectedUnit().StopCurrentValueTimer();
}

void CVARDOManagerView::ReadCurrentValuesOnTimer() {
    UpdateForSelectedProgramCommandsValueFromDevice();
    m_backupActivity.reset(); // the values read go into the next copy
}

void CVARDOManagerView::StopCurrentNetworkValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentNetworkValueTimer", [&] {
        CWaitCursor wait;
        if (IVARDOViewsFrame* frame = KnownMainFrame(m_pMainFrame))
            StopFormViewValues(frame->GetNetworkVariableFormView(), "CVARDOManagerView::StopCurrentNetworkValueTimer",
                               "network");
    });
}

void CVARDOManagerView::StopCurrentGlobalVariableValueTimer() {
    vardo::Guarded("CVARDOManagerView::StopCurrentGlobalVariableValueTimer", [&] {
        CWaitCursor wait;
        if (IVARDOViewsFrame* frame = KnownMainFrame(m_pMainFrame))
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
    IVARDOApplication* app = IVARDOApplication::Running();
    const bool firstEdition = app == nullptr || app->IsTBQEdition();
    return CString(data.c_str()) + (firstEdition ? "/Ostrel-I/tbq/backup/" : "/brelvin/vtm/backup/");
}

bool CVARDOManagerView::IsBackupCurrent() {
    const CVARDOManagerDoc* document = GetManagerDocument();
    const void* workspace = document != nullptr ? document->GetWorkSpace() : nullptr;
    const unsigned long changes = document != nullptr ? document->GetChangeCount() : 0;
    // A copy that did not reach the disk is made again at the next tick, changed or not.
    return m_backupActivity == IVARDOApplication::GetActivityCount() && changes == m_backupChanges &&
           workspace == m_pBackupWorkSpace && !m_backupWriter.LastCopyFailed();
}

void CVARDOManagerView::SaveBackup() {
    WriteBackupCopies(false);
}

bool CVARDOManagerView::IsBackupUnderWay() {
    return m_pBackupCopy != nullptr || m_backupWriter.IsWriting();
}

void CVARDOManagerView::CancelBackupCopy() {
    if (m_pBackupCopy == nullptr)
        return;
    m_pBackupCopy.reset();
    if (m_hWnd != nullptr)
        KillTimer(kBackupSliceTimer);
    // The copy that was dropped is made at the next tick.
    m_backupActivity.reset();
}

void CVARDOManagerView::WriteBackupCopies(bool aside) {
    vardo::Guarded("CVARDOManagerView::SaveBackup", [&] {
        // The copy written here replaces one being made; one still on its way to the disk is
        // there before another one of the same file.
        CancelBackupCopy();
        const bool written = m_backupWriter.Wait(CVARDOBackupWriter::kEndWaitMs);
        // Taken before the copy: what happens while it is made goes into the next one.
        CVARDOManagerDoc* document = GetManagerDocument();
        m_backupActivity = IVARDOApplication::GetActivityCount();
        m_backupChanges = document != nullptr ? document->GetChangeCount() : 0;
        m_pBackupWorkSpace = document != nullptr ? document->GetWorkSpace() : nullptr;
        const CString folder = vardo::ProfileText(kTimerSettings, "SaveBackupDirectory", GetBackupFolder());
        const std::string native(folder.GetString());
        if (!zuk::CFileUtility::existDirectory(native) && !zuk::CFileUtility::createDirectory(native)) {
            vardo::LogFailure("CVARDOManagerView::SaveBackup - Failed to create backup directory: " + folder);
            m_backupActivity.reset();
            return;
        }
        if (vardo::ProfileInt(kTimerSettings, "SaveWorkspaceBackupCopy", 1) != 0 && document != nullptr &&
            document->GetWorkSpace() != nullptr) {
            const CString path = WorkspaceCopyPath(folder);
            // A copy that the disk still holds up after the wait is left whole: this one fails.
            if (!written || (!aside && !document->SaveAllInFile(path))) {
                vardo::LogFailure(WorkspaceCopyFailure(path));
                m_backupActivity.reset();
            } else if (aside) {
                m_pBackupCopy =
                    std::make_unique<CVARDOBackupSnapshot>(*document->GetWorkSpace(), document->GetAppInfo());
                m_strBackupCopyPath = path;
                if (m_hWnd != nullptr)
                    SetTimer(kBackupSliceTimer, kBackupSliceGapMs, nullptr);
                else
                    while (m_pBackupCopy != nullptr)
                        ContinueBackupCopy();
            }
        }
        if (vardo::ProfileInt(kTimerSettings, "SaveProgramsBackupCopy", 1) != 0 && m_pPrograms != nullptr &&
            m_pPrograms->GetProgramCount() > 0) {
            const CString path =
                JoinedPath(folder, vardo::ProfileText(kTimerSettings, "SaveBackupProgramsFile", "ProgramsBackup.QVT"));
            if (!m_pPrograms->SaveToFile(path)) {
                vardo::LogFailure("CVARDOManagerView::SaveBackup - Failed to save current programs in file: " + path);
                m_backupActivity.reset();
            }
        }
    });
}

void CVARDOManagerView::ContinueBackupCopy() {
    using Step = CVARDOBackupSnapshot::Step;
    const Step step = vardo::Guarded("CVARDOManagerView::SaveBackup", Step::Failed, [&] {
        const CVARDOManagerDoc* document = GetManagerDocument();
        return m_pBackupCopy == nullptr
                   ? Step::Changed
                   : m_pBackupCopy->Continue(document != nullptr ? document->GetWorkSpace() : nullptr, kBackupSliceMs);
    });
    if (step == Step::Going)
        return;
    const std::unique_ptr<CVARDOBackupSnapshot> copy = std::move(m_pBackupCopy);
    if (m_hWnd != nullptr)
        KillTimer(kBackupSliceTimer);
    if (copy == nullptr)
        return;
    const CString failure = WorkspaceCopyFailure(m_strBackupCopyPath);
    if (step == Step::Changed)
        m_backupActivity.reset(); // the next tick makes the copy of the workspace as it is then
    else if (step == Step::Failed) {
        vardo::LogFailure(failure);
        m_backupActivity.reset();
    } else if (!m_backupWriter.Write(m_strBackupCopyPath, copy->TakePieces(), failure))
        m_backupActivity.reset(); // not written: the next tick tries again
}

// ---- The timers' messages.

void CVARDOManagerView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kBackupSliceTimer) {
        ContinueBackupCopy();
        return;
    }
    IVARDOViewsFrame* frame = KnownMainFrame(m_pMainFrame);
    if (nIDEvent != kBackupTimer || (frame != nullptr && frame->IsLinkHeldByDialog()))
        return;
    try {
        StopSaveBackupTimer();
        // A copy still being made or written when the next tick comes is not begun again.
        if (!IsBackupCurrent() && !IsBackupUnderWay())
            WriteBackupCopies(true);
        StartSaveBackupTimer();
    } catch (...) {
        vardo::LogFailure("CVARDOManagerView::OnTimer - unknown exception caught");
        if (CVARDOManagerDoc* document = GetManagerDocument()) {
            document->DisconnectFromDevice();
            document->ConnectionTimeOut();
        }
    }
}

void CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice() {
    CVARDOBoxValueReading(*this, ConnectedUnit().m_device).UpdateForSelectedProgramCommandsValueFromDevice();
}

void CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable() {
    CVARDOBoxValueReading(*this, ConnectedUnit().m_device).UpdateSelectedProgramValuesFromWorkingTable();
}

void CVARDOManagerView::OnCurrentValue() {
    vardo::Guarded("CVARDOManagerView::OnCurrentValue", [&] {
        CWaitCursor wait;
        StopCurrentValueTimer();
        CVARDOConnectedUnit& unit = ConnectedUnit();
        if (!m_bCurrentValues && !!unit.m_device) {
            CVARDOCurrentValueMonitoringDlg dialog;
            if (dialog.DoModal() != IDOK) {
                unit.m_bCyclicValues = FALSE;
                m_bCurrentValues = FALSE;
                return;
            }
            unit.m_bCyclicValues = dialog.m_nAll != 0;
            if (dialog.m_nAll) {
                unit.m_nValueInterval = std::atoi(dialog.m_strInterval);
                UpdateForSelectedProgramCommandsValueFromDevice();
                StartCurrentValueTimer();
            } else if (dialog.m_nOnce) {
                UpdateForSelectedProgramCommandsValueFromDevice();
            } else {
                UpdateSelectedProgramValuesFromWorkingTable();
            }
        }
        m_bCurrentValues = !m_bCurrentValues;
        IVARDOMainFrame* frame = m_pMainFrame;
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
    pCmdUI->Enable(!!ConnectedUnit().m_device);
}
