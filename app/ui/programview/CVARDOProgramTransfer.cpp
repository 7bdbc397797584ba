#include "app/ui/programview/CVARDOProgramTransfer.h"

#include "app/core/CVARDOComValues.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/programview/IVARDOProgramTransferHost.h"
#include "app/ui/Resource.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "devicecom/typelib/ExchangeLimits.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

namespace {

constexpr float kFlashKilobytes = 2000.0f;

// The refusal of a working table: the message the user sees (0 for none) and the log text.
struct TableRefusal {
    long result;
    UINT message;
    const char* log;
};

constexpr TableRefusal kTableRefusals[] = {
    {0, IDS_VARDO_ENTRY_LIST_NOT_TRANSFERRED, "uplaoding new commands list failed"},
    {-99, IDS_VARDO_TRANSMISSION_ERROR, "error on transmission line"},
    {-98, IDS_VARDO_TABLE_TOO_BIG, "working order table too big"},
    {-6, IDS_VARDO_RUNNING_PROGRAM_STUCK, "running program doesn stopp!"},
};

// The transfer has no stop: a table cut off half-way would leave the unit without a program. Its
// progress says so, since its "Abbrechen" is greyed.
CString TransferStep() {
    return vardo::LoadText(IDS_VARDO_TRANSFERRING) + "\r\n" + vardo::LoadText(IDS_VARDO_TRANSFER_UNSTOPPABLE);
}

// The unstoppable step with how long the transfer of `set` can last at most, which the server
// counts from the link's time-outs, attempts and pauses: the user then knows how long the wait
// without a way out may be. Without the server's figure the step stays as it is.
CString TransferStepWithLongest(IVardoConnection* connection, IWorkingTableSet* set) {
    CComQIPtr<IExchangeLimits> limits(connection);
    LONG seconds = 0;
    if (!limits || limits->get_LongestTableTransfer(set, &seconds) != S_OK || seconds <= 0)
        return TransferStep();
    CString most;
    most.Format(vardo::LoadText(IDS_VARDO_TRANSFER_AT_MOST), static_cast<int>((seconds + 59) / 60));
    return TransferStep() + " " + most;
}

} // namespace

BOOL CVARDOProgramTransfer::SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set) {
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
        // A link that is gone after the table went out has not delivered all of it, whatever the
        // answer says, and a unit that got no table refused nothing.
        if (FAILED(connection->SetWorkingTable(set, &answer)) || !IVARDOProgramView::IsConnectionUp(connection)) {
            TellLinkLost();
            vardo::LogFailure(prefix + "the link failed during the transfer");
            return FALSE;
        }
        const long result = CVARDOComValues::Number(answer);
        if (result > 0)
            return TRUE;
        for (const TableRefusal& refusal : kTableRefusals)
            if (refusal.result == result) {
                IVARDOProgramView::ShowNotice(vardo::LoadText(refusal.message));
                vardo::LogFailure(prefix + refusal.log);
                return FALSE;
            }
        // A refusal the table above does not name is still a refusal: the user hears of it.
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_TRANSFER_REFUSED), static_cast<int>(result));
        IVARDOProgramView::ShowNotice(text);
        text.Format("unknown error occurred: %d", static_cast<int>(result));
        vardo::LogFailure(prefix + text);
        return FALSE;
    });
}

void CVARDOProgramTransfer::TellLinkLost() {
    CString text;
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    if (document == nullptr || !document->TellLostLink(IDS_VARDO_TRANSFER_LINK_LOST, text))
        text = vardo::LoadText(IDS_VARDO_TRANSFER_LINK_LOST_NO_PLACE);
    IVARDOProgramView::ShowNotice(text);
}

