/*
 * Fills the entry boxes with current values from one of two sources. The device reading asks for
 * one entry after another and pumps messages in between, so it checks its connection, device and
 * box anew on each round. The working table reading takes the values from a table set already in
 * memory, or read on demand, and runs through without pumping. Both put text and validity on a box
 * through ShowBoxValue.
 */
#include "app/ui/programview/CVARDOBoxValueReading.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/IVARDOBoxValueHost.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"

#include <cstdlib>
#include <vector>

namespace {

// The box of sheet `sheet` showing the entry with table ID `tableId`, or null when it is gone.
CVARDODrawObject* FindEntryBox(CTypedPtrList<CObList, CVARDODrawObject*>& objects, const CString& tableId, int sheet) {
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
        CVARDODrawObject* object = objects.GetNext(at);
        if (CVARDODrawObject::IsEntryBox(object) && object->GetProgramIndex() == sheet &&
            object->GetTableId() == tableId)
            return object;
    }
    return nullptr;
}

} // namespace

// Validity is set even when the text stays the same. Texts that differ only in case count as equal
// and are neither stored nor repainted.
void CVARDOBoxValueReading::ShowBoxValue(CVARDODrawObject* box, const CString& text, BOOL valid) {
    box->SetValueValid(valid);
    if (box->GetValue().CompareNoCase(text) == 0)
        return;
    box->SetValue(text);
    // The box takes its value without a window too; only the repaint needs one.
    if (m_host.GetSafeHwnd() != nullptr)
        m_host.InvalObjValueRect(box);
}

void CVARDOBoxValueReading::UpdateForSelectedProgramCommandsValueFromDevice() {
    vardo::Guarded("CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice", [&] {
        const CString prefix = "CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice - ";
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        // The reference is held for the whole reading, so the connection's address cannot be
        // reused by a new one and the comparison below stays meaningful.
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        if (!IVARDOProgramView::IsConnectionUp(connection))
            return;
        auto* objects = document->GetObjects();
        if (objects == nullptr) {
            vardo::LogFailure(prefix + "Failed to get objects from document");
            return;
        }
        const int sheet = m_host.GetActiveFolderTabItem();
        // The walk keeps table IDs, not boxes or list positions: a command run inside the pump
        // may rebuild the sheet and free the boxes.
        std::vector<CString> tableIds;
        // A null object ends the reading before any value has been asked for.
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(at);
            if (object == nullptr) {
                vardo::LogFailure(prefix + "Invalid object");
                return;
            }
            if (CVARDODrawObject::IsEntryBox(object) && object->GetProgramIndex() == sheet)
                tableIds.push_back(object->GetTableId());
        }
        // Kept only for comparison and not dereferenced, as the device may go while messages are
        // pumped.
        const CVARDOTroviBox* shown = m_connectedDevice.get();
        for (const CString& tableId : tableIds) {
            // Tested before each entry because the pump at the end of the previous round may have
            // run a disconnect or a change of device. The values shown so far stay.
            if (document->GetConnection() != connection || m_connectedDevice.get() != shown ||
                !IVARDOProgramView::IsConnectionUp(connection))
                return;
            // Searched anew by table ID; a box that vanished during the pump is skipped and the
            // others are still read.
            CVARDODrawObject* box = FindEntryBox(*objects, tableId, sheet);
            if (box == nullptr)
                continue;
            int id = std::atoi(tableId);
            double value = 0;
            // Only a result of 1 counts as a reading; otherwise the box shows the error text and
            // is marked invalid.
            if (document->GetFromConnectedDeviceCurrentValueForEntryWithId(id, value) == 1)
                ShowBoxValue(box, document->GetValueFormatFromType(box->GetCommandType(), value), TRUE);
            else
                ShowBoxValue(box, vardo::LoadText(IDS_VARDO_ERROR), FALSE);
            // One device query per round at most passes before the window handles its messages.
            m_host.PeekAndPump();
        }
    });
}

void CVARDOBoxValueReading::UpdateSelectedProgramValuesFromWorkingTable() {
    vardo::Guarded("CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable", [&] {
        const CString prefix = "CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable - ";
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        auto* objects = document != nullptr ? document->GetObjects() : nullptr;
        if (objects == nullptr) {
            vardo::LogFailure(prefix + "Failed to get objects from document");
            return;
        }
        if (objects->IsEmpty())
            return;
        CComPtr<IWorkingTableSet> set = document->GetWorkingTableSet();
        // The table set is read only when the document holds none yet, then fetched again.
        if (!set && document->ReadWorkingTableSet())
            set = document->GetWorkingTableSet();
        if (!set) {
            vardo::LogFailure(prefix + "Failed to read working table set");
            return;
        }
        // Boxes of all sheets are covered, not just the active one. Walking the list directly
        // works here because the loop pumps no messages.
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* box = objects->GetNext(at);
            if (!CVARDODrawObject::IsEntryBox(box))
                continue;
            CComPtr<IWorkingTableEntry> entry;
            set->GetWithID(CComVariant(static_cast<INT>(std::atoi(box->GetTableId()))), &entry);
            // A box whose entry is not in the table keeps the value it shows.
            if (!entry)
                continue;
            CComVariant value;
            com::ThrowIfFailed(entry->get_Value(&value));
            // A boolean stands in place of a number: true shows the unknown text as valid, false
            // shows the error text as invalid.
            if (value.vt == VT_BOOL) {
                const BOOL known = value.boolVal != VARIANT_FALSE;
                ShowBoxValue(box, vardo::LoadText(known ? IDS_VARDO_VALUE_UNKNOWN : IDS_VARDO_ERROR), known);
            } else {
                CComVariant number;
                // The value passes through a 4-byte float, so an integer 12 is formatted as 12.0;
                // one that cannot be converted is shown as 0.
                double reading = SUCCEEDED(number.ChangeType(VT_R4, &value)) ? number.fltVal : 0.0;
                ShowBoxValue(box, document->GetValueFormatFromType(box->GetCommandType(), reading), TRUE);
            }
            LONG flash = 0, active = 0;
            com::ThrowIfFailed(entry->get_Flash(&flash));
            com::ThrowIfFailed(entry->get_Active(&active));
            box->SetFlash(flash != 0);
            box->SetActive(active != 0);
        }
        // Done once after the loop, when every box handled has its new value and marks.
        m_host.UpdateReferencedMarksOfAllCommands();
    });
}
