// Whole programs on the tab strip: the strip's notifications, copying a program (its unique ID
// into the strip) and pasting a clone of it as a new program, moving a program to another tab,
// the units the server offers for a command type; the clones of programs, entries and their
// parts and a copied entry's element sheet, the program files, the check of a workspace file's name and the view's side
// of a renumbering of all table IDs.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/programs/CVARDOProgramClones.h"
#include "app/ui/pages/element/CVARDOEntryPropertyViewer.h"
#include "app/ui/programview/CVARDOProgramFiles.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <memory>

namespace {

// Connects the tab strip and the menu commands to the program collection, then brings the strip
// and the drawn sheets up to date. Copying stores just a unique ID in the strip; the clone is made
// at paste time, so a paste shows the source program as it is then and fails if that program is
// gone. Strip indexes count from 0 while program positions are text counting from 1, and the code
// converts between them. Cloning and file work are forwarded to helper classes, so the view keeps
// the interface and they hold the logic.
constexpr int kMostPrograms = 16;

// Valid only for notifications sent by the folder tab strip, whose record begins with the NMHDR.
// The cast checks nothing, so the handlers must be mapped to that control's codes alone.
const NMFOLDERTAB* FolderTabRecord(NMHDR* header) {
    return reinterpret_cast<const NMFOLDERTAB*>(header);
}

} // namespace

// Like the other strip handlers below, it sets the result to 0 before looking at the header, so a
// null header still leaves a defined answer. Selected boxes belong to the sheet being left, so the
// selection is dropped.
void CVARDOManagerView::OnFolderTabSelect(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header == nullptr)
        return;
    DeselectAll();
    Invalidate();
}

void CVARDOManagerView::OnFolderTabProperties(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr)
        EditSelectedProgramProperty();
}

void CVARDOManagerView::OnFolderTabNewProgram(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header == nullptr)
        return;
    // With 16 tabs the request is passed over without a notice, unlike a paste, which tells the
    // user. The limit is tested against the strip's tabs here and against the collection in
    // AddProgramCopy.
    if (m_pFolderTab != nullptr && m_pFolderTab->GetItemCount() < kMostPrograms)
        OnInsertNewProgram();
    Invalidate();
}

void CVARDOManagerView::OnDeleteProgram(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr && !RemoveSelectedProgram())
        vardo::LogFailure("CVARDOManagerView::OnDeleteProgram - Failed to remove selected program");
}

void CVARDOManagerView::OnDeleteAllPrograms(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr)
        AllProgramsRemove();
}

void CVARDOManagerView::OnProgramMove(NMHDR* header, LRESULT* result) {
    vardo::Guarded("CVARDOManagerView::OnProgramMove", [&] {
        *result = 0;
        if (header == nullptr)
            return;
        // Copied into locals because MoveProgram takes both indexes by non-const reference, while
        // the notification record is read-only here.
        int from = FolderTabRecord(header)->nItem;
        int to = FolderTabRecord(header)->nItem2;
        // TRUE asks MoveProgram to look the program up at its new position afterwards.
        if (!MoveProgram(from, to, TRUE))
            vardo::LogFailure("CVARDOManagerView::OnProgramMove - Failed to move program");
    });
}

void CVARDOManagerView::OnProgramCopy(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr && !CopyProgram())
        vardo::LogFailure("CVARDOManagerView::OnProgramCopy - Failed to copy program");
}

void CVARDOManagerView::OnProgramPaste(NMHDR* header, LRESULT* result) {
    vardo::Guarded("CVARDOManagerView::OnProgramPaste", [&] {
        *result = 0;
        if (header == nullptr)
            return;
        // The strip sends the ID along with the notification; the menu command OnPasteProgram has
        // to ask the strip for the copied ID instead. Both end in PasteProgram.
        const CString id = FolderTabRecord(header)->strData;
        if (id.IsEmpty())
            vardo::LogFailure("CVARDOManagerView::OnProgramPaste - Empty program ID");
        else if (!PasteProgram(id))
            vardo::LogFailure("CVARDOManagerView::OnProgramPaste - Failed to paste program");
    });
}

