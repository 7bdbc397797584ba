// The programs of the sheets sent to the connected device ("Programme testen"), made permanent
// there ("Programme speichern"), and the device's programs read back into sheets.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/frame/CMainFrame.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

namespace {

constexpr UINT kAskSaveInDevice = 33085;
constexpr UINT kSaveInDeviceFailed = 33108;
constexpr UINT kAskSendEmpty = 33293;
constexpr UINT kAskLargeVolume = 33552;
constexpr UINT kTransferFailed = 33600;
constexpr UINT kRunningProgramStuck = 33602;
constexpr UINT kTransmissionError = 33603;
constexpr UINT kAskOtherDevice = 33654;
constexpr UINT kSameFieldCommands = 33668;
constexpr UINT kTableTooBig = 33808;
constexpr UINT kAskStandardProgram = 33049;
// The unit did not take the table: a refusal without a text of its own, and a link that failed.
constexpr UINT kTransferRefused = 35748;
constexpr UINT kTransferLinkLost = 35749;
// "Die Programme werden zum Gerät übertragen ..."
constexpr UINT kTextTransferring = 35742;
// "Programme", the area a program read names.
constexpr UINT kAreaPrograms = 35729;
constexpr float kFlashKilobytes = 2000.0f;

// The refusal of a working table: the message the user sees (0 for none) and the log text.
struct TableRefusal {
    long result;
    UINT message;
    const char* log;
};

// Only answers of 0 or below are looked up here, as a positive one means success. For example, -98
// shows kTableTooBig, while -5 has no row and falls through to the general refusal text with its
// number.
constexpr TableRefusal kTableRefusals[] = {
    {0, kTransferFailed, "uplaoding new commands list failed"},
    {-99, kTransmissionError, "error on transmission line"},
    {-98, kTableTooBig, "working order table too big"},
    {-6, kRunningProgramStuck, "running program doesn stopp!"},
};

} // namespace

BOOL CVARDOManagerView::SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set) {
    // TRUE needs three things: a call that succeeded, a positive number as the answer and a
    // connection that is still up afterwards. Every other outcome once the call has been made
    // shows the user a notice; a null argument is only logged.
    return vardo::Guarded("CVARDOManagerView::SetProgramCollectionInConnectedDevice", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::SetProgramCollectionInConnectedDevice - ";
        if (connection == nullptr) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        if (set == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        CComVariant answer;
        if (FAILED(connection->SetWorkingTable(set, &answer))) {
            ShowNotice(vardo::LoadText(kTransferLinkLost));
            vardo::LogFailure(prefix + "the link failed during the transfer");
            return FALSE;
        }
        CComVariant number;
        // An answer that cannot be turned into a number counts as 0 and so ends in the first row
        // of the refusal table.
        const long result = SUCCEEDED(number.ChangeType(VT_I4, &answer)) ? number.lVal : 0;
        // A link that is gone after the table went out has not delivered all of it, whatever the
        // answer says.
        if (result > 0 && !IsConnectionUp(connection)) {
            ShowNotice(vardo::LoadText(kTransferLinkLost));
            vardo::LogFailure(prefix + "the link failed during the transfer");
            return FALSE;
        }
        if (result > 0)
            return TRUE;
        for (const TableRefusal& refusal : kTableRefusals)
            if (refusal.result == result) {
                ShowNotice(vardo::LoadText(refusal.message));
                vardo::LogFailure(prefix + refusal.log);
                return FALSE;
            }
        // A refusal the table above does not name is still a refusal: the user hears of it.
        CString text;
        text.Format(vardo::LoadText(kTransferRefused), static_cast<int>(result));
        ShowNotice(text);
        text.Format("unknown error occurred: %d", static_cast<int>(result));
        vardo::LogFailure(prefix + text);
        return FALSE;
    });
}

