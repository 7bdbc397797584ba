// The programming page's entry commands beyond new and delete: copy and paste of the checked
// entries, moving the one checked entry up or down, the element editor of a row and the
// properties of several rows; and the whole-program commands of the tab strip: copy, paste and
// move, each followed by the renumbering of the programs.
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/SheetGeometry.h"

#include <memory>
#include <vector>

namespace {

const NMFOLDERTAB* TabRecordOf(NMHDR* header) {
    return reinterpret_cast<const NMFOLDERTAB*>(header);
}

} // namespace

CVARDOWorkTable* CVARDOEditProgrammingPropPage::ActiveProgram(const char* operation) {
    const CString position = m_programTabs.GetCurSelPosition();
    if (position.IsEmpty()) {
        LogFailureAt(operation, "Empty program position");
        return nullptr;
    }
    CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithPosition(position);
    if (program == nullptr)
        LogFailureAt(operation, "Failed to get program from position: " + position);
    return program;
}

void CVARDOEditProgrammingPropPage::ScrollList(UINT code) {
    if (m_listCtrl.GetSafeHwnd() != nullptr)
        m_listCtrl.PostMessage(WM_VSCROLL, static_cast<WPARAM>(code), 0);
}

// ---- copy and paste ------------------------------------------------------------------------

void CVARDOEditProgrammingPropPage::OnCopyEntry() {
    vardo::Guarded(Where("OnCopyEntry"), [&] {
        const CVARDOWorkTable* program = ActiveProgram("OnCopyEntry");
        if (program == nullptr)
            return;
        m_entryClipboard.RemoveAll();
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row) {
            const CString entryId = m_listCtrl.GetItemID(row);
            if (m_listCtrl.GetCheckbox(row, kProgCheck) == 1 && !entryId.IsEmpty())
                m_entryClipboard.SetAt(entryId, program->GetUniqueId());
        }
        m_listCtrl.UpdateHeaderControl(kProgCheck);
        RefreshCommands();
    });
}

// The clipboard holds ids: each paste clones the entries as they are now, and keeps them for
// the next paste.
void CVARDOEditProgrammingPropPage::OnPasteEntry() {
    vardo::Guarded(Where("OnPasteEntry"), [&] {
        CVARDOWorkTable* target = ActiveProgram("OnPasteEntry");
        if (target == nullptr || m_pView == nullptr)
            return;
        POSITION at = m_entryClipboard.GetStartPosition();
        while (at != nullptr) {
            CString entryId;
            CString programId;
            m_entryClipboard.GetNextAssoc(at, entryId, programId);
            if (entryId.IsEmpty() || programId.IsEmpty() || m_listCtrl.GetItemCount() >= vardo::sheet::kEntryCells)
                continue;
            const CVARDOWorkTable* source = m_pWorkTableCollection->GetProgramWithId(programId);
            CVARDOWorkTableEntry* entry = source != nullptr ? source->GetEntryWithId(entryId) : nullptr;
            if (entry == nullptr)
                continue;
            std::unique_ptr<CVARDOWorkTableEntry> copy(m_pView->GetEntryClone(entry));
            if (!copy)
                continue;
            CString name;
            name.Format("%s %s", Text(IDS_VARDO_COPY_OF).GetString(), entry->GetName().GetString());
            copy->SetName(name);
            if (!target->AddEntry(copy.get()))
                continue;
            AddEntry(copy.release());
        }
        ScrollList(SB_BOTTOM);
        m_listCtrl.UpdateHeaderControl(kProgCheck);
        m_listCtrl.Invalidate();
        ProgramsChanged();
        RefreshCommands();
    });
}

void CVARDOEditProgrammingPropPage::OnUpdateCopyEntry(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listCtrl.GetCheckedCount(kProgCheck) > 0);
}

void CVARDOEditProgrammingPropPage::OnUpdatePasteEntry(CCmdUI* pCmdUI) {
    const int held = static_cast<int>(m_entryClipboard.GetCount());
    pCmdUI->Enable(held > 0 && m_listCtrl.GetItemCount() < vardo::sheet::kEntryCells - held);
}

