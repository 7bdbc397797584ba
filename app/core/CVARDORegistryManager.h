// Opens registry keys and lists their sub-keys and value names.
#pragma once

#include "afx/CStringArray.h"
#include "win/Registry.h"

class CVARDORegistryManager {
public:
    CVARDORegistryManager() = default;
    virtual ~CVARDORegistryManager() = default;

    LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
    LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
    // Appends the names in index order; a name that cannot be read is skipped.
    void EnumerateSubKeys(HKEY key, CStringArray& names);
    void EnumerateKeyValueNames(HKEY key, CStringArray& names);
};