void CVARDOManagerView::OnProgramPrint(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr)
        OnPrintCurrentProgram();
}

void CVARDOManagerView::OnProgramSave(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr)
        OnSaveCurrentProgramInFile();
}

void CVARDOManagerView::OnAllProgramsRefresh(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (header != nullptr)
        OnCommandAllProgramsRefresh();
}

void CVARDOManagerView::OnCopyProgram() {
    if (!CopyProgram())
        vardo::LogFailure("CVARDOManagerView::OnCopyProgram - Failed to copy program");
}

void CVARDOManagerView::OnUpdateCopyProgram(CCmdUI* pCmdUI) {
    // The test for items comes first because it stands guard over the use of m_pFolderTab after
    // it. A strip with tabs but no current one also disables the command.
    pCmdUI->Enable(IsFolderTabCtrlHaveItems() && m_pFolderTab->GetCurSel() >= 0);
}

void CVARDOManagerView::OnPasteProgram() {
    vardo::Guarded("CVARDOManagerView::OnPasteProgram", [&] {
        // A missing strip gives an empty ID, so it takes the same path as nothing having been
        // copied.
        const CString id = m_pFolderTab != nullptr ? m_pFolderTab->GetCopiedProgramId() : CString();
        if (id.IsEmpty())
            vardo::LogFailure("CVARDOManagerView::OnPasteProgram - Empty program ID");
        else if (!PasteProgram(id))
            vardo::LogFailure("CVARDOManagerView::OnPasteProgram - Failed to paste program");
    });
}

void CVARDOManagerView::OnUpdatePasteProgram(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = ShownDocument();
    // Pasting needs a live strip window and a copied ID. A document whose access right is 1
    // disables the command, while having no document at all does not.
    pCmdUI->Enable(m_pFolderTab != nullptr && ::IsWindow(m_pFolderTab->GetSafeHwnd()) &&
                   !m_pFolderTab->GetCopiedProgramId().IsEmpty() &&
                   (document == nullptr || document->GetRightOfAccess() != 1));
}

// Remembers which program to copy without cloning anything. With no strip or no current program it
// still returns TRUE, and an ID copied earlier stays in place.
BOOL CVARDOManagerView::CopyProgram() {
    return vardo::Guarded("CVARDOManagerView::CopyProgram", FALSE, [&]() -> BOOL {
        if (m_pFolderTab == nullptr)
            return TRUE;
        const CString id = m_pFolderTab->GetCurSelProgramId();
        if (!id.IsEmpty())
            m_pFolderTab->SetCopiedProgramId(id);
        return TRUE;
    });
}

// A device holds 16 programs at most: the paste of a 17th is refused and told, as its position
// would be one that no lookup accepts.
CVARDOWorkTable* CVARDOManagerView::AddProgramCopy(CVARDOWorkTableCollection& programs, const CString& uniqueId,
                                                   const CString& operation) {
    // Log lines carry the name of the calling operation, so a failure in this shared step can be
    // traced to the command that started it.
    const CString prefix = operation + " - ";
    const int count = programs.GetProgramCount();
    // The new program would take position count + 1: with 15 programs the copy becomes number 16,
    // with 16 it is refused before anything is cloned.
    if (count >= kMostPrograms) {
        vardo::LogFailure(prefix + "Too many programs to paste another");
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_PROGRAMS_FULL));
        return nullptr;
    }
    programs.RefreshLastTableId();
    CVARDOWorkTable* source = programs.GetProgramWithId(uniqueId);
    if (source == nullptr) {
        vardo::LogFailure(prefix + "Failed to get program with ID: " + uniqueId);
        return nullptr;
    }
    // The unique_ptr holds the clone until the collection has accepted it, so a failed AddProgram
    // deletes it. After that the returned pointer is only for looking at the program and must not
    // be deleted by the caller.
    std::unique_ptr<CVARDOWorkTable> clone(GetProgramClone(source, &programs));
    if (clone == nullptr) {
        vardo::LogFailure(prefix + "Failed to clone program from program with ID: " + uniqueId);
        return nullptr;
    }
    const CString position = vardo::DecimalText(count + 1);
    // The ID set here is the position, for example "4" when three programs exist. It is not the
    // unique ID by which GetProgramWithId found the source. The position has to be set before the
    // entries are updated from their program.
    clone->SetId(position);
    clone->UpdateAllEntriesWithZPosition();
    CString name;
    name.Format("%s %s", vardo::LoadText(IDS_VARDO_COPY_OF).GetString(), source->GetName().GetString());
    clone->SetName(name);
    clone->UpdateAllEntriesWithProgramId();
    if (!programs.AddProgram(clone.get())) {
        vardo::LogFailure(prefix + "Failed to add program with ID: " + uniqueId);
        return nullptr;
    }
    return clone.release();
}

