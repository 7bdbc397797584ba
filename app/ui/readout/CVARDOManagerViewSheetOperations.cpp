// What the device read-out does on the program view's sheet.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/ui/programview/CVARDODrawObject.h"
#include "app/ui/Resource.h"
#include "app/ui/readout/SheetPlacement.h"
#include "zukcommon/CFileUtility.h"

#include <cstdlib>
#include <vector>

// Works in two stages: the collection works out which entries are referenced, then each command's
// draw object takes over the flag of the entry with the same table id.
void CVARDOManagerView::UpdateReferencedMarksOfAllCommands() {
    // A failure part-way leaves the marks set so far; the next refresh sets them all again.
    try {
        if (m_pPrograms == nullptr)
            return;
        // Must come before the loop, which just copies the flags; otherwise the sheet would show
        // the marks of the previous state.
        m_pPrograms->UpdateAllEntriesReferencedFlag();
        CVARDOManagerDoc* document = ShownDocument();
        auto* objects = document != nullptr ? document->GetObjects() : nullptr;
        if (objects == nullptr)
            return;
        for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(position);
            if (object == nullptr || object->GetObjectType().CompareNoCase("TYPE_INPUT") != 0)
                continue;
            // A draw object whose table id has no entry keeps the mark it had.
            if (CVARDOWorkTableEntry* entry = m_pPrograms->getEntryWithTableId(object->GetTableId()))
                object->SetReferenced(entry->IsReferenced() ? TRUE : FALSE);
        }
    } catch (...) {
    }
}

namespace {

// Accepts null, so list elements can be passed in unchecked; a true result also tells the caller
// that the pointer may be dereferenced.
bool IsCommandObject(const CVARDODrawObject* object) {
    return object != nullptr && object->GetObjectType().CompareNoCase("TYPE_INPUT") == 0;
}

} // namespace

// Changes the drawing order only by moving the object within the document's list. An object that
// is not in the list is left alone and not added.
void CVARDOManagerView::MoveObjectToFront(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerView::MoveObjectToFront", [&] {
        CVARDOManagerDoc* document = ShownDocument();
        if (object == nullptr || document == nullptr)
            return;
        auto* objects = document->GetObjects();
        POSITION found = objects->Find(object);
        if (found == nullptr)
            return;
        // Objects are drawn in list order: the last one is drawn on top of the others.
        objects->RemoveAt(found);
        // Added after the removal, so the list holds the object exactly once. The repaint that
        // follows makes the new order visible.
        objects->AddTail(object);
        InvalObj(object);
    });
}

// Other selected objects are not counted, so the result can be smaller than the selection; a
// failure gives 0.
int CVARDOManagerView::GetCountSelectedCommands() {
    return vardo::Guarded("CVARDOManagerView::GetCountSelectedCommands", 0, [&] {
        int count = 0;
        for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;)
            count += IsCommandObject(m_selection.GetNext(position)) ? 1 : 0;
        return count;
    });
}

// Collects one point for each selected command and the cell, program and selection state of every
// command in the document, then leaves the decision to CanMoveSelection.
BOOL CVARDOManagerView::IsPossibleEntrySelectionToMove() {
    return vardo::Guarded("CVARDOManagerView::IsPossibleEntrySelectionToMove", FALSE, [&]() -> BOOL {
        // Heights grow upwards here, so going inside a box means subtracting from its top: left
        // 100 and top -50 give the point (102, -52).
        std::vector<POINT> corners;
        for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;) {
            const CVARDODrawObject* object = m_selection.GetNext(position);
            // Just inside the top-left corner, as the drop looks the cell up: the corner itself
            // lies on the cell's upper edge, which belongs to no cell, when the box sits exactly
            // over one.
            if (IsCommandObject(object))
                corners.push_back(POINT{object->GetPosition().left + 2, object->GetPosition().top - 2});
        }
        // A selection without commands occupies no cells, so nothing stands against moving it.
        if (corners.empty())
            return TRUE;
        // Selected commands are listed too, with their flag, so that the check can tell a command
        // that moves along from one that stays in its cell.
        std::vector<vardo::placement::SheetCommand> commands;
        CVARDOManagerDoc* document = ShownDocument();
        if (document != nullptr) {
            auto* objects = document->GetObjects();
            for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = objects->GetNext(position);
                if (IsCommandObject(object))
                    commands.push_back(
                        {object->GetCellNumber(), object->GetProgramIndex(), IsSelected(object) != FALSE});
            }
        }
        // Tab positions count from 1 and program indexes from 0: the text "3" becomes program 2.
        // Text that is not a number becomes -1.
        const int program = atoi(GetActiveFolderTabItemPosition()) - 1;
        return vardo::placement::CanMoveSelection(m_rcCells, corners, commands, program) ? TRUE : FALSE;
    });
}

