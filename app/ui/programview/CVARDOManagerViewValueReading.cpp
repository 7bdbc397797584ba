// The current values on the boxes of the sheet: the command that switches their display and
// chooses how they are read, the reading of the active program's boxes from the device, and the
// values of the working table the document holds.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/bustests/CVARDOCurrentValueMonitoringDlg.h"
#include "app/ui/dialogs/device/NYXDlgChannelCurrValue.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDODrawObject.h"
#include "com/CComVariant.h"

#include <cstdlib>
#include <vector>

namespace {

// Shown by both ways of reading, each time with the box marked not valid: for a device read that
// does not return 1, and for a working table value that is a false boolean.
constexpr UINT kValueErrorText = 33065;
constexpr UINT kValueUnknownText = 33558;

// The type is compared without regard to case. A box of another type gets no value from either
// reading.
bool IsEntryBox(const CVARDODrawObject& object) {
    return object.GetObjectType().CompareNoCase("TYPE_INPUT") == 0;
}

// The box of sheet `sheet` showing the entry with table ID `tableId`, or null when it is gone.
CVARDODrawObject* FindEntryBox(CTypedPtrList<CObList, CVARDODrawObject*>& objects, const CString& tableId, int sheet) {
    // GetNext moves `at` on before the box is looked at. The sheet is part of the match, so a box
    // with the same table ID on another sheet is passed over; of several matches on one sheet the
    // first in list order is returned.
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
        CVARDODrawObject* object = objects.GetNext(at);
        if (object != nullptr && IsEntryBox(*object) && object->GetProgramIndex() == sheet &&
            object->GetTableId() == tableId)
            return object;
    }
    return nullptr;
}

} // namespace

// The validity is stored before the texts are compared, so it reaches the box even when the text
// stays the same. An unchanged text ends the call without a repaint: a cyclic reading that gives
// "21.5" twice repaints the value once. The comparison ignores case, and without a window the text
// is stored but nothing is invalidated.
void CVARDOManagerView::ShowBoxValue(CVARDODrawObject* box, const CString& text, BOOL valid) {
    box->SetValueValid(valid);
    if (box->GetValue().CompareNoCase(text) == 0)
        return;
    box->SetValue(text);
    if (m_hWnd != nullptr)
        InvalObjValueRect(box);
}

// Works in two passes: the first collects the table IDs of the active sheet's entry boxes, the
// second reads each from the device and pumps messages after it, so that the window stays
// responsive during a long reading. A null object in the list ends the call before anything is
// read.
void CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice() {
    vardo::Guarded("CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice", [&] {
        const CString prefix = "CVARDOManagerView::UpdateForSelectedProgramCommandsValueFromDevice - ";
        CVARDOManagerDoc* document = GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        if (!IsConnectionUp(connection))
            return;
        auto* objects = document->GetObjects();
        if (objects == nullptr) {
            vardo::LogFailure(prefix + "Failed to get objects from document");
            return;
        }
        const int sheet = GetActiveFolderTabItem();
        // The walk keeps table IDs, not boxes or list positions: a command run inside the pump
        // may rebuild the sheet and free the boxes.
        std::vector<CString> tableIds;
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = objects->GetNext(at);
            if (object == nullptr) {
                vardo::LogFailure(prefix + "Invalid object");
                return;
            }
            if (IsEntryBox(*object) && object->GetProgramIndex() == sheet)
                tableIds.push_back(object->GetTableId());
        }
        // Kept as a mark to compare with and not dereferenced, since the device it points to may
        // be gone after a pump.
        const CVARDOTroviBox* shown = m_connectedDevice.get();
        // These checks are repeated for each ID because the pump at the end of the previous round
        // may have run a disconnect or a change of device. The boxes already filled keep their
        // values when the walk stops here.
        for (const CString& tableId : tableIds) {
            if (document->GetConnection() != connection || m_connectedDevice.get() != shown ||
                !IsConnectionUp(connection))
                return;
            // The box is looked up afresh in each round, as the one seen while collecting may have
            // been freed. An ID whose box has gone is skipped and the walk goes on with the next.
            CVARDODrawObject* box = FindEntryBox(*objects, tableId, sheet);
            if (box == nullptr)
                continue;
            int id = std::atoi(tableId);
            double value = 0;
            // Only a result of 1 counts as a reading; `value` is formatted for the box's command
            // type. Any other result leaves `value` unused and puts the error text on the box.
            if (document->GetFromConnectedDeviceCurrentValueForEntryWithId(id, value) == 1)
                ShowBoxValue(box, document->GetValueFormatFromType(box->GetCommandType(), value), TRUE);
            else
                ShowBoxValue(box, vardo::LoadText(kValueErrorText), FALSE);
            PeekAndPump();
        }
    });
}

