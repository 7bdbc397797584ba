/*
 * Moves commands between programs and template files. Importing reads a file into
 * m_state.templates, shifts its table IDs, looks for a free place on the active sheet and opens
 * the template window; AddTemplateToCurrentProgram then puts copies of the entries into the
 * program. Exporting copies the selected commands into a new template held in
 * m_state.exportTemplate, shows it in the same window and saves it through ExportTemplate. The
 * window gets a plain pointer to its template, so the template has to outlive it.
 */
#include "app/ui/programview/CVARDOCommandTemplates.h"

#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOReferenceCollection.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOTemplateCollection.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "app/ui/programview/CVARDOProgramFiles.h"
#include "app/ui/programview/IVARDOCommandTemplateHost.h"

#include <cstdlib>
#include <memory>

namespace {

// The grid of a sheet, 8 by 13 or 104 cells. It bounds both the search for a free place and the
// scan of the selection.
constexpr int kTemplateColumns = 8;
constexpr int kTemplateRows = 13;
// Table IDs from 1 to here belong to commands. Variables have a range of their own further up, and
// MarkExternalReferences tells the two apart by these limits.
constexpr int kLastCommandTableId = 9999;
constexpr int kFirstVariableTableId = 10001;
constexpr int kLastVariableTableId = 64999;

// The ending completes the filter: with "|" the text closes with two bars, with an empty ending
// only one. Without a running application the first edition's label is used.
CString TemplateFilter(const char* ending) {
    IVARDOApplication* app = IVARDOApplication::Running();
    const UINT label = app == nullptr || app->IsTBQEdition() ? IDS_VARDO_FIRST_EDITION_TEMPLATE_LABEL
                                                             : IDS_VARDO_OTHER_EDITION_TEMPLATE_LABEL;
    CString filter;
    // The cast is needed because Format takes variable arguments and cannot convert a CString
    // itself; the temporary text lives until the call returns.
    filter.Format("%s(*.qwt)|*.qwt|%s", static_cast<LPCSTR>(vardo::LoadText(label)), ending);
    return filter;
}

} // namespace

// ---- Placement.

BOOL CVARDOCommandTemplates::IsTemplatePosibleToAddInCurrentProgram(CVARDOWorkTable* pProgram,
                                                                    CVARDOTemplate* pTemplate) {
    return vardo::Guarded("CVARDOManagerView::IsTemplatePosibleToAddInCurrentProgram", FALSE, [&]() -> BOOL {
        if (pProgram == nullptr || pTemplate == nullptr) {
            vardo::LogFailure("CVARDOManagerView::IsTemplatePosibleToAddInCurrentProgram - Invalid program");
            return FALSE;
        }
        // The layer counts from 0 while the ID counts from 1: program "3" is searched at z = 2.
        const int z = std::atoi(pProgram->GetId()) - 1;
        for (int i = 0; i < pTemplate->GetEntryCount(); ++i) {
            const CVARDOWorkTableEntry* entry = pTemplate->GetEntryAt(i);
            // One occupied cell is enough to refuse the place. The entries' positions are used as
            // they stand, so the caller has to move the template first.
            if (entry != nullptr && pProgram->getEntryWithXYZPosition(entry->GetXPosition(), entry->GetYPosition(), z))
                return FALSE;
        }
        return TRUE;
    });
}

