// The menu commands that scan and reset the connected device: the program view does the work,
// the frame asks and tells the user.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/Resource.h"

namespace {

// A scan the device runs on its own once started: the user only learns that it began.
void StartDeviceScan(CWnd* owner, CVARDOManagerView* view, BOOL (CVARDOManagerView::*start)(), UINT startedText,
                     const char* failure) {
    // The null test comes first because the call goes through a member pointer on the view. A
    // missing view and a refused start share the caller's log line, and the user is told of a
    // start only after it succeeded.
    if (view == nullptr || !(view->*start)()) {
        vardo::LogFailure(failure);
        return;
    }
    CVARDOMessageDlg::Tell(vardo::LoadText(startedText), owner);
}

// One step of the full reset: what it does, its text for the user and its log line.
struct ResetStep {
    // Every step has this one signature, without arguments and with a BOOL for success, which lets
    // OnDeviceAllRemove run the table in a plain loop.
    BOOL (CVARDOManagerView::*run)();
    UINT name;
    const char* failure;
};

// The order of the rows is the order of execution: the program list is emptied before the first
// program is created. A new step needs only a row here, and its name must read well inside a
// comma-separated list.
constexpr ResetStep kResetSteps[] = {
    {&CVARDOManagerView::SaveEmptyProgramListInConnectedDevice, IDS_VARDO_EMPTY_PROGRAM_LIST,
     "CMainFrame::OnDeviceAllRemove - Failed to save empty program list in connected device"},
    {&CVARDOManagerView::CreateAndSaveEmptyFirstProgramInConnectedDevice, IDS_VARDO_CREATE_FIRST_PROGRAM,
     "CMainFrame::OnDeviceAllRemove - Failed to create empty program"},
    {&CVARDOManagerView::RemoveAllMeasuredDataInDevice, IDS_VARDO_DELETE_MEASURED_DATA,
     "CMainFrame::OnDeviceAllRemove - Failed to remove all flash data in connected device"},
    {&CVARDOManagerView::ResetCalibrationSettingsInConnectedDevice, IDS_VARDO_RESET_CALIBRATION,
     "CMainFrame::OnDeviceAllRemove - Failed to reset all calibration settings in connected device"},
};

} // namespace

void CMainFrame::OnMBusDeviceScan() {
    vardo::Guarded("CMainFrame::OnMBusDeviceScan", [&] {
        StartDeviceScan(this, m_pView, &CVARDOManagerView::StartMBusDeviceScan, IDS_VARDO_MBUS_SCAN_STARTED,
                        "CMainFrame::OnMBusDeviceScan - Failed to start scan for mbus devices");
    });
}

void CMainFrame::OnMBusReadChannel() {
    // Unlike OnReadAllFromConnectedDevice, a missing view counts as a failed step here.
    vardo::GuardedStep("CMainFrame::OnMBusReadChannel", "Failed to create dialog to read MBus channel from file",
                       [&] { return m_pView != nullptr && m_pView->CreateReadMBusChannelFromFileDialog(); });
}

void CMainFrame::OnExtrasZuzScan() {
    vardo::Guarded("CMainFrame::OnExtrasZuzScan", [&] {
        StartDeviceScan(this, m_pView, &CVARDOManagerView::StartZUZDeviceScan, IDS_VARDO_ZUZ_SCAN_STARTED,
                        "CMainFrame::OnExtrasZuzScan - can't start R ERU scan");
    });
}

void CMainFrame::OnReruScanOptions() {
    if (m_pView != nullptr)
        m_pView->OnExtrasMbusscanoptionen();
}

// The connection and the view are checked after the question, because the modal dialog keeps
// handling messages and either could change while it is open.
void CMainFrame::OnDeviceAllRemove() {
    vardo::Guarded("CMainFrame::OnDeviceAllRemove", [&] {
        CVARDOMessageDlg question(this);
        question.m_strText = vardo::LoadText(IDS_VARDO_FULL_RESET_QUESTION);
        if (question.DoModal() != IDOK)
            return;
        if (IsTroviboxConnected() == 0) {
            vardo::LogFailure("CMainFrame::OnDeviceAllRemove - Invalid connection");
            return;
        }
        if (m_pView == nullptr) {
            vardo::LogFailure("CMainFrame::OnDeviceAllRemove - INVALID view referenced");
            return;
        }
        CWaitCursor wait;
        CString done;
        // The loop stops at the first failure. If the first two steps succeed and the third fails,
        // the message names the third as the stopping point and lists the first two as done; the
        // fourth is not run. When all steps succeed, the loop ends without a message.
        for (const ResetStep& step : kResetSteps) {
            if ((m_pView->*step.run)()) {
                // The separator is added only once something is in the list, so one finished step
                // gives "A" and two give "A, B".
                done += (done.IsEmpty() ? "" : ", ") + vardo::LoadText(step.name);
                continue;
            }
            vardo::LogFailure(step.failure);
            // The steps before stay done in the device: the user learns where it stopped.
            CString text;
            // Format takes variable arguments, so the strings are cast to plain pointers. The
            // temporaries behind them live until the call returns. If the very first step fails,
            // the list is empty and a separate text takes its place.
            text.Format(vardo::LoadText(IDS_VARDO_RESET_INCOMPLETE), static_cast<LPCSTR>(vardo::LoadText(step.name)),
                        static_cast<LPCSTR>(done.IsEmpty() ? vardo::LoadText(IDS_VARDO_NOTHING_RESET) : done));
            CVARDOMessageDlg::Tell(text, this);
            return;
        }
    });
}

void CMainFrame::OnRemoveAllDeviceMeasuredData() {
    vardo::Guarded("CMainFrame::OnRemoveAllDeviceMeasuredData", [&] {
        // Any answer but yes leaves before the device is touched. The removal is the same view
        // call as the third step of the full reset, here run alone, so programs and calibration
        // are not part of it.
        if (!CVARDOManagerView::AskYesNo(IDS_VARDO_REMOVE_MEASURED_DATA_QUESTION))
            return;
        if (m_pView == nullptr || !m_pView->RemoveAllMeasuredDataInDevice())
            vardo::LogFailure(
                "CMainFrame::OnRemoveAllDeviceMeasuredData - Failed to remove all flash data in connected device");
    });
}
