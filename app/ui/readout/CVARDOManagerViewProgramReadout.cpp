// The program view's read-out: a working table set, as the device gives it or as a program file
// holds it, read into the view's programs (CVARDOProgramReadout does the read), then laid out and
// handed to the device model. The user is told how many commands are missing.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/framework/CVARDOProgramReadout.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "zukcommon/Log.h"

namespace {

// Replaces the view's programs with those of a working table set and passes the result on to the
// connected device's model. ReadProgramsFromDevice checks the connection unless a file is read,
// empties the view, lets CVARDOProgramReadout fill the program collection and ends in
// FinishProgramReadout. That last step lays the programs out, then updates the device model, the
// title, the channels and the data tree in this order. The number of commands left out travels
// between the two in a member of the view.
void ProgramReadoutLog(int level, const CString& text) {
    zuk::LogLine(level, "CVARDOManagerView::ReadProgramsFromDevice - " + text);
}

// Returns FALSE so that a caller can log the reason and leave in a single statement.
BOOL ProgramReadoutFailure(const CString& text) {
    ProgramReadoutLog(zuk::CMonitor::Error, text);
    return FALSE;
}

} // namespace

BOOL CVARDOManagerView::ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) {
    return vardo::Guarded("CVARDOManagerView::ReadProgramsFromDevice", FALSE, [&]() -> BOOL {
        // Cleared first, so a read that fails does not leave the count of an earlier one behind.
        m_nCommandsLeftOut = 0;
        CVARDOManagerDoc* document = GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        CString mac;
        // This check comes before the view is emptied, so a lost connection leaves the shown
        // programs alone. In file mode it is skipped and the MAC text stays empty.
        if (!fileMode && !CheckProgramReadout(connection, mac))
            return FALSE;
        // From here on the earlier programs are gone; if the read below fails, they are not
        // restored.
        if (!RemoveAllProgramsFromView())
            return ProgramReadoutFailure("Failed to remove all programs from view");
        CVARDOProgramReadout read(*this, *m_pPrograms, *set, "CVARDOManagerView::ReadProgramsFromDevice");
        read.SetFileMode(fileMode);
        read.SetMacId(mac);
        read.SetShortGroupedNames(true);
        read.SetConnectionCheck([this] { return IsDeviceConnected() != FALSE; });
        if (!fileMode) {
            CStringArray names;
            zuk::CIntArray priorities;
            // The call is given the address of the firmware member, so it has to run before
            // SetFirmwareNumber hands that member to the read. In file mode the member is passed
            // on with the value it already has.
            GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, names, priorities);
            read.SetNames(names, priorities);
        }
        read.SetFirmwareNumber(m_nFirmwareVersion);
        if (document != nullptr)
            read.SetRoot(document->getVardo());
        if (!read.Run())
            return FALSE;
        m_nCommandsLeftOut = read.LeftOut();
        return FinishProgramReadout();
    });
}

// Tests step by step what a read from the device relies on, with a log line of its own for each
// missing part. The MAC text is filled before the info record is tested, so it may be set although
// the result is FALSE.
BOOL CVARDOManagerView::CheckProgramReadout(const CComPtr<IVardoConnection>& connection, CString& mac) {
    if (!IsDeviceConnected() || !connection)
        return ProgramReadoutFailure("Invalid connection");
    if (!m_connectedDevice)
        return ProgramReadoutFailure("Invalid connected device");
    CVARDOConfigurationCollection* configuration = m_connectedDevice->GetConfigurationCollection();
    if (configuration == nullptr)
        return ProgramReadoutFailure("Invalid configuration collection");
    NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
    if (!tcpIp)
        return ProgramReadoutFailure("Invalid tcp/ip");
    mac = tcpIp->GetMacAddress();
    if (configuration->GetInfo() == nullptr)
        return ProgramReadoutFailure("Invalid info");
    return TRUE;
}

BOOL CVARDOManagerView::FinishProgramReadout() {
    if (!UpdateAllPrograms())
        return ProgramReadoutFailure("Failed to update all programs");
    // The user is told before the device steps, so the message also appears for a program file and
    // when one of the later steps fails.
    if (m_nCommandsLeftOut > 0)
        CVARDOProgramReadout::TellLeftOut(m_nCommandsLeftOut);
    // A program file read without a connected device has no device to go to.
    if (!m_connectedDevice) {
        Invalidate();
        return TRUE;
    }
    // The device gets a clone, so its collection is separate from the one the view edits. It must
    // be set before the channels are created below, because they are built from the device's
    // collection.
    m_connectedDevice->setWorkTableCollection(GetProgramCollectionClone(m_pPrograms));
    if (!CreateDeviceTitleInProgramView())
        return ProgramReadoutFailure("Failed to create device title in programs view");
    if (!CreateActiveAndFlashProgramChannelsFromConnectedDevice())
        return ProgramReadoutFailure("Failed to create all active and flash channels from connected device");
    CMainFrame* frame = ReadoutFrame();
    CVARDODataTreeView* tree = frame != nullptr ? frame->GetDataTreeView() : nullptr;
    // A missing frame or tree is passed over and the read-out still succeeds; only a tree that
    // fails to update makes it fail.
    if (tree != nullptr && !tree->UpdateFromConnectedDeviceAllPrograms())
        return ProgramReadoutFailure("Failed to update from connected device all active and flash channels");
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
    return TRUE;
}