// Both pointers are inputs that are only read. If several commands share the cell and program, the
// first in list order is returned, which is the one drawn lowest; null means the cell is free or
// an argument was missing.
CVARDODrawObject* CVARDOManagerView::GetCommandWithTableRectAndZPos(int* cell, int* program) {
    return vardo::Guarded("CVARDOManagerView::GetCommandWithTableRectAndZPos", static_cast<CVARDODrawObject*>(nullptr),
                          [&]() -> CVARDODrawObject* {
                              CVARDOManagerDoc* document = ShownDocument();
                              if (document == nullptr || cell == nullptr || program == nullptr)
                                  return nullptr;
                              auto* objects = document->GetObjects();
                              for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                                  CVARDODrawObject* object = objects->GetNext(position);
                                  if (IsCommandObject(object) && object->GetCellNumber() == *cell &&
                                      object->GetProgramIndex() == *program)
                                      return object;
                              }
                              return nullptr;
                          });
}

// The table is calculated anew before the commands are placed from their entries. No document is
// not a failure: the method still returns TRUE.
BOOL CVARDOManagerView::UpdateAllCommandsWithTableRect() {
    return vardo::Guarded("CVARDOManagerView::UpdateAllCommandsWithTableRect", FALSE, [&]() -> BOOL {
        CalculateTableItem();
        if (CVARDOManagerDoc* document = ShownDocument()) {
            auto* objects = document->GetObjects();
            for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = objects->GetNext(position);
                if (IsCommandObject(object))
                    UpdateObjPosFromEntry(object);
            }
        }
        // The view may not have a window yet, and then there is nothing to repaint.
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
        return TRUE;
    });
}

// The order of the tests matters: the control must exist and still have a live window before it
// can be asked for its item count.
BOOL CVARDOManagerView::IsFolderTabCtrlHaveItems() {
    return vardo::Guarded("CVARDOManagerView::IsFolderTabCtrlHaveItems", FALSE, [&]() -> BOOL {
        return m_pFolderTab != nullptr && ::IsWindow(m_pFolderTab->m_hWnd) && m_pFolderTab->GetItemCount() > 0;
    });
}

// True only for an existing file with the ending of the running edition, compared without regard
// to case: "Plan.VTM" passes where ".vtm" is expected, but not in the TBQ edition, which expects
// ".tbq".
BOOL CVARDOManagerView::IsWorkspaceFile(CString path) {
    return vardo::Guarded("CVARDOManagerView::IsWorkspaceFile", FALSE, [&]() -> BOOL {
        if (path.IsEmpty())
            return FALSE;
        const CVARDOFileSpec spec(path);
        if (!zuk::CFileUtility::existDirectory(std::string(spec.Directory())) ||
            !zuk::CFileUtility::existFile(std::string(path)))
            return FALSE;
        // Looked up on first use and kept. If no application is found, the ".vtm" ending applies.
        if (m_pApp == nullptr)
            m_pApp = CVARDOManagerApp::Running();
        const bool firstEdition = m_pApp != nullptr && m_pApp->IsTBQEdition();
        return spec.Extension().CompareNoCase(firstEdition ? ".tbq" : ".vtm") == 0 ? TRUE : FALSE;
    });
}

// Rebuilds the open template window so that its texts are created anew, with the same template and
// export mode. It returns TRUE even when there was nothing to rebuild.
BOOL CVARDOManagerView::UpdateCommandsTemplateDlgWithLanguage() {
    return vardo::Guarded("CVARDOManagerView::UpdateCommandsTemplateDlgWithLanguage", FALSE, [&]() -> BOOL {
        // A closed window has gone with its window: only an open one comes back.
        if (m_pCommandsTemplateDlg == nullptr || m_pCommandsTemplateDlg->m_hWnd == nullptr ||
            m_pCommandsTemplateDlg->GetTemplate() == nullptr)
            return TRUE;
        // Template and mode are fetched first, because the old dialog object is deleted when the
        // new one is assigned.
        CVARDOTemplate* commandsTemplate = m_pCommandsTemplateDlg->GetTemplate();
        const int exportMode = m_pCommandsTemplateDlg->GetExportMode();
        m_pCommandsTemplateDlg->DestroyWindow();
        m_pCommandsTemplateDlg = std::make_unique<CVARDOCommandsTemplateDlg>(this, commandsTemplate, exportMode);
        // If creation fails, the new object stays without a window, and the next call returns
        // early at the m_hWnd test.
        if (m_pCommandsTemplateDlg->Create(IDD_VARDO_COMMANDS_TEMPLATE_DLG, nullptr))
            m_pCommandsTemplateDlg->ShowWindow(SW_SHOW);
        return TRUE;
    });
}
