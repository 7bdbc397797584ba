// Resources compiled into a module. Each module (the program, a shared library, a language
// library) holds at most one table of each kind; today the kind is strings. A module declares
// its strings once, at namespace scope in one of its sources:
//
//     constexpr win::StringResource kStrings[] = {{IDS_TITLE, "Titel"}, {IDS_READY, "Bereit"}};
//     WIN_STRING_TABLE(kStrings);
//
// The table is registered under the module's handle when the module loads and withdrawn when it
// unloads. It is also exported from a shared library under one C name, so that any copy of this
// layer in the process (each shared library may carry its own) finds a library's strings.
//
// The current resource module is where the program's own texts are looked up; it starts as the
// program and is switched to a loaded language library to change the language.
#pragma once

#include "win/WinBase.h"

#include <cstddef>

namespace win {

struct StringResource {
    UINT id;
    const char* text; // cp1252
};

struct StringTable {
    const StringResource* entries;
    std::size_t count;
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

HINSTANCE GetResourceModule();
void SetResourceModule(HINSTANCE module);

} // namespace win

// The exported name under which a shared library offers a pointer to its string table.
#define WIN_STRING_TABLE_SYMBOL "win_string_table"

// The registration takes the module's own table object, never the exported name: another
// module exporting the same name could stand in for it.
#define WIN_STRING_TABLE(entries)                                                                                      \
    static const win::StringTable winStringTable{entries, sizeof(entries) / sizeof((entries)[0])};                     \
    extern "C" __attribute__((visibility("default"))) const win::StringTable* const win_string_table =                 \
        &winStringTable;                                                                                               \
    static const win::StringTableRegistration winStringTableRegistration(winStringTable)

// Copies string `id` of `instance` (null: the program) into the buffer, cut to `bufferMax` - 1
// characters; returns the characters copied, 0 with ERROR_RESOURCE_NAME_NOT_FOUND when there is
// no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);
