// The programs of the view as the transfer to the device sees them: the program of the current
// tab, and removing programs together with their tabs and drawing.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDOFolderTabCtrl.h"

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
        if (!m_pPrograms->RemoveProgramWithId(uniqueId)) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramWithId - Failed to remove program with ID: " + uniqueId);
            return FALSE;
        }
        if (m_pFolderTab != nullptr)
            m_pFolderTab->RemoveItemWithProgramId(uniqueId);
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveSelectedProgram() {
    return vardo::Guarded("CVARDOManagerView::RemoveSelectedProgram", FALSE, [&]() -> BOOL {
        const CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveSelectedProgram - Failed to get selected program");
            return FALSE;
        }
        return RemoveProgramWithId(program->GetUniqueId());
    });
}

BOOL CVARDOManagerView::AllProgramsRemove() {
    return RemoveAllProgramsFromView();
}