// ---- moving ----------------------------------------------------------------------------------

BOOL CVARDOEditProgrammingPropPage::IsEntryPosibleToMove(int up) {
    if (m_listCtrl.GetCheckedCount(kProgCheck) != 1)
        return FALSE;
    const int checked = m_listCtrl.GetFirstCheckedItem(kProgCheck);
    if (up == 1)
        return checked > 0;
    if (up == 0)
        return checked >= 0 && checked + 1 < m_listCtrl.GetItemCount();
    return FALSE;
}

// The row keeps its number; the entry it shows, with its check mark, changes.
void CVARDOEditProgrammingPropPage::WriteMovedRow(int row, const CVARDOWorkTableEntry& entry) {
    CString from;
    m_listCtrl.SetCheckbox(row, kProgCheck, m_checkedEntries.Lookup(entry.GetUniqueId(), from) ? 1 : 0);
    m_listCtrl.SetItemText(row, kProgName, entry.GetName());
    m_listCtrl.SetItemText(row, kProgType, m_pApp->GetTypeFromDefinedCommandType(entry.GetTypeName()));
    m_listCtrl.SetItemText(row, kProgAddress, entry.GetAddress());
    m_listCtrl.SetItemText(row, kProgUnit, entry.GetUnit());
    for (int column : {kProgValue, kProgTime, kProgQuality})
        m_listCtrl.SetItemText(row, column, "");
    m_listCtrl.SetNewItemID(row, entry.GetUniqueId());
}

void CVARDOEditProgrammingPropPage::MoveCheckedEntry(bool up) {
    const char* operation = up ? "OnEntryToTop" : "OnEntryToDown";
    vardo::Guarded(Where(operation), [&] {
        const int checked = m_listCtrl.GetFirstCheckedItem(kProgCheck);
        const int neighbour = up ? checked - 1 : checked + 1;
        if (checked < 0 || neighbour < 0 || neighbour >= m_listCtrl.GetItemCount())
            return;
        const CString programId = m_programTabs.GetCurSelProgramId();
        const CString neighbourId = m_listCtrl.GetItemID(neighbour);
        const CString checkedId = m_listCtrl.GetItemID(checked);
        if (!programId.IsEmpty() && !neighbourId.IsEmpty() && !checkedId.IsEmpty()) {
            const CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithId(programId);
            if (program == nullptr) {
                LogFailureAt(operation, "Failed to get program with ID: " + programId);
                return;
            }
            CVARDOWorkTableEntry* other = program->GetEntryWithId(neighbourId);
            if (other == nullptr) {
                LogFailureAt(operation, "Failed to get top entry with ID: " + neighbourId);
                return;
            }
            CVARDOWorkTableEntry* moved = program->GetEntryWithId(checkedId);
            if (moved == nullptr) {
                LogFailureAt(operation, "Failed to get checked entry with ID: " + checkedId);
                return;
            }
            const long x = other->GetXPosition();
            const long y = other->GetYPosition();
            other->SetXPosition(moved->GetXPosition());
            other->SetYPosition(moved->GetYPosition());
            moved->SetXPosition(x);
            moved->SetYPosition(y);
            WriteMovedRow(checked, *other);
            WriteMovedRow(neighbour, *moved);
            ProgramsChanged();
        }
        ScrollList(up ? SB_LINEUP : SB_LINEDOWN);
        RefreshCommands();
    });
}

void CVARDOEditProgrammingPropPage::OnEntryToTop() {
    MoveCheckedEntry(true);
}

void CVARDOEditProgrammingPropPage::OnEntryToDown() {
    MoveCheckedEntry(false);
}

void CVARDOEditProgrammingPropPage::OnUpdateEntryToTop(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsEntryPosibleToMove(1));
}

void CVARDOEditProgrammingPropPage::OnUpdateEntryToDown(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsEntryPosibleToMove(0));
}

// ---- properties ------------------------------------------------------------------------------

