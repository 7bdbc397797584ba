#include "app/core/CVARDOServerRegistration.h"

#include "app/core/Guard.h"
#include "com/ComApi.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "zukcommon/CFileUtility.h"

#include <set>
#include <string>

namespace {

constexpr const char* kOwner = "CVARDOServerRegistration";
constexpr const char* kServers[] = {"VARDOinterface", "TroviListX", "ZukProgressCtrl", "ZukRAS"};

std::string FileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string DefaultText(HKEY key, const char* subKey) {
    HKEY opened = nullptr;
    if (RegOpenKeyEx(key, subKey, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return {};
    char text[4096] = {};
    DWORD size = sizeof text - 1;
    DWORD type = 0;
    const bool read =
        RegQueryValueEx(opened, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(opened);
    return read ? std::string(text) : std::string();
}

// The file names of the modules the store's classes name that exist.
std::set<std::string> RegisteredModuleNames() {
    std::set<std::string> names;
    HKEY classes = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID", 0, KEY_READ, &classes) != ERROR_SUCCESS)
        return names;
    char name[256];
    DWORD length = sizeof name;
    for (DWORD index = 0;
         RegEnumKeyEx(classes, index, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++index, length = sizeof name) {
        const std::string module = DefaultText(classes, (std::string(name) + "\\InprocServer32").c_str());
        if (!module.empty() && zuk::CFileUtility::existFile(module))
            names.insert(FileNameOf(module));
    }
    RegCloseKey(classes);
    return names;
}

bool Register(const std::string& module) {
    HMODULE library = LoadLibrary(module.c_str());
    if (library == nullptr)
        return false;
    auto entry = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(library, "DllRegisterServer"));
    const bool registered = entry != nullptr && SUCCEEDED(entry());
    FreeLibrary(library);
    return registered;
}

} // namespace

BOOL CVARDOServerRegistration::RegisterMissingServers() {
    return vardo::Guarded(kOwner, "RegisterMissingServers", FALSE, []() -> BOOL {
        if (win::ProgramInBuildTree())
            return TRUE;
        const std::set<std::string> registered = RegisteredModuleNames();
        BOOL allRegistered = TRUE;
        for (const char* server : kServers) {
            const std::string module = win::FindModuleFile((std::string(server) + ".dll").c_str());
            if (module.empty() || registered.count(FileNameOf(module)) != 0)
                continue;
            const CString where = vardo::Where(kOwner, "RegisterMissingServers");
            if (Register(module)) {
                vardo::LogLine(zuk::CMonitor::Info, where + " - Registered the server " + module.c_str());
            } else {
                vardo::LogFailure(where + " - Failed to register the server " + module.c_str());
                allRegistered = FALSE;
            }
        }
        return allRegistered;
    });
}
