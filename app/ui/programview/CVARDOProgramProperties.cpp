/*
 * Lets the user edit the properties of one program or of all programs on a clone, and brings
 * confirmed changes back into the view. Larger changes go through ReplacePrograms, which takes
 * over a finished collection, puts it in place of the old one and has the host rebuild the sheet.
 * The caller selects a tab only after that has succeeded. A cancelled dialog leaves the view's
 * programs untouched, since just the clone was edited.
 */
#include "app/ui/programview/CVARDOProgramProperties.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/dialogs/programs/CVARDOProgramPropertyDlg.h"
#include "app/ui/dialogs/programs/CVARDOProgramsPropertyDlg.h"
#include "app/ui/programview/IVARDOProgramPropertiesHost.h"

#include <memory>

// The dialog edits a clone of all programs. A changed name or priority goes into the program
// and its tab at once; changed entries replace the view's programs by a clone of the dialog's,
// and only once that clone exists the old programs go.
void CVARDOProgramProperties::EditSelectedProgramProperty() {
    static constexpr char kOperation[] = "CVARDOManagerView::OnEditSelectedProgramProperty";
    vardo::Guarded(kOperation, [&] {
        const int active = m_host.GetActiveFolderTabItem();
        // The tab index must lie within the control: with three tabs, 0 to 2 pass. A missing
        // control or no active tab ends the command without a log entry.
        if (m_host.GetFolderTabCtrl() == nullptr || active < 0 || active >= m_host.GetFolderTabCtrl()->GetItemCount())
            return;
        // The position text links the tab to its program: it is the key for the lookup in the
        // collection and later for renaming the tab.
        const CString position = m_host.GetFolderTabCtrl()->GetItemPosition(active);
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
        std::unique_ptr<CVARDOWorkTableCollection> copy(m_host.GetProgramCollectionClone(m_pPrograms));
        CVARDOProgramPropertyDlg dialog(m_pParent, program->GetUniqueId(), copy.get());
        dialog.m_strName = program->GetName();
        dialog.m_strPosition = program->GetId();
        dialog.m_strPriority = program->GetPriority();
        if (dialog.DoModal() != IDOK)
            return;
        // Changed entries take precedence: the whole collection is then replaced, and the branch
        // that writes name and priority straight into the program is not run.
        if (dialog.m_bEntriesChanged) {
            CWaitCursor wait;
            std::unique_ptr<CVARDOWorkTableCollection> replacement(m_host.GetProgramCollectionClone(copy.get()));
            // The dialog's collection is emptied only when its clone exists. If emptying fails,
            // the unique_ptr deletes the replacement on return and the view keeps its programs.
            if (replacement != nullptr && !copy->RemoveAllPrograms()) {
                vardo::LogFailure(CString(kOperation) + " - Failed to remove all programs from dialog collection");
                return;
            }
            // Ownership passes to ReplacePrograms with the release, and a null replacement is
            // refused there. The rebuild makes the tabs anew, so the tab that was active is
            // selected again.
            if (ReplacePrograms(kOperation, replacement.release()) && m_host.GetFolderTabCtrl()->GetItemCount() > 0)
                m_host.GetFolderTabCtrl()->SetCurSel(active);
        } else if (dialog.m_bNameOrPriorityChanged) {
            // Priorities are compared without regard to case, names exactly: changing "Pump" to
            // "pump" renames the program and its tab.
            if (dialog.m_strPriority.CompareNoCase(program->GetPriority()) != 0)
                program->SetPriority(dialog.m_strPriority);
            if (dialog.m_strName != program->GetName()) {
                program->SetName(dialog.m_strName);
                m_host.GetFolderTabCtrl()->SetItemText(active, dialog.m_strName);
                m_host.GetFolderTabCtrl()->SetItemTextWithPosition(position, dialog.m_strName);
                m_host.Invalidate();
            }
        }
    });
}

void CVARDOProgramProperties::EditSheetProperty() {
    static constexpr char kOperation[] = "CVARDOManagerView::EditSheetProperty";
    vardo::Guarded(kOperation, [&] {
        CWaitCursor wait;
        std::unique_ptr<CVARDOWorkTableCollection> copy(m_host.GetProgramCollectionClone(m_pPrograms));
        if (copy == nullptr) {
            vardo::LogFailure(CString(kOperation) +
                              " - Failed to create program collection from current program collection");
            return;
        }
        CVARDOProgramsPropertyDlg dialog(m_pParent, copy.get());
        if (dialog.DoModal() != IDOK) {
            // The clone is emptied before its unique_ptr deletes it. A failure here is just
            // logged, as the view's programs are not involved.
            if (!copy->RemoveAllPrograms())
                vardo::LogFailure(CString(kOperation) + " - Failed to remove all programs from clone collection");
            return;
        }
        // The clone the dialog edited becomes the view's collection itself, so no second clone is
        // made as for a single program.
        if (ReplacePrograms(kOperation, copy.release()))
            m_host.SelectFirstProgramItem();
    });
}

// The view's programs become `replacement` and the sheet is rebuilt from them; the old ones are
// emptied and deleted afterwards. Without a replacement the programs stay as they are.
BOOL CVARDOProgramProperties::ReplacePrograms(const char* operation, CVARDOWorkTableCollection* replacement) {
    const CString prefix = CString(operation) + " - ";
    if (replacement == nullptr) {
        vardo::LogFailure(prefix + "Failed to create program collection from dialog collection");
        return FALSE;
    }
    // Holds the old collection until the function returns, so the object is deleted only after the
    // sheet has been rebuilt. The member is switched to the replacement before the old programs
    // are removed, so that whatever reads it from then on finds the new ones.
    std::unique_ptr<CVARDOWorkTableCollection> old(m_pPrograms);
    m_pPrograms = replacement;
    if (old != nullptr && !old->RemoveAllPrograms())
        vardo::LogFailure(prefix + "Failed to remove all programs from collection");
    // FALSE from here means that the rebuild failed, not that the old programs are back: the
    // replacement is already in place and stays there.
    if (!m_host.UpdateAllPrograms()) {
        vardo::LogFailure(prefix + "Failed to update program collection");
        return FALSE;
    }
    return TRUE;
}
