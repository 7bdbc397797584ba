// The program view's entry clipboard: the unique ID of one copied entry, pasted as a clone into a
// cell of the active program; and the removal of the selected entries.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDODrawObject.h"
#include "afxwin/window/CCmdUI.h"

#include <memory>

namespace {

constexpr UINT kCopyOfText = 33143;
constexpr UINT kRemoveEntryQuestion = 33048;

} // namespace

// The way from the selected box to its entry runs over the table ID: the box supplies it, and the
// program of the active folder tab is searched for it. The entries of other programs are not
// looked at. Each step that finds nothing logs its own message and ends in nullptr, so a caller
// must test the result, but need not log the cause again.
CVARDOWorkTableEntry* CVARDOManagerView::GetSelectedEntry() {
    return vardo::Guarded(
        "CVARDOManagerView::GetSelectedEntry", static_cast<CVARDOWorkTableEntry*>(nullptr),
        [&]() -> CVARDOWorkTableEntry* {
            CVARDODrawObject* object = GetSelectedObject();
            if (object == nullptr) {
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Failed to get selected object");
                return nullptr;
            }
            if (object->GetTableId().IsEmpty()) {
                vardo::LogFailure("CVARDOManagerView::GetSelectedEntry - Invalid selected object table ID");
                return nullptr;
            }
            const CString programId = GetActiveFolderTabItemProgramId();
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

BOOL CVARDOManagerView::IsActiveSelectedChannel() {
    // FALSE covers two cases, an entry that is inactive and a selection that leads to no entry;
    // only the log tells them apart.
    return vardo::Guarded("CVARDOManagerView::IsActiveSelectedChannel", FALSE, [&]() -> BOOL {
        CVARDOWorkTableEntry* entry = GetSelectedEntry();
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsActiveSelectedChannel - Failed to get selected enty");
            return FALSE;
        }
        return entry->IsActive() ? TRUE : FALSE;
    });
}

void CVARDOManagerView::OnEditInputCopy() {
    vardo::Guarded("CVARDOManagerView::OnEditInputCopy", [&] {
        CVARDODrawObject* object = GetSelectedObject();
        if (object == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnEditInputCopy - Failed to get selected object");
            return;
        }
        // Only the ID is kept, not a copy of the entry. The paste looks the entry up again, so a
        // change made to it after the copy also reaches the clone, and an ID the collection no
        // longer finds makes the paste fail. An empty ID replaces the earlier one as well, which
        // disables both paste commands.
        m_strClipboardId = object->GetUniqueId();
        if (m_strClipboardId.IsEmpty())
            vardo::LogFailure("CVARDOManagerView::OnEditInputCopy - Empty object ID");
    });
}

void CVARDOManagerView::OnUpdateEditInputCopy(CCmdUI* pCmdUI) {
    // The clipboard holds a single ID, so copying needs exactly one selected box.
    pCmdUI->Enable(m_selection.GetCount() == 1);
}

void CVARDOManagerView::OnEditInputPaste() {
    vardo::Guarded("CVARDOManagerView::OnEditInputPaste", [&] {
        CreateNewInputFromClipboard();
        // The result of the paste is not looked at: the flag drops after a refused paste too, and
        // OnUpdateEditInputPaste then keeps its command disabled until the flag is set again.
        m_bPasteAtPoint = FALSE;
    });
}

void CVARDOManagerView::OnUpdateEditInputPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_strClipboardId.IsEmpty() && m_bPasteAtPoint);
}

void CVARDOManagerView::OnUpdateEditInputPasteHere(CCmdUI* pCmdUI) {
    // A copied ID is enough here; the flag that OnUpdateEditInputPaste also asks for plays no
    // part.
    pCmdUI->Enable(!m_strClipboardId.IsEmpty());
}

