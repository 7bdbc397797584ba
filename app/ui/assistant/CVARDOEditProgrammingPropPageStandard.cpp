// The programming page's programs and entries in the device's collection: one entry in a cell
// of a program's sheet, a program at a position, an empty program, the standard program of a
// device without programs, and the tabs of all programs the collection holds.
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/NewEntryDefaults.h"
#include "app/ui/framework/SheetGeometry.h"

#include <memory>

namespace {

// Together with the four type names this gives 4 x 8 = 32 entries, in cells 0 to 31 of the sheet.
constexpr int kStandardChannels = 8;
// The four inputs of the standard program, in the order of the application's type names.
const char* const kStandardTypes[] = {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE"};

// The format takes C strings through "%s", so both texts are passed by GetString; position "3"
// gives the loaded word, a blank and "3".
CString ProgramName(const CString& position) {
    CString name;
    name.Format("%s %s", vardo::LoadText(IDS_VARDO_PROGRAM).GetString(), position.GetString());
    return name;
}

} // namespace

// Builds the entry, places it at the cell's column and row and hands it to the program with the
// given id. The result is null on failure; otherwise it points to an entry the program has
// accepted, so the caller must not delete it. An empty address is changed in the caller's own
// variable.
CVARDOWorkTableEntry* CVARDOEditProgrammingPropPage::CreateNewInputWithTypeInRect(const CString& type, int cell,
                                                                                 int programIndex,
                                                                                 const CString& programId,
                                                                                 CString& address,
                                                                                 const CString& name) {
    return vardo::Guarded(Where("CreateNewInputWithTypeInRect"), static_cast<CVARDOWorkTableEntry*>(nullptr),
                          [&]() -> CVARDOWorkTableEntry* {
        // Valid cells run from 0 to kEntryCells - 1; checking first means that a bad index creates
        // no entry and draws no table id.
        if (cell < 0 || cell >= vardo::sheet::kEntryCells) {
            LogFailureAt("CreateNewInputWithTypeInRect", "Invalid entry rect index");
            return nullptr;
        }
        if (address.IsEmpty())
            address = "0";
        const CString unit = IVARDOProgramView::GetEntryDefaultUnitFromType(type);
        int x = 0;
        int y = 0;
        vardo::sheet::CellColumnAndRow(cell, x, y);
        CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithId(programId);
        if (program == nullptr) {
            LogFailureAt("CreateNewInputWithTypeInRect", "Failed to get program with ID: " + programId);
            return nullptr;
        }
        // The smart pointer owns the entry until the program has accepted it, so an exception or
        // an early return in between frees it.
        auto entry = std::make_unique<CVARDOWorkTableEntry>(
            program, NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(type));
        const CString tableId = m_pWorkTableCollection->GetNextTableId();
        vardo::SetNewEntryDefaults(*entry, {x, y, programIndex, address, name, unit, tableId});
        // A refusal deletes the entry on return, so AddEntry may answer false only if the program
        // has kept no pointer to it.
        if (!program->AddEntry(entry.get())) {
            LogFailureAt("CreateNewInputWithTypeInRect", "Failed to add enry with ID: " + tableId);
            return nullptr;
        }
        // Ownership is given up only after AddEntry succeeded; without the release the entry would
        // be destroyed here while the program still refers to it.
        return entry.release();
    });
}

// Puts a bare program into the collection: name, tab and list are left to the caller, as
// CreateEmptyProgram does them. An empty position or a missing collection is logged and gives
// null, before anything is allocated.
CVARDOWorkTable* CVARDOEditProgrammingPropPage::CreateProgramFromPosition(const CString& position) {
    return vardo::Guarded(Where("CreateProgramFromPosition"), static_cast<CVARDOWorkTable*>(nullptr),
                          [&]() -> CVARDOWorkTable* {
        if (position.IsEmpty()) {
            LogFailureAt("CreateProgramFromPosition", "Empty program position");
            return nullptr;
        }
        if (m_pWorkTableCollection == nullptr) {
            LogFailureAt("CreateProgramFromPosition", "Invalid program collection");
            return nullptr;
        }
        auto* program = new CVARDOWorkTable(position, m_pWorkTableCollection);
        m_pWorkTableCollection->AddProgram(program);
        return program;
    });
}

BOOL CVARDOEditProgrammingPropPage::CreateEmptyProgram() {
    return vardo::Guarded(Where("CreateEmptyProgram"), FALSE, [&]() -> BOOL {
        // Positions count from 1, so a collection of three programs gives the new one position
        // "4". CreateAllReadProgram relies on this gapless numbering.
        const CString position = vardo::DecimalText(m_pWorkTableCollection->GetProgramCount() + 1);
        CVARDOWorkTable* program = CreateProgramFromPosition(position);
        if (program == nullptr) {
            LogFailureAt("CreateEmptyProgram", "Failed to create emty program from position: " + position);
            return FALSE;
        }
        program->SetName(ProgramName(position));
        // The list is filled only if the tab was added; a tab index of -1 skips the fill and the
        // program still counts as created.
        if (AddTabFor(program, true) != -1 && !FillListCtrlWithProgramWithId(program->GetUniqueId())) {
            LogFailureAt("CreateEmptyProgram", "Failed to fill list control with program with ID: " +
                                                   program->GetUniqueId());
            return FALSE;
        }
        return TRUE;
    });
}

// Replaces whatever the collection holds with one program of 32 inputs. The removal comes first
// and is not undone, so a failure further down returns FALSE with the earlier programs gone and
// the entries made so far still in place.
BOOL CVARDOEditProgrammingPropPage::CreateStandardProgram() {
    return vardo::Guarded(Where("CreateStandardProgram"), FALSE, [&]() -> BOOL {
        m_pWorkTableCollection->RemoveAllPrograms();
        auto* program = new CVARDOWorkTable(CString("1"), m_pWorkTableCollection);
        program->SetName(ProgramName("1"));
        // Has to happen before the loop, because CreateNewInputWithTypeInRect finds the program by
        // its id in the collection.
        m_pWorkTableCollection->AddProgram(program);
        const CString programId = program->GetUniqueId();
        // The cell runs on across both loops and equals kind * 8 + channel: the third type (kind
        // 2) with channel 3 lands in cell 19.
        int cell = 0;
        for (int kind = 0; kind < static_cast<int>(std::size(kStandardTypes)); ++kind)
            for (int channel = 0; channel < kStandardChannels; ++channel, ++cell) {
                // A fresh variable in each round, since the callee takes the address by reference
                // and may write to it; here it is "0" to "7" and never empty.
                CString address = vardo::DecimalText(channel);
                CString name;
                // m_typeNames must be in the same order as kStandardTypes, as both are indexed by
                // kind. If it is too short the name keeps only its tail, such as "_5" for channel
                // 5.
                name.Format("%s_%i", kind < m_typeNames.GetSize() ? m_typeNames[kind].GetString() : "", channel);
                if (CreateNewInputWithTypeInRect(kStandardTypes[kind], cell, 0, programId, address, name) == nullptr) {
                    LogFailureAt("CreateStandardProgram", "Failed to create new standard entry");
                    return FALSE;
                }
            }
        // Tab and list come after the loop, so the fill finds all the entries in the program.
        AddTabFor(program, true);
        if (!CheckedAt(FillListCtrlWithProgramWithId(programId), "CreateStandardProgram",
                       "Failed to fill list with standard program"))
            return FALSE;
        return TRUE;
    });
}

// Rebuilds the tabs from the collection and shows the last program. Tabs and rows are cleared
// before the collection is checked, so nothing old stays visible even when the method fails.
BOOL CVARDOEditProgrammingPropPage::CreateAllReadProgram() {
    return vardo::Guarded(Where("CreateAllReadProgram"), FALSE, [&]() -> BOOL {
        m_programTabs.RemoveAllItems();
        m_listCtrl.DeleteAllItems();
        if (m_pWorkTableCollection == nullptr) {
            LogFailureAt("CreateAllReadProgram", "Invalid program collection");
            return FALSE;
        }
        CString lastId;
        int lastTab = -1;
        // Looks programs up by position, not by index, so the positions must be 1 to the count
        // without a gap. With two programs at "1" and "3" the lookup of "2" fails, and the method
        // returns FALSE with the first tab already added.
        for (int index = 1; index <= m_pWorkTableCollection->GetProgramCount(); ++index) {
            const CString position = vardo::DecimalText(index);
            CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithPosition(position);
            if (program == nullptr) {
                LogFailureAt("CreateAllReadProgram", "Failed to get program from position: " + position);
                return FALSE;
            }
            lastTab = AddTabFor(program, false);
            lastId = program->GetUniqueId();
        }
        // For an empty collection the id is still empty and the tab still -1, so the page stays
        // blank and the method succeeds.
        if (!lastId.IsEmpty() && lastTab != -1) {
            if (!FillListCtrlWithProgramWithId(lastId)) {
                LogFailureAt("CreateAllReadProgram", "Failed to fill list control with program with ID: " + lastId);
                return FALSE;
            }
            m_programTabs.SetCurSel(lastTab);
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}
