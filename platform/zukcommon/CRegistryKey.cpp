/*
 * Reads and writes string and DWORD values of one key under HKEY_CURRENT_USER. The path is fixed
 * at construction from the base key the process shares, so a later set_BaseKey() affects only
 * objects made afterwards. get() and set() both go through open(), which keeps the handle in m_key
 * until the destructor closes it; a key that was absent is tried again at the next call.
 */
#include "zukcommon/CRegistryKey.h"

#include "win/Registry.h"

#include <mutex>
#include <string>
#include <vector>

namespace zuk {

namespace {

// Function-local statics are built on first use, so the base key also works from constructors of
// static objects, whatever order those run in.
std::mutex& BaseKeyLock() {
    static std::mutex lock;
    return lock;
}

CString& BaseKey() {
    static CString base;
    return base;
}

// "A" and "A\" joined with "B" both give "A\B"; an empty base gives "B" without a leading
// backslash.
CString JoinedPath(const CString& base, const char* subKey) {
    CString path(base);
    if (subKey != nullptr && *subKey != '\0') {
        if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
            path += '\\';
        path += subKey;
    }
    return path;
}

} // namespace

void CRegistryKey::set_BaseKey(const char* path) {
    std::lock_guard<std::mutex> lock(BaseKeyLock());
    BaseKey() = path != nullptr ? path : "";
}

CString CRegistryKey::get_BaseKey() {
    std::lock_guard<std::mutex> lock(BaseKeyLock());
    // The copy is made while the lock is still held.
    return BaseKey();
}

CRegistryKey::CRegistryKey(const char* subKey) : m_path(JoinedPath(get_BaseKey(), subKey)) {
    open(false);
}

CRegistryKey::~CRegistryKey() {
    if (m_key != nullptr)
        RegCloseKey(m_key);
}

// An open handle is kept whatever create says. Full access is requested even for reading, since
// the same handle serves later set() calls.
bool CRegistryKey::open(bool create) {
    if (m_key != nullptr)
        return true;
    const LONG result = create ? RegCreateKeyEx(HKEY_CURRENT_USER, m_path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                KEY_ALL_ACCESS, nullptr, &m_key, nullptr)
                               : RegOpenKeyEx(HKEY_CURRENT_USER, m_path, 0, KEY_ALL_ACCESS, &m_key);
    if (result != ERROR_SUCCESS)
        m_key = nullptr;
    return m_key != nullptr;
}

bool CRegistryKey::get(const char* name, CString& value) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Without a buffer the call reports only the type and the size in bytes.
    if (!open(false) || RegQueryValueEx(m_key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    // The extra byte gives data() real storage even when the stored size is 0.
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueEx(m_key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return false;
    // The stored size may or may not count a terminator.
    std::size_t length = 0;
    while (length < size && data[length] != 0)
        ++length;
    value = CString(reinterpret_cast<const char*>(data.data()), static_cast<int>(length));
    return true;
}

bool CRegistryKey::get(const char* name, DWORD& value) {
    DWORD type = REG_NONE;
    DWORD number = 0;
    DWORD size = sizeof number;
    // Reads into a local, so value is untouched when the type or size turns out wrong.
    if (!open(false) ||
        RegQueryValueEx(m_key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof number)
        return false;
    value = number;
    return true;
}

bool CRegistryKey::set(const char* name, const char* value) {
    const std::string text = value != nullptr ? value : "";
    // The size counts the terminator, as REG_SZ data should.
    return open(true) && RegSetValueEx(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

bool CRegistryKey::set(const char* name, DWORD value) {
    return open(true) && RegSetValueEx(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                       sizeof value) == ERROR_SUCCESS;
}

} // namespace zuk
