// The main frame's file commands: new, open (a workspace or a device program file), save, save
// as, save all, close, the program import and the two recent lists. The document reads and
// writes the workspace file, the program view the program files; the frame chooses the dialog,
// asks before a workspace is replaced and remembers the folders.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/docview/CRecentFileList.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "zukcommon/CFileUtility.h"

namespace {

constexpr char kFileCommandSettings[] = "Settings";
constexpr DWORD kOpenFlags = OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
constexpr DWORD kSaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST;
constexpr int kRecentProgramSlots = 4;

// The extension after the file name's last '.', without it; none without one.
CString ExtensionOf(const CString& path) {
    return CVARDOFileSpec(path).Extension().Mid(1);
}

CString RecentProgramKey(int slot) {
    CString key;
    key.Format("LastOpenProgram%d", slot);
    return key;
}

} // namespace

// ---- Paths, filters and dialogs ----

CString CMainFrame::WorkspaceExtension() const {
    return m_pApp != nullptr && m_pApp->IsTBQEdition() ? "tbq" : "vtm";
}

CString CMainFrame::ProductFileFilter(UINT label, const CString& extension) const {
    CString filter;
    filter.Format("%s %s (*.%s)|*.%s|", static_cast<LPCSTR>(m_pApp != nullptr ? m_pApp->GetProductName() : CString()),
                  static_cast<LPCSTR>(vardo::LoadText(label)), static_cast<LPCSTR>(extension),
                  static_cast<LPCSTR>(extension));
    return filter;
}

CString CMainFrame::WorkspaceFilter(bool withPrograms) const {
    CString filter = ProductFileFilter(IDS_VARDO_WORKSPACE, WorkspaceExtension());
    if (withPrograms) {
        const bool first = m_pApp != nullptr && m_pApp->IsTBQEdition();
        filter +=
            vardo::LoadText(first ? IDS_VARDO_FIRST_EDITION_PROGRAM_FILE : IDS_VARDO_PROGRAM_FILE) + " (*.qvt)|*.qvt||";
    }
    return filter;
}

