// regsvr [/u] <path-to-server.so>: registers an in-process server into the registry store
// (its DllRegisterServer), or unregisters it with /u (its DllUnregisterServer).
#include "com/ComApi.h"
#include "win/Module.h"

#include <cstdio>
#include <cstring>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: regsvr [/u] <path-to-server.so>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool unregister = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/u") == 0 || std::strcmp(argv[i], "-u") == 0)
            unregister = true;
        else if (path == nullptr)
            path = argv[i];
        else
            return Usage();
    }
    if (path == nullptr)
        return Usage();
    // Always a path, never a library name looked up elsewhere.
    const std::string file = std::strchr(path, '/') != nullptr ? path : std::string("./") + path;
    HMODULE module = LoadLibrary(file.c_str());
    if (module == nullptr) {
        std::fprintf(stderr, "regsvr: cannot load %s\n", path);
        return 1;
    }
    const char* entryName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(module, entryName));
    if (entry == nullptr) {
        std::fprintf(stderr, "regsvr: %s has no %s\n", path, entryName);
        FreeLibrary(module);
        return 1;
    }
    const HRESULT hr = entry();
    FreeLibrary(module);
    if (FAILED(hr)) {
        std::fprintf(stderr, "regsvr: %s in %s failed: 0x%08X\n", entryName, path, static_cast<unsigned>(hr));
        return 1;
    }
    return 0;
}
