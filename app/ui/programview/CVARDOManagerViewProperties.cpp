// The program view's property commands, the entry tool bars of its frame and the find.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dialogs/programs/CVARDOCommandFindDlg.h"
#include "app/ui/dialogs/programs/CVARDOProgramPropertyDlg.h"
#include "app/ui/dialogs/programs/CVARDOProgramsPropertyDlg.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"

#include <cstdlib>
#include <memory>

namespace {

// The program frame of the main frame; null after "<operation> - Failed to get programs frame".
CVARDOProgramFrameWnd* ProgramsFrameOf(CMainFrame* mainFrame, const char* operation) {
    CVARDOProgramFrameWnd* frame = mainFrame != nullptr ? mainFrame->GetProgramsFrame() : nullptr;
    if (frame == nullptr)
        vardo::LogFailure(CString("CVARDOManagerView::") + operation + " - Failed to get programs frame");
    return frame;
}

} // namespace

BOOL CVARDOManagerView::ViewEntryToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryToolBar", FALSE, [&]() -> BOOL {
        FetchMainObjects("ViewEntryToolBar");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryToolBar");
        if (frame == nullptr)
            return FALSE;
        frame->ViewEntryToolBar(m_bShowEntryToolBar);
        return TRUE;
    });
}

BOOL CVARDOManagerView::ViewEntryVE24ToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryVE24ToolBar", FALSE, [&]() -> BOOL {
        FetchMainObjects("ViewEntryVE24ToolBar");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryVE24ToolBar");
        if (frame == nullptr)
            return FALSE;
        frame->ViewVE24EntryToolBar(m_bShowVE24EntryToolBar);
        return TRUE;
    });
}

BOOL CVARDOManagerView::DockEntryControlBarsToTop() {
    return vardo::Guarded("CVARDOManagerView::DockEntryControlBarsToTop", FALSE, [&]() -> BOOL {
        FetchMainObjects("DockEntryControlBarsToTop");
        CVARDOProgramFrameWnd* frame = ProgramsFrameOf(m_pMainFrame, "DockEntryControlBarsToTop");
        if (frame == nullptr)
            return FALSE;
        frame->DockEntryControlBars();
        return TRUE;
    });
}

void CVARDOManagerView::OnViewEntryToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryToolBar", [&] {
        m_bShowEntryToolBar = !m_bShowEntryToolBar;
        ViewEntryToolBar();
    });
}

void CVARDOManagerView::OnUpdateViewEntryToolBar(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bShowEntryToolBar ? 1 : 0);
}

void CVARDOManagerView::OnViewEntryVE24ToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryVE24ToolBar", [&] {
        m_bShowVE24EntryToolBar = !m_bShowVE24EntryToolBar;
        ViewEntryVE24ToolBar();
    });
}

// Without the application object the command is disabled and the flag kept off.
void CVARDOManagerView::OnUpdateViewEntryVE24ToolBar(CCmdUI* pCmdUI) {
    const BOOL enabled = CVARDOManagerApp::Running() != nullptr;
    if (!enabled)
        m_bShowVE24EntryToolBar = FALSE;
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(m_bShowVE24EntryToolBar ? 1 : 0);
}

void CVARDOManagerView::OnEditSelectionProperty() {
    vardo::Guarded("CVARDOManagerView::OnEditSelectionProperty", [&] {
        const INT_PTR selected = m_selection.GetCount();
        if (selected == 0)
            EditSelectedProgramProperty();
        else if (selected == 1)
            OnEditSelectedInputProperty();
        else
            OnEditSelectedInputsProperty();
    });
}

BOOL CVARDOManagerView::EditSelectionProperty() {
    return vardo::Guarded("CVARDOManagerView::EditSelectionProperty", FALSE, [&]() -> BOOL {
        OnEditSelectionProperty();
        return TRUE;
    });
}