CString CMainFrame::ChooseFile(BOOL open, const CString& extension, const CString& filter, DWORD flags,
                               const char* folderKey, UINT title) {
    const CString folder =
        m_pApp != nullptr ? m_pApp->GetProfileString(kFileCommandSettings, folderKey, "") : CString();
    CVARDOFileDlg dialog(open, extension, "*." + extension, flags, filter, this);
    if (title != 0)
        dialog.SetTitle(vardo::LoadText(title));
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder.GetString();
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

// The folder of a chosen file is the directory part of its path.
void CMainFrame::RememberFolder(const char* folderKey, const CString& path) {
    if (m_pApp != nullptr)
        m_pApp->WriteProfileString(kFileCommandSettings, folderKey, CVARDOFileSpec(path).Directory());
}

BOOL CMainFrame::IsWorkSpaceOpened() {
    return m_pDoc != nullptr && m_pDoc->GetWorkSpace() != nullptr;
}

BOOL CMainFrame::CheckSaveAll() {
    return m_pDoc != nullptr &&
           (m_pDoc->IsModified() || (m_pDoc->GetWorkSpace() != nullptr && m_pDoc->GetWorkSpace()->IsModified()));
}

// ---- Opening ----

void CMainFrame::OnNew() {
    vardo::Guarded("CMainFrame::OnNew", [&] {
        CVARDOProjectTreeView* tree = GetNetworkTreeView();
        if (tree == nullptr)
            return LogFailureOf("OnNew", "Failed to get project tree view");
        if (tree->IsWorkspaceSelected())
            tree->OnNewElement();
        else if (m_pDoc != nullptr)
            m_pDoc->NewElementFromParent("", "");
    });
}

void CMainFrame::OnWorkspaceOpen() {
    vardo::Guarded("CMainFrame::OnWorkspaceOpen", [&] {
        if (m_pDoc != nullptr && m_pDoc->GetWorkSpace() == nullptr && m_pDoc->IsDeviceConnected() == 1) {
            if (!AskYesNo(IDS_VARDO_QUICK_CONNECTION_QUESTION))
                return;
            m_pDoc->EndConnection();
        }
        if (!OpenFile())
            LogFailureOf("OnWorkspaceOpen", "Failed to open file");
    });
}

BOOL CMainFrame::OpenFile() {
    return vardo::Guarded("CMainFrame::OpenFile", FALSE, [&]() -> BOOL {
        if (GetWorkSpaceView() == nullptr) {
            LogFailureOf("OpenFile", "Failed to get workspace view control");
            return FALSE;
        }
        const CString path = ChooseFile(TRUE, WorkspaceExtension(), WorkspaceFilter(true),
                                        kOpenFlags | OFN_HIDEREADONLY, "LastOpenFileDir", 0);
        if (path.IsEmpty())
            return TRUE;
        CWaitCursor wait;
        const CString extension = ExtensionOf(path);
        if (extension.CompareNoCase("vtm") == 0 || extension.CompareNoCase("tbq") == 0) {
            if (!OpenWorkspaceFromFile(path)) {
                LogFailureOf("OpenFile", "Failed to open workspace from file: " + path);
                return FALSE;
            }
            AfterWorkspaceOpened();
        } else if (!OpenProgramFile("OpenFile", path)) {
            return FALSE;
        }
        RememberFolder("LastOpenFileDir", path);
        return TRUE;
    });
}

// A device program file goes to the program tab and into the recent programs.
BOOL CMainFrame::OpenProgramFile(const char* operation, const CString& path) {
    SetActiveMainTabViewWithIndex(0);
    IVARDOProgramView* view = ProgramView();
    if (view == nullptr || !view->OpenProgramFromFile(path)) {
        LogFailureOf(operation, "Failed to open programs from file: " + path);
        return FALSE;
    }
    if (!SaveLastOpenProgram(path)) {
        LogFailureOf(operation, "Failed to save last open program from file: " + path);
        return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::OpenWorkSpace() {
    return vardo::Guarded("CMainFrame::OpenWorkSpace", FALSE, [&]() -> BOOL {
        if (GetWorkSpaceView() == nullptr) {
            LogFailureOf("OpenWorkSpace", "Failed to get workspace view control");
            return FALSE;
        }
        const bool first = m_pApp != nullptr && m_pApp->IsTBQEdition();
        const CString path = ChooseFile(TRUE, WorkspaceExtension(), WorkspaceFilter(false),
                                        first ? kOpenFlags : kOpenFlags | OFN_HIDEREADONLY, "LastOpenProjectDir", 0);
        if (path.IsEmpty())
            return TRUE;
        CWaitCursor wait;
        if (!OpenWorkspaceFromFile(path)) {
            LogFailureOf("OpenWorkSpace", "Failed to open workspace from file: " + path);
            return FALSE;
        }
        AfterWorkspaceOpened();
        RememberFolder("LastOpenProjectDir", path);
        return TRUE;
    });
}

BOOL CMainFrame::OpenStandardWorkspace(const CString& path) {
    return vardo::Guarded("CMainFrame::OpenStandardWorkspace", FALSE, [&]() -> BOOL {
        if (path.IsEmpty()) {
            LogFailureOf("OpenStandardWorkspace", "Empty workspace path");
            return FALSE;
        }
        if (!OpenWorkspaceFromFile(path)) {
            LogFailureOf("OpenStandardWorkspace", "Failed to open workspace from file: " + path);
            return FALSE;
        }
        return TRUE;
    });
}

// The open workspace stays until the new file has been read: a file that gives no workspace
// leaves everything as it was and leaves the recent list.
BOOL CMainFrame::OpenWorkspaceFromFile(const CString& path) {
    return vardo::Guarded("CMainFrame::OpenWorkspaceFromFile", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const bool replacing = IsWorkSpaceOpened() != FALSE;
        if (replacing && !AskYesNo(IDS_VARDO_CLOSE_QUESTION))
            return TRUE; // the user keeps the open workspace
        if (path.IsEmpty()) {
            LogFailureOf("OpenWorkspaceFromFile", "Empty workspace path");
            return FALSE;
        }
        const CString folder = CVARDOFileSpec(path).Directory();
        if (folder.IsEmpty() || !zuk::CFileUtility::existDirectory(folder.GetString())) {
            LogFailureOf("OpenWorkspaceFromFile", "Invalid  workspace path: " + path);
            return FALSE;
        }
        if (m_pApp == nullptr || m_pDoc == nullptr)
            return FALSE;
        std::unique_ptr<CVARDOWorkSpace> read;
        if (m_pDoc->ReadWorkSpaceFile(path, read) && read == nullptr)
            m_pDoc->ShowUnreadableWorkSpace(path); // a file without a workspace replaces nothing
        if (read == nullptr) {
            LogFailureOf("OpenWorkspaceFromFile", "Failed to open workspace from file: " + path);
            ForgetRecentWorkspace(path);
            return FALSE;
        }
        if (replacing && !CloseAskedWorkSpace())
            return FALSE;
        m_pDoc->AdoptWorkSpace(std::move(read));
        TakeWorkspaceFile(path);
        RememberRecentWorkspace(path);
        return TRUE;
    });
}

// The workspace is kept in `path` from now on; the window's title names the file, as it does for
// a file the program was started on.
void CMainFrame::TakeWorkspaceFile(const CString& path) {
    m_pApp->SetWorkspaceFileName(path);
    if (m_pDoc != nullptr)
        m_pDoc->SetTitle(CVARDOFileSpec(path).FileName());
}

// The recent list takes every workspace file that was opened or saved, newest first; the File
// menu's submenu follows it at once.
void CMainFrame::RememberRecentWorkspace(const CString& path) {
    if (m_pApp != nullptr)
        m_pApp->AddToRecentFileList(path);
    CreateLastOpenWorkspaceMenuItem();
}

void CMainFrame::ForgetRecentWorkspace(const CString& path) {
    CRecentFileList* recent = m_pApp != nullptr ? m_pApp->GetRecentFileList() : nullptr;
    if (recent == nullptr)
        return;
    for (int position = recent->GetSize() - 1; position >= 0; --position)
        if ((*recent)[position] == path)
            recent->Remove(position);
    CreateLastOpenWorkspaceMenuItem();
}

void CMainFrame::AfterWorkspaceOpened() {
    if (m_pDoc != nullptr && m_pDoc->GetWorkSpace() != nullptr && m_pDoc->GetNetworkCollection() != nullptr)
        m_pDoc->GetNetworkCollection()->SetName(m_pDoc->GetWorkSpace()->GetName());
    if (CVARDOWorkSpaceView* view = GetWorkSpaceView())
        view->GetTabWnd()->SetActivePane(0, TRUE);
}

BOOL CMainFrame::RecentFileOpen(const CString& path) {
    return vardo::Guarded("CMainFrame::RecentFileOpen", FALSE, [&]() -> BOOL {
        if (path.IsEmpty()) {
            LogFailureOf("RecentFileOpen", "Empty workspace full file name");
            return FALSE;
        }
        if (GetWorkSpaceView() == nullptr) {
            LogFailureOf("RecentFileOpen", "Failed to get workspace view");
            return FALSE;
        }
        const CVARDOWorkSpace* kept = m_pDoc != nullptr ? m_pDoc->GetWorkSpace() : nullptr;
        if (!OpenWorkspaceFromFile(path) || !IsWorkSpaceOpened()) {
            LogFailureOf("RecentFileOpen", "Failed to open workspace from file: " + path);
            return FALSE;
        }
        if (kept != nullptr && m_pDoc->GetWorkSpace() == kept)
            return TRUE; // the user kept the open workspace: nothing follows
        AfterWorkspaceOpened();
        return TRUE;
    });
}

BOOL CMainFrame::RecentProgramOpen(const CString& path) {
    return vardo::Guarded("CMainFrame::RecentProgramOpen", FALSE, [&]() -> BOOL {
        IVARDOProgramView* view = ProgramView();
        if (view == nullptr || !view->OpenProgramFromFile(path)) {
            LogFailureOf("RecentProgramOpen", "Failed to open program from file: " + path);
            return FALSE;
        }
        return TRUE;
    });
}

void CMainFrame::OnRecentFileOpen(UINT nID) {
    vardo::Guarded("CMainFrame::OnRecentFileOpen", [&] {
        CString key, path;
        key.Format("%u", nID);
        if (m_recentWorkspaces.Lookup(key, path))
            RecentFileOpen(path);
    });
}

void CMainFrame::OnRecentProgramOpen(UINT nID) {
    vardo::Guarded("CMainFrame::OnRecentProgramOpen", [&] {
        CString key, path;
        key.Format("%u", nID);
        if (m_recentPrograms.Lookup(key, path))
            RecentProgramOpen(path);
    });
}

// The Open button's arrow lists the recent workspaces whose files exist, each under the id of its
// list position.
BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == TBN_DROPDOWN &&
        reinterpret_cast<const NMTOOLBAR*>(lParam)->iItem == static_cast<int>(ID_FILE_OPEN))
        if (!ShowRecentWorkspaceDropDown())
            return FALSE;
    return CFrameWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CMainFrame::ShowRecentWorkspaceDropDown() {
    return vardo::Guarded("CMainFrame::OnNotify", FALSE, [&]() -> BOOL {
        m_recentWorkspaces.RemoveAll();
        if (m_pApp == nullptr) {
            LogFailureOf("OnNotify", "Invalid main application");
            return FALSE;
        }
        CRecentFileList* recent = m_pApp->GetRecentFileList();
        if (recent == nullptr) {
            LogFailureOf("OnNotify", "Failed to get recent file list");
            return FALSE;
        }
        CRect button;
        m_wndToolBar.GetItemRect(m_wndToolBar.CommandToIndex(ID_FILE_OPEN), &button);
        m_wndToolBar.ClientToScreen(&button);
        const HMENU popup = ::CreatePopupMenu();
        for (int position = 0; position < recent->GetSize(); ++position) {
            const CString path = (*recent)[position];
            if (path.IsEmpty() || !zuk::CFileUtility::existFile(path.GetString()))
                continue;
            CString id;
            id.Format("%u", ID_VARDO_RECENT_WORKSPACE_FIRST + static_cast<UINT>(position));
            ::AppendMenu(popup, MF_STRING, ID_VARDO_RECENT_WORKSPACE_FIRST + static_cast<UINT>(position), path);
            m_recentWorkspaces.SetAt(id, path);
        }
        ::TrackPopupMenu(popup, TPM_LEFTALIGN, button.left, button.bottom, 0, m_hWnd, nullptr);
        ::DestroyMenu(popup);
        return TRUE;
    });
}

// ---- Saving and closing ----

BOOL CMainFrame::SaveWorkSpace() {
    return vardo::Guarded("CMainFrame::SaveWorkSpace", FALSE, [&]() -> BOOL {
        if (!IsWorkSpaceOpened() || m_pApp == nullptr) {
            LogFailureOf("SaveWorkSpace", "Failed to get workspace");
            return FALSE;
        }
        CString path = m_pApp->GetWorkspaceFileName();
        if (path.IsEmpty()) {
            path = ChooseFile(FALSE, WorkspaceExtension(), WorkspaceFilter(false), kSaveFlags, "LastSaveProjectDir", 0);
            if (path.IsEmpty())
                return TRUE;
        }
        if (!SaveWorkspaceIn("SaveWorkSpace", path))
            return FALSE;
        m_pDoc->GetWorkSpace()->SetModified(FALSE);
        return TRUE;
    });
}

// The file's folder and the file itself are remembered only once the workspace is in it; a
// save that failed (the document told the user why) leaves the workspace with the file it had.
// The document saves to the application's workspace file; the title names the new file only once
// the workspace is in it, not while the user reads why it is not.
BOOL CMainFrame::SaveWorkspaceIn(const char* operation, const CString& path) {
    CWaitCursor wait;
    const CString previous = m_pApp->GetWorkspaceFileName();
    m_pApp->SetWorkspaceFileName(path);
    if (!m_pDoc->SaveAll()) {
        m_pApp->SetWorkspaceFileName(previous);
        LogFailureOf(operation, "Failed to save workspace in file: " + path);
        return FALSE;
    }
    TakeWorkspaceFile(path);
    RememberFolder("LastSaveProjectDir", path);
    RememberRecentWorkspace(path);
    return TRUE;
}

void CMainFrame::OnWorkSpaceSave() {
    vardo::GuardedStep("CMainFrame::OnWorkSpaceSave", "Failed to save workspace", [&] { return SaveWorkSpace(); });
}

void CMainFrame::OnSaveAs() {
    vardo::Guarded("CMainFrame::OnSaveAs", [&] {
        if (m_pApp == nullptr || m_pDoc == nullptr)
            return;
        const CString path =
            ChooseFile(FALSE, WorkspaceExtension(), WorkspaceFilter(false), kSaveFlags, "LastSaveProjectDir", 0);
        if (!path.IsEmpty())
            SaveWorkspaceIn("OnSaveAs", path);
    });
}

void CMainFrame::OnSaveAll() {
    vardo::Guarded("CMainFrame::OnSaveAll", [&] {
        CWaitCursor wait;
        if (IsWorkSpaceOpened())
            SaveWorkSpace();
        if (IVARDOProgramView* view = ProgramView())
            view->SaveBackup();
    });
}

BOOL CMainFrame::CloseWorkSpace() {
    return vardo::Guarded("CMainFrame::CloseWorkSpace", FALSE,
                          [&]() -> BOOL { return AskYesNo(IDS_VARDO_CLOSE_QUESTION) && CloseAskedWorkSpace(); });
}

// The user has said yes to closing.
BOOL CMainFrame::CloseAskedWorkSpace() {
    CVARDOProjectTreeView* tree = GetNetworkTreeView();
    if (tree == nullptr || !tree->CloseWorkspace()) {
        LogFailureOf("CloseWorkSpace", "Failed to close workspace");
        return FALSE;
    }
    return TRUE;
}

void CMainFrame::OnCloseWorkspace() {
    vardo::GuardedStep("CMainFrame::OnCloseWorkspace", "Failed to close workspace", [&] { return CloseWorkSpace(); });
}

void CMainFrame::OnWorkSpaceClose() {
    vardo::Guarded("CMainFrame::OnWorkSpaceClose", [&] { CloseWorkSpace(); });
}

// ---- Device program files ----

// A list that is not full grows downwards; a full one takes the newest first and drops the oldest.
BOOL CMainFrame::SaveLastOpenProgram(const CString& path) {
    return vardo::Guarded("CMainFrame::SaveLastOpenProgram", FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr)
            return FALSE;
        CString slots[kRecentProgramSlots];
        for (int slot = 0; slot < kRecentProgramSlots; ++slot)
            slots[slot] = m_pApp->GetProfileString(kFileCommandSettings, RecentProgramKey(slot + 1), "");
        for (const CString& held : slots)
            if (held.CompareNoCase(path) == 0)
                return CreateLastOpenProgramMenuItem();
        int empty = 0;
        while (empty < kRecentProgramSlots && !slots[empty].IsEmpty())
            ++empty;
        if (empty < kRecentProgramSlots) {
            m_pApp->WriteProfileString(kFileCommandSettings, RecentProgramKey(empty + 1), path);
        } else {
            m_pApp->WriteProfileString(kFileCommandSettings, RecentProgramKey(1), path);
            for (int slot = 1; slot < kRecentProgramSlots; ++slot)
                m_pApp->WriteProfileString(kFileCommandSettings, RecentProgramKey(slot + 1), slots[slot - 1]);
        }
        return CreateLastOpenProgramMenuItem();
    });
}

void CMainFrame::OnOpenProgramsFromFile() {
    vardo::Guarded("CMainFrame::OnOpenProgramsFromFile", [&] {
        const CString filter = vardo::LoadText(IDS_VARDO_PROGRAM_FILE) + "(*.qvt)|*.qvt| Binary(*.bin)|*.bin||";
        const CString path =
            ChooseFile(TRUE, "qvt", filter, kOpenFlags, "LastOpenProgramsFromFileDir", IDS_VARDO_IMPORT_TITLE);
        if (path.IsEmpty())
            return;
        SetActiveMainTabViewWithIndex(0);
        if (ExtensionOf(path).CompareNoCase("BIN") == 0) {
            if (IVARDOProgramView* view = ProgramView())
                view->OpenFromBinaryFile(path);
            return;
        }
        if (OpenProgramFile("OnOpenProgramsFromFile", path))
            RememberFolder("LastOpenProgramsFromFileDir", path);
    });
}
