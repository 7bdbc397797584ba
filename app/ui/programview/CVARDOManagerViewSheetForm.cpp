// The sheet's form: its head cells, and the cell of an entry box kept in step with its entry.
// An entry's cell outside the grid never indexes the rectangle table.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOBoxRepaintHold.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/document/CVARDODrawRect.h"
#include "app/document/CVARDODrawTableCell.h"

namespace {

// The cell of an entry, or -1 when its position lies off the grid.
int EntryCell(const CVARDOWorkTableEntry& entry) {
    const long x = entry.GetXPosition();
    const long y = entry.GetYPosition();
    if (!vardo::sheet::OnGrid(static_cast<int>(x), static_cast<int>(y)) || x != static_cast<int>(x) ||
        y != static_cast<int>(y))
        return -1;
    return vardo::sheet::CellNumber(static_cast<int>(x), static_cast<int>(y));
}

} // namespace

BOOL CVARDOManagerView::CreateTableForm() {
    return vardo::Guarded("CVARDOManagerView::CreateTableForm", FALSE, [&]() -> BOOL {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr)
            return FALSE;
        // Each head cell announces its label; the sheet is repainted whole at the end instead.
        const CVARDOBoxRepaintHold hold(*this);
        CalculateTableCell();
        for (int head = 0; head < vardo::sheet::kHeadCells; ++head) {
            auto* cell = new CVARDODrawTableCell(m_rcCells[vardo::sheet::kFirstHeadCell + head], "DEF_UNDEFINED");
            cell->SetCellNumber(head);
            cell->SetPositionZoom(m_nZoom);
            cell->SetDocument(document);
            cell->SetView(this);
            cell->SetObjectType("TABLE_CELL");
            CString label;
            if (head < vardo::sheet::kColumns) {
                cell->setSubType("TABLE_X_CELL");
                cell->SetColumn(head);
                label = vardo::DecimalText(head + 1);
            } else if (head < vardo::sheet::kColumns + vardo::sheet::kRows) {
                const int row = head - vardo::sheet::kColumns;
                cell->setSubType("TABLE_Y_CELL");
                cell->SetRow(row);
                label.Format("%c", 65 + row);
            } else {
                cell->setSubType("TABLE_MAIN_CELL");
            }
            cell->SetLabel(label);
            cell->SetDrawKind(CVARDODrawRect::kCell);
            cell->SetFillColor(RGB(192, 192, 192));
            document->Add(cell);
        }
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
        return TRUE;
    });
}

CVARDODrawObject* CVARDOManagerView::GetObjectWithPosFromProgramWithPosition(const CString& position, int x, int y) {
    static constexpr char kOperation[] = "CVARDOManagerView::GetObjectWithPosFromProgramWithPosition";
    return vardo::Guarded(kOperation, static_cast<CVARDODrawObject*>(nullptr), [&]() -> CVARDODrawObject* {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid document");
            return nullptr;
        }
        auto* objects = document->GetObjects();
        if (objects == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid document object list");
            return nullptr;
        }
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(at);
            if (object == nullptr) {
                vardo::LogFailure(CString(kOperation) + " - Failed to get object from list");
                return nullptr;
            }
            const CString program = vardo::DecimalText(object->GetProgramIndex() + 1);
            if (program.CompareNoCase(position) == 0 && object->GetColumn() == x && object->GetRow() == y)
                return object;
        }
        return nullptr;
    });
}

// The entry of a box found by its table ID; null, after `operation`'s log line, for no box, a
// box without table ID or an ID no entry has.
CVARDOWorkTableEntry* CVARDOManagerView::EntryOfBox(const char* operation, CVARDODrawObject* object) {
    if (object == nullptr) {
        vardo::LogFailure(CString(operation) + " - Invalid object");
        return nullptr;
    }
    if (object->GetTableId().IsEmpty()) {
        vardo::LogFailure(CString(operation) + " - Empty object table ID");
        return nullptr;
    }
    CVARDOWorkTableEntry* entry =
        m_pPrograms != nullptr ? m_pPrograms->getEntryWithTableId(object->GetTableId()) : nullptr;
    if (entry == nullptr)
        vardo::LogFailure(CString(operation) + " - Failed to get entry with table ID: " + object->GetTableId());
    return entry;
}

