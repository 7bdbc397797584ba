#include "com/ServerRegistration.h"

#include "win/Module.h"
#include "win/Registry.h"
#include "win/RegistryStore.h"

#include <cstdio>
#include <optional>

namespace com {

namespace {

// An address inside this module, to find its file.
const char kModuleAnchor = 0;

constexpr const char* kThreadingTexts[] = {"Apartment", "Both"};

const char* ThreadingText(Threading threading) {
    return kThreadingTexts[static_cast<int>(threading)];
}

HRESULT FromRegistry(LONG error) {
    return error == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(error);
}

// Creates HKCR\<path> and, unless `text` is null, sets its value `valueName` (null: the default
// value) to the text.
HRESULT WriteKey(const std::string& path, const char* valueName, const char* text) {
    HKEY key = nullptr;
    const LONG created = RegCreateKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                        nullptr, &key, nullptr);
    if (created != ERROR_SUCCESS)
        return FromRegistry(created);
    LONG written = ERROR_SUCCESS;
    if (text != nullptr) {
        const std::string value(text);
        written = RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                static_cast<DWORD>(value.size() + 1));
    }
    RegCloseKey(key);
    return FromRegistry(written);
}

// A key to create, with one text value unless `text` is empty.
struct KeyValue {
    std::string path;
    const char* valueName;
    std::optional<std::string> text;
};