// Finds the first free place for the template on the active sheet and leaves the entries moved
// there, so success changes the template. A later call tries that place first, as offset 0, 0.
// pTemplate must not be null, and pProgram is meant for use only after TRUE.
BOOL CVARDOCommandTemplates::IsPossibleToAddTemplateToCurrentProgram(CVARDOTemplate* pTemplate,
                                                                     CVARDOWorkTable*& pProgram) {
    return vardo::Guarded("CVARDOManagerView::IsPossibleToAddTemplateToCurrentProgram", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::IsPossibleToAddTemplateToCurrentProgram - ";
        const CString programId = m_host.GetActiveFolderTabItemProgramId();
        if (programId.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty program ID");
            return FALSE;
        }
        pProgram = m_state.programs->GetProgramWithId(programId);
        if (pProgram == nullptr) {
            vardo::LogFailure(prefix + "Failed to get current program with ID: " + programId);
            return FALSE;
        }
        // Offsets run along a row before the next row is tried: (0,0), (1,0) up to (7,0), then
        // (0,1). The template thus lands as high as it can, then as far left.
        for (int dy = 0; dy < kTemplateRows; ++dy)
            for (int dx = 0; dx < kTemplateColumns; ++dx) {
                // Asked before anything is moved; an offset refused here leaves the entries
                // untouched.
                if (!pTemplate->IsPossibleUpdateAllEntriesWithXYPostions(dx, dy, false))
                    continue;
                pTemplate->UpdateAllEntriesWithXYPostions(dx, dy, false);
                if (IsTemplatePosibleToAddInCurrentProgram(pProgram, pTemplate))
                    return TRUE;
                // Called with the same offsets and true after a collision, before the next place
                // is tried. The successful path returns above without it.
                pTemplate->UpdateAllEntriesWithXYPostions(dx, dy, true);
            }
        // No offset worked. The user is told here, so callers need not report a lack of room
        // themselves.
        CString text;
        text.Format(vardo::LoadText(IDS_VARDO_TEMPLATE_DOES_NOT_FIT), pTemplate->GetFilePath().GetString());
        IVARDOProgramView::ShowNotice(text);
        return FALSE;
    });
}

// Returns TRUE as well when the template is null or finds no place; FALSE means that an insert,
// the refresh or the selection failed. The place is searched again because the program may have
// changed since the template window opened.
BOOL CVARDOCommandTemplates::AddTemplateToCurrentProgram(CVARDOTemplate* pTemplate) {
    return vardo::Guarded("CVARDOManagerView::AddTemplateToCurrentProgram", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::AddTemplateToCurrentProgram - ";
        // Remembered before the insert so that the same tab can be selected again after
        // UpdateAllPrograms; -1 when there are no tabs.
        const int tab = m_host.IsFolderTabCtrlHaveItems() ? m_host.GetFolderTabCtrl()->GetCurSel() : -1;
        CVARDOWorkTable* program = nullptr;
        CMapStringToString inserted;
        if (pTemplate != nullptr && IsPossibleToAddTemplateToCurrentProgram(pTemplate, program)) {
            for (int i = 0; i < pTemplate->GetEntryCount(); ++i) {
                // The program gets copies, and the template keeps its own entries.
                std::unique_ptr<CVARDOWorkTableEntry> copy(m_host.GetEntryClone(pTemplate->GetEntryAt(i)));
                if (copy == nullptr || !program->AddEntry(copy.get())) {
                    vardo::LogFailure(prefix + "Failed to add entry in program with name: " + program->GetName());
                    return FALSE;
                }
                // The program owns the entry once AddEntry has accepted it. Until then the
                // unique_ptr frees the copy on a refusal.
                CVARDOWorkTableEntry* added = copy.release();
                inserted.SetAt(added->GetUniqueId(), added->GetId());
            }
            // Without an inserted entry there is nothing to refresh or select.
            if (m_state.programs->GetProgramCount() > 0 && !inserted.IsEmpty()) {
                if (!m_host.UpdateAllPrograms()) {
                    vardo::LogFailure(prefix + "Failed to update all imported programs");
                    return FALSE;
                }
                if (tab >= 0 && m_host.IsFolderTabCtrlHaveItems())
                    m_host.GetFolderTabCtrl()->SetCurSel(tab);
                // Comes after the refresh and the return to the tab, so that the selection is made
                // on the sheet as it finally stands.
                if (!m_host.SelectAllCommands(inserted)) {
                    vardo::LogFailure(prefix + "FAiled to select all imported commands");
                    return FALSE;
                }
            }
        }
        // Ends the hold on the table ID counter that OpenTemplateFromFile set up for the import.
        m_state.programs->SetKeepTableIdCounter(false);
        return TRUE;
    });
}