BOOL CVARDOProgramTransfer::TestAllProgramsInDevice() {
    m_state.upload = FALSE;
    return vardo::Guarded("CVARDOManagerView::TestAllProgramsInDevice", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::TestAllProgramsInDevice - Invalid connection");
            return FALSE;
        }
        CVARDODeviceSession::Operation operation(document->GetSession(), TransferStep(), false);
        const CString prefix = "CVARDOManagerView::TestAllProgramsInDevice - ";
        const int entries = m_state.programs->CountEntries();
        CStringArray sameCommands;
        if (entries > 1 && m_state.programs->IsExistFiledCommandsWithSameFirstFiveBits(&sameCommands) &&
            sameCommands.GetSize() > 0) {
            CString ids;
            for (INT_PTR i = 0; i < sameCommands.GetSize(); ++i)
                ids += sameCommands[i] + "; ";
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_SAME_FIELD_COMMANDS), static_cast<LPCSTR>(ids));
            IVARDOProgramView::ShowNotice(text);
            return FALSE;
        }
        if (entries == 0 && !IVARDOProgramView::AskYesNo(IDS_VARDO_SEND_EMPTY_PROGRAM_QUESTION))
            return FALSE;
        const CString deviceMac = !!m_state.connectedDevice ? m_state.connectedDevice->GetMacAddress() : CString();
        const CString& readMac = m_state.programs->GetDeviceMacAddress();
        if (!deviceMac.IsEmpty() && !readMac.IsEmpty() && deviceMac.CompareNoCase(readMac) != 0 &&
            !IVARDOProgramView::AskYesNo(IDS_VARDO_ASK_OTHER_DEVICE))
            return FALSE;
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!connection) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        float memory = kFlashKilobytes;
        double days = 0;
        CComPtr<IWorkingTableSet> estimated;
        if (!m_host.CalculateEstimatedFlashMemoryInDays(&memory, &days, estimated)) {
            vardo::LogFailure(prefix + "Failed to calculate estimated flash memory");
            return FALSE;
        }
        CString daysText;
        daysText.Format("%.1f", days);
        if (days < 2.0 && entries > 0 && daysText != "0.0" && !IVARDOProgramView::AskYesNo(IDS_VARDO_ASK_LARGE_VOLUME))
            return FALSE;
        CStringArray names;
        zuk::CIntArray priorities;
        IVARDOProgramView::ProgramNamesOf(*m_state.programs, names, priorities);
        if (estimated)
            document->SetWorkingTableSet(estimated);
        else if (!m_host.CreateChannelsFromFolderTabs()) {
            vardo::LogFailure(prefix + "Failed to  create all channels from programs");
            return FALSE;
        }
        CComPtr<IWorkingTableSet> set = document->GetWorkingTableSet();
        if (!set) {
            vardo::LogFailure(prefix + "Invalid working table set");
            return FALSE;
        }
        if (!IVARDOProgramView::SendProgramNames(*connection, names, priorities, m_state.firmware)) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_ENTRY_LIST_NOT_TRANSFERRED));
            vardo::LogFailure(prefix + (m_state.firmware < IVARDOProgramView::kFirstFirmwareWithPriorities
                                            ? "Failed to set programs names"
                                            : "Failed to set program names with priorities"));
            return FALSE;
        }
        document->GetSession().SetStep(TransferStepWithLongest(connection, set));
        m_state.upload = SetProgramCollectionInConnectedDevice(connection, set);
        if (m_state.upload)
            m_host.NoteProgramsAsOnUnit();
        return m_state.upload;
    });
}

// A save that did not happen, for whatever reason, leaves the programs tested and unsaved and
// tells the user: the answer FALSE would read as saved, and closing would then drop them.
int CVARDOProgramTransfer::SaveAllProgramsInDevice() {
    const BOOL unsaved = vardo::Guarded("CVARDOManagerView::SaveAllProgramsInDevice", TRUE, [&]() -> BOOL {
        CWaitCursor wait;
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::SaveAllProgramsInDevice - Invalid connection");
            return TRUE;
        }
        CVARDODeviceSession::Operation operation(document->GetSession(), TransferStep(), false);
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!IVARDOProgramView::IsConnectionUp(connection)) {
            vardo::LogFailure("CVARDOManagerView::SaveAllProgramsInDevice - Invalid connection");
            return TRUE;
        }
        CComVariant saved;
        com::ThrowIfFailed(connection->SaveWorkingTable(&saved));
        if (CVARDOComValues::Flag(saved))
            return FALSE;
        vardo::LogFailure(
            "CVARDOManagerView::SaveAllProgramsInDevice - Failed to save all programs in connected device");
        return TRUE;
    });
    if (unsaved)
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_PROGRAMS_NOT_TRANSFERRED));
    return unsaved;
}

