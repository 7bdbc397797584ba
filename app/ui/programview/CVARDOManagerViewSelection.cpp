// The selection of the program view: entry boxes of the active program, and at most one head
// cell that stands for its column, its row or the whole sheet; and the command boxes of the
// sheets as a whole, the work of CVARDOSheetCommands.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/CVARDOSheetCommands.h"

#include <cstdlib>

namespace {

// Every object of the document's list, in list order; a null list walks nothing.
template <class Visit> void ForEachObject(CVARDOManagerDoc* document, Visit&& visit) {
    auto* objects = document != nullptr ? document->GetObjects() : nullptr;
    if (objects == nullptr)
        return;
    for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
        if (CVARDODrawObject* object = objects->GetNext(position))
            visit(*object);
    }
}

} // namespace

BOOL CVARDOManagerView::IsSelected(CVARDODrawObject* object) {
    return vardo::Guarded("CVARDOManagerView::IsSelected", FALSE,
                          [&] { return object != nullptr && m_selection.Find(object) != nullptr ? TRUE : FALSE; });
}

int CVARDOManagerView::IsSelectedCell(CVARDODrawObject* object) {
    return vardo::Guarded("CVARDOManagerView::IsSelectedCell", 0,
                          [&] { return m_pSelectedCell != nullptr && object == m_pSelectedCell ? 1 : 0; });
}

void CVARDOManagerView::Select(CVARDODrawObject* object, BOOL bAdd) {
    vardo::Guarded("CVARDOManagerView::Select", [&] {
        if (!bAdd) {
            OnUpdate(nullptr, IVARDODocument::HintCode(IVARDODocument::Hint::SelectionCleared), nullptr);
            m_selection.RemoveAll();
        }
        if (object == nullptr) {
            if (m_pSelectedCell != nullptr) {
                m_pSelectedCell->SetSelected(FALSE);
                InvalObj(m_pSelectedCell);
                m_pSelectedCell = nullptr;
            }
            return;
        }
        if (object->IsOfType("TABLE_CELL")) {
            const CString& kind = object->GetSubType();
            int column = object->GetColumn();
            int row = object->GetRow();
            if (IsSelectedCell(object)) {
                object->SetSelected(FALSE);
                InvalObj(object);
                if (kind.CompareNoCase("TABLE_MAIN_CELL") == 0)
                    DeselectAll();
                else if (kind.CompareNoCase("TABLE_X_CELL") == 0)
                    DeselectAllCommandsWithXPos(column);
                else if (kind.CompareNoCase("TABLE_Y_CELL") == 0)
                    DeselectAllCommandsWithYPos(row);
                if (m_pSelectedCell != nullptr) {
                    m_pSelectedCell->SetSelected(FALSE);
                    InvalObj(m_pSelectedCell);
                    m_pSelectedCell = nullptr;
                }
            } else {
                object->SetSelected(TRUE);
                InvalObj(object);
                if (kind.CompareNoCase("TABLE_MAIN_CELL") == 0)
                    SelectAllCommands();
                else if (kind.CompareNoCase("TABLE_X_CELL") == 0)
                    SelectAllCommandsWithXPos(&column);
                else if (kind.CompareNoCase("TABLE_Y_CELL") == 0)
                    SelectAllCommandsWithYPos(&row);
                m_pSelectedCell = object;
            }
            return;
        }
        if (!object->IsOfType("TYPE_INPUT") || IsSelected(object))
            return;
        const int program = std::atoi(GetActiveFolderTabItemPosition()) - 1;
        if (object->GetZPosition() != program)
            return;
        object->SetSelected(TRUE);
        m_selection.AddTail(object);
        InvalObj(object);
    });
}

void CVARDOManagerView::SelectWithinRect(CRect rect, BOOL bAdd) {
    vardo::Guarded("CVARDOManagerView::SelectWithinRect", [&] {
        if (!bAdd)
            Select(nullptr, FALSE);
        ClientToDoc(rect);
        ForEachObject(m_pDoc, [&](CVARDODrawObject& object) {
            if (!object.IsOfType("TABLE_CELL") && object.IntersectsRect(rect))
                Select(&object, TRUE);
        });
    });
}

POSITION CVARDOManagerView::Deselect(CVARDODrawObject* object) {
    return vardo::Guarded("CVARDOManagerView::Deselect", static_cast<POSITION>(nullptr), [&]() -> POSITION {
        POSITION position = object != nullptr ? m_selection.Find(object) : nullptr;
        if (position == nullptr)
            return nullptr;
        object->SetSelected(FALSE);
        InvalObj(object);
        m_selection.RemoveAt(position);
        return position;
    });
}

