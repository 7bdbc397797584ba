#include "win/FullPathName.h"

#include "win/CodePage.h"

#include <cerrno>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string CurrentDirectory() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr)
        buffer.resize(buffer.size() * 2);
    return win::Utf8ToCp1252(buffer.data());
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
    if (path.front() != '/')
        path = CurrentDirectory() + "/" + path;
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
