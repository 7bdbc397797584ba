#include "app/core/CVARDORegistryManager.h"

#include "app/core/Guard.h"

#include <memory>

namespace {

constexpr DWORD kLongestKeyName = 255;
constexpr DWORD kLongestValueName = 16383;

// Appends the names in index order up to the end of the list; a name that cannot be read (one
// longer than `longest`) is skipped. A key that cannot be read appends nothing.
// The buffer is left as it comes: the read fills what it reports, and clearing 16 KB for each key
// of a long list (the time zones) would cost more than the reads.
template <typename Read> void AppendNames(DWORD longest, CStringArray& names, Read read) {
    const std::unique_ptr<char[]> name(new char[longest + 1]);
    for (DWORD index = 0;; ++index) {
        DWORD size = longest + 1;
        const LONG result = read(index, name.get(), &size);
        if (result == ERROR_SUCCESS)
            names.Add(CString(name.get(), static_cast<int>(size)));
        else if (result != ERROR_MORE_DATA)
            return;
    }
}

} // namespace

LONG CVARDORegistryManager::RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return ::RegOpenKeyEx(key, subKey, options, access, result);
}

LONG CVARDORegistryManager::RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                            LPDWORD size) {
    return ::RegQueryValueEx(key, valueName, reserved, type, data, size);
}

void CVARDORegistryManager::EnumerateSubKeys(HKEY key, CStringArray& names) {
    vardo::Guarded("CVARDORegistryManager::EnumerateSubKeys", false, [&] {
        auto read = [key](DWORD index, LPSTR name, LPDWORD size) {
            return ::RegEnumKeyEx(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
        };
        AppendNames(kLongestKeyName, names, read);
        return true;
    });
}

void CVARDORegistryManager::EnumerateKeyValueNames(HKEY key, CStringArray& names) {
    vardo::Guarded("CVARDORegistryManager::EnumerateKeyValueNames", false, [&] {
        auto read = [key](DWORD index, LPSTR name, LPDWORD size) {
            return ::RegEnumValue(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
        };
        AppendNames(kLongestValueName, names, read);
        return true;
    });
}