// The transfer has no stop: a table cut off half-way would leave the unit without a program.
BOOL CVARDOManagerView::TestAllProgramsInDevice() {
    // Cleared before anything can fail, so that after an abandoned transfer
    // OnUpdateSaveAllProgramsInDevice does not offer to save the result of an earlier one.
    m_nUpload = FALSE;
    return vardo::Guarded("CVARDOManagerView::TestAllProgramsInDevice", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::TestAllProgramsInDevice - Invalid connection");
            return FALSE;
        }
        // A named local, so it lasts until the lambda is left, on whichever path. As an unnamed
        // temporary it would already end on this line.
        CVARDODeviceSession::Operation operation(document->GetSession(), vardo::LoadText(kTextTransferring), false);
        const CString prefix = "CVARDOManagerView::TestAllProgramsInDevice - ";
        const int entries = m_pPrograms->CountEntries();
        CStringArray sameCommands;
        // Two commands can only clash when there are at least two entries. The list must also hold
        // something, because the notice below names the commands concerned.
        if (entries > 1 && m_pPrograms->IsExistFiledCommandsWithSameFirstFiveBits(&sameCommands) &&
            sameCommands.GetSize() > 0) {
            CString ids;
            // Each ID is followed by a separator, the last one too: A and B give "A; B; ".
            for (INT_PTR i = 0; i < sameCommands.GetSize(); ++i)
                ids += sameCommands[i] + "; ";
            CString text;
            text.Format(vardo::LoadText(kSameFieldCommands), static_cast<LPCSTR>(ids));
            ShowNotice(text);
            return FALSE;
        }
        if (entries == 0 && !AskYesNo(kAskSendEmpty))
            return FALSE;
        const CString deviceMac = !!m_connectedDevice ? m_connectedDevice->GetMacAddress() : CString();
        const CString& readMac = m_pPrograms->GetDeviceMacAddress();
        // The question comes only when both addresses are known and differ. Programs that were
        // never read from a device have no address to compare and pass without it.
        if (!deviceMac.IsEmpty() && !readMac.IsEmpty() && deviceMac.CompareNoCase(readMac) != 0 &&
            !AskYesNo(kAskOtherDevice))
            return FALSE;
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!connection) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        float memory = kFlashKilobytes;
        double days = 0;
        CComPtr<IWorkingTableSet> estimated;
        // The estimate can also hand back a finished working table set in its last argument, which
        // is used further down in place of building one.
        if (!CalculateEstimatedFlashMemoryInDays(&memory, &days, estimated)) {
            vardo::LogFailure(prefix + "Failed to calculate estimated flash memory");
            return FALSE;
        }
        // The rounded text keeps tiny estimates from raising the question: 0.04 days becomes "0.0"
        // and passes, while 0.3 days asks. The upper limit is tested on the unrounded value, so
        // 1.97 days still asks although it would print as 2.0.
        CString daysText;
        daysText.Format("%.1f", days);
        if (days < 2.0 && entries > 0 && daysText != "0.0" && !AskYesNo(kAskLargeVolume))
            return FALSE;
        CStringArray names;
        zuk::CIntArray priorities;
        ProgramNamesOf(*m_pPrograms, names, priorities);
        // Either way the set ends up in the document, from where it is fetched below: a set from
        // the estimate is stored there, otherwise the folder tabs are turned into channels.
        if (estimated)
            document->SetWorkingTableSet(estimated);
        else if (!CreateChannelsFromFolderTabs()) {
            vardo::LogFailure(prefix + "Failed to  create all channels from programs");
            return FALSE;
        }
        CComPtr<IWorkingTableSet> set = document->GetWorkingTableSet();
        if (!set) {
            vardo::LogFailure(prefix + "Invalid working table set");
            return FALSE;
        }
        // The names go out before the table, and if they fail the table is not sent at all. The
        // firmware version decides whether priorities belong to them;
        // ViewAllProgramsFromConnectedDevice fills it in while reading.
        if (!SendProgramNames(*connection, names, priorities, m_nFirmwareVersion)) {
            ShowNotice(vardo::LoadText(kTransferFailed));
            vardo::LogFailure(prefix + (m_nFirmwareVersion < kFirstFirmwareWithPriorities
                                            ? "Failed to set programs names"
                                            : "Failed to set program names with priorities"));
            return FALSE;
        }
        // The result is stored as well as returned: a nonzero m_nUpload is what enables the save
        // command.
        m_nUpload = SetProgramCollectionInConnectedDevice(connection, set);
        if (m_nUpload)
            NoteProgramsAsOnUnit();
        return m_nUpload;
    });
}

