// The program sheets and their tabs: creating a program with its tab, what the current tab
// stands for, resetting the sheet, renaming after an in-place rename and printing the current
// program.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDOFolderTabCtrl.h"
#include "afxwin/window/CCmdUI.h"

namespace {

constexpr UINT IDS_PROGRAM = 33055; // "Programm"
constexpr int kMaxProgramTabs = 16;

bool HasTabWindow(const CVARDOFolderTabCtrl* folderTab) {
    return folderTab != nullptr && ::IsWindow(folderTab->m_hWnd);
}

} // namespace

CVARDOManagerDoc* CVARDOManagerView::GetManagerDocument() {
    if (auto* document = dynamic_cast<CVARDOManagerDoc*>(GetDocument()))
        return document;
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    return app != nullptr ? app->GetDocument() : nullptr;
}

BOOL CVARDOManagerView::CreateProgram(CString& strPosition, BOOL bShow) {
    return vardo::Guarded("CVARDOManagerView::CreateProgram", FALSE, [&]() -> BOOL {
        if (bShow && !HasTabWindow(m_pFolderTab)) {
            vardo::LogFailure("CVARDOManagerView::CreateProgram - Invalid table control");
            return FALSE;
        }
        CVARDOWorkTable* program = nullptr;
        if (strPosition.IsEmpty()) {
            for (int position = 1; position <= kMaxProgramTabs && program == nullptr; ++position) {
                CString text;
                text.Format("%i", position);
                if (m_pPrograms->GetProgramWithPosition(text) != nullptr)
                    continue;
                program = new CVARDOWorkTable(text, m_pPrograms);
                CString name;
                name.Format("%s %i", vardo::LoadText(IDS_PROGRAM).GetString(), position);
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
                name.Format("%s %s", vardo::LoadText(IDS_PROGRAM).GetString(), strPosition.GetString());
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
        return HasTabWindow(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSel() : -1;
    });
}

CString CVARDOManagerView::GetActiveFolderTabItemPosition() {
    return vardo::Guarded("CVARDOManagerView::GetActiveFolderTabItemPosition", CString(), [&]() -> CString {
        return HasTabWindow(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSelPosition()
                                                                               : CString();
    });
}

CString CVARDOManagerView::GetActiveFolderTabItemProgramId() {
    return vardo::Guarded("CVARDOManagerView::GetActiveFolderTabItemProgramId", CString(), [&]() -> CString {
        return HasTabWindow(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0 ? m_pFolderTab->GetCurSelProgramId()
                                                                               : CString();
    });
}

void CVARDOManagerView::SelectFirstProgramItem() {
    vardo::Guarded("CVARDOManagerView::SelectFirstProgramItem", [&] {
        if (HasTabWindow(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0)
            m_pFolderTab->SetCurSel(0);
    });
}

void CVARDOManagerView::SheetReset() {
    vardo::Guarded("CVARDOManagerView::SheetReset", [&] {
        m_connectedDevice = Device();
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::SheetReset - Failed to remove all programs from view");
            return;
        }
        ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}

void CVARDOManagerView::EmptySheet() {
    SheetReset();
}

BOOL CVARDOManagerView::RenameWorkTableNameWithPosition(CString name, CString position) {
    return vardo::Guarded("CVARDOManagerView::RenameWorkTableNameWithPosition", FALSE, [&]() -> BOOL {
        CVARDOWorkTable* program = m_pPrograms->GetProgramWithPosition(position);
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RenameWorkTableNameWithPosition - Failed to get program with position: " +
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
    pCmdUI->Enable(HasTabWindow(m_pFolderTab) && m_pFolderTab->GetItemCount() > 0);
}