BOOL CVARDOManagerView::UpdateObjPosFromEntry(CVARDODrawObject* object) {
    static constexpr char kOperation[] = "CVARDOManagerView::UpdateObjPosFromEntry";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        const CVARDOWorkTableEntry* entry = EntryOfBox(kOperation, object);
        if (entry == nullptr)
            return FALSE;
        const int cell = EntryCell(*entry);
        if (!vardo::sheet::IsEntryCell(cell)) {
            vardo::LogFailure(CString(kOperation) + " - Invalid entry position with table ID: " + object->GetTableId());
            return FALSE;
        }
        object->MoveTo(m_rcCells[static_cast<size_t>(cell)], this);
        object->SetCellNumber(cell);
        return TRUE;
    });
}

BOOL CVARDOManagerView::UpdateEntryPosFromObjWithoutReplace(CVARDODrawObject* object) {
    static constexpr char kOperation[] = "CVARDOManagerView::UpdateEntryPosFromObjWithoutReplace";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        CVARDOWorkTableEntry* entry = EntryOfBox(kOperation, object);
        if (entry == nullptr)
            return FALSE;
        entry->SetXPosition(object->GetColumn());
        entry->SetYPosition(object->GetRow());
        return TRUE;
    });
}

BOOL CVARDOManagerView::UpdateEntryPosFromObj(CVARDODrawObject* object) {
    static constexpr char kOperation[] = "CVARDOManagerView::UpdateEntryPosFromObj";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        if (object == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid object");
            return FALSE;
        }
        const CString position = vardo::DecimalText(object->GetProgramIndex() + 1);
        if (object->GetTableId().IsEmpty()) {
            vardo::LogFailure(CString(kOperation) + " - Invalid object table Id");
            return FALSE;
        }
        if (!vardo::sheet::IsEntryCell(object->GetCellNumber())) {
            vardo::LogFailure(CString(kOperation) + " - Invalid cell number");
            return FALSE;
        }
        int column = 0;
        int row = 0;
        GetCellColumnAndRow(object->GetCellNumber(), column, row);
        CVARDODrawObject* other = GetObjectWithPosFromProgramWithPosition(position, column, row);
        if (other != nullptr && other != object) {
            CVARDOMessageDlg question;
            question.m_strText = vardo::LoadText(IDS_VARDO_REPLACE_ENTRY_QUESTION);
            if (question.DoModal() != IDOK) {
                // Back to the old cell, which the column and row still hold.
                const int old = GetCellNumber(object->GetColumn(), object->GetRow());
                if (vardo::sheet::IsEntryCell(old)) {
                    object->MoveTo(m_rcCells[static_cast<size_t>(old)], this);
                    object->SetCellNumber(old);
                }
                return TRUE;
            }
            const CString otherId = other->GetTableId();
            if (otherId.IsEmpty()) {
                vardo::LogFailure(CString(kOperation) + " - Invalid object Id");
                return FALSE;
            }
            if (m_pPrograms == nullptr || m_pPrograms->getEntryWithTableId(otherId) == nullptr) {
                vardo::LogFailure(CString(kOperation) + " - Failed to get entry with ID: " + otherId);
                return FALSE;
            }
            m_pPrograms->RemoveEntryWithTableId(otherId);
            if (CVARDOManagerDoc* document = ShownDocument())
                document->Remove(other);
            if (m_hWnd != nullptr)
                Invalidate(TRUE);
        }
        CVARDOWorkTableEntry* entry =
            m_pPrograms != nullptr ? m_pPrograms->getEntryWithTableId(object->GetTableId()) : nullptr;
        if (entry == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get enty with ID: " + object->GetTableId());
            return FALSE;
        }
        object->SetColumn(column);
        object->SetRow(row);
        entry->SetXPosition(column);
        entry->SetYPosition(row);
        return TRUE;
    });
}

int CVARDOManagerView::GetEntryRectIndexFromPoint(int x, int y) {
    return vardo::Guarded("CVARDOManagerView::GetEntryRectIndexFromPoint", -1,
                          [&] { return vardo::sheet::EntryCellAt(m_rcCells, x, y); });
}

BOOL CVARDOManagerView::FindEntryRectIndex(int x, int y, int& nIndex) {
    nIndex = GetEntryRectIndexFromPoint(x, y);
    return nIndex >= 0 ? TRUE : FALSE;
}
