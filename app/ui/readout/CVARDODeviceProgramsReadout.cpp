#include "app/ui/readout/CVARDODeviceProgramsReadout.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/framework/CVARDOBoxRepaintHold.h"
#include "app/ui/framework/CVARDOProgramReadout.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "zukcommon/Log.h"

namespace {

void ProgramReadoutLog(int level, const CString& text) {
    zuk::LogLine(level, "CVARDOManagerView::ReadProgramsFromDevice - " + text);
}

BOOL ProgramReadoutFailure(const CString& text) {
    ProgramReadoutLog(zuk::CMonitor::Error, text);
    return FALSE;
}

} // namespace

BOOL CVARDODeviceProgramsReadout::ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) {
    return vardo::Guarded("CVARDOManagerView::ReadProgramsFromDevice", FALSE, [&]() -> BOOL {
        m_commandsLeftOut = 0;
        CVARDOManagerDoc* document = m_sheets.GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        CString mac;
        if (!fileMode && !CheckProgramReadout(connection, mac))
            return FALSE;
        if (!m_sheets.RemoveAllProgramsFromView())
            return ProgramReadoutFailure("Failed to remove all programs from view");
        CVARDOProgramReadout read(m_sheets, *m_programs, *set, "CVARDOManagerView::ReadProgramsFromDevice");
        read.SetFileMode(fileMode);
        read.SetMacId(mac);
        read.SetShortGroupedNames(true);
        // The commands of many sheets take longer to read than a read-out lets the windows wait:
        // after each command they are served, at the session's pace.
        read.SetConnectionCheck([this, document] {
            if (document != nullptr)
                document->GetSession().ServeWindowsIfDue();
            return m_sheets.IsDeviceConnected() != FALSE;
        });
        if (!fileMode) {
            CStringArray names;
            zuk::CIntArray priorities;
            m_sheets.GetFromConnectedDeviceProgramNamesWithPriorities(&m_unit.m_nFirmwareVersion, connection, names,
                                                                      priorities);
            read.SetNames(names, priorities);
        }
        read.SetFirmwareNumber(m_unit.m_nFirmwareVersion);
        if (document != nullptr)
            read.SetRoot(document->getVardo());
        if (!read.Run())
            return FALSE;
        m_commandsLeftOut = read.LeftOut();
        return FinishProgramReadout();
    });
}

BOOL CVARDODeviceProgramsReadout::CheckProgramReadout(const CComPtr<IVardoConnection>& connection, CString& mac) {
    if (!m_sheets.IsDeviceConnected() || !connection)
        return ProgramReadoutFailure("Invalid connection");
    if (!m_unit.m_device)
        return ProgramReadoutFailure("Invalid connected device");
    CVARDOConfigurationCollection* configuration = m_unit.m_device->GetConfigurationCollection();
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

BOOL CVARDODeviceProgramsReadout::FinishProgramReadout() {
    // The boxes, the device's title and what the channels and the tree change on the sheet are
    // repainted together at the end, not object by object.
    const CVARDOBoxRepaintHold hold(m_sheets);
    if (!m_sheets.UpdateAllPrograms())
        return ProgramReadoutFailure("Failed to update all programs");
    if (m_commandsLeftOut > 0)
        CVARDOProgramReadout::TellLeftOut(m_commandsLeftOut);
    // A program file read without a connected device has no device to go to.
    if (!m_unit.m_device) {
        m_sheets.Invalidate();
        return TRUE;
    }
    m_unit.m_device->setWorkTableCollection(m_sheets.GetProgramCollectionClone(m_programs));
    if (!m_sheets.CreateDeviceTitleInProgramView())
        return ProgramReadoutFailure("Failed to create device title in programs view");
    if (!m_sheets.CreateActiveAndFlashProgramChannelsFromConnectedDevice())
        return ProgramReadoutFailure("Failed to create all active and flash channels from connected device");
    CVARDODataTreeView* tree = m_frame != nullptr ? m_frame->GetDataTreeView() : nullptr;
    if (tree != nullptr && !tree->UpdateFromConnectedDeviceAllPrograms())
        return ProgramReadoutFailure("Failed to update from connected device all active and flash channels");
    if (m_sheets.GetSafeHwnd() != nullptr)
        m_sheets.Invalidate(TRUE);
    return TRUE;
}
