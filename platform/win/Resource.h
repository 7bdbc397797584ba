// Resources compiled into a module. Each module (the program, a shared library, a language
// library) holds at most one table of each kind; today the kind is strings. A module declares
// its strings once, at namespace scope in one of its sources:
//
//     constexpr win::StringResource kStrings[] = {{IDS_TITLE, "Titel"}, {IDS_READY, "Bereit"}};
//     WIN_STRING_TABLE(kStrings);
//
// The table is registered under the module's handle when the module loads and withdrawn when it
// unloads. The registry is the process's one: the layer in the common library, which every
// library reaches; a language library links no layer of its own and registers with the one of
// the program that loads it. No module exports its tables: libraries that all exported one name
// bound each other's references to it.
//
// Other resources (dialog templates, menus, accelerators, images, version information) are
// entries of a module's resource table: a type, an id and the compiled data, which the window
// layer reads. A module declares its table as it declares its strings:
//
//     constexpr win::ResourceEntry kResources[] = {{RT_DIALOG, IDD_ABOUT, &kAboutDialog}};
//     WIN_RESOURCE_TABLE(kResources);
//
// Module state: each module (the program, each library that has resources of its own) keeps
// its instance handle and its current resource module. A call that enters a module from outside
// switches to that module's state for its duration (AFX_MANAGE_STATE), so a library's
// language switch changes the library's texts and never the program's.
#pragma once

#include "win/WinBase.h"

#include <cstddef>
#include <cstdint>

struct HRSRC__;
using HRSRC = HRSRC__*;

namespace win {

struct StringResource {
    UINT id;
    const char* text; // cp1252
};

struct StringTable {
    const StringResource* entries;
    std::size_t count;
};

struct ResourceEntry {
    UINT type; // RT_DIALOG, RT_MENU …
    UINT id;
    const void* data;
};

struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};

// Registers a module's resource table for its lifetime.
class ResourceTableRegistration {
public:
    explicit ResourceTableRegistration(const ResourceTable& table);
    ~ResourceTableRegistration();
    ResourceTableRegistration(const ResourceTableRegistration&) = delete;
    ResourceTableRegistration& operator=(const ResourceTableRegistration&) = delete;

private:
    HMODULE m_module;
};

struct ModuleState {
    HINSTANCE instance;
    HINSTANCE resource;
};

// The state of the module the thread is in: the innermost switched one, else the program's.
ModuleState* CurrentModuleState();
ModuleState* ProgramModuleState();

// Switches the thread to a module's state while it lives.
class ModuleStateSwitch {
public:
    explicit ModuleStateSwitch(ModuleState* state);
    ~ModuleStateSwitch();
    ModuleStateSwitch(const ModuleStateSwitch&) = delete;
    ModuleStateSwitch& operator=(const ModuleStateSwitch&) = delete;

private:
    ModuleState* m_previous;
};

// Registers a module's table for its lifetime.
class StringTableRegistration {
public:
    explicit StringTableRegistration(const StringTable& table);
    ~StringTableRegistration();
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;

private:
    HMODULE m_module;
};

// The text of string `id` in `module` (null: the program), or null when there is none.
const char* FindString(HMODULE module, UINT id);

// The current module state's resource module.
HINSTANCE GetResourceModule();
void SetResourceModule(HINSTANCE module);

// The data of a resource found with FindResource.
const void* ResourceData(HRSRC resource);

// The number of the registration of `module`'s resource table (null: the program), 0 when it has
// none. A module loaded again, at its old address or where another module was, gets a new one:
// what was taken from the old table's resources must not stand for the new one's.
std::uint64_t ResourceTableSerial(HMODULE module);

} // namespace win

#define MAKEINTRESOURCE(id) (reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(static_cast<WORD>(id))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<UINT_PTR>(p) >> 16) == 0)
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
// Raw data: the resource compiler keeps it as the kind named "RCDATA", which this number finds.
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_DLGINIT MAKEINTRESOURCE(240)
#define RT_TOOLBAR MAKEINTRESOURCE(241)

// Resource `name` (an id made with MAKEINTRESOURCE) of `type` in `module` (null: the program), or
// null with ERROR_RESOURCE_NAME_NOT_FOUND (ERROR_RESOURCE_TYPE_NOT_FOUND for a named resource).
HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type);

// Beside each table stands a hidden pointer to it under a fixed name, never exported: a program
// names it (--undefined) to take the table's object out of a static library, whose registration
// would otherwise not be linked. The registration takes the table object itself.
#define WIN_RESOURCE_TABLE(entries)                                                                                    \
    static const win::ResourceTable winResourceTable{entries, sizeof(entries) / sizeof((entries)[0])};                 \
    extern "C" __attribute__((visibility("hidden"))) const win::ResourceTable* const win_resource_table =              \
        &winResourceTable;                                                                                             \
    static const win::ResourceTableRegistration winResourceTableRegistration(winResourceTable)

#define WIN_STRING_TABLE(entries)                                                                                      \
    static const win::StringTable winStringTable{entries, sizeof(entries) / sizeof((entries)[0])};                     \
    extern "C" __attribute__((visibility("hidden"))) const win::StringTable* const win_string_table = &winStringTable; \
    static const win::StringTableRegistration winStringTableRegistration(winStringTable)

// Copies string `id` of `instance` (null: the program) into the buffer, cut to `bufferMax` - 1
// characters; returns the characters copied, 0 with ERROR_RESOURCE_NAME_NOT_FOUND when there is
// no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);
