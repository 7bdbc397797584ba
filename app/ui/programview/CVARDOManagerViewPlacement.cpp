// Placing instructions on the sheets: the units new entries start with, the empty first program
// and the removal of everything drawn.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/NewEntryDefaults.h"
#include "app/document/CVARDODrawTableItem.h"
#include "app/ui/Resource.h"

#include <vector>

namespace {

// Fills the program sheets, either by clearing the view and building a first program or by
// dropping a single new instruction. Each new instruction runs through
// CreateNewInputWithTypeInRect, which turns a cell into coordinates, stores an entry in the
// program of the active tab and then makes the box that shows it. Entry and box are separate
// objects tied by a table ID, so undoing a placement has to take both away. CalculateTableItem
// runs before cells are filled or measured. Failures are logged where they are found and passed up
// as FALSE or null.
constexpr int kEntryCells = 104;
// One past the last entry cell: entries use 0 to 103, so the title's cell can never be taken by an
// instruction.
constexpr int kTitleCell = 104;
// The standard first program: a row of eight inputs of each kind, rows A to D.
constexpr const char* kStandardTypes[] = {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE"};

// Brings the main tab with index 0 to the front. Without a running application or a main frame it
// does nothing, so callers need no check of their own.
void ShowProgramTab() {
    IVARDOApplication* app = IVARDOApplication::Running();
    if (app != nullptr && app->MainFrame() != nullptr)
        app->MainFrame()->SetActiveMainTabViewWithIndex(0);
}

} // namespace

// Leaves the view with one program at position "1" and no entries placed by this method. The old
// programs must be gone first, because the new one takes the first position.
BOOL CVARDOManagerView::CreateEmptyProgram() {
    return vardo::Guarded("CVARDOManagerView::CreateEmptyProgram", FALSE, [&]() -> BOOL {
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to remove all programs from view");
            return FALSE;
        }
        CString position = "1";
        if (!CreateProgram(position, TRUE)) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to create program with position: 1");
            return FALSE;
        }
        CalculateTableItem();
        // CreateProgram's success is not taken as enough: the program must also be found under its
        // position, which is text and counts from 1.
        if (m_pPrograms->GetProgramWithPosition("1") == nullptr) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to get program with position: 1");
            return FALSE;
        }
        // The method can run before the view has its window, and then there is nothing to repaint.
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

// Clears the drawn objects and the remembered device title; the program collection is not touched
// here. Without a document it still returns TRUE, as there is nothing drawn to remove.
BOOL CVARDOManagerView::ClearSheetObjects() {
    if (CVARDOManagerDoc* document = GetManagerDocument())
        document->RemoveAll();
    m_strDeviceTitle.Empty();
    return TRUE;
}

// Builds on the same first steps as CreateEmptyProgram, then fills the top rows with one command
// type per row.
BOOL CVARDOManagerView::CreateStandardProgram() {
    return vardo::Guarded("CVARDOManagerView::CreateStandardProgram", FALSE, [&]() -> BOOL {
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::CreateStandardProgram - Failed to remove all programs from view");
            return FALSE;
        }
        CString position = "1";
        if (!CreateProgram(position, TRUE)) {
            vardo::LogFailure("CVARDOManagerView::CreateStandardProgram - Failed to create standard program");
            return FALSE;
        }
        CalculateTableItem();
        // The cell number runs on across both loops instead of restarting for each type. With
        // eight columns, DEF_READ_TEMP gets cells 0 to 7, DEF_READ_AD 8 to 15, and DEF_READ_STATE
        // ends at 31. The first failure stops the filling, and cells filled before it stay filled.
        int cell = 0;
        for (const char* type : kStandardTypes)
            for (int column = 0; column < CVARDOWorkTable::kColumns; ++column, ++cell)
                if (CreateNewInputWithTypeInRect(type, cell, TRUE) == nullptr) {
                    vardo::LogFailure(
                        CString("CVARDOManagerView::CreateStandardProgram - Failed to create new entry from type: ") +
                        type);
                    return FALSE;
                }
        return TRUE;
    });
}

