#include "win/FullPathName.h"

#include <cerrno>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The current directory, or nothing (the reason left as the last error) when there is none, as
// after its folder was removed.
std::optional<std::string> CurrentDirectory() {
    std::string folder;
    for (;;) {
        const DWORD length = ::GetCurrentDirectory(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0)
            return std::nullopt;
        if (length < folder.size()) {
            folder.resize(length);
            return folder;
        }
        folder.resize(length); // the size it needs with the terminator; it may have grown since
    }
}

// Joins the names, dropping empty ones and "." and letting ".." take the one before it (never
// above the root); a path that ended with a separator keeps it.
std::string Normalised(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& name : names)
        result += "/" + name;
    if (result.empty() || (path.back() == '/' && !names.empty()))
        result += "/";
    return result;
}

} // namespace

DWORD GetFullPathName(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
    if (lpFileName == nullptr || *lpFileName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string path = lpFileName;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.front() != '/') {
        const std::optional<std::string> folder = CurrentDirectory();
        if (!folder)
            return 0;
        path = *folder + "/" + path;
    }
    const std::string full = Normalised(path);
    const DWORD copied = win::CopyOut(full.data(), full.size(), lpBuffer, nBufferLength);
    if (lpFilePart != nullptr)
        *lpFilePart = copied == full.size() && full.back() != '/' ? lpBuffer + full.rfind('/') + 1 : nullptr;
    return copied;
}

BOOL SetCurrentDirectory(LPCSTR lpPathName) {
    if (lpPathName == nullptr || *lpPathName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (::chdir(win::PosixPath(lpPathName).c_str()) == 0)
        return TRUE;
    SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY : ERROR_PATH_NOT_FOUND);
    return FALSE;
}
