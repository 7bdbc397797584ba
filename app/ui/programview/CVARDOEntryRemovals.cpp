/*
 * Takes entries and programs, named by the objects passed in, out of the document, the sheet and
 * the host's program collection. The entry paths read unique IDs from their argument and pass each
 * one to RemoveEntryAndBoxWithId, so the argument serves as a list of IDs and may be a copy of
 * what the model holds. The program paths go through the host's RemoveProgramWithId instead. The
 * BOOL methods log and return FALSE on a null argument.
 */
#include "app/ui/programview/CVARDOEntryRemovals.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/IVARDOEntryRemovalHost.h"

#include <vector>

namespace {

// The unique IDs of a holder's entries, taken before any goes: the holder may be the model's
// own program, which the removals change.
template <class EntryAt> std::vector<CString> EntryIdsOf(int count, EntryAt&& at) {
    // Slots for which at returns null are skipped, so the result can be shorter than count; a
    // count of 0 gives an empty list.
    std::vector<CString> ids;
    for (int index = 0; index < count; ++index)
        if (const CVARDOWorkTableEntry* entry = at(index))
            ids.push_back(entry->GetUniqueId());
    return ids;
}

} // namespace

BOOL CVARDOEntryRemovals::RemoveEntryFromUndoRedoAction(CVARDOWorkTableEntry* entry) {
    return vardo::Guarded("CVARDOManagerView::RemoveEntryFromUndoRedoAction", FALSE, [&]() -> BOOL {
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveEntryFromUndoRedoAction - Invalid entry");
            return FALSE;
        }
        // The ID is copied out first, because entry may be the very object the removal takes out
        // of the model; it is not read again after that.
        const CString id = entry->GetUniqueId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::RemoveEntryFromUndoRedoAction - Empty entry id");
            return FALSE;
        }
        // TRUE tells that the ID was usable, not that a box or entry was found, since the call
        // reports nothing back.
        RemoveEntryAndBoxWithId(id);
        return TRUE;
    });
}

// Box and entry are looked up separately by the same ID: without a document or a box the entry
// still goes, and without a collection the box still does.
void CVARDOEntryRemovals::RemoveEntryAndBoxWithId(const CString& id) {
    CVARDOManagerDoc* document = m_host.ShownDocument();
    if (CVARDODrawObject* box = document != nullptr ? document->GetObjectWithId(id) : nullptr) {
        // The index is read while the box is still in the document, and its tab comes to the front
        // before the removal. A negative index or an empty tab strip leaves the tab as it is.
        const int program = box->GetProgramIndex();
        if (program >= 0 && m_host.IsFolderTabCtrlHaveItems())
            m_host.GetFolderTabCtrl()->SetCurSel(program);
        // The box is used once more after the document has let go of it, so its removal from the
        // document must leave the object alive. After box->Remove() the pointer is not touched
        // again.
        document->Remove(box);
        box->Remove();
    }
    if (CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection())
        programs->RemoveEntryWithId(id);
}

BOOL CVARDOEntryRemovals::RemoveEntryCollectionFromUndoRedoAction(CVARDOWorkTable* entries) {
    return vardo::Guarded("CVARDOManagerView::RemoveEntryCollectionFromUndoRedoAction", FALSE, [&]() -> BOOL {
        if (entries == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveEntryCollectionFromUndoRedoAction - Invalid entry collection");
            return FALSE;
        }
        // The holder's own order: a walk by grid index looks every cell up again for each entry.
        std::vector<CString> ids;
        entries->ForEachEntry([&](const CVARDOWorkTableEntry& entry) {
            ids.push_back(entry.GetUniqueId());
            return true;
        });
        // Removal starts when the walk is over, so a table that belongs to the model is not
        // changed while ForEachEntry is still inside it.
        for (const CString& id : ids)
            RemoveEntryAndBoxWithId(id);
        return TRUE;
    });
}

BOOL CVARDOEntryRemovals::RemoveTemplateEntryCollectionFromUndoRedoAction(CVARDOTemplate* entries) {
    return vardo::Guarded("CVARDOManagerView::RemoveTemplateEntryCollectionFromUndoRedoAction", FALSE, [&]() -> BOOL {
        if (entries == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveTemplateEntryCollectionFromUndoRedoAction - Invalid template "
                              "entry collection");
            return FALSE;
        }
        // The returned vector lives until the loop ends, so neither the count nor an entry of the
        // template is asked for once the first removal has run.
        for (const CString& id : EntryIdsOf(entries->GetEntryCount(), [&](int i) { return entries->GetEntryAt(i); }))
            RemoveEntryAndBoxWithId(id);
        return TRUE;
    });
}

BOOL CVARDOEntryRemovals::RemoveProgramFromUndoRedoAction(CVARDOWorkTable* program) {
    return vardo::Guarded("CVARDOManagerView::RemoveProgramFromUndoRedoAction", FALSE, [&]() -> BOOL {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramFromUndoRedoAction - Invalid program");
            return FALSE;
        }
        // The program is matched by its unique ID and not by its address, so a copy held by an
        // action works as well as the model's own object.
        if (!m_host.RemoveProgramWithId(program->GetUniqueId())) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramFromUndoRedoAction - Failed to remove program with name: " +
                program->GetName());
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOEntryRemovals::RemoveProgramCollectionFromUndoRedoAction(CVARDOWorkTableCollection* programs) {
    return vardo::Guarded("CVARDOManagerView::RemoveProgramCollectionFromUndoRedoAction", FALSE, [&]() -> BOOL {
        if (programs == nullptr) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramCollectionFromUndoRedoAction - Invalid program collection");
            return FALSE;
        }
        for (int index = 0; index < programs->GetProgramCount(); ++index) {
            CVARDOWorkTable* program = programs->GetProgramAt(index);
            // The first failure ends the run with FALSE, and programs removed before it are not
            // put back here. A null slot fails too, hence the null test before the name is read.
            if (!RemoveProgramFromUndoRedoAction(program)) {
                vardo::LogFailure("CVARDOManagerView::RemoveProgramCollectionFromUndoRedoAction - Failed to remove "
                                  "program from collection with name: " +
                                  (program != nullptr ? program->GetName() : CString()));
                return FALSE;
            }
        }
        return TRUE;
    });
}