namespace {

// The boxes of the selection that `match`, taken out of it one by one.
template <class Match>
void DeselectMatching(CTypedPtrList<CObList, CVARDODrawObject*>& selection, Match&& match, CVARDOManagerView& view) {
    for (POSITION position = selection.GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* object = selection.GetNext(position);
        if (object != nullptr && match(*object))
            view.Deselect(object);
    }
}

} // namespace

void CVARDOManagerView::DeselectAll() {
    vardo::Guarded("CVARDOManagerView::DeselectAll", [&] {
        DeselectMatching(
            m_selection, [](const CVARDODrawObject& object) { return object.IsOfType("TYPE_INPUT"); }, *this);
        if (m_pSelectedCell != nullptr) {
            InvalObj(m_pSelectedCell);
            m_pSelectedCell = nullptr;
        }
    });
}

void CVARDOManagerView::DeselectAllCommandsWithXPos(int x) {
    vardo::Guarded("CVARDOManagerView::DeselectAllCommandsWithXPos", [&] {
        DeselectMatching(
            m_selection, [x](const CVARDODrawObject& object) { return object.GetXPosition() == x; }, *this);
    });
}

void CVARDOManagerView::DeselectAllCommandsWithYPos(int y) {
    vardo::Guarded("CVARDOManagerView::DeselectAllCommandsWithYPos", [&] {
        DeselectMatching(
            m_selection, [y](const CVARDODrawObject& object) { return object.GetYPosition() == y; }, *this);
    });
}

void CVARDOManagerView::SelectAllCommands() {
    vardo::Guarded("CVARDOManagerView::SelectAllCommands", [&] {
        ForEachObject(m_pDoc, [&](CVARDODrawObject& object) {
            if (object.IsOfType("TYPE_INPUT"))
                Select(&object, TRUE);
        });
    });
}

void CVARDOManagerView::SelectAllCommandsWithXPos(int* x) {
    vardo::Guarded("CVARDOManagerView::SelectAllCommandsWithXPos", [&] {
        if (x == nullptr)
            return;
        ForEachObject(m_pDoc, [&](CVARDODrawObject& object) {
            if (object.IsOfType("TYPE_INPUT") && object.GetXPosition() == *x)
                Select(&object, TRUE);
        });
    });
}

void CVARDOManagerView::SelectAllCommandsWithYPos(int* y) {
    vardo::Guarded("CVARDOManagerView::SelectAllCommandsWithYPos", [&] {
        if (y == nullptr)
            return;
        ForEachObject(m_pDoc, [&](CVARDODrawObject& object) {
            if (object.IsOfType("TYPE_INPUT") && object.GetYPosition() == *y)
                Select(&object, TRUE);
        });
    });
}

BOOL CVARDOManagerView::SelectAllCommands(CMapStringToString& map) {
    return vardo::Guarded("CVARDOManagerView::SelectAllCommands", FALSE, [&] {
        ForEachObject(m_pDoc, [&](CVARDODrawObject& object) {
            CString tableId;
            if (object.IsOfType("TYPE_INPUT") && map.Lookup(object.GetId(), tableId) &&
                tableId.CompareNoCase(object.GetTableId()) == 0)
                Select(&object, TRUE);
        });
        return TRUE;
    });
}

void CVARDOManagerView::Remove(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerView::Remove", [&] {
        if (object == nullptr)
            return;
        if (!m_strClipboardId.IsEmpty() && m_strClipboardId.CompareNoCase(object->GetId()) == 0)
            m_strClipboardId.Empty();
        if (POSITION position = m_selection.Find(object))
            m_selection.RemoveAt(position);
    });
}

CVARDODrawObject* CVARDOManagerView::GetSelectedObject() {
    return vardo::Guarded("CVARDOManagerView::GetSelectedObject", static_cast<CVARDODrawObject*>(nullptr),
                          [&] { return m_selection.GetCount() == 1 ? m_selection.GetHead() : nullptr; });
}

void CVARDOManagerView::UpdateReferencedMarksOfAllCommands() {
    CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).UpdateReferencedMarksOfAllCommands();
}

void CVARDOManagerView::MoveObjectToFront(CVARDODrawObject* object) {
    CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).MoveObjectToFront(object);
}

int CVARDOManagerView::GetCountSelectedCommands() {
    return CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).GetCountSelectedCommands();
}

BOOL CVARDOManagerView::IsPossibleEntrySelectionToMove() {
    return CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).IsPossibleEntrySelectionToMove();
}

CVARDODrawObject* CVARDOManagerView::GetCommandWithTableRectAndZPos(int* cell, int* program) {
    return CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).GetCommandWithTableRectAndZPos(cell, program);
}

BOOL CVARDOManagerView::UpdateAllCommandsWithTableRect() {
    return CVARDOSheetCommands(*this, m_pPrograms, m_rcCells).UpdateAllCommandsWithTableRect();
}