// Takes the values from the working table set instead of asking the device entry by entry. The
// walk covers the entry boxes of every sheet, not just the active one, and holds list positions
// throughout, which it can do because it pumps no messages itself.
void CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable() {
    vardo::Guarded("CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable", [&] {
        const CString prefix = "CVARDOManagerView::UpdateSelectedProgramValuesFromWorkingTable - ";
        CVARDOManagerDoc* document = GetManagerDocument();
        auto* objects = document != nullptr ? document->GetObjects() : nullptr;
        if (objects == nullptr) {
            vardo::LogFailure(prefix + "Failed to get objects from document");
            return;
        }
        if (objects->IsEmpty())
            return;
        // The set the document already holds is used as it is. The document is told to read one
        // only when it has none, and the second get fetches what that read left.
        CComPtr<IWorkingTableSet> set = document->GetWorkingTableSet();
        if (!set && document->ReadWorkingTableSet())
            set = document->GetWorkingTableSet();
        if (!set) {
            vardo::LogFailure(prefix + "Failed to read working table set");
            return;
        }
        for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* box = objects->GetNext(at);
            if (box == nullptr || !IsEntryBox(*box))
                continue;
            CComPtr<IWorkingTableEntry> entry;
            // The table ID text becomes an integer key, "17" giving 17. Success is judged by
            // `entry` alone: a box without an entry in the set keeps its old value, flash and
            // active marks.
            set->GetWithID(CComVariant(static_cast<INT>(std::atoi(box->GetTableId()))), &entry);
            if (!entry)
                continue;
            CComVariant value;
            com::ThrowIfFailed(entry->get_Value(&value));
            // A boolean here stands in place of a number, so it selects one of two texts and the
            // validity mark, and no formatting takes place.
            if (value.vt == VT_BOOL) {
                const BOOL known = value.boolVal != VARIANT_FALSE;
                ShowBoxValue(box, vardo::LoadText(known ? kValueUnknownText : kValueErrorText), known);
            } else {
                // The conversion goes through a separate variant, so `value` keeps its own type. A
                // value that cannot become a float is formatted as 0.0.
                CComVariant number;
                double reading = SUCCEEDED(number.ChangeType(VT_R4, &value)) ? number.fltVal : 0.0;
                ShowBoxValue(box, document->GetValueFormatFromType(box->GetCommandType(), reading), TRUE);
            }
            LONG flash = 0, active = 0;
            com::ThrowIfFailed(entry->get_Flash(&flash));
            com::ThrowIfFailed(entry->get_Active(&active));
            box->SetFlash(flash != 0);
            box->SetActive(active != 0);
        }
        // Runs once after the walk, when each box found in the set has its new flash and active
        // marks.
        UpdateReferencedMarksOfAllCommands();
    });
}

void CVARDOManagerView::OnCurrentValue() {
    vardo::Guarded("CVARDOManagerView::OnCurrentValue", [&] {
        CWaitCursor wait;
        // Stopped before anything else, so that no earlier cyclic reading goes on while the dialog
        // is open or after the display is switched off. It starts again only in the branch for
        // cyclic reading.
        StopCurrentValueTimer();
        // The choice is offered only when the display is being switched on and a device is
        // connected. Otherwise the command goes straight to the toggle below.
        if (!m_bCurrentValues && !!m_connectedDevice) {
            CVARDOCurrentValueMonitoringDlg dialog;
            if (dialog.DoModal() != IDOK) {
                m_bCyclicValues = FALSE;
                m_bCurrentValues = FALSE;
                return;
            }
            m_bCyclicValues = dialog.m_nAll != 0;
            if (dialog.m_nAll) {
                // The interval must be set before the timer starts. One reading is made at once,
                // so the boxes need not wait for the first tick.
                m_nValueInterval = std::atoi(dialog.m_strInterval);
                UpdateForSelectedProgramCommandsValueFromDevice();
                StartCurrentValueTimer();
            } else if (dialog.m_nOnce) {
                UpdateForSelectedProgramCommandsValueFromDevice();
            } else {
                UpdateSelectedProgramValuesFromWorkingTable();
            }
        }
        // Reached after a confirmed choice or when no dialog was needed; a cancelled dialog has
        // returned above with both flags cleared. The frame's animation is stopped only when the
        // toggle has switched the display off.
        m_bCurrentValues = !m_bCurrentValues;
        CMainFrame* frame = m_pMainFrame;
        if (!m_bCurrentValues && frame != nullptr)
            frame->StopValueReadAVI();
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

void CVARDOManagerView::OnUpdateCurrentValue(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->SetCheck(m_bCurrentValues ? 1 : 0);
    pCmdUI->Enable(document != nullptr && !document->GetObjects()->IsEmpty());
}

void CVARDOManagerView::OnEditInputReadValue() {
    vardo::Guarded("CVARDOManagerView::OnEditInputReadValue", [&] {
        CVARDOManagerDoc* document = GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        CVARDODrawObject* box = GetSelectedObject();
        // A null box is not passed on to EntryOfBox. The dialog opens only with both a connection
        // and an entry, and its fields are filled before DoModal.
        CVARDOWorkTableEntry* entry = box != nullptr ? EntryOfBox("CVARDOManagerView::OnEditInputReadValue", box) : nullptr;
        if (!connection || entry == nullptr)
            return;
        NYXDlgChannelCurrValue dialog(connection, this);
        dialog.m_strId = entry->GetId();
        dialog.m_strName = entry->GetName();
        dialog.m_strUnit = entry->GetUnit();
        dialog.DoModal();
    });
}

// Looks at the device alone, so the command can be enabled with no box selected; the handler then
// returns without opening its dialog.
void CVARDOManagerView::OnUpdateEditInputReadValue(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!!m_connectedDevice);
}
