// The program sheets and their tabs: creating a program with its tab, what the current tab
// stands for, resetting the sheet, renaming after an in-place rename and printing the current
// program.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/WindowExists.h"
#include "app/ui/framework/CVARDOBoxRepaintHold.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "app/ui/Resource.h"
#include "afxwin/window/CCmdUI.h"

namespace {

constexpr int kMaxProgramTabs = 16;

} // namespace

CVARDOManagerDoc* CVARDOManagerView::GetManagerDocument() {
    if (CVARDOManagerDoc* document = ShownDocument())
        return document;
    return CVARDOManagerDoc::Of(IVARDOApplication::Running());
}

BOOL CVARDOManagerView::CreateProgram(CString& strPosition, BOOL bShow) {
    return vardo::Guarded("CVARDOManagerView::CreateProgram", FALSE, [&]() -> BOOL {
        if (bShow && !vardo::WindowExists(m_pFolderTab)) {
            vardo::LogFailure("CVARDOManagerView::CreateProgram - Invalid table control");
            return FALSE;
        }
        CVARDOWorkTable* program = nullptr;
        if (strPosition.IsEmpty()) {
            for (int position = 1; position <= kMaxProgramTabs && program == nullptr; ++position) {
                const CString text = vardo::DecimalText(position);
                if (m_pPrograms->GetProgramWithPosition(text) != nullptr)
                    continue;
                program = new CVARDOWorkTable(text, m_pPrograms);
                CString name;
                name.Format("%s %i", vardo::LoadText(IDS_VARDO_PROGRAM).GetString(), position);
                program->SetName(name);
                if (!m_pPrograms->AddProgram(program))
                    return FALSE;
            }
            if (program == nullptr) {
                vardo::LogFailure("CVARDOManagerView::CreateProgram - Empty program position");
                return FALSE;
            }
        } else {
            program = m_pPrograms->GetProgramWithPosition(strPosition);
            if (program == nullptr) {
                program = new CVARDOWorkTable(strPosition, m_pPrograms);
                CString name;
                name.Format("%s %s", vardo::LoadText(IDS_VARDO_PROGRAM).GetString(), strPosition.GetString());
                program->SetName(name);
                if (!m_pPrograms->AddProgram(program))
                    return FALSE;
            }
        }
        const CString uniqueId = program->GetUniqueId();
        strPosition = program->GetId();
        const CString name = program->GetName();
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::CreateProgram - Empty program ID");
            return FALSE;
        }
        if (strPosition.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::CreateProgram - Empty program position");
            return FALSE;
        }
        if (name.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::CreateProgram - Empty program name");
            return FALSE;
        }
        if (bShow) {
            const int tab = m_pFolderTab->AddItem(name);
            m_pFolderTab->SetCurSel(tab);
            m_pFolderTab->SetItemPosition(tab, strPosition);
            m_pFolderTab->SetItemProgramId(tab, uniqueId);
            m_pFolderTab->Invalidate();
            DeselectAll();
            if (m_hWnd != nullptr)
                Invalidate(TRUE);
        }
        return TRUE;
    });
}

int CVARDOManagerView::GetActiveFolderTabItem() {
    return vardo::Guarded("CVARDOManagerView::GetActiveFolderTabItem", -1, [&]() -> int {
        return vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSel() : -1;
    });
}

CString CVARDOManagerView::GetActiveFolderTabItemPosition() {
    return vardo::Guarded("CVARDOManagerView::GetActiveFolderTabItemPosition", CString(), [&]() -> CString {
        return vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSelPosition()
                                                                              : CString();
    });
}

CString CVARDOManagerView::GetActiveFolderTabItemProgramId() {
    return vardo::Guarded("CVARDOManagerView::GetActiveFolderTabItemProgramId", CString(), [&]() -> CString {
        return vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSelProgramId()
                                                                              : CString();
    });
}