CVARDODrawObject* CVARDOManagerView::CreateNewInputWithTypeInRect(const CString& strType, int nCellIndex,
                                                                  BOOL bNameByColumn) {
    return vardo::Guarded(
        "CVARDOManagerView::CreateNewInputWithTypeInRect", static_cast<CVARDODrawObject*>(nullptr),
        [&]() -> CVARDODrawObject* {
            // DEF_UNDEFINED marks an instruction dropped by the user, whose type is still to be
            // chosen. Its cell comes from the drop point and the index passed in is ignored, which
            // is why OnCreateNewInput can pass -1.
            const bool undefined = strType.CompareNoCase("DEF_UNDEFINED") == 0;
            if (undefined)
                nCellIndex = GetEntryRectIndexFromPoint(m_ptDrop.x, m_ptDrop.y);
            // Checked after the drop point has been resolved, so a drop outside the entry cells
            // ends here as well as a bad index from a caller.
            if (nCellIndex < 0 || nCellIndex >= kEntryCells) {
                vardo::LogFailure("CVARDOManagerView::CreateNewInputWithTypeInRect - Invalid entry rect index");
                return nullptr;
            }
            // Cells count row by row: with eight columns, cell 19 is x = 3, y = 2. The sheet, z,
            // is the index of the active tab.
            const int x = nCellIndex % CVARDOWorkTable::kColumns;
            const int y = nCellIndex / CVARDOWorkTable::kColumns;
            const int z = GetActiveFolderTabItem();
            const CString programId = GetActiveFolderTabItemProgramId();
            CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(programId);
            if (program == nullptr) {
                vardo::LogFailure("CVARDOManagerView::CreateNewInputWithTypeInRect - Failed to get program with ID: " +
                                  programId);
                return nullptr;
            }
            auto entry =
                std::make_unique<CVARDOWorkTableEntry>(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(strType));
            CString name = vardo::LoadText(IDS_VARDO_UNNAMED);
            CString address = "0";
            if (bNameByColumn) {
                // Names count from 1 but addresses from 0: the input in column x = 3 gets a name
                // ending in "_4" and the address "3".
                name.Format("%s_%i", vardo::LoadText(IDS_VARDO_ENTRY).GetString(), x + 1);
                address = vardo::DecimalText(x);
            }
            vardo::SetNewEntryDefaults(
                *entry, {x, y, z, address, name, GetEntryDefaultUnitFromType(strType), m_pPrograms->GetNextTableId()});
            const CString tableId = entry->GetId();
            // The program is given the bare pointer while the unique_ptr still holds the entry, so
            // a refused entry is deleted on return. Ownership is let go only once the program has
            // accepted it.
            if (!program->AddEntry(entry.get())) {
                vardo::LogFailure("CVARDOManagerView::CreateNewInputWithTypeInRect - Failed to add enry with ID: " +
                                  tableId);
                return nullptr;
            }
            CVARDOWorkTableEntry* added = entry.release();
            // The program may have moved the entry to a free cell; the box takes the entry's cell.
            CVARDODrawObject* box = CreateEntryBox(
                added, static_cast<int>(added->GetXPosition() + CVARDOWorkTable::kColumns * added->GetYPosition()), z);
            if (box == nullptr || !undefined)
                return box;
            // Without outline and fill until its first property sheet is confirmed, where the
            // user chooses its type; a box left without one goes again with its entry.
            box->SetNew(TRUE);
            // The sheet opened by OnEditProperties decides whether this box stays, so the new flag
            // and the plain look have to be set before that call.
            box->SetOutline(FALSE);
            box->SetSecondFlag(FALSE);
            box->OnEditProperties();
            // The type is read back from the box after the sheet has closed. Any type other than
            // DEF_UNDEFINED counts as a choice and keeps the box.
            if (box->GetCommandType().CompareNoCase("DEF_UNDEFINED") != 0)
                return box;
            if (CVARDOManagerDoc* document = GetManagerDocument())
                document->Remove(box);
            // The box leaves the document and the view before its entry is removed, so neither is
            // left listing a box without an entry. The box's own Remove comes last because the
            // earlier calls still need the pointer.
            Remove(box);
            m_pPrograms->RemoveEntryWithId(added->GetUniqueId());
            box->Remove();
            return nullptr;
        });
}

