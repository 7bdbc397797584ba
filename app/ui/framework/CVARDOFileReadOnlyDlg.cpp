#include "app/ui/framework/CVARDOFileReadOnlyDlg.h"

#include "afxwin/dialogs/FileViewLock.h"

#include <algorithm>
#include <cstring>

namespace {

// Room for the longest path the systems the program runs on can name.
constexpr std::size_t kPathRoom = 32768;
constexpr std::size_t kDefExtLength = 3;
// Every file, when the caller gives no filter.
const char kAllFiles[] = "All Files\0*\0";

std::vector<char> PathBuffer(LPCSTR initial) {
    const std::size_t length = initial != nullptr ? std::strlen(initial) : 0;
    std::vector<char> buffer(std::max(kPathRoom, length + 1), '\0');
    if (length > 0)
        std::memcpy(buffer.data(), initial, length);
    return buffer;
}

// The caller's bytes, ended by the two zeros the structure's form needs whether they had them
// or not.
std::string FilterOf(LPCSTR filter, DWORD length) {
    std::string bytes =
        filter != nullptr && length > 0 ? std::string(filter, length) : std::string(kAllFiles, sizeof kAllFiles - 1);
    bytes.append(2, '\0');
    return bytes;
}

std::string DefExtOf(LPCSTR ext) {
    std::string kept = ext != nullptr ? ext : "";
    kept.erase(std::remove(kept.begin(), kept.end(), '.'), kept.end());
    return kept.substr(0, kDefExtLength);
}

int LastSeparator(const CString& path) {
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}

} // namespace

CVARDOFileReadOnlyDlg::CVARDOFileReadOnlyDlg(BOOL bOpenFileDialog, HWND hOwner, LPCSTR lpszInitialDir,
                                             LPCSTR lpszFileName, LPCSTR lpszFilter, DWORD filterLength,
                                             LPCSTR lpszDefExt, DWORD dwFlags)
    : m_filter(FilterOf(lpszFilter, filterLength)), m_file(PathBuffer(lpszFileName)), m_fileTitle(kPathRoom, '\0'),
      m_initialDir(lpszInitialDir != nullptr ? lpszInitialDir : ""), m_defExt(DefExtOf(lpszDefExt)),
      m_bOpenFileDialog(bOpenFileDialog), m_hOwner(hOwner) {
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = hOwner;
    m_ofn.lpstrFilter = m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrFileTitle = m_fileTitle.data();
    m_ofn.nMaxFileTitle = static_cast<DWORD>(m_fileTitle.size());
    m_ofn.lpstrInitialDir = m_initialDir.c_str();
    m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
    // No template of its own: the system's dialog with the hook alone (a template flag without a
    // template makes the dialog fail).
    m_ofn.Flags = dwFlags | OFN_READONLY | OFN_ENABLEHOOK | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpfnHook = &CVARDOFileReadOnlyDlg::HookProc;
}

CVARDOFileReadOnlyDlg::~CVARDOFileReadOnlyDlg() = default;

BOOL CVARDOFileReadOnlyDlg::DoModal() {
    return m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
}

// The hook locks the view as soon as the dialog has it; the read-only box goes at once.
UINT_PTR CVARDOFileReadOnlyDlg::HookProc(HWND hdlg, UINT uiMsg, WPARAM, LPARAM lParam) {
    const HWND dialog = ::GetParent(hdlg);
    if (uiMsg == WM_INITDIALOG) {
        ::SendMessage(dialog, CDM_HIDECONTROL, chx1, 0);
        afxwin::LockFileView(dialog);
    } else if (uiMsg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_FOLDERCHANGE) {
        afxwin::LockFileView(dialog);
    }
    return 0;
}

CString CVARDOFileReadOnlyDlg::GetPathName() const {
    return CString(m_file.data());
}

CString CVARDOFileReadOnlyDlg::GetFileName() const {
    return CString(m_fileTitle.data());
}

CString CVARDOFileReadOnlyDlg::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CVARDOFileReadOnlyDlg::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : CString();
}

CString CVARDOFileReadOnlyDlg::GetFolderPath() const {
    const CString path = GetPathName();
    const int separator = LastSeparator(path);
    return separator >= 0 ? path.Left(separator) : CString();
}
