#include "app/ui/programview/CVARDOEntryClipboard.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/SheetGeometry.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/IVARDOEntryClipboardHost.h"
#include "app/ui/Resource.h"

#include <memory>

CVARDOWorkTableEntry* CVARDOEntryClipboard::GetSelectedEntry() {
    return vardo::Guarded(
        "CVARDOManagerView::GetSelectedEntry", static_cast<CVARDOWorkTableEntry*>(nullptr),
        [&]() -> CVARDOWorkTableEntry* {
            CVARDODrawObject* object = m_host.GetSelectedObject();
            if (object == nullptr) {
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Failed to get selected object");
                return nullptr;
            }
            if (object->GetTableId().IsEmpty()) {
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Invalid selected object table ID");
                return nullptr;
            }
            const CString programId = m_host.GetActiveFolderTabItemProgramId();
            CVARDOWorkTable* program = m_pPrograms != nullptr ? m_pPrograms->GetProgramWithId(programId) : nullptr;
            if (program == nullptr) {
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Failed to program with ID: " + programId);
                return nullptr;
            }
            CVARDOWorkTableEntry* entry = program->GetEntryWithTableId(object->GetTableId());
            if (entry == nullptr)
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Failed to get entry with table ID: " +
                                  object->GetTableId());
            return entry;
        });
}

BOOL CVARDOEntryClipboard::IsActiveSelectedChannel() {
    return vardo::Guarded("CVARDOManagerView::IsActiveSelectedChannel", FALSE, [&]() -> BOOL {
        CVARDOWorkTableEntry* entry = GetSelectedEntry();
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsActiveSelectedChannel - Failed to get selected enty");
            return FALSE;
        }
        return entry->IsActive() ? TRUE : FALSE;
    });
}

void CVARDOEntryClipboard::Copy() {
    vardo::Guarded("CVARDOManagerView::OnEditInputCopy", [&] {
        CVARDODrawObject* object = m_host.GetSelectedObject();
        if (object == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnEditInputCopy - Failed to get selected object");
            return;
        }
        m_strClipboardId = object->GetUniqueId();
        if (m_strClipboardId.IsEmpty())
            vardo::LogFailure("CVARDOManagerView::OnEditInputCopy - Empty object ID");
    });
}

// Unguarded: the view's paste guards it together with what follows it there.
BOOL CVARDOEntryClipboard::Paste() {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateNewInputFromClipboard";
    const CString prefix = CString(kOperation) + " - ";
    if (m_strClipboardId.IsEmpty()) {
        vardo::LogFailure(prefix + "Empty object ID in clipboard");
        return FALSE;
    }
    if (m_pPrograms == nullptr) {
        vardo::LogFailure(prefix + "Invalid entry collection");
        return FALSE;
    }
    CVARDOWorkTableEntry* source = m_pPrograms->getEntryWithId(m_strClipboardId);
    if (source == nullptr) {
        vardo::LogFailure(prefix + "Failed to get entry with ID: " + m_strClipboardId);
        return FALSE;
    }
    std::unique_ptr<CVARDOWorkTableEntry> clone(m_host.GetEntryClone(source));
    if (clone == nullptr) {
        vardo::LogFailure(prefix + "Failed to create new entry with copy property");
        return FALSE;
    }
    clone->SetNewUniqueId();
    m_host.CalculateTableItem();
    const int cell = m_host.GetEntryRectIndexFromPoint(m_ptDrop.x, m_ptDrop.y);
    if (!vardo::sheet::IsEntryCell(cell)) {
        vardo::LogFailure(prefix + "Invalid rect index");
        return FALSE;
    }
    const int z = m_host.GetActiveFolderTabItem();
    const CString programId = m_host.GetActiveFolderTabItemProgramId();
    CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(programId);
    if (program == nullptr) {
        vardo::LogFailure(prefix + "Failed to get program with ID: " + programId);
        return FALSE;
    }
    clone->SetProgramId(program->GetUniqueId());
    clone->SetXPosition(cell % vardo::sheet::kColumns);
    clone->SetYPosition(cell / vardo::sheet::kColumns);
    clone->SetZPosition(z);
    clone->SetId(m_pPrograms->GetNextTableId());
    CString label;
    label.Format("%s %s", vardo::LoadText(IDS_VARDO_COPY_OF).GetString(), source->GetName().GetString());
    clone->SetName(label);
    return m_host.AddEntryWithBox(kOperation, std::move(clone), z) != nullptr ? TRUE : FALSE;
}

void CVARDOEntryClipboard::RemoveSelection() {
    static constexpr char kOperation[] = "CVARDOManagerView::OnEditInputRemove";
    vardo::Guarded(kOperation, [&] {
        const INT_PTR selected = m_host.GetSelection().GetCount();
        if (selected > 1) {
            m_host.OnEditClear();
            return;
        }
        if (selected != 1 || !IVARDOProgramView::AskYesNo(IDS_VARDO_REMOVE_ENTRY_QUESTION))
            return;
        CVARDODrawObject* object = m_host.GetSelectedObject();
        if (object == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get selected object");
            return;
        }
        if (GetSelectedEntry() == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get selected enty");
            return;
        }
        if (!m_host.RemoveSelectedBox(kOperation, object))
            return;
        if (CVARDODrawObject* cell = m_host.GetSelectedCell())
            m_host.Select(cell);
        m_host.Invalidate();
    });
}
