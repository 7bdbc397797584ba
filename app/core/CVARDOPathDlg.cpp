#include "app/core/CVARDOPathDlg.h"

#include "afx/CString.h"
#include "app/core/Guard.h"
#include "win/FileApi.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char kForbiddenCharacters[] = "\"*/:<>?\\|";
constexpr const char kForbiddenAtEnds[] = "\t .";
constexpr char kSeparator = '/';

bool IsFolder(const CString& path) {
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool CVARDOPathDlg::IsFileNameExist(const char* path) {
    return vardo::Guarded("CVARDOPathDlg::IsFileNameExist", false, [&] {
        if (path == nullptr || *path == '\0')
            return false;
        HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(file);
        return true;
    });
}

bool CVARDOPathDlg::RemoveFileName(const char* path) {
    return vardo::Guarded("CVARDOPathDlg::RemoveFileName", false,
                          [&] { return path != nullptr && *path != '\0' && DeleteFile(path) != FALSE; });
}

bool CVARDOPathDlg::IsFileNameValid(const char* name) {
    return vardo::Guarded("CVARDOPathDlg::IsFileNameValid", false, [&] {
        if (name == nullptr || *name == '\0')
            return false;
        const std::size_t length = std::strlen(name);
        if (std::strchr(kForbiddenAtEnds, name[0]) != nullptr ||
            std::strchr(kForbiddenAtEnds, name[length - 1]) != nullptr)
            return false;
        return std::strpbrk(name, kForbiddenCharacters) == nullptr;
    });
}

bool CVARDOPathDlg::FolderExists(const char* path) {
    return path != nullptr && IsFolder(path);
}

int CVARDOPathDlg::Touch(const char* path, bool checkOnly) {
    return vardo::Guarded("CVARDOPathDlg::Touch", static_cast<int>(PATH_FAILED), [&]() -> int {
        if (path == nullptr || path[0] != kSeparator)
            return PATH_INVALID;
        const CString text(path);
        if (text.GetLength() == 1)
            return checkOnly || IsFolder(text) ? PATH_EXISTS : PATH_NOT_CREATED;
        int start = 1;
        while (start <= text.GetLength()) {
            int end = text.Find(kSeparator, start);
            if (end < 0)
                end = text.GetLength();
            if (!IsFileNameValid(text.Mid(start, end - start)))
                return PATH_INVALID;
            const CString folder = text.Left(end);
            if (!checkOnly) {
                CreateDirectory(folder, nullptr);
                if (!IsFolder(folder))
                    return PATH_NOT_CREATED;
            }
            if (end == text.GetLength())
                return PATH_EXISTS;
            start = end + 1;
        }
        // The path ends with a separator: its last name is empty.
        return PATH_INVALID;
    });
}

int CVARDOPathDlg::ConcatPath(char* path, std::size_t size, const char* name) {
    return vardo::Guarded("CVARDOPathDlg::ConcatPath", static_cast<int>(PATH_FAILED), [&]() -> int {
        if (path == nullptr || path[0] == '\0')
            return PATH_INVALID;
        if (name == nullptr)
            return PATH_EXISTS;
        CString joined(path);
        if (joined != "/")
            joined += kSeparator;
        joined += name;
        if (static_cast<std::size_t>(joined.GetLength()) + 1 > size)
            return PATH_FAILED;
        std::memcpy(path, joined.GetString(), static_cast<std::size_t>(joined.GetLength()) + 1);
        return PATH_EXISTS;
    });
}
