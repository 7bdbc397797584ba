/*
 * Maps the Win32 module calls onto the dynamic loader. An HMODULE here is a load address, while
 * dlsym and dlclose want a dlopen handle, so ModuleOfHandle and HandleOfModule convert between the
 * two and no table of open modules is kept. Loading, finding a file and asking for a loaded module
 * share Candidates, which turns a name into an ordered list of files to try. The loader's own load
 * count decides how long a library stays.
 */
#include "win/Module.h"

#include "win/CodePage.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <strings.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifndef ZUK_LIBRARY_DIR
// Empty means that no library folder is set, and Candidates then leaves that step of the search
// out.
#define ZUK_LIBRARY_DIR ""
#endif

namespace {

std::string ProgramPath() {
    char path[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminator, so the string is built from the returned length. An error gives
    // -1 and so an empty path.
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// The load address of a module opened with dlopen: its dynamic section lies inside it.
HMODULE ModuleOfHandle(void* handle) {
    link_map* map = nullptr;
    if (handle == nullptr || ::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr)
        return nullptr;
    // l_ld is used rather than l_addr because l_addr is only the offset from the linked addresses,
    // which is 0 for a program linked at a fixed address.
    return win::ModuleOfAddress(map->l_ld);
}

HMODULE ProgramModule() {
    static HMODULE program = [] {
        void* self = ::dlopen(nullptr, RTLD_NOW);
        HMODULE module = ModuleOfHandle(self);
        ::dlclose(self);
        return module;
    }();
    return program;
}

// A dlopen handle of a loaded module, without adding a load; null when it is not loaded.
void* HandleOfModule(HMODULE module) {
    if (module == nullptr || module == ProgramModule())
        return ::dlopen(nullptr, RTLD_NOW); // the program's handle needs no closing
    Dl_info info{};
    // The base must equal `module`: an address somewhere inside a library is not taken for its
    // handle.
    if (::dladdr(module, &info) == 0 || info.dli_fbase != module || info.dli_fname == nullptr)
        return nullptr;
    void* handle = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        ::dlclose(handle); // still loaded by whoever loaded it; the handle stays valid
    return handle;
}

std::string FolderOf(const std::string& path) {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the folder is empty. Otherwise
    // the slash is kept and a file name can be appended directly.
    return path.substr(0, path.rfind('/') + 1);
}

// The library folder beside the program's folder, as a path without "..", so that a server's
// registered path names its file plainly.
std::string LibraryFolder() {
    const std::filesystem::path folder = std::filesystem::path(FolderOf(ProgramPath())) / ZUK_LIBRARY_DIR;
    // The path is tidied as text, without asking the file system: "/opt/app/bin/" with "../lib"
    // becomes "/opt/app/lib/".
    return folder.lexically_normal().string() + '/';
}

// The folders LD_LIBRARY_PATH names now, in its order. Read at each search rather than only at
// the start as the loader does, so that the version of a library found there is read too.
void AddLoaderPathFolders(std::vector<std::string>& folders) {
    const char* path = std::getenv("LD_LIBRARY_PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        // Without a further ':' the entry runs to the end of the text, and the min below keeps the
        // last step from going past it. Empty entries are skipped, so "/a::/b" gives "/a/" and
        // "/b/".
        const std::size_t end = std::min(rest.find(':'), rest.size());
        if (end > 0)
            folders.push_back(std::string(rest.substr(0, end)) + '/');
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && strcasecmp(text.c_str() + text.size() - tail.size(), tail.c_str()) == 0;
}

std::vector<std::string> FileNames(const std::string& name) {
    // A versioned name such as "libm.so.6" is complete already and must not get another ending.
    if (EndsWith(name, ".so") || name.find(".so.") != std::string::npos)
        return {name};
    std::string base = EndsWith(name, ".dll") ? name.substr(0, name.size() - 4) : name;
    return {"lib" + base + ".so", base + ".so"};
}

std::vector<std::string> Candidates(LPCSTR name, const void* caller) {
    std::string path = win::PosixPath(name);
    if (path.find('/') != std::string::npos)
        return {path};
    std::vector<std::string> folders;
    Dl_info info{};
    HMODULE callerModule = win::ModuleOfAddress(caller);
    // The program's folder is taken from ProgramPath, since the name dladdr reports for the
    // program can be the one it was started with, without a full path.
    if (callerModule == ProgramModule())
        folders.push_back(FolderOf(ProgramPath()));
    else if (::dladdr(caller, &info) != 0 && info.dli_fname != nullptr)
        folders.push_back(FolderOf(info.dli_fname));
    if (*ZUK_LIBRARY_DIR != '\0')
        folders.push_back(LibraryFolder());
    AddLoaderPathFolders(folders);
    folders.push_back(std::string()); // the loader's own search
    std::vector<std::string> candidates;
    // Folders form the outer loop, so both spellings of a name are tried in a nearer folder before
    // a farther one is looked at.
    for (const std::string& folder : folders)
        for (const std::string& file : FileNames(path))
            candidates.push_back(folder + file);
    return candidates;
}

// `caller` is taken in the public functions, because a return address read in here would lie in
// this module and not in the one that asked.
HMODULE Load(LPCSTR name, const void* caller) {
    if (name == nullptr || *name == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (const std::string& candidate : Candidates(name, caller)) {
        // A candidate that exists but cannot be loaded is passed over like a missing one. RTLD_NOW
        // makes unresolved functions fail here rather than at their first call.
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr)
            return ModuleOfHandle(handle);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

} // namespace

namespace win {

HMODULE ModuleOfAddress(const void* address) {
    Dl_info info{};
    return ::dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

bool ProgramInBuildTree() {
    const std::string folder = FolderOf(ProgramPath());
    // Without the test for an empty folder, an unknown program path would make this look relative
    // to the current directory.
    return !folder.empty() && ::access((folder + "../CMakeCache.txt").c_str(), F_OK) == 0;
}

std::string FindModuleFile(LPCSTR name) {
    if (name == nullptr || *name == '\0')
        return {};
    // Names without a '/' are left to the loader's own search, so no file can be checked for them.
    // Only existence is tested, not whether the file would load.
    for (const std::string& candidate : Candidates(name, __builtin_return_address(0)))
        if (candidate.find('/') != std::string::npos && ::access(candidate.c_str(), F_OK) == 0)
            return candidate;
    return {};
}

} // namespace win

HMODULE LoadLibrary(LPCSTR name) {
    return Load(name, __builtin_return_address(0));
}

HMODULE LoadLibraryEx(LPCSTR name, HANDLE, DWORD) {
    return Load(name, __builtin_return_address(0));
}

BOOL FreeLibrary(HMODULE module) {
    // HandleOfModule leaves the load count as it was, so the dlclose below takes back exactly one
    // earlier load.
    void* handle = module != ProgramModule() ? HandleOfModule(module) : nullptr;
    if (handle == nullptr || ::dlclose(handle) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    void* handle = HandleOfModule(module);
    void* symbol = handle != nullptr && name != nullptr ? ::dlsym(handle, name) : nullptr;
    HMODULE owner = module != nullptr ? module : ProgramModule();
    // dlsym also searches the libraries the module depends on. Comparing the owner refuses such
    // finds, for instance malloc asked of a library that merely uses it.
    if (symbol == nullptr || win::ModuleOfAddress(symbol) != owner) {
        SetLastError(handle != nullptr ? ERROR_PROC_NOT_FOUND : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandle(LPCSTR name) {
    if (name == nullptr)
        return ProgramModule();
    for (const std::string& candidate : Candidates(name, __builtin_return_address(0))) {
        // RTLD_NOLOAD finds only what is already loaded, but a hit still counts as a load. The
        // dlclose below takes that back, so the caller gets a module it must not free.
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle != nullptr) {
            HMODULE module = ModuleOfHandle(handle);
            ::dlclose(handle);
            return module;
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

std::string win::ProgramFile() {
    const std::string path = ProgramPath();
    return path.empty() ? path : win::Utf8ToCp1252(path);
}

DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size) {
    std::string path;
    Dl_info info{};
    if (module == nullptr || module == ProgramModule()) {
        path = ProgramPath();
    } else if (::dladdr(module, &info) != 0 && info.dli_fbase == module && info.dli_fname != nullptr) {
        // The loader may know the library by a relative path or a link; realpath makes it absolute
        // and allocates the result, hence the free. If it fails, the loader's name is used.
        char* full = ::realpath(info.dli_fname, nullptr);
        path = full != nullptr ? full : info.dli_fname;
        std::free(full);
    }
    if (path.empty()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // Converted before the size checks, because the caller's buffer is measured in cp1252
    // characters and the UTF-8 form can be longer.
    path = win::Utf8ToCp1252(path);
    if (buffer == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // One place is kept for the terminator: with a size of 10, a path of 20 characters is cut to 9
    // and the result is 10.
    if (path.size() >= size) {
        win::CopyOut(path.data(), size - 1, buffer, size);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return win::CopyOut(path.data(), path.size(), buffer, size);
}