// ---- The selection as a template.

CVARDODrawInputTableItem* CVARDOCommandTemplates::GetObjectWithXYZPositionFromSelection(int x, int y, int z) {
    return vardo::Guarded(
        "CVARDOManagerView::GetObjectWithXYZPositionFromSelection", static_cast<CVARDODrawInputTableItem*>(nullptr),
        [&]() -> CVARDODrawInputTableItem* {
            // Walks the selection in its own order and returns the first input box at the cell. A
            // null object in the list ends the search.
            for (POSITION at = m_host.GetSelection().GetHeadPosition(); at != nullptr;) {
                CVARDODrawObject* object = m_host.GetSelection().GetNext(at);
                if (object == nullptr) {
                    vardo::LogFailure("CVARDOManagerView::GetObjectWithXYZPositionFromSelection - Failed to get object "
                                      "from collection");
                    return nullptr;
                }
                if (object->IsOfType("TYPE_INPUT") && object->GetColumn() == x &&
                    object->GetRow() == y && object->GetProgramIndex() == z)
                    return dynamic_cast<CVARDODrawInputTableItem*>(object);
            }
            return nullptr;
        });
}

// Gives the selected input boxes a fixed order, by row and then by column, whatever order the user
// picked them in. With boxes at column 5, row 0 and column 2, row 1, index 0 is the first and
// index 1 the second. Null means fewer than nIndex + 1 boxes lie on the active sheet.
CVARDODrawInputTableItem* CVARDOCommandTemplates::GetSelectedCommandObjectAt(int nIndex) {
    return vardo::Guarded("CVARDOManagerView::GetSelectedCommandObjectAt",
                          static_cast<CVARDODrawInputTableItem*>(nullptr), [&]() -> CVARDODrawInputTableItem* {
                              // The tab's position counts from 1, the boxes' program index from 0.
                              const int z = std::atoi(m_host.GetActiveFolderTabItemPosition()) - 1;
                              int count = 0;
                              for (int y = 0; y < kTemplateRows; ++y)
                                  for (int x = 0; x < kTemplateColumns; ++x)
                                      if (CVARDODrawInputTableItem* box =
                                              GetObjectWithXYZPositionFromSelection(x, y, z))
                                          if (count++ == nIndex)
                                              return box;
                              return nullptr;
                          });
}

// Marks the references that point outside the template. It matches by unique ID and table ID, so
// the copies must still carry the IDs they have in the program. References with an ID outside both
// ranges keep their mark.
void CVARDOCommandTemplates::MarkExternalReferences(CVARDOTemplate& made) {
    for (int i = 0; i < made.GetEntryCount(); ++i) {
        CVARDOReferenceCollection* references = made.GetEntryAt(i)->GetReferences();
        for (int r = 0; references != nullptr && r < references->GetCount(); ++r) {
            CVARDOReference* reference = references->GetReferenceAt(r);
            const int id = std::atoi(reference->GetTableId());
            if (id >= 1 && id <= kLastCommandTableId) {
                // The table ID leads to the command in the programs, and its unique ID then tells
                // whether the template has it too. A command unknown to the programs counts as
                // external.
                const CVARDOWorkTableEntry* command = m_state.programs->getEntryWithTableId(reference->GetTableId());
                if (command == nullptr || made.GetEntryWithId(command->GetUniqueId()) == nullptr)
                    reference->SetExternal(true);
            } else if (id >= kFirstVariableTableId && id <= kLastVariableTableId) {
                // Each command has a block of 100 variable IDs above 10000, so the division gives
                // the owner: 12345 becomes 2345, and 2345 / 100 is command 23.
                const CString owner = vardo::DecimalText((id - 10000) / 100);
                // Set both ways: a mark is also taken off when the owner is in the template,
                // whereas the branch for commands only ever sets it.
                reference->SetExternal(made.GetEntryWithTableId(owner) == nullptr);
            }
        }
    }
}

