/*
 * Turns a resource handle, which is a pointer to its table entry, into data and size without
 * copying, unpacking the record of a named type to its raw bytes.
 */
#include "win/ResourceBytes.h"

namespace {

const win::ResourceEntry* EntryOf(HRSRC resource) {
    return reinterpret_cast<const win::ResourceEntry*>(resource);
}

const win::NamedTypeResource* NamedOf(HRSRC resource) {
    const win::ResourceEntry* entry = EntryOf(resource);
    return entry != nullptr && entry->type == win::kNamedTypeResource
               ? static_cast<const win::NamedTypeResource*>(entry->data)
               : nullptr;
}

} // namespace

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    if (resource == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (const win::NamedTypeResource* named = NamedOf(resource))
        return const_cast<unsigned char*>(named->bytes);
    // The const is cast away only to fit the handle type; the data is still the module's constant
    // table data.
    return const_cast<void*>(win::ResourceData(resource));
}

LPVOID LockResource(HGLOBAL data) {
    return data;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const win::NamedTypeResource* named = NamedOf(resource);
    return named != nullptr ? static_cast<DWORD>(named->size) : 0;
}
