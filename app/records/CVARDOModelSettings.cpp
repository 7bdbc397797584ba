#include "app/records/CVARDOModelSettings.h"

#include "win/Registry.h"
#include "win/RegistryStore.h"
#include "app/core/Guard.h"

#include <openssl/rand.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";
constexpr int kPasswordKeyLength = 25;
// 64 characters, so that each random byte picks one without bias.
constexpr char kKeyAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789#%";
static_assert(sizeof kKeyAlphabet - 1 == 64);

// A value as read under one version of the store. Opening a workspace makes records by the
// thousand, and each record with a password asks for the key: it is read again only when the
// store's file has changed.
struct ReadValue {
    std::uint64_t version = 0;
    bool found = false;
    CString value;
};

std::mutex g_readLock;
// The key of this run when the store could not take it.
std::mutex g_unkeptKeyLock;
CString g_unkeptKey;
std::map<std::string, ReadValue, std::less<>> g_read;

// The snapshots alive on this thread, and the version they hold once a read has taken one.
thread_local int t_snapshots = 0;
thread_local std::optional<std::uint64_t> t_snapshotVersion;
// What they have read: another thread's read of a newer version takes the shared entry's place,
// and the snapshot still answers as the store stood.
thread_local std::map<std::string, ReadValue, std::less<>> t_snapshotRead;

// The value of `name` as read under `version`, if `values` holds it.
const ReadValue* ReadUnder(const std::map<std::string, ReadValue, std::less<>>& values, const char* name,
                           std::uint64_t version) {
    const auto known = values.find(std::string_view(name));
    return known != values.end() && known->second.version == version ? &known->second : nullptr;
}

} // namespace

CVARDOModelSettings::Snapshot::Snapshot() {
    ++t_snapshots;
}

CVARDOModelSettings::Snapshot::~Snapshot() {
    if (--t_snapshots == 0) {
        t_snapshotVersion.reset();
        t_snapshotRead.clear();
    }
}

std::uint64_t CVARDOModelSettings::StoreVersion() {
    if (t_snapshots == 0)
        return win::RegistryStore::Version(win::Hive::CurrentUser);
    if (!t_snapshotVersion)
        t_snapshotVersion = win::RegistryStore::Version(win::Hive::CurrentUser);
    return *t_snapshotVersion;
}

bool CVARDOModelSettings::Read(const char* name, CString& value) {
    const std::uint64_t version = StoreVersion();
    const auto answer = [&value](const ReadValue& read) {
        if (read.found)
            value = read.value;
        return read.found;
    };
    if (const ReadValue* kept = t_snapshots > 0 ? ReadUnder(t_snapshotRead, name, version) : nullptr)
        return answer(*kept);
    {
        std::lock_guard<std::mutex> guard(g_readLock);
        if (const ReadValue* known = ReadUnder(g_read, name, version)) {
            if (t_snapshots > 0)
                t_snapshotRead[name] = *known;
            return answer(*known);
        }
    }
    ReadValue read{version, false, CString()};
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD type = 0;
        DWORD size = 0;
        read.found = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ;
        std::vector<BYTE> data(size + 1, 0);
        read.found = read.found && RegQueryValueEx(key, name, nullptr, &type, data.data(), &size) == ERROR_SUCCESS;
        RegCloseKey(key);
        if (read.found)
            read.value = CString(reinterpret_cast<const char*>(data.data()));
    }
    if (t_snapshots > 0)
        t_snapshotRead[name] = read;
    // A change of the file after `version` was taken makes a newer version: this read is then
    // taken again, never kept past the change. A snapshot's older version leaves a newer read
    // in its place.
    std::lock_guard<std::mutex> guard(g_readLock);
    ReadValue& shared = g_read[name];
    if (shared.version <= read.version)
        shared = read;
    return answer(read);
}

bool CVARDOModelSettings::Write(const char* name, const CString& value) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return false;
    const bool written = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                                       static_cast<DWORD>(value.GetLength() + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    // A snapshot reads what its thread wrote.
    t_snapshotVersion.reset();
    return written;
}

CString CVARDOModelSettings::NewPasswordKey() {
    unsigned char bytes[kPasswordKeyLength];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return CString();
    CString key;
    for (const unsigned char byte : bytes)
        key += kKeyAlphabet[byte % 64];
    return key;
}

CString CVARDOModelSettings::PasswordKey() {
    CString key;
    if (Read("PasswordKey", key) && !key.IsEmpty())
        return key;
    // A key that could not be stored serves the rest of the run, so that what this run enciphers
    // deciphers again in it; PasswordKeyKept tells that later runs will not have it.
    std::lock_guard<std::mutex> guard(g_unkeptKeyLock);
    if (!g_unkeptKey.IsEmpty())
        return g_unkeptKey;
    key = NewPasswordKey();
    if (key.IsEmpty() || !Write("PasswordKey", key)) {
        vardo::LogFailure("CVARDOModelSettings::PasswordKey - the password key could not be made and kept");
        g_unkeptKey = key;
        return key;
    }
    // Another process may have made its key at the same moment: the stored one counts.
    CString stored;
    return Read("PasswordKey", stored) && !stored.IsEmpty() ? stored : key;
}

bool CVARDOModelSettings::PasswordKeyKept() {
    std::lock_guard<std::mutex> guard(g_unkeptKeyLock);
    return g_unkeptKey.IsEmpty();
}

CString CVARDOModelSettings::SmsGateway() {
    CString number;
    Read("SmsGateway", number);
    return number;
}