// A save that did not happen, for whatever reason, leaves the programs tested and unsaved and
// tells the user: the answer FALSE would read as saved, and closing would then drop them.
int CVARDOManagerView::SaveAllProgramsInDevice() {
    const BOOL unsaved = vardo::Guarded("CVARDOManagerView::SaveAllProgramsInDevice", TRUE, [&]() -> BOOL {
        CWaitCursor wait;
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::SaveAllProgramsInDevice - Invalid connection");
            return TRUE;
        }
        CVARDODeviceSession::Operation operation(document->GetSession(), vardo::LoadText(kTextTransferring), false);
        CComPtr<IVardoConnection> connection = document->GetConnection();
        // An existing connection object is not enough here; the link itself must be up before the
        // save is attempted.
        if (!IsConnectionUp(connection)) {
            vardo::LogFailure("CVARDOManagerView::SaveAllProgramsInDevice - Invalid connection");
            return TRUE;
        }
        CComVariant saved;
        // Two kinds of failure are kept apart: a failed call leaves the lambda as an exception,
        // while a call that went through but did not answer true is logged below. Both count as
        // unsaved.
        com::ThrowIfFailed(connection->SaveWorkingTable(&saved));
        if (IsTrueResult(saved))
            return FALSE;
        vardo::LogFailure(
            "CVARDOManagerView::SaveAllProgramsInDevice - Failed to save all programs in connected device");
        return TRUE;
    });
    // The notice stands outside the guarded part so that it covers all the ways a save can fail,
    // the early returns included.
    if (unsaved)
        ShowNotice(vardo::LoadText(kSaveInDeviceFailed));
    return unsaved;
}

BOOL CVARDOManagerView::ViewAllProgramsFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::ViewAllProgramsFromConnectedDevice", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString prefix = "CVARDOManagerView::ViewAllProgramsFromConnectedDevice - ";
        CVARDOManagerDoc* document = GetManagerDocument();
        // Without a document or a connected device there is nothing to read. The answer is TRUE
        // and the sheets stay as they are, so TRUE does not prove that programs were read.
        if (document == nullptr || !IsDeviceConnected())
            return TRUE;
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!connection) {
            vardo::LogFailure(prefix + "Invalid vardo connection");
            return FALSE;
        }
        CStringArray names;
        zuk::CIntArray priorities;
        // The state is kept before the first value is read, because the reading of the names
        // already overwrites m_nFirmwareVersion. Taken any later, it could not undo a cancelled
        // reading completely.
        const ReadoutBefore before = KeepBeforeReadout();
        ShowReadoutArea(kAreaPrograms);
        GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, names, priorities);
        // A cancel during the reading of the names skips the table, and the check below then
        // restores the earlier state.
        if (!ReadoutCancelled() && !document->ReadWorkingTableSet()) {
            vardo::LogFailure(prefix + "Failed to read working table set");
            return FALSE;
        }
        // To the caller a cancelled reading looks like a failed one, FALSE in both cases, but here
        // the earlier state is put back first.
        if (ReadoutCancelled()) {
            RestoreAfterCancelledReadout(before);
            return FALSE;
        }
        CComPtr<IWorkingTableSet> set = document->GetWorkingTableSet();
        if (!set) {
            vardo::LogFailure(prefix + "Failed to get working table set");
            return FALSE;
        }
        CComVariant countVariant;
        com::ThrowIfFailed(set->get_Count(&countVariant));
        CComVariant count;
        count.ChangeType(VT_I4, &countVariant);
        // Names alone are enough to build the sheets, so programs that have a name but no entries
        // are not lost. Only a device with neither leads to the question about a standard program.
        if (count.lVal != 0 || names.GetSize() != 0) {
            if (!ReadProgramsFromDevice(set, false)) {
                vardo::LogFailure(prefix + "Failed to create entry pages from working table set");
                return FALSE;
            }
        } else if (AskYesNo(kAskStandardProgram)) {
            if (!CreateStandardProgram()) {
                vardo::LogFailure("CVARDOManagerView::ViewAllProgramsFromConnectedDevice  - Failed to create first "
                                  "entry page");
                return FALSE;
            }
        } else if (!CreateEmptyProgram()) {
            vardo::LogFailure(prefix + "Failed to create empty first entry page");
            return FALSE;
        }
        if (m_pPrograms->GetProgramCount() > 0 && !CreateTableForm()) {
            vardo::LogFailure(prefix + "Failed to create table form");
            return FALSE;
        }
        // Reached only when the sheets have been built, so a cancelled or failed reading does not
        // mark them as matching the device.
        NoteProgramsAsOnUnit();
        return TRUE;
    });
}