// Copies the selected commands into a new template and opens the export window on it. The template
// stays local until all steps have succeeded, so a failure leaves the previous export template in
// place.
BOOL CVARDOCommandTemplates::SelectedCommandsAsTeplateExport() {
    return vardo::Guarded("CVARDOManagerView::SelectedCommandsAsTeplateExport", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString prefix = "CVARDOManagerView::SelectedCommandsAsTeplateExport - ";
        const CString position = m_host.GetActiveFolderTabItemPosition();
        CVARDOWorkTable* program = m_state.programs->GetProgramWithPosition(position);
        if (program == nullptr) {
            vardo::LogFailure(prefix + "Failed to get program with position: " + position);
            return FALSE;
        }
        auto made = std::make_unique<CVARDOTemplate>();
        // The selection's size sets the number of rounds, so every selected object has to be an
        // input box in the grid of the active sheet. With three objects selected of which two are
        // such boxes, index 2 finds none and the export fails.
        for (int i = 0; i < static_cast<int>(m_host.GetSelection().GetCount()); ++i) {
            CVARDODrawInputTableItem* box = GetSelectedCommandObjectAt(i);
            if (box == nullptr) {
                vardo::LogFailure(prefix + "Failed to get object from selection");
                return FALSE;
            }
            CVARDOWorkTableEntry* entry = program->getEntryWithTableId(box->GetTableId());
            // A box whose command is not in the program is left out without failing the export.
            if (!box->IsOfType("TYPE_INPUT") || entry == nullptr)
                continue;
            if (entry->GetUniqueId().IsEmpty()) {
                vardo::LogFailure(prefix + "Empty entry ID");
                return FALSE;
            }
            CMapStringToString references;
            if (!m_state.programs->GetAllReferencesForEntryWithId(entry->GetUniqueId(), &references)) {
                vardo::LogFailure(prefix + "Failed to get all references for entry with ID: " + entry->GetUniqueId());
                return FALSE;
            }
            std::unique_ptr<CVARDOWorkTableEntry> copy(m_host.GetEntryClone(entry));
            entry->RemoveReferences();
            if (copy == nullptr || !made->AddEntry(copy.get())) {
                vardo::LogFailure(prefix + "Failed to add entry in template");
                return FALSE;
            }
            // The template owns the copy from here on; a refused copy is still freed by the
            // unique_ptr.
            copy.release();
        }
        // Possible when the selection is empty or no box had an entry in the program.
        if (made->GetEntryCount() == 0) {
            vardo::LogFailure(prefix + "Empty template entry collection");
            return FALSE;
        }
        // Has to come before UpdateAllEntryId, because the marks are found by comparing the
        // copies' IDs with those in the programs.
        MarkExternalReferences(*made);
        if (!made->UpdateAllEntryId()) {
            vardo::LogFailure(prefix + "Failed to update all entry id");
            return FALSE;
        }
        if (!made->UpdateAllEntriesWithMinXYPostions()) {
            vardo::LogFailure(prefix + "Failed to update all entries with min position");
            return FALSE;
        }
        // m_state keeps the template alive for the window, which gets only a plain pointer.
        m_state.exportTemplate = std::move(made);
        OpenCommandsTemplateWindow(m_state.exportTemplate.get(), CVARDOCommandsTemplateDlg::kExport);
        return TRUE;
    });
}

// There is at most one template window: an open one is destroyed before the new one takes its
// place. `shown` stays with its owner in m_state.
void CVARDOCommandTemplates::OpenCommandsTemplateWindow(CVARDOTemplate* shown, int mode) {
    if (m_state.window != nullptr && m_state.window->m_hWnd != nullptr)
        m_state.window->DestroyWindow();
    m_state.window = std::make_unique<CVARDOCommandsTemplateDlg>(&m_state.windowView, shown, mode);
    // If Create fails, the object stays in m_state without a window. That is why the other methods
    // test m_hWnd besides the pointer.
    if (m_state.window->Create(IDD_VARDO_COMMANDS_TEMPLATE_DLG, nullptr))
        m_state.window->ShowWindow(SW_SHOW);
}

