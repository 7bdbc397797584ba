// The folder choice: the shell's folder browser with an edit box above its tree in which the
// user may also type a path, and a check on OK that offers to create a folder that does not
// exist; and the path checks. Paths are absolute POSIX paths: "/" is the root that a drive's
// root is elsewhere. The checks that show nothing are window-free; the dialog and the checks
// that ask the user (IsPathExists, MakeSurePathExists) belong to the windowed program, whose
// classes this header names only.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <cstddef>
#include <memory>
#include <optional>

class CWnd;
struct BROWSEINFO;

class CVARDOPathDlg {
public:
    // Result codes of Touch.
    enum { PATH_EXISTS = 0, PATH_INVALID = 1, PATH_NOT_CREATED = 2, PATH_FAILED = -1 };
    // The path buffer with its terminating zero.
    static constexpr std::size_t kPathSize = 260;

    // The dialog keeps its own copies of the texts (a caller's texts may be gone before it shows);
    // each may be null.
    CVARDOPathDlg(const char* caption, const char* title, const char* initialFolder, CWnd* parent);
    virtual ~CVARDOPathDlg();
    // 1 when the user confirmed a path that exists or was created; -1 otherwise.
    virtual int DoModal();
    CString GetPath() const { return CString(m_path); }
    static int BrowseCallbackProc(HWND hwnd, UINT message, LPARAM lParam, LPARAM data);

    // The path checked as Touch checks it; a path that is invalid or cannot be created is told
    // to the user, a missing folder is created when the user says so. A result code (-1: the
    // user declined); IsPathExists gives 0 for an empty path at once.
    static int IsPathExists(CString& path);
    static int MakeSurePathExists(const char* path);

    // True when the file can be opened for reading.
    static bool IsFileNameExist(const char* path);
    static bool RemoveFileName(const char* path);
    // One name of a path: not empty, not beginning or ending with a tab, a blank or a '.', and
    // without any of " * / : < > ? \ |.
    static bool IsFileNameValid(const char* name);
    // Checks the path name by name and, unless only a check is asked, creates every missing
    // folder of it.
    static int Touch(const char* path, bool checkOnly);
    // Appends the name after a separator (none after the root); -1 when the result would not
    // fit the buffer of `size` bytes, which then stays unchanged.
    static int ConcatPath(char* path, std::size_t size, const char* name);

private:
    friend class CVARDOPathDlgSub;

    static bool FolderExists(const char* path);
    void OnInitialized(HWND dialog);
    void OnSelectionChanged(LPARAM itemIdList);
    // The edit box's text (at most 259 characters) into the path buffer.
    void TakeEditText();
    HWND EditBox() const;
    void EnableOk(bool enable) const;

    std::optional<CString> m_caption;
    std::optional<CString> m_title;
    std::optional<CString> m_initialFolder;
    char m_path[kPathSize] = {};
    char m_displayName[kPathSize] = {};
    std::unique_ptr<BROWSEINFO> m_browseInfo;
    HWND m_hDialog = nullptr;
    CWnd* m_pOwner;
    bool m_accepted = false;
    // The browser's window, subclassed by the framework's CVARDOPathDlgSub; the dialog calls only
    // its window members, so this header names no class of the windows.
    std::unique_ptr<CWnd> m_sub;
};