void CVARDOManagerView::SelectFirstProgramItem() {
    vardo::Guarded("CVARDOManagerView::SelectFirstProgramItem", [&] {
        if (vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0)
            m_pFolderTab->SetCurSel(0);
    });
}

void CVARDOManagerView::SheetReset() {
    vardo::Guarded("CVARDOManagerView::SheetReset", [&] {
        ConnectedUnit().m_device = Device();
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::SheetReset - Failed to remove all programs from view");
            return;
        }
        ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

BOOL CVARDOManagerView::RenameWorkTableNameWithPosition(CString name, CString position) {
    return vardo::Guarded("CVARDOManagerView::RenameWorkTableNameWithPosition", FALSE, [&]() -> BOOL {
        CVARDOWorkTable* program = m_pPrograms->GetProgramWithPosition(position);
        if (program == nullptr) {
            vardo::LogFailure(
                "CVARDOManagerView::RenameWorkTableNameWithPosition - Failed to get program with position: " +
                position);
            return FALSE;
        }
        program->SetName(name);
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

void CVARDOManagerView::OnPrintCurrentProgram() {
    vardo::Guarded("CVARDOManagerView::OnPrintCurrentProgram", [&] {
        CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr || m_pFolderTab == nullptr)
            return;
        // The strip owns the copy from here on, also when the user cancels.
        if (CVARDOWorkTable* copy = GetProgramClone(program, nullptr))
            m_pFolderTab->PrintProgram(copy);
    });
}

void CVARDOManagerView::OnUpdatePrintCurrentProgram(CCmdUI* pCmdUI) {
    pCmdUI->Enable(vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0);
}

BOOL CVARDOManagerView::InsertNewProgram() {
    return vardo::Guarded("CVARDOManagerView::InsertNewProgram", FALSE, [&]() -> BOOL {
        if (m_pFolderTab != nullptr && m_pFolderTab->GetItemCount() > 0) {
            CString position;
            CreateProgram(position, TRUE);
        } else {
            if (AskYesNo(IDS_VARDO_STANDARD_FIRST_PROGRAM)) {
                if (!CreateStandardProgram()) {
                    vardo::LogFailure("CVARDOManagerView::OnInsertNewProgram - Failed to create first entry page");
                    return FALSE;
                }
            } else if (!CreateEmptyProgram()) {
                vardo::LogFailure("CVARDOManagerView::OnInsertNewProgram - Failed to create empty first entry page");
                return FALSE;
            }
            if (m_pPrograms->GetProgramCount() > 0 && !CreateTableForm()) {
                vardo::LogFailure("CVARDOManagerView::OnInsertNewProgram - Failed to create table form");
                return FALSE;
            }
        }
        if (GetSelectedProgram() == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnInsertNewProgram - Failed to get created program");
            return FALSE;
        }
        return TRUE;
    });
}

void CVARDOManagerView::OnInsertNewProgram() {
    vardo::Guarded("CVARDOManagerView::OnInsertNewProgram", [&] {
        if (!InsertNewProgram())
            vardo::LogFailure("CVARDOManagerView::OnInsertNewProgram - unknown exception caught");
    });
}

void CVARDOManagerView::OnUpdateInsertNewProgram(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->Enable(vardo::WindowExists(m_pFolderTab) && m_pFolderTab->GetItemCount() < kMaxProgramTabs &&
                   (document == nullptr || document->GetRightOfAccess() != 1));
}

// The entries' cells are checked here: a program file or a device may hold a position off the
// grid, which must never index the cell table.
BOOL CVARDOManagerView::UpdateAllPrograms() {
    return vardo::Guarded("CVARDOManagerView::UpdateAllPrograms", FALSE, [&]() -> BOOL {
        // Each new box announces its label; the whole sheet is repainted at the end instead.
        const CVARDOBoxRepaintHold hold(*this);
        if (!m_pPrograms->UpdateProgramsPosition()) {
            vardo::LogFailure("CVARDOManagerView::UpdateAllPrograms - Failed to update programs position");
            return FALSE;
        }
        ClearSheetObjects();
        if (m_pFolderTab != nullptr)
            m_pFolderTab->RemoveAllItems();
        CalculateTableItem();
        if (m_pPrograms->GetProgramCount() == 0)
            return TRUE;
        for (int z = 0; z < kMaxProgramTabs; ++z) {
            CString position = vardo::DecimalText(z + 1);
            CVARDOWorkTable* program = m_pPrograms->GetProgramWithPosition(position);
            if (program == nullptr)
                continue;
            if (!CreateProgram(position, TRUE)) {
                vardo::LogFailure("CVARDOManagerView::UpdateAllPrograms - Failed to create program with position: " +
                                  position);
                return FALSE;
            }
            // The grid walk reaches the entries on the sheet, in cell order; an entry off it gets
            // no box.
            for (CVARDOWorkTableEntry* entry : program->EntriesOnSheet()) {
                entry->SetProgramId(program->GetUniqueId());
                entry->SetZPosition(z);
                CreateEntryBox(
                    entry, static_cast<int>(entry->GetXPosition() + CVARDOWorkTable::kColumns * entry->GetYPosition()),
                    z);
                ServeWindowsIfDue();
            }
            program->ForEachEntry([&](CVARDOWorkTableEntry& entry) {
                const long x = entry.GetXPosition();
                const long y = entry.GetYPosition();
                if (x < 0 || x >= CVARDOWorkTable::kColumns || y < 0 || y >= CVARDOWorkTable::kRows) {
                    CString text;
                    text.Format("CVARDOManagerView::UpdateAllPrograms - Entry with table ID: %s lies off the sheet "
                                "at X = %ld, Y = %ld",
                                entry.GetId().GetString(), x, y);
                    vardo::LogFailure(text);
                }
                return true;
            });
        }
        if (!CreateTableForm()) {
            vardo::LogFailure("CVARDOManagerView::UpdateAllPrograms - Failed to create table form");
            return FALSE;
        }
        RefreshReferenceMarks();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

// The boxes of many sheets take longer to build than a read-out lets the windows wait; between
// boxes they are served, at the session's pace.
void CVARDOManagerView::ServeWindowsIfDue() {
    if (CVARDOManagerDoc* document = GetManagerDocument())
        document->GetSession().ServeWindowsIfDue();
}

CVARDODrawObject* CVARDOManagerView::CreateEntryBox(CVARDOWorkTableEntry* entry, int nCell, int nZ) {
    CVARDOManagerDoc* document = GetManagerDocument();
    if (entry == nullptr || document == nullptr || !vardo::sheet::IsEntryCell(nCell))
        return nullptr;
    auto* box = new CVARDODrawInputTableItem(GetCellRect(nCell), entry->GetTypeName());
    box->SetUniqueId(entry->GetUniqueId());
    box->SetProgramId(entry->GetProgramId());
    box->SetDocument(document);
    box->SetView(this);
    box->SetCellNumber(nCell);
    box->SetPositionZoom(m_nZoom);
    box->SetUnit(entry->GetUnit());
    box->SetColumn(nCell % CVARDOWorkTable::kColumns);
    box->SetRow(nCell / CVARDOWorkTable::kColumns);
    box->SetProgramIndex(nZ);
    box->SetAddressText(entry->GetAddress());
    box->SetLabel(entry->GetName());
    box->SetObjectType("TYPE_INPUT");
    box->SetTableId(entry->GetId());
    box->SetDeviceMacId(entry->GetTroviboxMacId());
    box->SetDrawKind(CVARDODrawRect::kInput);
    box->SetFlash(entry->IsFlash());
    box->SetActive(entry->IsActive());
    document->Add(box);
    // A box that the document took is its last object.
    const auto* objects = document->GetObjects();
    if (objects->IsEmpty() || objects->GetTail() != box) {
        delete box;
        return nullptr;
    }
    return box;
}