// Rebuilds an open window so that its texts are loaded again. TRUE also when no window is open, as
// there is then nothing to do.
BOOL CVARDOCommandTemplates::UpdateCommandsTemplateDlgWithLanguage() {
    return vardo::Guarded("CVARDOManagerView::UpdateCommandsTemplateDlgWithLanguage", FALSE, [&]() -> BOOL {
        // A closed window has gone with its window: only an open one comes back.
        if (m_state.window == nullptr || m_state.window->m_hWnd == nullptr || m_state.window->GetTemplate() == nullptr)
            return TRUE;
        // Template and mode are read before the old dialog object goes, since it is the one that
        // knows them.
        CVARDOTemplate* commandsTemplate = m_state.window->GetTemplate();
        const int exportMode = m_state.window->GetExportMode();
        m_state.window->DestroyWindow();
        m_state.window = std::make_unique<CVARDOCommandsTemplateDlg>(&m_state.windowView, commandsTemplate, exportMode);
        if (m_state.window->Create(IDD_VARDO_COMMANDS_TEMPLATE_DLG, nullptr))
            m_state.window->ShowWindow(SW_SHOW);
        return TRUE;
    });
}

// ---- Template files.

void CVARDOCommandTemplates::ImportCommandsFromTemplate() {
    // The folder is remembered only after the file was opened, so a failed choice does not change
    // where the dialog starts next time.
    vardo::Guarded("CVARDOManagerView::OnImportCommandsFromTemplate", [&] {
        const CString folder = CVARDOProgramFiles::GetRememberedFolder("LastOpenTemplatesFromFileDir");
        CFileDialog dialog(TRUE, "qwt", "*.qwt",
                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON,
                           TemplateFilter("|"), AfxGetMainWnd());
        // The dialog structure keeps only the pointer, so `folder` has to live until DoModal
        // returns.
        if (!folder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = folder.GetString();
        if (dialog.DoModal() != IDOK)
            return;
        const CString path = dialog.GetPathName();
        if (OpenTemplateFromFile(path))
            CVARDOProgramFiles::RememberFolderOf("LastOpenTemplatesFromFileDir", path);
        else
            vardo::LogFailure("CVARDOManagerView::OnImportCommandsFromTemplate - Failed to open template from file: " +
                              path);
    });
}

// Reads the file and prepares its first template for the active program, but inserts nothing yet.
// An empty file or a template without room is reported to the user and still returns TRUE, so the
// caller logs no failure and remembers the folder.
BOOL CVARDOCommandTemplates::OpenTemplateFromFile(const CString& strPath) {
    return vardo::Guarded("CVARDOManagerView::OpenTemplateFromFile", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::OpenTemplateFromFile - ";
        // The collection is emptied first, so that index 0 below is the template from this file.
        m_state.templates->RemoveAllPrograms();
        if (!m_state.templates->OpenFromFile(strPath)) {
            vardo::LogFailure(prefix + "Failed to open template from file: " + strPath);
            return FALSE;
        }
        if (m_state.templates->GetCount() == 0) {
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_EMPTY_TEMPLATE_FILE), strPath.GetString());
            IVARDOProgramView::ShowNotice(text);
            return TRUE;
        }
        CVARDOTemplate* read = m_state.templates->GetTemplateAt(0);
        if (read == nullptr) {
            vardo::LogFailure(prefix + "Failed to get template from collection");
            return FALSE;
        }
        // The IDs are shifted by the value the programs return here, so that they do not meet
        // those in use. At 0 the file's own IDs stay.
        const int offset = m_state.programs->UpdateLastTableId();
        if (offset > 0 && !read->UpdateAllEntriesTableIdWithOffset(offset)) {
            vardo::LogFailure(prefix + "Failed to update all template entries with offset");
            return FALSE;
        }
        // Taken after the shift, so the counter starts from the template's highest new ID. It is
        // then kept until AddTemplateToCurrentProgram lets it go.
        m_state.programs->SetTableIdCounter(read->GetMaxId());
        m_state.programs->SetKeepTableIdCounter(true);
        // Set before the search for a place, whose notice names this path.
        read->SetFilePath(strPath);
        if (m_state.window != nullptr && m_state.window->m_hWnd != nullptr)
            m_state.window->DestroyWindow();
        // The old window goes even when the new template turns out not to fit.
        m_state.window.reset();
        CVARDOWorkTable* program = nullptr;
        // On success the entries already stand at the free place when the window shows them.
        if (IsPossibleToAddTemplateToCurrentProgram(read, program))
            OpenCommandsTemplateWindow(read, CVARDOCommandsTemplateDlg::kImport);
        return TRUE;
    });
}

