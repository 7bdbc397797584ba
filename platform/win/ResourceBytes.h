// Resources of a type named by a text ("GIF" …), as resource scripts write their own kinds:
//
//     IDR_SEARCH GIF "res/search.gif"
//
// The resource compiler carries the file's bytes as they are. Such an entry of a module's
// resource table has the type kNamedTypeResource and points at a NamedTypeResource; the type
// name is kept in upper case and found in any letter case:
//
//     HRSRC found = FindResource(module, MAKEINTRESOURCE(IDR_SEARCH), "GIF");
//     const void* bytes = LockResource(LoadResource(module, found));
//     DWORD size = SizeofResource(module, found);
//
// The compiled kinds (dialogs, menus, images …) answer their compiled record through
// LockResource and a size of 0: they have no byte form.
#pragma once

#include "win/Resource.h"

#include <cstddef>

using HGLOBAL = HANDLE;

namespace win {

// The table entry type of a resource whose type is named by a text.
constexpr UINT kNamedTypeResource = 0;

struct NamedTypeResource {
    const char* type; // upper case
    const unsigned char* bytes;
    std::size_t size;
};

} // namespace win

// The data of a resource found with FindResource; null for a null resource.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The first byte of the data; the handle stays valid while its module is loaded.
LPVOID LockResource(HGLOBAL data);
// The bytes of a resource of a named type; 0 for the compiled kinds and a null resource.
DWORD SizeofResource(HMODULE module, HRSRC resource);
