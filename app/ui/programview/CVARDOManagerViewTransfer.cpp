// The programs of the view as the transfer to the device sees them: the program of the current
// tab, and removing programs together with their tabs and drawing.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "com/CComVariant.h"
#include "app/ui/programview/CVARDOFolderTabCtrl.h"

namespace {

constexpr UINT IDS_REMOVE_SELECTED_PROGRAM = 33062;

} // namespace

CVARDOWorkTableCollection* CVARDOManagerView::GetWorkTableCollection() {
    return m_pPrograms;
}

CVARDOWorkTable* CVARDOManagerView::GetSelectedProgram() {
    return vardo::Guarded("CVARDOManagerView::GetSelectedProgram", static_cast<CVARDOWorkTable*>(nullptr),
                          [&]() -> CVARDOWorkTable* {
                              const CString position = GetActiveFolderTabItemPosition();
                              return position.IsEmpty() ? nullptr : m_pPrograms->GetProgramWithPosition(position);
                          });
}

BOOL CVARDOManagerView::RemoveAllProgramsFromView() {
    return vardo::Guarded("CVARDOManagerView::RemoveAllProgramsFromView", FALSE, [&]() -> BOOL {
        StopCurrentValueTimer();
        if (m_pFolderTab != nullptr)
            m_pFolderTab->RemoveAllItems();
        m_pPrograms->RemoveAllPrograms();
        ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveProgramWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOManagerView::RemoveProgramWithId", FALSE, [&]() -> BOOL {
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramWithId - Empty program ID");
            return FALSE;
        }
        const CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(uniqueId);
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramWithId - Failed to get program with ID: " + uniqueId);
            return FALSE;
        }
        const CString position = program->GetId();
        // The boxes go with the rebuild below, which makes them from the remaining programs.
        if (m_pFolderTab == nullptr ||
            (!m_pFolderTab->RemoveItemWithProgramId(uniqueId) && !m_pFolderTab->RemoveItemWithPosition(position))) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramWithId - Failed to remove from table program with position: " +
                position);
            return FALSE;
        }
        if (!m_pPrograms->RemoveProgramWithId(uniqueId) && !m_pPrograms->RemoveProgramWithPosition(position)) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramWithId - Failed to remove from collection program with position: " +
                position);
            return FALSE;
        }
        UpdateAllPrograms();
        if (m_pFolderTab->GetItemCount() > 0)
            SelectFirstProgramItem();
        else
            ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveSelectedProgram() {
    return vardo::Guarded("CVARDOManagerView::RemoveSelectedProgram", FALSE, [&]() -> BOOL {
        if (!AskYesNo(IDS_REMOVE_SELECTED_PROGRAM))
            return TRUE;
        const CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveSelectedProgram - Failed to get selected program");
            return FALSE;
        }
        if (!RemoveProgramWithId(program->GetUniqueId())) {
            vardo::LogFailure("CVARDOManagerView::RemoveSelectedProgram - Failed to remove selected program");
            return FALSE;
        }
        if (m_pPrograms->GetProgramCount() > 0)
            SelectFirstProgramItem();
        else
            StopCurrentValueTimer();
        return TRUE;
    });
}

BOOL CVARDOManagerView::AllProgramsRemove() {
    return RemoveAllProgramsFromView();
}

CComPtr<IWorkingTableEntry> CVARDOManagerView::CreateAndFillWorkingTableEntry(IWorkingTableSet* set,
                                                                              CVARDOWorkTableEntry* entry,
                                                                              BOOL /*flag*/, int* firmware) {
    return vardo::Guarded("CVARDOManagerView::CreateAndFillWorkingTableEntry", CComPtr<IWorkingTableEntry>(),
                          [&]() -> CComPtr<IWorkingTableEntry> {
                              CComPtr<IWorkingTableEntry> server;
                              set->Add(static_cast<WorkingTableType>(entry->getWorkTableType()), &server);
                              if (!server)
                                  return CComPtr<IWorkingTableEntry>();
                              server->put_FirmwareVersion(CComVariant(static_cast<long>(*firmware)));
                              if (!entry->CreateAndFillWorkingTableEntry(server, *firmware)) {
                                  vardo::LogFailure(
                                      "CVARDOManagerView::CreateAndFillWorkingTableEntry - WriteToWorkTable failed");
                                  return CComPtr<IWorkingTableEntry>();
                              }
                              return server;
                          });
}
