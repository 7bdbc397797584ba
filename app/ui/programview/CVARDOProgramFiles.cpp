/*
 * Writes programs to files and brings them back into the view, with the host interface standing
 * between this code and the view. Each save asks for a path, stamps the application record on what
 * is written, and remembers the folder for the next dialog. Opening reads the file into a separate
 * collection first, then clears or renumbers as the user chose, and copies the programs one by one
 * into the view's collection. The host is asked to rebuild the view only after the copies are in.
 * A binary image takes another way: a COM working table set is built from it and handed to the
 * host as if read from a device.
 */
#include "app/ui/programview/CVARDOProgramFiles.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOFileFault.h"
#include "win/WinBase.h"

#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOComponentVersion.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dialogs/programs/CVARDOProgramListDlg.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/ProfileValues.h"
#include "app/programs/CVARDOProgramClones.h"
#include "app/ui/programview/IVARDOProgramFilesHost.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "zukcommon/CDateTime.h"

#include <memory>

namespace {

// Used both as the limit when programs are added and as the last position AddImportedPrograms
// looks at, so the two stay in step.
constexpr int kMaxProgramCount = 16;
constexpr const char* kProgramFileSettings = "Settings";
// The same key as the export of all programs uses, so a folder chosen in one dialog is where the
// other opens next.
constexpr const char* kIdMapFolderKey = "LastSaveAllProgramsDir";
// With OFN_OVERWRITEPROMPT the dialog itself asks before an existing file is chosen, so the save
// code makes no such check.
constexpr DWORD kProgramSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_ENABLETEMPLATE;

// The filter of the save dialog: `label`, then the pattern of files with `extension`.
CString SaveFilter(const CString& label, const char* extension) {
    // With the label "IDMap" and the extension "qvIDMap" this gives "IDMap(*.qvIDMap)|*.qvIDMap|".
    CString filter;
    filter.Format("%s(*.%s)|*.%s|", label.GetString(), extension, extension);
    return filter;
}

// The save dialog of a file with `extension`, opened in the folder remembered under `folderKey`
// and titled with string `title` (0: the dialog's own title); the chosen path, empty when
// cancelled.
CString ChooseFileToSave(const char* folderKey, const char* extension, const CString& filter, UINT title) {
    // Must live until DoModal has returned: the dialog's lpstrInitialDir points into this string's
    // buffer and does not copy it.
    const CString folder = CVARDOProgramFiles::GetRememberedFolder(folderKey);
    const CString pattern = CString("*.") + extension;
    CVARDOFileDlg dialog(FALSE, extension, pattern, kProgramSaveFlags, filter, AfxGetMainWnd());
    if (title != 0)
        dialog.SetTitle(vardo::LoadText(title));
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder.GetString();
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

CString ChooseProgramFile(const char* folderKey, UINT title) {
    return ChooseFileToSave(folderKey, "qvt", SaveFilter(vardo::LoadText(IDS_VARDO_PROGRAM_FILE), "qvt"), title);
}

// The text names the file and the cause besides, which the file layer left.
void ShowFileNotWritten(const CString& path) {
    // Taken before the text is loaded and the message built, as those calls may replace the
    // thread's last error.
    const DWORD cause = ::GetLastError();
    AfxMessageBox(CVARDOFileFault::WithCause(vardo::LoadText(IDS_VARDO_FILE_NOT_WRITTEN) + " (" + path + ")", cause),
                  MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CString CVARDOProgramFiles::GetRememberedFolder(const char* key) {
    return vardo::ProfileText(kProgramFileSettings, key);
}

// The folder of a file written: the path without its file name, so with its trailing '/'.
void CVARDOProgramFiles::RememberFolderOf(const char* key, const CString& path) {
    // For "/data/plant.qvt" the slash is at 5, so Left(6) stores "/data/". A path without a slash
    // stores an empty text, and the next dialog is then given no initial folder.
    const int slash = path.ReverseFind('/');
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kProgramFileSettings, key, slash >= 0 ? path.Left(slash + 1) : CString());
}

// Refills the one shared record at each call and returns it, so the caller must not delete it and
// sees its fields change with the next export.
CVARDOAppInfo* CVARDOProgramFiles::GetApplicationInfo() {
    return vardo::Guarded(
        "CVARDOManagerView::GetApplicationInfo", static_cast<CVARDOAppInfo*>(nullptr), [&]() -> CVARDOAppInfo* {
            if (m_pAppInfo == nullptr) {
                vardo::LogFailure("CVARDOManagerView::GetApplicationInfo - Invalid application info");
                return nullptr;
            }
            IVARDOApplication* app = IVARDOApplication::Running();
            // With no running application `first` is true, so the first program name and legal
            // line are used and the product name is left empty. The other two cases share the
            // second legal line.
            const bool first = app == nullptr || app->IsTBQEdition();
            const bool second = app != nullptr && app->IsLBQEdition();
            // The edition's program file, named as this system builds it: without ".exe".
            const char* program = first ? "TBQ" : second ? "LBQ" : "VTM";
            const CVARDOComponentVersion version(program);
            // Size and modification time come from the program file on disk that the version
            // object located, not from the program file being exported.
            const CVARDOFileSpec file(version.GetFilePath());
            m_pAppInfo->SetCopyright(vardo::LoadText(first ? IDS_VARDO_LEGAL_LINE : IDS_VARDO_LEGAL_LINE_MAKER));
            m_pAppInfo->SetVersion(version.GetFileVersion());
            m_pAppInfo->SetName(app != nullptr ? app->GetProductName() : CString());
            m_pAppInfo->SetFileSize(file.GetFileSize());
            m_pAppInfo->SetTimeModified(file.GetFileTimeModified());
            zuk::CDateTime now;
            now.SetCurrentTime(true, false);
            m_pAppInfo->SetExportDateTime(now);
            return m_pAppInfo;
        });
}

void CVARDOProgramFiles::SaveCurrentProgramInFile() {
    vardo::Guarded("CVARDOManagerView::OnSaveCurrentProgramInFile", [&] {
        CVARDOMessageDlg notice;
        notice.m_strText = vardo::LoadText(IDS_VARDO_ONLY_CURRENT_PROGRAM_NOTICE);
        if (notice.DoModal() != IDOK)
            return;
        // The path is asked for before the selected program is fetched, so a cancelled dialog ends
        // the command with nothing cloned.
        const CString path = ChooseProgramFile("LastSaveCurrentProgramDir", IDS_VARDO_EXPORT_TITLE);
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        CVARDOWorkTable* selected = m_host.GetSelectedProgram();
        if (selected == nullptr)
            return;
        // Without a parent collection the copy keeps the program's table and unique IDs, which the
        // references between its entries name; inside the collection every entry would be renumbered.
        std::unique_ptr<CVARDOWorkTable> copy(CVARDOProgramClones::GetProgramClone(selected, nullptr));
        if (copy == nullptr)
            return;
        copy->SetAppInfo(GetApplicationInfo());
        if (!copy->SaveToFile(path)) {
            vardo::LogFailure(
                "CVARDOManagerView::OnSaveCurrentProgramInFile - Failed to save selected program in file: " + path);
            // Told as the export of all programs tells it: a silent failure passed for a saved file.
            ShowFileNotWritten(path);
            return;
        }
        // Reached only after a successful write; a cancelled or failed save leaves the remembered
        // folder as it was.
        RememberFolderOf("LastSaveCurrentProgramDir", path);
    });
}

bool CVARDOProgramFiles::SaveAllProgramsInFile() {
    return vardo::Guarded("CVARDOManagerView::SaveAllProgramsInFile", false, [&] {
        const CString path = ChooseProgramFile("LastSaveAllProgramsDir", 0);
        if (path.IsEmpty())
            return false;
        CWaitCursor wait;
        if (m_pPrograms != nullptr) {
            // The record is refreshed just before writing, so that its export time is that of this
            // save.
            m_pPrograms->SetAppInfo(GetApplicationInfo());
            if (!m_pPrograms->SaveToFile(path)) {
                ShowFileNotWritten(path);
                return false;
            }
        }
        RememberFolderOf("LastSaveAllProgramsDir", path);
        return true;
    });
}

// True does not mean that programs were loaded: it is also returned when the user cancels the
// choice and when the program limit stops an addition. False stands for a file that could not be
// read or holds no programs, and for a failed step after that.
bool CVARDOProgramFiles::OpenProgramFromFile(CString path) {
    return vardo::Guarded("CVARDOManagerView::OpenProgramFromFile", false, [&] {
        CWaitCursor wait;
        const CString prefix = "CVARDOManagerView::OpenProgramFromFile - ";
        const int shown = m_pPrograms->GetProgramCount();
        // Stays IDOK when the view has neither tabs nor programs; the file is then opened as a
        // replacement without a question.
        INT_PTR mode = IDOK;
        if (m_host.IsFolderTabCtrlHaveItems() || shown > 0) {
            CVARDOProgramListDlg choice;
            mode = choice.DoModal();
            if (mode == IDCANCEL)
                return true;
        }
        const bool adding = mode == CVARDOProgramListDlg::kAdd;
        // The file is read and checked apart: the shown programs, and unsent edits with them, go
        // only for a file that holds programs.
        CVARDOWorkTableCollection imported;
        if (!imported.OpenFromFile(path, adding ? FALSE : TRUE)) {
            vardo::LogFailure(prefix + "Failed to open programs from file: " + path);
            return false;
        }
        // Done before the copying, because AddImportedPrograms finds the programs by their
        // positions.
        imported.UpdateProgramsPosition();
        const int read = imported.GetProgramCount();
        if (read == 0) {
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_EMPTY_PROGRAM_FILE), path.GetString());
            IVARDOProgramView::ShowNotice(text);
            return false;
        }
        if (adding) {
            // Checked before anything is renumbered or added. With 10 programs shown, a file of 6
            // gives 16 and passes; one of 7 gives 17 and is refused whole, not added in part.
            if (shown + read > kMaxProgramCount) {
                IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_PROGRAM_LIMIT_REACHED));
                return true;
            }
            // The shown programs keep their table IDs and the imported entries are moved by this
            // offset, so that the two groups do not claim the same IDs. With an offset of 0 the
            // step is left out.
            int offset = m_pPrograms->UpdateLastTableId();
            if (offset > 0 && !imported.UpdateAllProgramsEntryTableIdWithOffset(&offset)) {
                vardo::LogFailure(prefix + "Failed to update all programs with current offset");
                return false;
            }
        } else if (shown > 0 && !m_host.RemoveAllProgramsFromView()) {
            vardo::LogFailure(prefix + "Failed to remove all programs from view");
            return false;
        }
        if (!AddImportedPrograms(imported)) {
            vardo::LogFailure(prefix + "Failed to add program from import");
            return false;
        }
        // The view's collection holds clones, so the imported originals can go. The last table ID
        // is then worked out again, now with the added programs counted.
        imported.RemoveAllPrograms();
        m_pPrograms->UpdateLastTableId();
        if (m_pPrograms->GetProgramCount() > 0) {
            if (!m_host.UpdateAllPrograms()) {
                vardo::LogFailure(prefix + "Failed to update all imported programs");
                return false;
            }
            m_host.SelectFirstProgramItem();
        }
        return true;
    });
}