BOOL CVARDOProgramTransfer::ViewAllProgramsFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::ViewAllProgramsFromConnectedDevice", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString prefix = "CVARDOManagerView::ViewAllProgramsFromConnectedDevice - ";
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (document == nullptr || !m_host.IsDeviceConnected())
            return TRUE;
        CComPtr<IVardoConnection> connection = document->GetConnection();
        if (!connection) {
            vardo::LogFailure(prefix + "Invalid vardo connection");
            return FALSE;
        }
        CStringArray names;
        zuk::CIntArray priorities;
        const CVARDOReadoutSession::Before before = m_host.KeepBeforeReadout();
        m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
        m_host.GetFromConnectedDeviceProgramNamesWithPriorities(&m_state.firmware, connection, names, priorities);
        if (!m_host.ReadoutCancelled() && !document->ReadWorkingTableSet()) {
            vardo::LogFailure(prefix + "Failed to read working table set");
            return FALSE;
        }
        if (m_host.ReadoutCancelled()) {
            m_host.RestoreAfterCancelledReadout(before);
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
        if (count.lVal != 0 || names.GetSize() != 0) {
            if (!m_host.ReadProgramsFromDevice(set, false)) {
                vardo::LogFailure(prefix + "Failed to create entry pages from working table set");
                return FALSE;
            }
        } else if (IVARDOProgramView::AskYesNo(IDS_VARDO_EMPTY_PROGRAM_QUESTION)) {
            if (!m_host.CreateStandardProgram()) {
                vardo::LogFailure("CVARDOManagerView::ViewAllProgramsFromConnectedDevice  - Failed to create first "
                                  "entry page");
                return FALSE;
            }
        } else if (!m_host.CreateEmptyProgram()) {
            vardo::LogFailure(prefix + "Failed to create empty first entry page");
            return FALSE;
        }
        if (m_state.programs->GetProgramCount() > 0 && !m_host.CreateTableForm()) {
            vardo::LogFailure(prefix + "Failed to create table form");
            return FALSE;
        }
        m_host.NoteProgramsAsOnUnit();
        return TRUE;
    });
}

BOOL CVARDOProgramTransfer::ReadAllProgramsFromConnectedDevice() {
    return vardo::Guarded("CVARDOManagerView::ReadAllProgramsFromConnectedDevice", FALSE, [&]() -> BOOL {
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::ReadAllProgramsFromConnectedDevice - Invalid connection");
            return FALSE;
        }
        // Named before the first exchange, so that a link found lost by the check says what the
        // user was reading.
        CVARDODeviceSession::Operation operation(document->GetSession(), CString(), true);
        m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
        if (!m_host.IsDeviceConnected() || !m_state.connectedDevice) {
            vardo::LogFailure("CVARDOManagerView::ReadAllProgramsFromConnectedDevice - Invalid connection");
            return FALSE;
        }
        m_host.StopCurrentValueTimer();
        m_host.StopCurrentNetworkValueTimer();
        m_host.StopCurrentGlobalVariableValueTimer();
        if (!m_host.AskBeforeReplacingPrograms())
            return FALSE;
        if (!ViewAllProgramsFromConnectedDevice()) {
            vardo::LogFailure("CVARDOManagerView::ReadAllProgramsFromConnectedDevice - Failed to view device programs");
            // A link that went during the read-out is told now, while the read-out is still named.
            m_host.IsDeviceConnected();
            return FALSE;
        }
        m_host.SelectFirstProgramItem();
        const CString mac = m_state.connectedDevice->GetMacAddress();
        if (!mac.IsEmpty())
            m_state.programs->SetDeviceMacAddress(mac);
        document->SetModifiedFlag(FALSE);
        m_host.UpdateSelectedProgramValuesFromWorkingTable();
        return TRUE;
    });
}

BOOL CVARDOProgramTransfer::ReadSelectedDevicePrograms(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::ReadSelectedDevicePrograms", FALSE, [&]() -> BOOL {
        IVARDOMainFrame* frame = MainFrame();
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (frame == nullptr || document == nullptr)
            return TRUE;
        frame->SetActiveMainTabViewWithIndex(0);
        CVARDOWorkSpace* workspace = document->GetWorkSpace();
        if (workspace == nullptr)
            return TRUE;
        NYXAutoRelease<CVARDOTroviBox> device = workspace->GetDeviceWithId(strDeviceId);
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::ReadSelectedDevicePrograms - Failed to get device wit Id: " +
                              strDeviceId);
            return FALSE;
        }
        m_state.connectedDevice = device;
        if (!ViewAllProgramsFromConnectedDevice()) {
            vardo::LogFailure(
                "CVARDOManagerView::ReadSelectedDevicePrograms - Failed to view all programs from connected device");
            return FALSE;
        }
        frame->SetActiveMainTabViewWithIndex(0);
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.Invalidate(TRUE);
        return TRUE;
    });
}

BOOL CVARDOProgramTransfer::ReadSelectedSubDevicePrograms(CString strDeviceId) {
    return vardo::Guarded("CVARDOManagerView::ReadSelectedSubDevicePrograms", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::ReadSelectedSubDevicePrograms - ";
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure(prefix + "Failed to get document");
            return FALSE;
        }
        if (IVARDOMainFrame* frame = MainFrame())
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

IVARDOMainFrame* CVARDOProgramTransfer::MainFrame() const {
    if (m_state.mainFrame != nullptr)
        return m_state.mainFrame;
    IVARDOApplication* app = IVARDOApplication::Running();
    return app != nullptr ? app->MainFrame() : nullptr;
}
