// The folder choice of CVARDOPathDlg and its checks that ask the user: the windowed half of the
// class (its window-free checks are in CVARDOPathDlg.cpp).
#include "app/core/CVARDOPathDlg.h"

#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/window/CWinThread.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/CVARDOPathDlgSub.h"
#include "win/WinBase.h"

#include <cstdio>

namespace {

constexpr int kEditHeight = 23;
constexpr int kEditGap = 4;

// The text of string `id` with the path in it, in the program's message dialog; IDOK when the
// user chose its first button.
INT_PTR Tell(UINT id, const char* path, bool ask) {
    CVARDOMessageDlg message;
    message.m_strText.Format(vardo::LoadText(id), path);
    if (ask) {
        message.m_strOkText = vardo::LoadText(IDS_VARDO_YES);
        message.m_strCancelText = vardo::LoadText(IDS_VARDO_NO);
    } else {
        message.m_bShowCancel = FALSE;
    }
    return message.DoModal();
}

// Shows what a failed check means, and gives its code back.
int TellFailure(int result, const char* path) {
    if (result != CVARDOPathDlg::PATH_EXISTS)
        Tell(result == CVARDOPathDlg::PATH_INVALID ? IDS_VARDO_READFLASH_DIRECTORY_INVALID
                                                   : IDS_VARDO_FOLDER_NOT_CREATED,
             path, false);
    return result;
}

// The window a modal choice belongs to: the parent's top-level window, else the main window.
CWnd* SafeOwner(CWnd* parent) {
    CWnd* owner = parent != nullptr ? parent->GetTopLevelParent() : AfxGetMainWnd();
    return owner != nullptr ? owner : parent;
}

// A copy of a text the caller may let go; none for none.
std::optional<CString> Kept(const char* text) {
    return text != nullptr ? std::optional<CString>(text) : std::nullopt;
}

// A folder the browser names is absolute; an item without a file-system path (none here) is not.
bool IsFileSystemPath(const char* path) {
    return path[0] == '/';
}

} // namespace

CVARDOPathDlg::CVARDOPathDlg(const char* caption, const char* title, const char* initialFolder, CWnd* parent)
    : m_caption(Kept(caption)), m_title(Kept(title)), m_initialFolder(Kept(initialFolder)),
      m_browseInfo(std::make_unique<BROWSEINFO>()), m_pOwner(SafeOwner(parent)),
      m_sub(std::make_unique<CVARDOPathDlgSub>(this)) {
    m_browseInfo->hwndOwner = m_pOwner != nullptr ? m_pOwner->GetSafeHwnd() : nullptr;
    m_browseInfo->lpszTitle = m_title ? m_title->GetString() : nullptr;
    m_browseInfo->ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
}

CVARDOPathDlg::~CVARDOPathDlg() = default;

int CVARDOPathDlg::DoModal() {
    return vardo::Guarded("CVARDOPathDlg::DoModal", -1, [&] {
        m_browseInfo->lpfn = &CVARDOPathDlg::BrowseCallbackProc;
        m_browseInfo->lParam = reinterpret_cast<LPARAM>(this);
        m_browseInfo->pszDisplayName = m_displayName;
        LPMALLOC allocator = nullptr;
        if (FAILED(SHGetMalloc(&allocator)) || allocator == nullptr)
            return -1;
        m_accepted = false;
        LPITEMIDLIST chosen = SHBrowseForFolder(m_browseInfo.get());
        if (chosen != nullptr)
            allocator->Free(chosen);
        allocator->Release();
        if (m_sub->m_hWnd != nullptr)
            m_sub->UnsubclassWindow();
        m_hDialog = nullptr;
        return m_accepted ? 1 : -1;
    });
}

int CVARDOPathDlg::BrowseCallbackProc(HWND hwnd, UINT message, LPARAM lParam, LPARAM data) {
    return vardo::Guarded("CVARDOPathDlg::BrowseCallbackProc", -1, [&] {
        auto* dialog = reinterpret_cast<CVARDOPathDlg*>(data);
        if (dialog == nullptr)
            return 0;
        if (message == BFFM_INITIALIZED)
            dialog->OnInitialized(hwnd);
        else if (message == BFFM_SELCHANGED)
            dialog->OnSelectionChanged(lParam);
        return 0;
    });
}

// The browser is taken over, its status line hidden, the path box put above its tree, and the
// tree set to the initial folder (else the current one).
void CVARDOPathDlg::OnInitialized(HWND dialog) {
    m_hDialog = dialog;
    m_sub->SubclassWindow(dialog);
    if (m_caption)
        m_sub->SetWindowText(*m_caption);
    ::ShowWindow(::GetDlgItem(dialog, IDC_BROWSE_STATUS), SW_HIDE);
    CRect tree;
    ::GetWindowRect(::GetDlgItem(dialog, IDC_BROWSE_TREE), &tree);
    m_sub->ScreenToClient(&tree);
    const HWND edit = ::CreateWindowEx(
        WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, tree.left,
        tree.top - kEditGap - kEditHeight, tree.Width(), kEditHeight, dialog,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_VARDO_PATH_EDIT)), AfxGetInstanceHandle(), nullptr);
    ::ShowWindow(edit, SW_SHOW);
    ::SendMessage(edit, WM_SETFONT, ::SendMessage(dialog, WM_GETFONT, 0, 0), TRUE);
    char folder[kPathSize] = {};
    if (m_initialFolder)
        std::snprintf(folder, sizeof folder, "%s", m_initialFolder->GetString());
    else
        GetCurrentDirectory(sizeof folder, folder);
    ::SendMessage(dialog, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(folder));
}

void CVARDOPathDlg::OnSelectionChanged(LPARAM itemIdList) {
    char path[kPathSize] = {};
    const bool usable =
        SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(itemIdList), path) && IsFileSystemPath(path);
    if (!usable)
        path[0] = '\0';
    EnableOk(usable);
    ::SendMessage(m_hDialog, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(path));
    CWnd::FromHandle(EditBox())->SetWindowText(path);
}

void CVARDOPathDlg::TakeEditText() {
    m_path[0] = '\0';
    if (CWnd* edit = CWnd::FromHandle(EditBox()))
        edit->GetWindowText(m_path, static_cast<int>(kPathSize));
}

HWND CVARDOPathDlg::EditBox() const {
    return ::GetDlgItem(m_hDialog, IDC_VARDO_PATH_EDIT);
}

void CVARDOPathDlg::EnableOk(bool enable) const {
    ::SendMessage(m_hDialog, BFFM_ENABLEOK, 0, enable ? 1 : 0);
}

int CVARDOPathDlg::IsPathExists(CString& path) {
    return vardo::Guarded("CVARDOPathDlg::IsPathExists", static_cast<int>(PATH_FAILED),
                          [&] { return path.IsEmpty() ? static_cast<int>(PATH_EXISTS) : MakeSurePathExists(path); });
}

int CVARDOPathDlg::MakeSurePathExists(const char* path) {
    return vardo::Guarded("CVARDOPathDlg::MakeSurePathExists", static_cast<int>(PATH_FAILED), [&]() -> int {
        const char* text = path != nullptr ? path : "";
        const int checked = TellFailure(Touch(text, true), text);
        if (checked != PATH_EXISTS)
            return checked;
        if (FolderExists(text))
            return PATH_EXISTS;
        if (Tell(IDS_VARDO_MISSING_FOLDER, text, true) != IDOK)
            return PATH_FAILED;
        return TellFailure(Touch(text, false), text);
    });
}
