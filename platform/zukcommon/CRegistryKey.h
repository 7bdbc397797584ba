// One key of the registry store, below the process-wide base key, in the current user's hive.
// The key is opened when constructed (when it exists) and created by the first set().
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

namespace zuk {

class CRegistryKey {
public:
    // Sets, for the whole process, the key below which every CRegistryKey opens its sub-key
    // (for example "Software\\BRELVIN\\ZQ").
    static void set_BaseKey(const char* path);
    static CString get_BaseKey();

    // The sub-key below the base key; an empty or null name is the base key itself.
    explicit CRegistryKey(const char* subKey = nullptr);
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Read a value; true when it was there with the right kind. On false the variable keeps
    // what it held.
    bool get(const char* name, CString& value);
    bool get(const char* name, DWORD& value);
    // Write a value, creating the key when it does not exist yet; true on success.
    bool set(const char* name, const char* value);
    bool set(const char* name, DWORD value);

private:
    bool open(bool create);

    CString m_path;
    HKEY m_key = nullptr;
};

} // namespace zuk
