// The registry store as the tests read it back: whether key `path` below `root` is there, and a
// text value of it (`valueName`, null: the key's default), nothing when the key or the value is
// missing.
#pragma once

#include "win/Registry.h"

#include <optional>
#include <string>

inline std::optional<std::string> RegistryText(HKEY root, const std::string& path, const char* valueName = nullptr) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[1024] = {};
    DWORD size = sizeof buffer - 1;
    const LONG result = RegQueryValueEx(key, valueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::optional<std::string>(buffer) : std::nullopt;
}

inline bool RegistryKeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}
