// The programming page's read of the device's programs: the working table goes, page by page,
// into a copy of the device's program collection, which replaces the collection's programs
// only when the read completed, so a read cut half way never leaves a partial program set that
// a test would then send to the device.
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/CVARDOProgramReadout.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/Log.h"

#include <memory>

namespace {

constexpr const char* kReadEntriesOperation = "CVARDOEditProgrammingPropPage::ReadProgramsEntryInstruction";

void ReadEntriesLog(int level, const CString& text) {
    zuk::LogLine(level, CString(kReadEntriesOperation) + " - " + text);
}

BOOL ReadEntriesFailure(const char* text) {
    ReadEntriesLog(zuk::CMonitor::Error, text);
    return FALSE;
}

} // namespace

BOOL CVARDOEditProgrammingPropPage::ReadAllProgramsFromConnectedDevice(bool replacePrograms) {
    return vardo::Guarded(Where("ReadAllProgramsFromConnectedDevice"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (!m_pConnection) {
            LogFailureAt("ReadAllProgramsFromConnectedDevice", "Invalid connection");
            return FALSE;
        }
        m_spWorkingTableSet.Release();
        com::ThrowIfFailed(m_pConnection->ReadWorkingTable(&m_spWorkingTableSet));
        if (!m_spWorkingTableSet) {
            LogFailureAt("ReadAllProgramsFromConnectedDevice", "Failed to read all programs from connected device");
            return FALSE;
        }
        if (!CheckedAt(ReadProgramsEntryInstruction(m_spWorkingTableSet, replacePrograms),
                       "ReadAllProgramsFromConnectedDevice", "Failed to read programs entry instruction"))
            return FALSE;
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::ReadProgramsEntryInstruction(IWorkingTableSet* set, bool replacePrograms) {
    return vardo::Guarded(kReadEntriesOperation, FALSE, [&]() -> BOOL {
        if (!m_pConnection)
            return ReadEntriesFailure("Invalid connection");
        if (!m_device)
            return ReadEntriesFailure("Invalid connected device");
        if (set == nullptr || m_pView == nullptr || m_pWorkTableCollection == nullptr)
            return ReadEntriesFailure("Invalid connection or empty entry table");
        m_nFirmwareNumber = FirmwareNumber();
        CStringArray names;
        zuk::CIntArray priorities;
        int firmware = m_nFirmwareNumber;
        m_pView->GetFromConnectedDeviceProgramNamesWithPriorities(&firmware, m_pConnection, names, priorities);
        if (!IVARDOProgramView::IsConnectionUp(m_pConnection))
            return ReadEntriesFailure("Invalid connection or empty entry table");
        // A read that replaces the programs starts from none; the read while the page opens adds
        // the device's programs behind those the collection holds.
        std::unique_ptr<CVARDOWorkTableCollection> read(
            replacePrograms ? new CVARDOWorkTableCollection() : m_pView->GetProgramCollectionClone(m_pWorkTableCollection));
        if (!read)
            return ReadEntriesFailure("Failed to copy the program collection");
        CVARDOProgramReadout readout(*m_pView, *read, *set, kReadEntriesOperation);
        readout.SetNames(names, priorities);
        readout.SetFirmwareNumber(m_nFirmwareNumber);
        readout.SetRoot(m_pDoc != nullptr ? m_pDoc->getVardo() : m_pVardo);
        readout.SetConnectionCheck([this] { return IVARDOProgramView::IsConnectionUp(m_pConnection); });
        if (!readout.Run())
            return FALSE;
        if (!read->UpdateProgramsPosition())
            return ReadEntriesFailure("Failed to update all programs with inverted position");
        if (!TakeOverReadPrograms(*read))
            return ReadEntriesFailure("Failed to take over the programs read");
        if (readout.LeftOut() > 0)
            CVARDOProgramReadout::TellLeftOut(readout.LeftOut());
        return TRUE;
    });
}

// The device's collection keeps its own object, which the device model and the workspace refer
// to; only its programs are exchanged.
BOOL CVARDOEditProgrammingPropPage::TakeOverReadPrograms(CVARDOWorkTableCollection& read) {
    m_checkedEntries.RemoveAll();
    if (m_programTabs.GetSafeHwnd() != nullptr)
        m_programTabs.RemoveAllItems();
    if (m_listCtrl.GetSafeHwnd() != nullptr)
        m_listCtrl.DeleteAllItems();
    if (!m_pWorkTableCollection->RemoveAllPrograms())
        return FALSE;
    if (!m_pWorkTableCollection->ImportPrograms(read))
        return FALSE;
    m_pWorkTableCollection->UpdateLastTableId();
    return TRUE;
}

// The question is asked before the read, the programs go only once the read completed.
void CVARDOEditProgrammingPropPage::OnReadDevicePrograms() {
    vardo::Guarded(Where("OnReadDevicePrograms"), [&] {
        if (m_pWorkTableCollection == nullptr)
            return;
        if (m_pWorkTableCollection->GetProgramCount() > 0 && !Confirmed(IDS_VARDO_REMOVE_ALL_PROGRAMS_QUESTION))
            return;
        if (!ReadAllProgramsFromConnectedDevice(true)) {
            LogFailureAt("OnReadDevicePrograms", "Failed to read all programs from connected device");
        } else if (m_pWorkTableCollection->GetProgramCount() > 0) {
            ProgramsChanged();
            if (!CreateAllReadProgram())
                LogFailureAt("OnReadDevicePrograms", "Failed to create all read program");
        } else {
            ProgramsChanged();
            if (!CreateStandardProgram())
                LogFailureAt("OnReadDevicePrograms", "Failed to create standard program");
        }
        RefreshCommands();
    });
}

void CVARDOEditProgrammingPropPage::OnUpdateReadDevicePrograms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pConnection ? TRUE : FALSE);
}
