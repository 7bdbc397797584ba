#include "com/ComApi.h"
#include "com/GlobalInterfaceTable.h"

#include "win/CodePage.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "win/RegistryStore.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace {

struct ThreadApartment {
    ULONG count = 0;
    DWORD model = COINIT_APARTMENTTHREADED;
};

thread_local ThreadApartment tApartment;

// The default value of HKCR\<path>, as text.
std::optional<std::string> ReadDefaultText(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> text;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueEx(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::string buffer(size, '\0');
        if (RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size) ==
            ERROR_SUCCESS) {
            buffer.resize(std::min<std::size_t>(size, buffer.size()));
            // The stored text holds its terminator.
            while (!buffer.empty() && buffer.back() == '\0')
                buffer.pop_back();
            text = buffer;
        }
    }
    RegCloseKey(key);
    return text;
}

// Servers stay loaded for the life of the process once loaded: their objects may be anywhere.
class ServerCache {
public:
    HRESULT ClassObjectEntry(const std::string& path, DllGetClassObjectFunction& entry) {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto found = m_entries.find(path);
        if (found == m_entries.end()) {
            HMODULE module = LoadLibrary(path.c_str());
            if (module == nullptr)
                return CO_E_DLLNOTFOUND;
            auto function = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(module, "DllGetClassObject"));
            if (function == nullptr) {
                FreeLibrary(module);
                return CO_E_ERRORINDLL;
            }
            found = m_entries.emplace(path, function).first;
        }
        entry = found->second;
        return S_OK;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, DllGetClassObjectFunction> m_entries;
};

ServerCache& Servers() {
    static ServerCache cache;
    return cache;
}

// The server path of each class asked for, as the classes hive held it: a program that creates
// objects by the thousand (every instruction of a device program owns one) would otherwise read
// the hive for each. A change of the hive's file empties the cache.
class ClassPathCache {
public:
    std::optional<std::string> PathOf(REFCLSID clsid) {
        const std::uint64_t version = win::RegistryStore::Version(win::Hive::ClassesRoot);
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (version != m_version) {
                m_paths.clear();
                m_version = version;
            }
            const auto found = m_paths.find(clsid);
            if (found != m_paths.end())
                return found->second;
        }
        // The class's key is spelt out only when the hive is read: the text costs more than the look-up.
        std::optional<std::string> path = ReadDefaultText("CLSID\\" + com::GuidToString(clsid) + "\\InprocServer32");
        std::lock_guard<std::mutex> guard(m_mutex);
        if (version == m_version)
            m_paths.emplace(clsid, path);
        return path;
    }

private:
    struct ByBytes {
        bool operator()(const GUID& left, const GUID& right) const {
            return std::memcmp(&left, &right, sizeof(GUID)) < 0;
        }
    };

    std::mutex m_mutex;
    std::uint64_t m_version = 0;
    std::map<GUID, std::optional<std::string>, ByBytes> m_paths;
};

ClassPathCache& ClassPaths() {
    static ClassPathCache cache;
    return cache;
}

} // namespace

HRESULT CoInitialize(LPVOID reserved) {
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(LPVOID, DWORD coInit) {
    const DWORD model = coInit & COINIT_APARTMENTTHREADED;
    if (tApartment.count > 0 && tApartment.model != model)
        return RPC_E_CHANGED_MODE;
    tApartment.model = model;
    return tApartment.count++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    if (tApartment.count > 0)
        --tApartment.count;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID, REFIID iid, LPVOID* object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    const std::optional<std::string> path = ClassPaths().PathOf(clsid);
    if (!path || path->empty())
        return REGDB_E_CLASSNOTREG;
    DllGetClassObjectFunction entry = nullptr;
    if (const HRESULT hr = Servers().ClassObjectEntry(*path, entry); FAILED(hr))
        return hr;
    return entry(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid, LPVOID* object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // An aggregate's part can only be handed out as its own IUnknown.
    if (outer != nullptr && iid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;
    // The process's interface table is the system's own object, not a registered server.
    if (clsid == CLSID_StdGlobalInterfaceTable)
        return outer != nullptr ? CLASS_E_NOAGGREGATION : com::CreateStdGlobalInterfaceTable(iid, object);
    IClassFactory* factory = nullptr;
    const HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return hr;
    const HRESULT created = factory->CreateInstance(outer, iid, object);
    factory->Release();
    return created;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid) {
    if (progId == nullptr || clsid == nullptr)
        return E_INVALIDARG;
    const std::string name = win::Utf16ToCp1252(progId);
    // A ProgID is one key name; a separator would lead elsewhere in the store.
    if (name.empty() || name.find('\\') != std::string::npos)
        return CO_E_CLASSSTRING;
    const std::optional<std::string> text = ReadDefaultText(name + "\\CLSID");
    const std::optional<GUID> guid = text ? com::GuidFromString(*text) : std::nullopt;
    if (!guid)
        return CO_E_CLASSSTRING;
    *clsid = *guid;
    return NOERROR;
}