// Adds the copy to the collection first and to the strip second. If the strip has no window, the
// program is still pasted and the method still succeeds.
BOOL CVARDOManagerView::PasteProgram(CString uniqueId) {
    static constexpr char kOperation[] = "CVARDOManagerView::PasteProgram";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString prefix = CString(kOperation) + " - ";
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty program ID");
            return FALSE;
        }
        if (m_pPrograms == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        const CVARDOWorkTable* copy = AddProgramCopy(*m_pPrograms, uniqueId, kOperation);
        if (copy == nullptr)
            return FALSE;
        // This is the clone's own unique ID, not the source's that was passed in; the new tab must
        // point to the copy, or later commands on it would reach the source program.
        const CString added = copy->GetUniqueId();
        if (m_pFolderTab != nullptr && ::IsWindow(m_pFolderTab->GetSafeHwnd())) {
            const int index = m_pFolderTab->AddItem(copy->GetName());
            if (index >= 0 && m_pFolderTab->GetItemCount() > 0) {
                // The new tab has to become current first, because the two calls after it write to
                // whichever tab is current. In the other order they would relabel the tab that was
                // selected before the paste.
                m_pFolderTab->SetCurSel(index);
                m_pFolderTab->SetCurSelProgramId(added);
                m_pFolderTab->SetCurSelPosition(copy->GetPosition());
            }
        }
        UpdateAllPrograms();
        return TRUE;
    });
}

// Takes tab indexes counting from 0. Equal or negative indexes are refused here; an upper bound is
// not checked in this method but left to the collection.
BOOL CVARDOManagerView::MoveProgram(int& from, int& to, BOOL flag) {
    static constexpr char kOperation[] = "CVARDOManagerView::MoveProgram";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        const CString prefix = CString(kOperation) + " - ";
        if (from == to || from < 0 || to < 0) {
            vardo::LogFailure(prefix + "Invalid position");
            return FALSE;
        }
        if (m_pPrograms == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        if (!m_pPrograms->MoveProgramFromPosToPos(from, to)) {
            vardo::LogFailure(prefix + "Failed to move program");
            return FALSE;
        }
        // The programs are refreshed before the tab is selected, so the selection falls on the
        // strip in its new order.
        UpdateAllPrograms();
        if (IsFolderTabCtrlHaveItems())
            m_pFolderTab->SetCurSel(to);
        // Tab index 2 is position "3".
        const CString position = vardo::DecimalText(to + 1);
        // With flag set, a program that cannot be found afterwards gives FALSE although the
        // collection has already reported the move as done. Nothing is moved back.
        if (flag && m_pPrograms->GetProgramWithPosition(position) == nullptr) {
            vardo::LogFailure(prefix + "Failed to get program from position: " + position);
            return FALSE;
        }
        return TRUE;
    });
}