BOOL CVARDOManagerView::ReadAllProgramsFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::ReadAllProgramsFromConnectedDevice", FALSE, [&]() -> BOOL {
        if (!IsDeviceConnected() || !m_connectedDevice) {
            vardo::LogFailure("CVARDOManagerView::ReadAllProgramsFromConnectedDevice - Invalid connection");
            return FALSE;
        }
        // The value timers are stopped before the sheets they serve are replaced.
        StopCurrentValueTimer();
        StopCurrentNetworkValueTimer();
        StopCurrentGlobalVariableValueTimer();
        CVARDOManagerDoc* document = GetManagerDocument();
        // The user is asked before the first value is read, and a refusal ends the command without
        // a log entry.
        if (document == nullptr || !AskBeforeReplacingPrograms())
            return FALSE;
        // The last argument is true here and false in the two transfers: a reading may be
        // cancelled, and ViewAllProgramsFromConnectedDevice checks for that.
        CVARDODeviceSession::Operation operation(document->GetSession(), CString(), true);
        if (!ViewAllProgramsFromConnectedDevice()) {
            vardo::LogFailure("CVARDOManagerView::ReadAllProgramsFromConnectedDevice - Failed to view device programs");
            return FALSE;
        }
        SelectFirstProgramItem();
        const CString mac = m_connectedDevice->GetMacAddress();
        // The address stays with the programs so that TestAllProgramsInDevice can later notice a
        // different device. An empty one is not stored, as it would replace the known address.
        if (!mac.IsEmpty())
            m_pPrograms->SetDeviceMacAddress(mac);
        // Filling the sheets from the device is not an edit by the user, so the flag is cleared
        // once the reading is complete.
        document->SetModifiedFlag(FALSE);
        UpdateSelectedProgramValuesFromWorkingTable();
        return TRUE;
    });
}

BOOL CVARDOManagerView::ReadSelectedDevicePrograms(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::ReadSelectedDevicePrograms", FALSE, [&]() -> BOOL {
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : app != nullptr ? app->GetMainFrame() : nullptr;
        CVARDOManagerDoc* document = GetManagerDocument();
        // A missing frame, document or workspace gives TRUE without reading anything; only an
        // unknown device ID or a failed reading gives FALSE.
        if (frame == nullptr || document == nullptr)
            return TRUE;
        frame->SetActiveMainTabViewWithIndex(0);
        CVARDOWorkSpace* workspace = document->GetWorkSpace();
        if (workspace == nullptr)
            return TRUE;
        Device device = workspace->GetDeviceWithId(strDeviceId);
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::ReadSelectedDevicePrograms - Failed to get device wit Id: " +
                              strDeviceId);
            return FALSE;
        }
        // The requested device becomes the connected one before the reading starts, and it remains
        // so when the reading fails.
        m_connectedDevice = device;
        if (!ViewAllProgramsFromConnectedDevice()) {
            vardo::LogFailure(
                "CVARDOManagerView::ReadSelectedDevicePrograms - Failed to view all programs from connected device");
            return FALSE;
        }
        frame->SetActiveMainTabViewWithIndex(0);
        // Invalidate needs an existing window, so the repaint is skipped while the view has none.
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
        return TRUE;
    });
}

BOOL CVARDOManagerView::ReadSelectedSubDevicePrograms(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::ReadSelectedSubDevicePrograms", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::ReadSelectedSubDevicePrograms - ";
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure(prefix + "Failed to get document");
            return FALSE;
        }
        CVARDOManagerApp* app = CVARDOManagerApp::Running();
        // The frame is optional here, unlike in ReadSelectedDevicePrograms: without one only the
        // change of tab is left out.
        if (CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : app != nullptr ? app->GetMainFrame() : nullptr)
            frame->SetActiveMainTabViewWithIndex(0);
        CVARDOWorkSpace* workspace = document->GetWorkSpace();
        if (workspace == nullptr) {
            vardo::LogFailure(prefix + "Failed to get workspace");
            return FALSE;
        }
        if (!workspace->GetDeviceWithId(strDeviceId)) {
            vardo::LogFailure(prefix + "Failed to get device with Id: " + strDeviceId);
            return FALSE;
        }
        return TRUE;
    });
}