bool CVARDOProgramFiles::AddImportedPrograms(CVARDOWorkTableCollection& imported) {
    // Positions are looked up as decimal text, "1" to "16", and gaps are passed over: a file with
    // programs at 1 and 3 yields two copies, in that order.
    for (int position = 1; position <= kMaxProgramCount; ++position) {
        const CString text = vardo::DecimalText(position);
        CVARDOWorkTable* program = imported.GetProgramWithPosition(text);
        if (program == nullptr)
            continue;
        // The view's collection is given as the parent here, unlike in the export of a single
        // program, so the copy is numbered as a member of that collection.
        std::unique_ptr<CVARDOWorkTable> copy(CVARDOProgramClones::GetProgramClone(program, m_pPrograms));
        // The copy belongs to the unique_ptr until the collection has accepted it, and is released
        // only then. A refused copy is deleted on return, while those added in earlier rounds stay
        // in the collection.
        if (copy == nullptr || !m_pPrograms->AddProgramFromImport(copy.get()))
            return false;
        copy.release();
    }
    return true;
}

void CVARDOProgramFiles::OpenFromBinaryFile(CString path) {
    try {
        CComPtr<IWorkingTableSet> set;
        if (FAILED(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER)) || !set) {
            zuk::LogLine(zuk::CMonitor::Critical,
                         "CVARDOManagerView::OpenFromBinaryFile - error creating working table set");
            return;
        }
        CComVariant built;
        // Two answers are needed: the call must succeed and the value it returns in `built` must
        // be a number other than 0. A successful call that reports 0 ends in the message below.
        const HRESULT result = set->BuildFromFile(CComBSTR(path), &built);
        if (SUCCEEDED(result) && CVARDOComValues::Number(built) != 0) {
            m_host.ReadProgramsFromDevice(set, true);
            return;
        }
        AfxMessageBox("failed", MB_OK);
    } catch (...) {
        vardo::LogFailure("CVARDOManagerView::OpenFromBinaryFile - exception");
    }
}

bool CVARDOProgramFiles::ChooseIdMapPath(CString& path) {
    return vardo::Guarded("CVARDOManagerView::ChooseIdMapPath", false, [&] {
        // `path` is written only after a choice, so the caller's string is untouched on cancel.
        // The folder is remembered at the choice itself, as the map file is not written here.
        const CString chosen = ChooseFileToSave(kIdMapFolderKey, "qvIDMap", SaveFilter("IDMap", "qvIDMap"), 0);
        if (chosen.IsEmpty())
            return false;
        path = chosen;
        RememberFolderOf(kIdMapFolderKey, path);
        return true;
    });
}
