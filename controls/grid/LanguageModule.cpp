#include "controls/grid/LanguageModule.h"

#include "afx/AfxResource.h"
#include "afx/CString.h"
#include "win/Module.h"
#include "zukcommon/Log.h"

namespace grid {
namespace {

struct Language {
    long primary;
    const char* library;
};

constexpr Language kLanguages[] = {{9, "TroviListX_EN"}, {16, "TroviListX_Ita"}};

// The folder of the module this code is linked into.
CString OwnFolder() {
    char path[4096] = {};
    GetModuleFileName(win::ModuleOfAddress(reinterpret_cast<const void*>(&OwnFolder)), path, sizeof path);
    CString folder(path);
    return folder.Left(folder.ReverseFind('/') + 1);
}

} // namespace

HINSTANCE LoadLanguageModule(long lcid) {
    const long primary = lcid & 0x3FF;
    for (const Language& language : kLanguages) {
        if (language.primary != primary)
            continue;
        // Loaded again on every switch, never freed: a second load only counts.
        HMODULE module = LoadLibrary(OwnFolder() + "lib" + language.library + ".so");
        if (module != nullptr)
            zuk::LogFormat(zuk::CMonitor::Info, "CTroviListXCtrl::SetLocaleID - to : %s", language.library);
        return module;
    }
    return nullptr;
}

} // namespace grid
