/*
 * Looks up a module's version while the object is constructed. GetDLLVersion asks an already
 * loaded module first and otherwise goes through the attempts in order, stopping at the first that
 * yields three numbers. For each attempt CheckFileVersion has FixFilePath build a path, getVersion
 * read the text and the parsers split it. The text is kept in m_fileVersion, which stays empty
 * when the module's own function answers.
 */
#include "app/core/CVARDOComponentVersion.h"

#include "app/core/Guard.h"
#include "win/Module.h"
#include "win/Version.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The Windows folder, the system folder, the current folder, the program's folder, and last the
// file that the loader would take for the name (the library folder); the root of the current
// drive is not searched.
constexpr int kAttempts = 5;
// Texts of up to 255 characters are kept whole, while longer ones are cut to 250, so 300
// characters become 250 and not 255.
constexpr int kLongestVersionText = 256;
constexpr int kVersionTextCut = 250;

CString CurrentFolder() {
    std::vector<char> folder(4096);
    const DWORD length = GetCurrentDirectory(static_cast<DWORD>(folder.size()), folder.data());
    // With too small a buffer the call returns the size it needs, so a length at or above the
    // buffer size means there is no usable path.
    return length > 0 && length < folder.size() ? CString(folder.data(), static_cast<int>(length)) : CString();
}

CString ProgramFolder() {
    std::vector<char> file(4096);
    const DWORD length = GetModuleFileName(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length == 0 || length >= file.size())
        return CString();
    const CString path(file.data(), static_cast<int>(length));
    // Keeps the trailing slash. Without any slash ReverseFind gives -1, Left(0) is empty, and
    // FixFilePath refuses the attempt.
    return path.Left(path.ReverseFind('/') + 1);
}

// The folder of each attempt; this system has no Windows folder and no system folder.
CString FolderOfAttempt(int attempt) {
    // Attempts 0 and 1 end in the default and are refused for their empty folder; FixFilePath
    // handles the last attempt before it asks here.
    switch (attempt) {
    case 2:
        return CurrentFolder();
    case 3:
        return ProgramFolder();
    default:
        return CString();
    }
}

// Writes the outputs only once three parts are found, so a failed try leaves them for the next
// parser. "5.82.2900.1" split at dots gives 5, 82 and 2900, and the fourth part is ignored.
bool ParseNumbers(const CString& text, const char* separator, int& major, int& minor, int& build) {
    int position = 0;
    int numbers[3] = {};
    for (int& number : numbers) {
        const CString piece = text.Tokenize(separator, position);
        if (position < 0)
            return false;
        number = std::atoi(piece);
    }
    major = numbers[0];
    minor = numbers[1];
    build = numbers[2];
    return true;
}

// The version from the module's own function, asked only of a module that is already loaded:
// loading one just to ask would run its start-up code.
bool FromDllGetVersion(const char* name, int& major, int& minor, int& build) {
    HMODULE module = GetModuleHandle(name);
    if (module == nullptr)
        return false;
    auto function = reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(module, "DllGetVersion"));
    if (function == nullptr)
        return false;
    DLLVERSIONINFO info{};
    // The called function reads cbSize to learn which layout it may fill, so it has to be set
    // before the call.
    info.cbSize = sizeof info;
    if (function(&info) < 0)
        return false;
    major = static_cast<int>(info.dwMajorVersion);
    minor = static_cast<int>(info.dwMinorVersion);
    build = static_cast<int>(info.dwBuildNumber);
    return true;
}

} // namespace

CVARDOComponentVersion::CVARDOComponentVersion(const char* name) {
    m_found = GetDLLVersion(name, m_major, m_minor, m_build, m_path);
}

CString CVARDOComponentVersion::GetFileName() const {
    return m_path.Mid(m_path.ReverseFind('/') + 1);
}