// ---- The commands.

void CVARDOManagerView::OnTestAllProgramsInDevice() {
    TestAllProgramsInDevice();
}

void CVARDOManagerView::OnUpdateTestAllProgramsInDevice(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    // The same conditions guard the transfer as the save below, except that this command asks for
    // at least one program and the save for an earlier successful transfer. An access right of 1
    // blocks both.
    pCmdUI->Enable(document != nullptr && document->GetConnection() && m_pPrograms->GetProgramCount() > 0 &&
                   document->GetRightOfAccess() != 1);
}

void CVARDOManagerView::OnSaveAllProgramsInDevice() {
    if (AskYesNo(kAskSaveInDevice))
        m_nUpload = SaveAllProgramsInDevice();
}

void CVARDOManagerView::OnUpdateSaveAllProgramsInDevice(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->Enable(document != nullptr && document->GetConnection() && m_nUpload != 0 &&
                   document->GetRightOfAccess() != 1);
}

void CVARDOManagerView::OnCloseTroviBoxPrograms() {
    vardo::Guarded("CVARDOManagerView::OnCloseTroviBoxPrograms", [&] {
        CVARDOMessageDlg question;
        question.m_strText = vardo::LoadText(kAskSaveInDevice);
        // Saving takes two steps, the transfer and then the permanent save, and a failure in
        // either ends the command with the programs still in the view. Any answer other than IDOK
        // goes straight to the removal.
        if (question.DoModal() == IDOK) {
            CWaitCursor wait;
            // Programs that could not reach the device stay in the view, so that no edit is lost.
            if (!TestAllProgramsInDevice())
                return;
            m_nUpload = SaveAllProgramsInDevice();
            // Nonzero means that the save failed. The programs stay open, and the user has already
            // seen the notice.
            if (m_nUpload)
                return;
        }
        CWaitCursor wait;
        if (!RemoveAllProgramsFromView())
            vardo::LogFailure("CVARDOManagerView::OnCloseTroviBoxPrograms - Failed to remove all programs from view");
    });
}

void CVARDOManagerView::OnCommandAllProgramsRefresh() {
    vardo::Guarded("CVARDOManagerView::OnAllProgramsRefresh", [&] {
        const bool tabs = IsFolderTabCtrlHaveItems() && m_pFolderTab != nullptr;
        // The index is taken before the update, which can change the tabs, and is set again only
        // if there were tabs before and there still are. What is kept is the position, not a
        // particular program.
        const int current = tabs ? m_pFolderTab->GetCurSel() : -1;
        if (!UpdateAllPrograms()) {
            vardo::LogFailure("CVARDOManagerView::OnAllProgramsRefresh - Failed to update all programs");
            return;
        }
        if (tabs && IsFolderTabCtrlHaveItems())
            m_pFolderTab->SetCurSel(current);
    });
}

void CVARDOManagerView::OnUpdateCloseTroviBoxPrograms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::OnUpdateAllProgramsRefresh(CCmdUI* pCmdUI) {
    OnUpdateWithProgramTabs(pCmdUI);
}

void CVARDOManagerView::OnProgramRemove() {
    vardo::Guarded("CVARDOManagerView::OnProgramRemove", [&] {
        CWaitCursor wait;
        if (!RemoveSelectedProgram())
            vardo::LogFailure("CVARDOManagerView::OnProgramRemove - Failed to remove selected program");
    });
}

void CVARDOManagerView::OnAllProgramsRemove() {
    AllProgramsRemove();
}

void CVARDOManagerView::OnUpdateProgramRemove(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    // Removing concerns the view and needs no connection, so even a missing document leaves the
    // command enabled; only an access right of 1 or a lack of tabs disables it.
    pCmdUI->Enable(IsFolderTabCtrlHaveItems() && (document == nullptr || document->GetRightOfAccess() != 1));
}
