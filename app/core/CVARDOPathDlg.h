// The path checks of the folder choice that show nothing. Paths are absolute POSIX paths: "/"
// is the root that a drive's root is elsewhere. (The folder choice itself and the checks that
// ask the user belong to the windowed program.)
#pragma once

#include <cstddef>

class CVARDOPathDlg {
public:
    // Result codes of Touch.
    enum { PATH_EXISTS = 0, PATH_INVALID = 1, PATH_NOT_CREATED = 2, PATH_FAILED = -1 };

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
};