void CVARDOManagerView::OnCreateNewInput() {
    vardo::Guarded("CVARDOManagerView::OnCreateNewInput", [&] {
        CalculateTableItem();
        CVARDODrawObject* box = CreateNewInputWithTypeInRect("DEF_UNDEFINED", -1, FALSE);
        // Null also covers a user who left the sheet without choosing a type, so nothing is logged
        // here; real failures were logged where they occurred.
        if (box == nullptr)
            return;
        const CString tableId = box->GetTableId();
        if (tableId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::OnCreateNewInput - Empty table ID");
            return;
        }
        if (m_pPrograms->getEntryWithTableId(tableId) == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnCreateNewInput - Failed to get entry with table ID: " + tableId);
            return;
        }
        DeselectAll();
        Invalidate();
    });
}

// Gathers the entries behind all selected input boxes and edits them in one dialog. Having no
// selected program counts as success, since there is nothing to edit.
BOOL CVARDOManagerView::EditSelectedInputsProperty() {
    return vardo::Guarded("CVARDOManagerView::EditSelectedInputsProperty", FALSE, [&]() -> BOOL {
        CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr)
            return TRUE;
        std::vector<CVARDOWorkTableEntry*> entries;
        for (POSITION at = m_selection.GetHeadPosition(); at != nullptr;) {
            CVARDODrawObject* object = m_selection.GetNext(at);
            if (object == nullptr) {
                vardo::LogFailure("CVARDOManagerView::EditSelectedInputsProperty - Failed to get object from selection");
                return FALSE;
            }
            // Other drawn objects, such as the device title, may be part of the selection and have
            // no entry to edit.
            if (object->GetObjectType() != "TYPE_INPUT")
                continue;
            CVARDOWorkTableEntry* entry = program->getEntryWithTableId(object->GetTableId());
            // One missing entry ends the whole edit before the dialog opens, so no part of the
            // selection has been changed by then.
            if (entry == nullptr) {
                vardo::LogFailure("CVARDOManagerView::EditSelectedInputsProperty - Failed to get entry with table Id: " +
                                  object->GetTableId());
                return FALSE;
            }
            entries.push_back(entry);
        }
        // The dialog gets the program's own entry pointers, not clones as the single element sheet
        // does.
        CVARDOSelectedInputsPropertyDlg dialog(std::move(entries));
        if (dialog.DoModal() != IDOK)
            return FALSE;
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

void CVARDOManagerView::OnEditSelectedInputsProperty() {
    vardo::Guarded("CVARDOManagerView::OnEditSelectedInputsProperty", [&] {
        if (!EditSelectedInputsProperty())
            vardo::LogFailure(
                "CVARDOManagerView::OnEditSelectedInputsProperty - Failed to change properties for selected inputs");
    });
}

// Writes the connected device's name into the title cell as a text item. The name is stored in
// m_strDeviceTitle before the document is checked, so it is kept even when no title can be drawn.
BOOL CVARDOManagerView::CreateDeviceTitleInProgramView() {
    return vardo::Guarded("CVARDOManagerView::CreateDeviceTitleInProgramView", FALSE, [&]() -> BOOL {
        if (!ConnectedUnit().m_device) {
            vardo::LogFailure("CVARDOManagerView::CreateDeviceTitleInProgramView - Invalid connected device");
            return FALSE;
        }
        m_strDeviceTitle = ConnectedUnit().m_device->GetName();
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::CreateDeviceTitleInProgramView - Invalid main document");
            return FALSE;
        }
        CString text;
        text.Format("%s: \"%s\"", vardo::LoadText(IDS_VARDO_DEVICE).GetString(), m_strDeviceTitle.GetString());
        CalculateTableItem();
        const CRect strip = GetCellRect(kTitleCell);
        // The text box is shifted and stretched against its cell: a cell of left 0, top 100, right
        // 200, bottom 120 gives 5, 95, 190, 130.
        auto* title = new CVARDODrawTableItem(CRect(strip.left + 5, strip.top - 5, strip.right - 10, strip.bottom + 10),
                                              "DEF_UNDEFINED");
        title->SetObjectType("TABLE_TITLE");
        title->SetCellNumber(kTitleCell);
        title->SetPositionZoom(m_nZoom);
        // Zoom, document, view, kind and label are all set before the item is added, so the
        // document never holds a half-prepared title.
        title->SetDocument(document);
        title->SetView(this);
        title->SetDrawKind(CVARDODrawRect::kText);
        title->SetLabel(text);
        document->Add(title);
        ShowProgramTab();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}