// Asks the server behind the document for the units of a command type and fills the array with
// their texts.
BOOL CVARDOManagerView::GetUnitsForCommandType(CString type, CStringArray& units) {
    static constexpr char kOperation[] = "CVARDOManagerView::GetUnitsForCommandType";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        // Emptied before any check, so a caller never sees units left over from an earlier type.
        // DEF_UNDEFINED succeeds with an empty list and without a call to the server.
        units.RemoveAll();
        if (type.CompareNoCase("DEF_UNDEFINED") == 0)
            return TRUE;
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid main document");
            return FALSE;
        }
        CComPtr<IVardo> root = document->getVardo();
        if (!root) {
            vardo::LogFailure(CString(kOperation) + " - Invalid vardo");
            return FALSE;
        }
        // The type ID is looked up by the upper-case name, so callers may pass the type in any
        // case; the log below keeps the spelling they used.
        CString upper = type;
        upper.MakeUpper();
        const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(upper);
        CComVariant texts;
        SAFEARRAY* codes = nullptr;
        const HRESULT hr = root->GetUnitsForType(static_cast<WorkingTableType>(code), &texts, &codes);
        // The codes are not used, but the array belongs to this method once the call has returned.
        // It is freed before the result is tested, so the failure path does not leak it; the
        // variant frees itself.
        if (codes != nullptr)
            ::SafeArrayDestroy(codes);
        if (FAILED(hr) || !zuk::CVariantUtilities::CStringArrayFromVariant(units, texts)) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get all units for entry with type: " + type);
            return FALSE;
        }
        return TRUE;
    });
}

// The clones are the work of CVARDOProgramClones, which needs no view.
CVARDOWorkTableCollection* CVARDOManagerView::GetProgramCollectionClone(CVARDOWorkTableCollection* source) {
    return CVARDOProgramClones::GetProgramCollectionClone(source);
}

CVARDOWorkTableCollection* CVARDOManagerView::GetProgramCollectionCloneFromList(CVARDOWorkTableCollection* source,
                                                                                CMapStringToString* selection) {
    return CVARDOProgramClones::GetProgramCollectionCloneFromList(source, selection);
}

// AddProgramCopy puts the result straight into a unique_ptr: the clone belongs to the caller until
// a collection accepts it.
CVARDOWorkTable* CVARDOManagerView::GetProgramClone(CVARDOWorkTable* source, CVARDOWorkTableCollection* parent) {
    return CVARDOProgramClones::GetProgramClone(source, parent);
}

CVARDOWorkTable* CVARDOManagerView::GetEntryCollectionClone(CVARDOWorkTable* source) {
    return CVARDOProgramClones::GetEntryCollectionClone(source);
}

CVARDOTemplate* CVARDOManagerView::GetTemplateEntryCollectionClone(CVARDOTemplate* source) {
    return CVARDOProgramClones::GetTemplateEntryCollectionClone(source);
}

// The caller owns the clone. The element sheet edits such a copy, so a cancelled edit leaves the
// program's entry as it was.
CVARDOWorkTableEntry* CVARDOManagerView::GetEntryClone(CVARDOWorkTableEntry* source) {
    return CVARDOProgramClones::GetEntryClone(source);
}

// The copy is moved on to the viewer, so the caller has nothing left to delete whichever way the
// sheet is closed. What was accepted comes back in the return value.
IVARDOProgramView::AcceptedEntry CVARDOManagerView::OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry> copy,
                                                                   CVARDOWorkTableCollection* programs, bool editable,
                                                                   const Device& device) {
    return CVARDOEntryPropertyViewer::Open(std::move(copy), programs, editable, device);
}

bool CVARDOManagerView::CopyEntryReferencesFromEntry(CVARDOWorkTableEntry* from, CVARDOWorkTableEntry* to) {
    return CVARDOProgramClones::CopyEntryReferencesFromEntry(from, to);
}

CVARDOReference* CVARDOManagerView::GetReferenceClone(CVARDOReference* source) {
    return CVARDOProgramClones::GetReferenceClone(source);
}

CVARDOChannel* CVARDOManagerView::GetChannelClone(CVARDOChannel* source) {
    return CVARDOProgramClones::GetChannelClone(source);
}

CVARDODayTimerValueConfig* CVARDOManagerView::GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source) {
    return CVARDOProgramClones::GetCloneDayTimerValueConfig(source);
}

CVARDOWeekTimerValueConfig* CVARDOManagerView::GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source) {
    return CVARDOProgramClones::GetCloneWeekTimerValueConfig(source);
}

