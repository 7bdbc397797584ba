/*
 * Finds, counts, checks and updates the entry boxes in the document's object list, which is
 * reached through the host at the start of a call. IsEntryBox leaves out the other drawing
 * objects, while MoveObjectToFront takes whatever object of the list it is given. The class holds
 * only references, so a replaced program collection or a new cell layout is seen by the next call.
 * Marks and positions flow from the programs to the boxes here, not back.
 */
#include "app/ui/programview/CVARDOSheetCommands.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/IVARDOSheetCommandHost.h"
#include "app/ui/readout/SheetPlacement.h"

#include <cstdlib>
#include <vector>

void CVARDOSheetCommands::UpdateReferencedMarksOfAllCommands() {
    // A failure part-way leaves the marks set so far; the next refresh sets them all again.
    try {
        if (m_pPrograms == nullptr)
            return;
        // The entries' own flags must be current first: the loop below only copies them, so the
        // other order would show the marks of the previous state.
        m_pPrograms->UpdateAllEntriesReferencedFlag();
        CVARDOManagerDoc* document = m_host.ShownDocument();
        auto* objects = document != nullptr ? document->GetObjects() : nullptr;
        if (objects == nullptr)
            return;
        for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(position);
            if (!CVARDODrawObject::IsEntryBox(object))
                continue;
            // A box whose table id has no entry keeps the mark it had.
            if (CVARDOWorkTableEntry* entry = m_pPrograms->getEntryWithTableId(object->GetTableId()))
                object->SetReferenced(entry->IsReferenced() ? TRUE : FALSE);
        }
    } catch (...) {
    }
}

namespace {} // namespace

void CVARDOSheetCommands::MoveObjectToFront(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerView::MoveObjectToFront", [&] {
        CVARDOManagerDoc* document = m_host.ShownDocument();
        if (object == nullptr || document == nullptr)
            return;
        auto* objects = document->GetObjects();
        // An object that is not in the list ends the call here, before RemoveAt, which needs a
        // valid position.
        POSITION found = objects->Find(object);
        if (found == nullptr)
            return;
        // Objects are drawn in list order: the last one is drawn on top of the others.
        objects->RemoveAt(found);
        objects->AddTail(object);
        document->ObjectsReordered();
        m_host.InvalObj(object);
    });
}

int CVARDOSheetCommands::GetCountSelectedCommands() {
    return vardo::Guarded("CVARDOManagerView::GetCountSelectedCommands", 0, [&] {
        int count = 0;
        const auto& selection = m_host.GetSelection();
        // The selection can hold other drawing objects too, so its own length would be too high.
        for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
            count += CVARDODrawObject::IsEntryBox(selection.GetNext(position)) ? 1 : 0;
        return count;
    });
}

BOOL CVARDOSheetCommands::IsPossibleEntrySelectionToMove() {
    return vardo::Guarded("CVARDOManagerView::IsPossibleEntrySelectionToMove", FALSE, [&]() -> BOOL {
        // One probe point per selected entry box. A box at left 100, top -40 gives (102, -42): y
        // falls down the sheet, so subtracting goes into the box.
        std::vector<POINT> corners;
        const auto& selection = m_host.GetSelection();
        for (POSITION position = selection.GetHeadPosition(); position != nullptr;) {
            const CVARDODrawObject* object = selection.GetNext(position);
            // Just inside the top-left corner, as the drop looks the cell up: the corner itself
            // lies on the cell's upper edge, which belongs to no cell, when the box sits exactly
            // over one.
            if (CVARDODrawObject::IsEntryBox(object))
                corners.push_back(POINT{object->GetPosition().left + 2, object->GetPosition().top - 2});
        }
        // Also reached when the selection holds only objects that are not entry boxes.
        if (corners.empty())
            return TRUE;
        // Every entry box of the document is listed with a selected flag, so that the check can
        // tell the boxes being moved from those that stay.
        std::vector<vardo::placement::SheetCommand> commands;
        CVARDOManagerDoc* document = m_host.ShownDocument();
        if (document != nullptr) {
            auto* objects = document->GetObjects();
            for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = objects->GetNext(position);
                if (CVARDODrawObject::IsEntryBox(object))
                    commands.push_back(
                        {object->GetCellNumber(), object->GetProgramIndex(), m_host.IsSelected(object) != FALSE});
            }
        }
        // Tab positions are text counted from 1, program indexes count from 0: "3" gives 2. Text
        // without a leading number gives -1.
        const int program = atoi(m_host.GetActiveFolderTabItemPosition()) - 1;
        return vardo::placement::CanMoveSelection(m_cells, corners, commands, program) ? TRUE : FALSE;
    });
}

CVARDODrawObject* CVARDOSheetCommands::GetCommandWithTableRectAndZPos(int* cell, int* program) {
    return vardo::Guarded("CVARDOManagerView::GetCommandWithTableRectAndZPos", static_cast<CVARDODrawObject*>(nullptr),
                          [&]() -> CVARDODrawObject* {
                              CVARDOManagerDoc* document = m_host.ShownDocument();
                              if (document == nullptr || cell == nullptr || program == nullptr)
                                  return nullptr;
                              auto* objects = document->GetObjects();
                              // The search follows drawing order, so of two boxes in the same cell
                              // the one drawn lower is returned.
                              for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                                  CVARDODrawObject* object = objects->GetNext(position);
                                  if (CVARDODrawObject::IsEntryBox(object) && object->GetCellNumber() == *cell &&
                                      object->GetProgramIndex() == *program)
                                      return object;
                              }
                              return nullptr;
                          });
}

BOOL CVARDOSheetCommands::UpdateAllCommandsWithTableRect() {
    return vardo::Guarded("CVARDOManagerView::UpdateAllCommandsWithTableRect", FALSE, [&]() -> BOOL {
        // Runs before the loop so that the boxes are placed against the recalculated table, not
        // the previous one.
        m_host.CalculateTableItem();
        if (CVARDOManagerDoc* document = m_host.ShownDocument()) {
            auto* objects = document->GetObjects();
            for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = objects->GetNext(position);
                if (CVARDODrawObject::IsEntryBox(object))
                    m_host.UpdateObjPosFromEntry(object);
            }
        }
        // Without a window there is nothing to repaint, but the boxes are placed and the result is
        // still TRUE.
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.Invalidate(TRUE);
        return TRUE;
    });
}
