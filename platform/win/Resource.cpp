#include "win/Resource.h"

#include "win/Module.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace win {
namespace {

struct Registry {
    std::mutex lock;
    std::map<HMODULE, StringTable> tables;
};

Registry& Tables() {
    static Registry registry;
    return registry;
}

std::atomic<HINSTANCE>& ResourceModule() {
    static std::atomic<HINSTANCE> module{GetModuleHandle(nullptr)};
    return module;
}

const char* FindIn(const StringTable& table, UINT id) {
    const StringResource* end = table.entries + table.count;
    const StringResource* found =
        std::find_if(table.entries, end, [id](const StringResource& entry) { return entry.id == id; });
    return found != end ? found->text : nullptr;
}

// A library registered through another copy of this layer offers its table by export.
const StringTable* ExportedTable(HMODULE module) {
    auto* exported = reinterpret_cast<const StringTable* const*>(GetProcAddress(module, WIN_STRING_TABLE_SYMBOL));
    return exported != nullptr ? *exported : nullptr;
}

} // namespace

StringTableRegistration::StringTableRegistration(const StringTable& table) : m_module(ModuleOfAddress(&table)) {
    std::lock_guard<std::mutex> guard(Tables().lock);
    Tables().tables[m_module] = table;
}

StringTableRegistration::~StringTableRegistration() {
    std::lock_guard<std::mutex> guard(Tables().lock);
    Tables().tables.erase(m_module);
}

const char* FindString(HMODULE module, UINT id) {
    if (module == nullptr)
        module = GetModuleHandle(nullptr);
    {
        std::lock_guard<std::mutex> guard(Tables().lock);
        auto found = Tables().tables.find(module);
        if (found != Tables().tables.end())
            return FindIn(found->second, id);
    }
    const StringTable* exported = ExportedTable(module);
    return exported != nullptr ? FindIn(*exported, id) : nullptr;
}

HINSTANCE GetResourceModule() {
    return ResourceModule().load();
}

void SetResourceModule(HINSTANCE module) {
    ResourceModule().store(module);
}

} // namespace win

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
    if (buffer == nullptr || bufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const char* text = win::FindString(instance, id);
    if (text == nullptr) {
        buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(bufferMax - 1));
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