bool CVARDOComponentVersion::GetDLLVersion(const char* name, int& major, int& minor, int& build, CString& path) {
    return vardo::Guarded("CVARDOComponentVersion::GetDLLVersion", false, [&] {
        path = name != nullptr ? name : "";
        if (path.IsEmpty())
            return false;
        if (FromDllGetVersion(path, major, minor, build))
            return true;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Each attempt starts from the bare name again, because FixFilePath writes the folder
            // into it; a reused candidate would already hold a slash and be taken as a complete
            // path.
            CString candidate(name);
            if (CheckFileVersion(candidate, attempt, major, minor, build)) {
                path = candidate;
                return true;
            }
        }
        return false;
    });
}

bool CVARDOComponentVersion::CheckFileVersion(CString& name, int attempt, int& major, int& minor, int& build) {
    return vardo::Guarded("CVARDOComponentVersion::CheckFileVersion", false, [&] {
        if (!FixFilePath(name, attempt))
            return false;
        DWORD handle = 0;
        if (GetFileVersionInfoSize(name, &handle) == 0)
            return false;
        // Stored before it is parsed, so a text that does not split into three numbers can still
        // be read through GetFileVersion, unless a later attempt replaces it.
        m_fileVersion = getVersion(name);
        if (m_fileVersion.IsEmpty())
            return false;
        // The dotted form is tried first, then the comma form such as "5, 82, 2900", where atoi
        // skips the blanks.
        return ParseVersionString(m_fileVersion, major, minor, build) ||
               ParseVersionString1(m_fileVersion, major, minor, build);
    });
}

bool CVARDOComponentVersion::FixFilePath(CString& name, int attempt) {
    return vardo::Guarded("CVARDOComponentVersion::FixFilePath", false, [&] {
        if (attempt < 0 || attempt >= kAttempts)
            return false;
        // A path with its folder is read where it names.
        if (name.Find('/') >= 0)
            return true;
        if (attempt == kAttempts - 1) {
            const std::string module = win::FindModuleFile(name);
            if (module.empty())
                return false;
            name = module.c_str();
            return true;
        }
        CString folder = FolderOfAttempt(attempt);
        if (folder.IsEmpty())
            return false;
        // ProgramFolder already ends in a slash, while CurrentFolder normally does not. The check
        // for an empty folder above keeps the index from becoming -1.
        if (folder[folder.GetLength() - 1] != '/')
            folder += '/';
        name = folder + name;
        return true;
    });
}

CString CVARDOComponentVersion::getVersion(const char* path) {
    return vardo::Guarded("CVARDOComponentVersion::getVersion", CString(), [&] {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSize(path, &handle);
        std::vector<BYTE> block(size);
        if (size == 0 || !GetFileVersionInfo(path, handle, size, block.data()))
            return CString();
        LPVOID value = nullptr;
        UINT length = 0;
        CString key;
        // A length of 4 means exactly one language and code page pair. Both are little-endian
        // words, so the bytes 07 04 B0 04 have to be swapped in pairs to give the key part
        // 040704B0. Otherwise the key is built from the user's language and a fixed 04B0.
        if (VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length) && length == 4) {
            const auto* translation = static_cast<const BYTE*>(value);
            key.Format("\\StringFileInfo\\%02X%02X%02X%02X\\FileVersion", translation[1], translation[0],
                       translation[3], translation[2]);
        } else {
            key.Format("\\StringFileInfo\\%04X04B0\\FileVersion", GetUserDefaultLangID());
        }
        if (!VerQueryValue(block.data(), key, &value, &length) || length == 0)
            return CString();
        const auto* text = static_cast<const char*>(value);
        // The search for the terminator is bounded by the reported length, so a text without one
        // is not read past its end.
        const int characters = static_cast<int>(strnlen(text, length));
        return CString(text, characters < kLongestVersionText ? characters : kVersionTextCut);
    });
}

bool CVARDOComponentVersion::ParseVersionString(const CString& text, int& major, int& minor, int& build) {
    return ParseNumbers(text, ".", major, minor, build);
}

bool CVARDOComponentVersion::ParseVersionString1(const CString& text, int& major, int& minor, int& build) {
    return ParseNumbers(text, ",", major, minor, build);
}