BOOL CVARDOEditProgrammingPropPage::GetEntryPropertyAt(int& row) {
    return vardo::Guarded(Where("GetEntryPropertyAt"), FALSE, [&]() -> BOOL {
        if (row == -1)
            return TRUE;
        const CString programId = m_programTabs.GetCurSelProgramId();
        const CString entryId = m_listCtrl.GetItemID(row);
        if (programId.IsEmpty() || entryId.IsEmpty())
            return TRUE;
        const CVARDOWorkTable* program = m_pWorkTableCollection->GetProgramWithId(programId);
        if (program == nullptr) {
            LogFailureAt("GetEntryPropertyAt", "Failed to get program with ID: " + programId);
            return FALSE;
        }
        CVARDOWorkTableEntry* entry = program->GetEntryWithId(entryId);
        if (entry == nullptr) {
            LogFailureAt("GetEntryPropertyAt", "Failed to get entry with ID: " + entryId);
            return FALSE;
        }
        if (m_pView == nullptr)
            return FALSE;
        // The accepted copy takes the entry's place in the program: the row is rewritten from
        // what the program holds under the entry's table ID afterwards.
        const CString tableId = entry->GetId();
        const IVARDOProgramView::AcceptedEntry accepted =
            m_pView->OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry>(m_pView->GetEntryClone(entry)),
                                    m_pWorkTableCollection, true, m_device);
        const CVARDOWorkTableEntry* stored = accepted.ok ? program->GetEntryWithTableId(tableId) : nullptr;
        if (stored != nullptr) {
            m_listCtrl.SetNewItemID(row, stored->GetUniqueId());
            m_listCtrl.SetItemText(row, kProgName, stored->GetName());
            m_listCtrl.SetItemText(row, kProgType, m_pApp->GetTypeFromDefinedCommandType(stored->GetTypeName()));
            m_listCtrl.SetItemText(row, kProgAddress, stored->GetAddress());
            m_listCtrl.SetItemText(row, kProgUnit, stored->GetUnit());
            ProgramsChanged();
        }
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::EntryProperty() {
    return vardo::Guarded(Where("EntryProperty"), FALSE, [&]() -> BOOL {
        const int checkedRows = m_listCtrl.GetCheckedCount(kProgCheck);
        if (checkedRows == 1) {
            int row = m_listCtrl.GetFirstCheckedItem(kProgCheck);
            if (!CheckedAt(GetEntryPropertyAt(row), "EntryProperty", "Failed to get selected entry property"))
                return FALSE;
        } else if (checkedRows > 1) {
            const CVARDOWorkTable* program = ActiveProgram("EntryProperty");
            if (program == nullptr)
                return FALSE;
            std::vector<CVARDOWorkTableEntry*> entries;
            for (int row = 0; row < m_listCtrl.GetItemCount(); ++row) {
                const CString entryId = m_listCtrl.GetItemID(row);
                CVARDOWorkTableEntry* entry = m_listCtrl.GetCheckbox(row, kProgCheck) == 1 && !entryId.IsEmpty()
                                                  ? program->GetEntryWithId(entryId)
                                                  : nullptr;
                if (entry != nullptr)
                    entries.push_back(entry);
            }
            CVARDOSelectedInputsPropertyDlg dialog(entries, nullptr);
            dialog.DoModal();
            ProgramsChanged();
        }
        return TRUE;
    });
}

void CVARDOEditProgrammingPropPage::OnEntryProperty() {
    if (!EntryProperty())
        LogFailureAt("OnEntryProperty", "Failed to view checked entry property");
}

void CVARDOEditProgrammingPropPage::OnUpdateEntryProperty(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_listCtrl.GetCheckedCount(kProgCheck) > 0);
}

void CVARDOEditProgrammingPropPage::OnDoubleClick(int row) {
    if (row < 0 || m_listCtrl.GetCheckedCount(kProgCheck) != 1 || m_listCtrl.GetFirstCheckedItem(kProgCheck) != row)
        return;
    if (!EntryProperty())
        LogFailureAt("OnDblClick", "Failed to view checked entry property");
}

// ---- whole programs --------------------------------------------------------------------------

BOOL CVARDOEditProgrammingPropPage::CopyProgram() {
    const CString programId = m_programTabs.GetSafeHwnd() != nullptr ? m_programTabs.GetCurSelProgramId() : CString();
    if (!programId.IsEmpty())
        m_programTabs.SetCopiedProgramId(programId);
    return TRUE;
}

BOOL CVARDOEditProgrammingPropPage::PasteProgram(const CString& programId) {
    return vardo::Guarded(Where("PasteProgram"), FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (programId.IsEmpty()) {
            LogFailureAt("PasteProgram", "Empty program ID");
            return FALSE;
        }
        if (m_pWorkTableCollection == nullptr || m_pView == nullptr) {
            LogFailureAt("PasteProgram", "Invalid program collection");
            return FALSE;
        }
        CVARDOWorkTable* copy = m_pView->AddProgramCopy(*m_pWorkTableCollection, programId, Where("PasteProgram"));
        if (copy == nullptr)
            return FALSE;
        ProgramsChanged();
        if (m_programTabs.GetSafeHwnd() != nullptr) {
            AddTabFor(copy, true);
            if (!CheckedAt(FillListCtrlWithProgramWithId(copy->GetUniqueId()), "PasteProgram",
                           "Failed to fill list with standard program"))
                return FALSE;
        }
        RefreshCommands();
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::MoveProgram(int& from, int& to) {
    return vardo::Guarded(Where("MoveProgram"), FALSE, [&]() -> BOOL {
        if (from == to || from < 0 || to < 0) {
            LogFailureAt("MoveProgram", "Invalid position");
            return FALSE;
        }
        if (m_pWorkTableCollection == nullptr) {
            LogFailureAt("MoveProgram", "Invalid program collection");
            return FALSE;
        }
        if (!CheckedAt(m_pWorkTableCollection->MoveProgramFromPosToPos(from, to), "MoveProgram",
                       "Failed to move program"))
            return FALSE;
        ProgramsChanged();
        if (!CheckedAt(UpdateAllPrograms(), "MoveProgram", "Failed to update all programs"))
            return FALSE;
        m_programTabs.SetCurSel(to);
        if (!CheckedAt(ViewSelectedProgram(), "MoveProgram", "Failed to view selected program"))
            return FALSE;
        return TRUE;
    });
}

BOOL CVARDOEditProgrammingPropPage::UpdateAllPrograms() {
    return vardo::Guarded(Where("UpdateAllPrograms"), FALSE, [&]() -> BOOL {
        if (m_pWorkTableCollection == nullptr) {
            LogFailureAt("UpdateAllPrograms", "Invalid program collection");
            return FALSE;
        }
        if (!CheckedAt(m_pWorkTableCollection->UpdateProgramsPosition(), "UpdateAllPrograms",
                       "Failed to update programs position"))
            return FALSE;
        if (!CheckedAt(CreateAllReadProgram(), "UpdateAllPrograms", "Failed to create all programs in view"))
            return FALSE;
        return TRUE;
    });
}

void CVARDOEditProgrammingPropPage::OnProgramMove(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (pNMHDR == nullptr)
        return;
    int from = TabRecordOf(pNMHDR)->nItem;
    int to = TabRecordOf(pNMHDR)->nItem2;
    if (!MoveProgram(from, to))
        LogFailureAt("OnProgramMove", "Failed to move program");
}

void CVARDOEditProgrammingPropPage::OnProgramCopy(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!CopyProgram())
        LogFailureAt("OnProgramCopy", "Failed to copy program");
}

void CVARDOEditProgrammingPropPage::OnProgramPaste(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const CString programId = pNMHDR != nullptr ? TabRecordOf(pNMHDR)->strData : CString();
    if (programId.IsEmpty())
        LogFailureAt("OnProgramPaste", "Empty program ID");
    else if (!PasteProgram(programId))
        LogFailureAt("OnProgramPaste", "Failed to paste program");
}

// A program is not exported from the assistant.
void CVARDOEditProgrammingPropPage::OnProgramSave(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (pNMHDR == nullptr || TabRecordOf(pNMHDR)->strData.IsEmpty())
        LogFailureAt("OnProgramSave", "Empty program ID");
}
