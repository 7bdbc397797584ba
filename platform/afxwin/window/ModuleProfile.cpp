#include "afxwin/window/ModuleProfile.h"

#include "win/CodePage.h"
#include "win/Module.h"
#include "win/RegistryStore.h"

#include <string>

namespace afxwin {

namespace {

// "/x/libZukProgressCtrl.so" → "ZukProgressCtrl".
std::string ModuleName(HINSTANCE module) {
    char path[4096];
    const DWORD length = GetModuleFileName(module, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return {};
    std::string name(path, length);
    name = name.substr(name.find_last_of('/') + 1);
    if (name.rfind("lib", 0) == 0 && name.size() > 3)
        name = name.substr(3);
    return name.substr(0, name.find('.'));
}

// Names reach the file system only as bare file names.
bool IsBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

CString ModuleProfile::DefaultFile(LPCSTR name, HINSTANCE module) {
    const std::string base = name != nullptr && *name != '\0' ? std::string(name) : ModuleName(module);
    if (!IsBareName(base))
        return CString();
    const std::string registry = win::RegistryStore::Folder();
    const std::string company = registry.substr(0, registry.find_last_of('/'));
    // The profile functions take cp1252 paths; the store names its folder as the file system does.
    return CString((win::Utf8ToCp1252(company) + "/" + base + ".INI").c_str());
}

} // namespace afxwin
