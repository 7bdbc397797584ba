// The programming page's two steps into the device: the test sends the program names and the
// whole working table, which the device then runs; the save makes the device keep it.
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "app/core/CVARDOComValues.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// Only chooses between the two log texts after a failed name transfer: 1411 logs the first, 1412
// the second. SendProgramNames receives the firmware number itself.
constexpr int kFirstFirmwareWithPriorities = 1412;

} // namespace

// No comparison with the device takes place; the answer is the flag that the last test or the last
// confirmed save left behind.
BOOL CVARDOEditProgrammingPropPage::GetChangedStatus() {
    return m_bProgramsTested;
}

// Gathers the entries of all programs into one new set, program by program in the collection's
// order. On FALSE the set may be null or partly filled, so the caller must not send it.
BOOL CVARDOEditProgrammingPropPage::CreateAllProgramEntries(CComPtr<IWorkingTableSet>& set) {
    return vardo::Guarded(Where("CreateAllProgramEntries"), FALSE, [&]() -> BOOL {
        // CoCreateInstance on a CComPtr expects an empty pointer, so a set the caller still holds
        // is released first.
        set.Release();
        if (FAILED(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_SERVER)) || !set) {
            LogFailureAt("CreateAllProgramEntries", "Failed to create programs interface");
            return FALSE;
        }
        // Indexes start at 0 here, unlike the program positions, which start at 1. Null programs
        // and null entries are passed over without an error.
        for (int index = 0; index < m_pWorkTableCollection->GetProgramCount(); ++index) {
            const CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramAt(index);
            if (program == nullptr)
                continue;
            for (int entryIndex = 0; entryIndex < program->GetEntryCount(); ++entryIndex) {
                CVARDOWorkTableEntry* entry = program->getEntryAt(entryIndex);
                if (entry == nullptr)
                    continue;
                // A single entry that cannot be built ends the whole run, so the device never gets
                // a table with that entry silently left out.
                if (!m_pView->CreateAndFillWorkingTableEntry(set, entry, FALSE, &m_nFirmwareNumber)) {
                    LogFailureAt("CreateAllProgramEntries", "Failed to create device entry with ID: " +
                                                                entry->GetUniqueId());
                    return FALSE;
                }
            }
        }
        return TRUE;
    });
}

// Clears the flag before any check, so that every early exit leaves the page untested and saving
// disabled. The names and the complete set are prepared before the first transfer; then the names
// go out, and the table follows only if they were accepted.
BOOL CVARDOEditProgrammingPropPage::TestAllProgramsInDevice() {
    m_bProgramsTested = FALSE;
    return vardo::Guarded(Where("TestAllProgramsInDevice"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_pWorkTableCollection == nullptr) {
            LogFailureAt("TestAllProgramsInDevice", "Invalid program collection");
            return FALSE;
        }
        // The question is asked only when no program has an entry. Declining it is the user's
        // choice, so it returns FALSE without a log line.
        if (m_pWorkTableCollection->CountEntries() == 0 && !Confirmed(IDS_VARDO_SEND_EMPTY_PROGRAM_QUESTION))
            return FALSE;
        if (m_pConnection == nullptr) {
            LogFailureAt("TestAllProgramsInDevice", "Invalid connection");
            return FALSE;
        }
        CStringArray names;
        zuk::CIntArray priorities;
        IVARDOProgramView::ProgramNamesOf(*m_pWorkTableCollection, names, priorities);
        CComPtr<IWorkingTableSet> set;
        // Building the set before sending the names means that a faulty entry stops the test
        // before this method has transferred anything.
        if (!CheckedAt(CreateAllProgramEntries(set), "TestAllProgramsInDevice",
                       "Failed to create all entries from programs"))
            return FALSE;
        if (!IVARDOProgramView::SendProgramNames(*m_pConnection, names, priorities, m_nFirmwareNumber)) {
            ShowNotice(IDS_VARDO_ENTRY_LIST_NOT_TRANSFERRED);
            LogFailureAt("TestAllProgramsInDevice", m_nFirmwareNumber < kFirstFirmwareWithPriorities
                                                        ? "Failed to set programs names"
                                                        : "Failed to set program names wit priorities");
            return FALSE;
        }
        // The transfer's outcome is stored as 1 or 0, and the same number is the method's result,
        // which OnTestPrograms puts into m_bProgramsTested.
        m_testResult = m_pView->SetProgramCollectionInConnectedDevice(m_pConnection, set) ? 1 : 0;
        return m_testResult;
    });
}

// Success needs two things: the call itself must not fail, and the flag the device returns in the
// variant must be set. If the flag is not set, the failure is logged and the user gets a notice.
BOOL CVARDOEditProgrammingPropPage::SaveAllProgramsInDevice() {
    return vardo::Guarded(Where("SaveAllProgramsInDevice"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_pConnection == nullptr) {
            LogFailureAt("SaveAllProgramsInDevice", "Invalid connection");
            return FALSE;
        }
        CComVariant saved;
        com::ThrowIfFailed(m_pConnection->SaveWorkingTable(&saved));
        if (CVARDOComValues::Flag(saved))
            return TRUE;
        LogFailureAt("SaveAllProgramsInDevice", "Failed to save all programs in connected device");
        ShowNotice(IDS_VARDO_PROGRAMS_NOT_TRANSFERRED);
        return FALSE;
    });
}

// The flag has to be set before the refresh, because OnUpdateSavePrograms and GetChangedStatus
// read it.
void CVARDOEditProgrammingPropPage::OnTestPrograms() {
    m_bProgramsTested = TestAllProgramsInDevice();
    RefreshCommands();
    RefreshFillButton();
}

void CVARDOEditProgrammingPropPage::OnSavePrograms() {
    SaveProgramsAsked();
}

// The save's own result: a declined question or a failed save leaves the page unapplied.
BOOL CVARDOEditProgrammingPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL { return SaveProgramsAsked(); });
}

// Shared by the save command and by applying the page. Declining leaves the flag as it was, so a
// tested table can still be saved later; a failed save clears it, and the save command stays
// disabled until a test succeeds again.
BOOL CVARDOEditProgrammingPropPage::SaveProgramsAsked() {
    const bool confirmed = AnsweredYes(IDS_VARDO_SAVE_PROGRAMS_IN_DEVICE_QUESTION);
    if (confirmed)
        m_bProgramsTested = SaveAllProgramsInDevice();
    RefreshCommands();
    RefreshFillButton();
    // The flag alone is not enough: after a successful test and a declined question it is still
    // TRUE, yet nothing was saved, so the result must be FALSE.
    return confirmed && m_bProgramsTested ? TRUE : FALSE;
}

// Test and save go to the assistant's own connection, so the document's access right does not
// gate them as it gates the program commands.
void CVARDOEditProgrammingPropPage::OnUpdateTestPrograms(CCmdUI* pCmdUI) {
    // Programs are counted here, not entries: one program without entries enables the command, and
    // the test then asks before sending it.
    pCmdUI->Enable(m_pWorkTableCollection != nullptr && m_pConnection != nullptr &&
                   m_pWorkTableCollection->GetProgramCount() > 0);
}

void CVARDOEditProgrammingPropPage::OnUpdateSavePrograms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bProgramsTested);
}