// TRUE covers both a saved file and a cancelled dialog; pbCancelled tells them apart. After a save
// the template has been destroyed and the caller must drop its pointer. After a cancel or a
// failure it still exists.
BOOL CVARDOCommandTemplates::ExportTemplate(CVARDOTemplate* pTemplate, BOOL* pbCancelled) {
    return vardo::Guarded("CVARDOManagerView::ExportTemplate", FALSE, [&]() -> BOOL {
        if (pbCancelled != nullptr)
            *pbCancelled = FALSE;
        if (pTemplate == nullptr)
            return FALSE;
        CString suggested;
        // A template without a name is offered under the unnamed text, with the ending added.
        suggested.Format("%s.qwt",
                         static_cast<LPCSTR>(pTemplate->GetName().IsEmpty() ? vardo::LoadText(IDS_VARDO_UNNAMED)
                                                                            : pTemplate->GetName()));
        CVARDOFileDlg dialog(FALSE, "qwt", suggested,
                             OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_ENABLETEMPLATE,
                             TemplateFilter(""), AfxGetMainWnd());
        const CString folder = CVARDOProgramFiles::GetRememberedFolder("LastSaveCommandsTemplateDir");
        if (!folder.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = folder.GetString();
        if (dialog.DoModal() != IDOK) {
            if (pbCancelled != nullptr)
                *pbCancelled = TRUE;
            // The template and its window stay as they were, so the user can try again.
            return TRUE;
        }
        const CString path = dialog.GetPathName();
        CString name = dialog.GetFileName();
        // The template is named after the chosen file without its ending: "Pump.qwt" gives "Pump".
        // Replace is case-sensitive and takes out each occurrence.
        name.Replace(".qwt", "");
        pTemplate->SetName(name);
        CWaitCursor wait;
        // Name and application information are set before SaveToFile so that they belong to the
        // template being saved.
        pTemplate->SetAppInfo(m_host.GetApplicationInfo());
        if (!pTemplate->SaveToFile(path)) {
            vardo::LogFailure("CVARDOManagerView::ExportTemplate - Failed to save selected program in file: " + path);
            return FALSE;
        }
        pTemplate->RemoveAllEntries();
        // A window showing this template is closed before the template is destroyed, as it holds a
        // plain pointer to it. A window on another template stays open.
        if (m_state.window != nullptr && m_state.window->GetTemplate() == pTemplate &&
            m_state.window->m_hWnd != nullptr)
            m_state.window->DestroyWindow();
        // The export template belongs to m_state and is freed through its owner; deleting it
        // directly would free it twice. Any other template passed in must come from new and have
        // no other owner.
        if (m_state.exportTemplate.get() == pTemplate)
            m_state.exportTemplate.reset();
        else
            delete pTemplate;
        CVARDOProgramFiles::RememberFolderOf("LastSaveCommandsTemplateDir", path);
        return TRUE;
    });
}