// The dialog edits a clone of all programs. A changed name or priority goes into the program
// and its tab at once; changed entries replace the view's programs by a clone of the dialog's,
// and only once that clone exists the old programs go.
void CVARDOManagerView::EditSelectedProgramProperty() {
    static constexpr char kOperation[] = "CVARDOManagerView::OnEditSelectedProgramProperty";
    vardo::Guarded(kOperation, [&] {
        const int active = GetActiveFolderTabItem();
        if (m_pFolderTab == nullptr || active < 0 || active >= m_pFolderTab->GetItemCount())
            return;
        const CString position = m_pFolderTab->GetItemPosition(active);
        if (position.IsEmpty()) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get folder tab");
            return;
        }
        if (m_pPrograms == nullptr) {
            vardo::LogFailure("CVARDOManagerView::EditSelectedProgramProperty - Invalid table collection");
            return;
        }
        CVARDOWorkTable* program = m_pPrograms->GetProgramWithPosition(position);
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::EditSelectedProgramProperty - Failed to get program with position: " +
                              position);
            return;
        }
        std::unique_ptr<CVARDOWorkTableCollection> copy(GetProgramCollectionClone(m_pPrograms));
        CVARDOProgramPropertyDlg dialog(this, program->GetUniqueId(), copy.get());
        dialog.m_strName = program->GetName();
        dialog.m_strPosition = program->GetId();
        dialog.m_strPriority = program->GetPriority();
        if (dialog.DoModal() != IDOK)
            return;
        if (dialog.m_bEntriesChanged) {
            CWaitCursor wait;
            std::unique_ptr<CVARDOWorkTableCollection> replacement(GetProgramCollectionClone(copy.get()));
            if (replacement != nullptr && !copy->RemoveAllPrograms()) {
                vardo::LogFailure(CString(kOperation) + " - Failed to remove all programs from dialog collection");
                return;
            }
            if (ReplacePrograms(kOperation, replacement.release()) && m_pFolderTab->GetItemCount() > 0)
                m_pFolderTab->SetCurSel(active);
        } else if (dialog.m_bNameOrPriorityChanged) {
            if (dialog.m_strPriority.CompareNoCase(program->GetPriority()) != 0)
                program->SetPriority(dialog.m_strPriority);
            if (dialog.m_strName != program->GetName()) {
                program->SetName(dialog.m_strName);
                m_pFolderTab->SetItemText(active, dialog.m_strName);
                m_pFolderTab->SetItemTextWithPosition(position, dialog.m_strName);
                Invalidate();
            }
        }
    });
}

void CVARDOManagerView::EditSheetProperty() {
    static constexpr char kOperation[] = "CVARDOManagerView::EditSheetProperty";
    vardo::Guarded(kOperation, [&] {
        CWaitCursor wait;
        std::unique_ptr<CVARDOWorkTableCollection> copy(GetProgramCollectionClone(m_pPrograms));
        if (copy == nullptr) {
            vardo::LogFailure(CString(kOperation) +
                              " - Failed to create program collection from current program collection");
            return;
        }
        CVARDOProgramsPropertyDlg dialog(this, copy.get());
        if (dialog.DoModal() != IDOK) {
            if (!copy->RemoveAllPrograms())
                vardo::LogFailure(CString(kOperation) + " - Failed to remove all programs from clone collection");
            return;
        }
        if (ReplacePrograms(kOperation, copy.release()))
            SelectFirstProgramItem();
    });
}

// The view's programs become `replacement` and the sheet is rebuilt from them; the old ones are
// emptied and deleted afterwards. Without a replacement the programs stay as they are.
BOOL CVARDOManagerView::ReplacePrograms(const char* operation, CVARDOWorkTableCollection* replacement) {
    const CString prefix = CString(operation) + " - ";
    if (replacement == nullptr) {
        vardo::LogFailure(prefix + "Failed to create program collection from dialog collection");
        return FALSE;
    }
    std::unique_ptr<CVARDOWorkTableCollection> old(m_pPrograms);
    m_pPrograms = replacement;
    if (old != nullptr && !old->RemoveAllPrograms())
        vardo::LogFailure(prefix + "Failed to remove all programs from collection");
    if (!UpdateAllPrograms()) {
        vardo::LogFailure(prefix + "Failed to update program collection");
        return FALSE;
    }
    return TRUE;
}

void CVARDOManagerView::OnEditSheetProperty() {
    EditSheetProperty();
}

void CVARDOManagerView::OnUpdateWithProgramTabs(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::CommandFind() {
    vardo::Guarded("CVARDOManagerView::CommandFind", [&] {
        CVARDOCommandFindDlg dialog;
        dialog.DoModal();
    });
}

// Escape ends a cyclic current-value reading.
BOOL CVARDOManagerView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        vardo::Guarded("CVARDOManagerView::PreTranslateMessage", [&] { StopCurrentValueTimer(); });
    return CVARDOZoomView::PreTranslateMessage(pMsg);
}

// One line scrolled a wheel notch, besides the scroll view's own wheel scrolling.
BOOL CVARDOManagerView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    const int notches = zDelta / WHEEL_DELTA;
    for (int line = 0; line < std::abs(notches); ++line)
        PostMessage(WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return CVARDOZoomView::OnMouseWheel(nFlags, zDelta, pt);
}