CVARDOModBusValueConfig* CVARDOManagerView::GetCloneModBusValueConfig(CVARDOModBusValueConfig* source) {
    return CVARDOProgramClones::GetCloneModBusValueConfig(source);
}

CVARDOFieldValueConfig* CVARDOManagerView::GetCloneFieldValueConfig(CVARDOFieldValueConfig* source) {
    return CVARDOProgramClones::GetCloneFieldValueConfig(source);
}

CVARDOLONBusValueConfig* CVARDOManagerView::GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source) {
    return CVARDOProgramClones::GetCloneLONBusValueConfig(source);
}

CVARDOCalcValueConfig* CVARDOManagerView::GetCloneCalcValueConfig(CVARDOCalcValueConfig* source) {
    return CVARDOProgramClones::GetCloneCalcValueConfig(source);
}

// The program files are the work of CVARDOProgramFiles over the view's programs and its record of
// the application.
CVARDOAppInfo* CVARDOManagerView::GetApplicationInfo() {
    // A helper is built for each call from the view's current members, here and in the file
    // methods below, so none of them works with a program collection that has since been replaced.
    return CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).GetApplicationInfo();
}

void CVARDOManagerView::OnSaveCurrentProgramInFile() {
    CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).SaveCurrentProgramInFile();
}

void CVARDOManagerView::OnUpdateSaveCurrentProgramInFile(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::OnSaveAllProgramsInFile() {
    // The command has no one to report to, so the success value is dropped here; callers that need
    // it use SaveAllProgramsInFile directly.
    SaveAllProgramsInFile();
}

void CVARDOManagerView::OnUpdateSaveAllProgramsInFile(CCmdUI* pCmdUI) {
    // Saving all programs has the same condition as saving the current one: the strip must have
    // tabs.
    OnUpdateSaveCurrentProgramInFile(pCmdUI);
}

bool CVARDOManagerView::SaveAllProgramsInFile() {
    return CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).SaveAllProgramsInFile();
}

bool CVARDOManagerView::OpenProgramFromFile(CString path) {
    return CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).OpenProgramFromFile(path);
}

void CVARDOManagerView::OpenFromBinaryFile(CString path) {
    CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).OpenFromBinaryFile(path);
}

bool CVARDOManagerView::ChooseIdMapPath(CString& path) {
    return CVARDOProgramFiles(*this, m_pPrograms, m_pAppInfo).ChooseIdMapPath(path);
}

// Judges a path by its existence and extension without opening the file, so TRUE says nothing
// about the content.
BOOL CVARDOManagerView::IsWorkspaceFile(CString path) {
    return vardo::Guarded("CVARDOManagerView::IsWorkspaceFile", FALSE, [&]() -> BOOL {
        if (path.IsEmpty())
            return FALSE;
        const CVARDOFileSpec spec(path);
        if (!zuk::CFileUtility::existDirectory(std::string(spec.Directory())) ||
            !zuk::CFileUtility::existFile(std::string(path)))
            return FALSE;
        // The application is looked up on first need and kept in m_pApp for later calls.
        if (m_pApp == nullptr)
            m_pApp = IVARDOApplication::Running();
        const bool firstEdition = m_pApp != nullptr && m_pApp->IsTBQEdition();
        // The extension is compared with its dot and in any case: "plant.VTM" passes in the
        // ordinary edition and fails in the TBQ one, which accepts ".tbq" alone. Without a running
        // application ".vtm" is expected.
        return spec.Extension().CompareNoCase(firstEdition ? ".tbq" : ".vtm") == 0 ? TRUE : FALSE;
    });
}

int CVARDOManagerView::GetFirmwareNumber() const {
    return UnitOf().m_nFirmwareVersion;
}

// Returns false with no device connected and then leaves both strings untouched, so callers must
// test the result before they use them.
bool CVARDOManagerView::GetConnectedDevice(CString& name, CString& mac) const {
    const CVARDOTroviBox* device = UnitOf().m_device.get();
    if (device == nullptr)
        return false;
    name = device->GetName();
    mac = device->GetMacAddress();
    return true;
}