BOOL CVARDOManagerView::CreateNewInputFromClipboard() {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateNewInputFromClipboard";
    // The clone is built and given its place before any program is touched. Each return before
    // AddEntryWithBox therefore leaves the programs as they were, and the unique_ptr deletes the
    // clone.
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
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
        std::unique_ptr<CVARDOWorkTableEntry> clone(GetEntryClone(source));
        if (clone == nullptr) {
            vardo::LogFailure(prefix + "Failed to create new entry with copy property");
            return FALSE;
        }
        // The clipboard finds entries by unique ID, so a clone that kept the one of its source
        // would leave two entries answering to the same ID.
        clone->SetNewUniqueId();
        CalculateTableItem();
        const int cell = GetEntryRectIndexFromPoint(m_ptDrop.x, m_ptDrop.y);
        // The drop point can lie outside the cells of the sheet. The index is checked before it is
        // split into column and row below, so no entry gets a position off the sheet.
        if (!vardo::sheet::IsEntryCell(cell)) {
            vardo::LogFailure(prefix + "Invalid rect index");
            return FALSE;
        }
        const int z = GetActiveFolderTabItem();
        const CString programId = GetActiveFolderTabItemProgramId();
        CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(programId);
        if (program == nullptr) {
            vardo::LogFailure(prefix + "Failed to get program with ID: " + programId);
            return FALSE;
        }
        clone->SetProgramId(program->GetUniqueId());
        // The cell index counts along the rows. If kColumns were 8, cell 19 would give column 19 %
        // 8 = 3 and row 19 / 8 = 2; AddEntryWithBox goes the other way with 3 + 8 * 2 = 19. Both
        // places must use the same width.
        clone->SetXPosition(cell % vardo::sheet::kColumns);
        clone->SetYPosition(cell / vardo::sheet::kColumns);
        clone->SetZPosition(z);
        // GetSelectedEntry matches a box with its entry by table ID, so the clone takes the next
        // one of the collection instead of sharing that of its source.
        clone->SetId(m_pPrograms->GetNextTableId());
        CString label;
        // The new name is the loaded text, a space and the name of the source, so a copy of a copy
        // carries the text twice. GetString hands over plain character pointers, which is what %s
        // expects.
        label.Format("%s %s", vardo::LoadText(kCopyOfText).GetString(), source->GetName().GetString());
        clone->SetName(label);
        // The clone is empty after the move, so nothing below may use it.
        if (AddEntryWithBox(kOperation, std::move(clone), z) == nullptr)
            return FALSE;
        if (FetchMainObjects("CreateNewInputFromClipboard"))
            m_pMainFrame->SetActiveMainTabViewWithIndex(0);
        DeselectAll();
        Invalidate();
        return TRUE;
    });
}

// The entry added to its program and its box made on the cell the program left it in; the entry
// goes when the program refuses it.
CVARDODrawObject* CVARDOManagerView::AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry,
                                                   int z) {
    CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(entry->GetProgramId());
    const CString tableId = entry->GetId();
    // The program gets the bare pointer while the unique_ptr still owns the entry, so a refusal
    // deletes it on return. That is why the table ID for the log was read beforehand.
    if (program == nullptr || !program->AddEntry(entry.get())) {
        vardo::LogFailure(CString(operation) + " - Failed to add enry with ID: " + tableId);
        return nullptr;
    }
    // Ownership is given up only now that the program has accepted the entry. Releasing it earlier
    // would leak a refused entry, and not releasing it would delete one the program still uses.
    CVARDOWorkTableEntry* added = entry.release();
    return CreateEntryBox(added, static_cast<int>(added->GetXPosition() + vardo::sheet::kColumns * added->GetYPosition()),
                          z);
}

void CVARDOManagerView::OnEditInputRemove() {
    static constexpr char kOperation[] = "CVARDOManagerView::OnEditInputRemove";
    vardo::Guarded(kOperation, [&] {
        if (m_selection.GetCount() > 1) {
            OnEditClear();
            return;
        }
        // The question comes only for a single selected box. Several boxes have already gone to
        // OnEditClear, and an empty selection ends here without a question.
        if (m_selection.GetCount() != 1 || !AskYesNo(kRemoveEntryQuestion))
            return;
        CVARDODrawObject* object = GetSelectedObject();
        if (object == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get selected object");
            return;
        }
        // The entry is looked up before the box is removed, so a box without an entry in the
        // active program stays where it is.
        if (GetSelectedEntry() == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get selected enty");
            return;
        }
        if (!RemoveSelectedBox(kOperation, object))
            return;
        if (m_pSelectedCell != nullptr)
            Select(m_pSelectedCell);
        Invalidate();
    });
}

void CVARDOManagerView::OnEditInputCut() {
    // An empty selection goes to OnEditClear here, just as several boxes do, whereas
    // OnEditInputRemove ignores it.
    if (m_selection.GetCount() == 1)
        OnEditInputRemove();
    else
        OnEditClear();
}
