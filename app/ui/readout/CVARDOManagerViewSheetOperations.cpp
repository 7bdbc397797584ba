// What the device read-out does on the program view's sheet.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/programview/CVARDODrawObject.h"

void CVARDOManagerView::UpdateReferencedMarksOfAllCommands() {
    // A failure part-way leaves the marks set so far; the next refresh sets them all again.
    try {
        if (m_pPrograms == nullptr)
            return;
        m_pPrograms->UpdateAllEntriesReferencedFlag();
        CVARDOManagerDoc* document = ShownDocument();
        auto* objects = document != nullptr ? document->GetObjects() : nullptr;
        if (objects == nullptr)
            return;
        for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(position);
            if (object == nullptr || object->GetObjectType().CompareNoCase("TYPE_INPUT") != 0)
                continue;
            if (CVARDOWorkTableEntry* entry = m_pPrograms->getEntryWithTableId(object->GetTableId()))
                object->SetReferenced(entry->IsReferenced() ? TRUE : FALSE);
        }
    } catch (...) {
    }
}