HRESULT WriteKeys(std::initializer_list<KeyValue> keys) {
    for (const KeyValue& key : keys) {
        const HRESULT hr = WriteKey(key.path, key.valueName, key.text ? key.text->c_str() : nullptr);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

// A key that is not there counts as removed.
HRESULT DeleteTree(const std::string& path) {
    const LONG error = RegDeleteTree(HKEY_CLASSES_ROOT, path.c_str());
    return error == ERROR_FILE_NOT_FOUND ? S_OK : FromRegistry(error);
}

std::string ClassKey(const ClassEntry& entry) {
    return "CLSID\\" + GuidToString(*entry.clsid);
}

HRESULT UnregisterClass(const ClassEntry& entry) {
    for (const char* progId : {entry.progId, entry.versionIndependentProgId}) {
        if (progId == nullptr)
            continue;
        if (const HRESULT hr = DeleteTree(progId); FAILED(hr))
            return hr;
    }
    return DeleteTree(ClassKey(entry));
}

HRESULT RegisterVersionIndependentProgId(const ClassEntry& entry) {
    if (entry.versionIndependentProgId == nullptr)
        return S_OK;
    const std::string clsid = GuidToString(*entry.clsid);
    const std::string independent = entry.versionIndependentProgId;
    return WriteKeys({
        {independent, nullptr, entry.description},
        {independent + "\\CLSID", nullptr, clsid},
        {independent + "\\CurVer", nullptr, std::string(entry.progId)},
        {ClassKey(entry) + "\\VersionIndependentProgID", nullptr, independent},
    });
}

HRESULT RegisterControlKeys(const ClassEntry& entry, const std::string& modulePath) {
    if (entry.control == nullptr)
        return S_OK;
    const std::string classKey = ClassKey(entry);
    const ControlKeys& control = *entry.control;
    return WriteKeys({
        {classKey + "\\Control", nullptr, std::nullopt},
        {classKey + "\\Insertable", nullptr, std::nullopt},
        {classKey + "\\MiscStatus", nullptr, std::to_string(control.miscStatus)},
        {classKey + "\\ToolboxBitmap32", nullptr, modulePath + ", " + std::to_string(control.toolboxBitmap)},
        {classKey + "\\Version", nullptr, std::string(control.version)},
    });
}

HRESULT RegisterClass(const ClassEntry& entry, const TypeLibEntry* typeLib, const std::string& modulePath) {
    if (const HRESULT hr = UnregisterClass(entry); FAILED(hr))
        return hr;
    const std::string clsid = GuidToString(*entry.clsid);
    const std::string classKey = ClassKey(entry);
    const std::string progId = entry.progId;
    HRESULT hr = WriteKeys({
        {progId, nullptr, entry.description},
        {progId + "\\CLSID", nullptr, clsid},
        {classKey, nullptr, entry.description},
        {classKey + "\\ProgID", nullptr, progId},
        {classKey + "\\Programmable", nullptr, std::nullopt},
        {classKey + "\\InprocServer32", nullptr, modulePath},
        {classKey + "\\InprocServer32", "ThreadingModel", ThreadingText(entry.threading)},
    });
    if (SUCCEEDED(hr))
        hr = RegisterVersionIndependentProgId(entry);
    if (SUCCEEDED(hr))
        hr = RegisterControlKeys(entry, modulePath);
    if (FAILED(hr) || typeLib == nullptr)
        return hr;
    return WriteKey(classKey + "\\TypeLib", nullptr, GuidToString(*typeLib->libid).c_str());
}

std::string TypeLibVersionKey(const TypeLibEntry& typeLib) {
    char version[16];
    std::snprintf(version, sizeof version, "%x.%x", typeLib.major, typeLib.minor);
    return "TypeLib\\" + GuidToString(*typeLib.libid) + "\\" + version;
}

// The type library is the module itself: its file stands for the platform's .tlb.
HRESULT RegisterTypeLib(const TypeLibEntry& typeLib, const std::string& modulePath) {
    const std::string versionKey = TypeLibVersionKey(typeLib);
    if (const HRESULT hr = DeleteTree(versionKey); FAILED(hr))
        return hr;
    char locale[16];
    std::snprintf(locale, sizeof locale, "%x", typeLib.locale);
    const std::string folder = modulePath.substr(0, modulePath.find_last_of('/') + 1);
    return WriteKeys({
        {versionKey, nullptr, typeLib.helpString},
        {versionKey + "\\" + locale + "\\linux", nullptr, modulePath},
        {versionKey + "\\FLAGS", nullptr, "0"},
        {versionKey + "\\HELPDIR", nullptr, folder},
    });
}

HRESULT UnregisterTypeLib(const TypeLibEntry& typeLib) {
    if (const HRESULT hr = DeleteTree(TypeLibVersionKey(typeLib)); FAILED(hr))
        return hr;
    // The library's key goes with its last version; with other versions left it stays.
    const std::string libraryKey = "TypeLib\\" + GuidToString(*typeLib.libid);
    const LONG error = RegDeleteKey(HKEY_CLASSES_ROOT, libraryKey.c_str());
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND || error == ERROR_ACCESS_DENIED
               ? S_OK
               : FromRegistry(error);
}

} // namespace

HRESULT GetClassObject(const ServerInfo& server, REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    for (const ClassEntry& entry : server.classes) {
        if (*entry.clsid == clsid)
            return entry.getClassObject(iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

// The keys of one registration go to the store in one write, or, when a step fails, not at all.
template <typename Steps> HRESULT InOneWrite(Steps&& steps) {
    win::RegistryStore::Batch batch(win::Hive::ClassesRoot);
    const HRESULT hr = steps();
    return FAILED(hr) ? hr : FromRegistry(static_cast<LONG>(batch.Commit()));
}

HRESULT RegisterServer(const ServerInfo& server) {
    const std::string modulePath = ModulePath();
    if (modulePath.empty())
        return SELFREG_E_CLASS;
    return InOneWrite([&] {
        for (const ClassEntry& entry : server.classes) {
            if (const HRESULT hr = RegisterClass(entry, server.typeLib, modulePath); FAILED(hr))
                return hr;
        }
        return server.typeLib == nullptr ? S_OK : RegisterTypeLib(*server.typeLib, modulePath);
    });
}

HRESULT UnregisterServer(const ServerInfo& server) {
    return InOneWrite([&] {
        for (const ClassEntry& entry : server.classes) {
            if (const HRESULT hr = UnregisterClass(entry); FAILED(hr))
                return hr;
        }
        return server.typeLib == nullptr ? S_OK : UnregisterTypeLib(*server.typeLib);
    });
}

std::string ModulePath() {
    char path[4096];
    const DWORD length = GetModuleFileName(win::ModuleOfAddress(&kModuleAnchor), path, sizeof path);
    return length == 0 || length >= sizeof path ? std::string() : std::string(path, length);
}

} // namespace com
