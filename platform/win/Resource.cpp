/*
 * Keeps a process-wide registry of string and resource tables keyed by module handle, and answers
 * lookups from it. Registration objects add a table when built and erase it when destroyed; a
 * lookup copies the table's pointer and count under the lock and then scans the entries without
 * it, so a module must stay loaded while its texts or resources are in use. Separately, a
 * per-thread pointer selects the module state whose resource module is read and set.
 */
#include "win/Resource.h"

#include "win/Module.h"
#include "win/ResourceBytes.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <strings.h>

namespace win {

std::optional<ResourceTable> FindResourceTable(HMODULE module);

namespace {

// The tables of each module, of one kind (strings, other resources). Each registration gets a
// serial number of its own, so that a module loaded again at an address where another was is
// told apart from it.
template <class Table> class ModuleTables {
public:
    // Built on first use, because registrations run as static initialisers, whose order across
    // source files is not fixed.
    static ModuleTables& Instance() {
        static ModuleTables tables;
        return tables;
    }
    void Add(HMODULE module, const Table& table) {
        std::lock_guard<std::mutex> guard(m_lock);
        // A second registration for the same handle replaces the first. The serial is raised
        // before use and never lowered: the first is 1, so 0 stays free for "none", and removing
        // and adding a module again gives 2.
        m_tables[module] = {table, ++m_lastSerial};
    }
    void Remove(HMODULE module) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_tables.erase(module);
    }
    // The table registered for `module`.
    std::optional<Table> Find(HMODULE module) {
        std::lock_guard<std::mutex> guard(m_lock);
        auto found = m_tables.find(module);
        return found != m_tables.end() ? std::optional<Table>(found->second.table) : std::nullopt;
    }
    std::uint64_t Serial(HMODULE module) {
        std::lock_guard<std::mutex> guard(m_lock);
        auto found = m_tables.find(module);
        return found != m_tables.end() ? found->second.serial : 0;
    }

private:
    struct Registered {
        Table table;
        std::uint64_t serial;
    };
    std::mutex m_lock;
    std::map<HMODULE, Registered> m_tables;
    std::uint64_t m_lastSerial = 0;
};

// Null while no switch is in force on this thread, which then falls back to the program's state.
thread_local ModuleState* t_current = nullptr;

const char* FindIn(const StringTable& table, UINT id) {
    const StringResource* end = table.entries + table.count;
    const StringResource* found =
        std::find_if(table.entries, end, [id](const StringResource& entry) { return entry.id == id; });
    return found != end ? found->text : nullptr;
}

} // namespace

// The module is derived from the address of `table`, so the argument has to be the module's own
// static object, not a copy on the stack.
StringTableRegistration::StringTableRegistration(const StringTable& table) : m_module(ModuleOfAddress(&table)) {
    ModuleTables<StringTable>::Instance().Add(m_module, table);
}

StringTableRegistration::~StringTableRegistration() {
    ModuleTables<StringTable>::Instance().Remove(m_module);
}

const char* FindString(HMODULE module, UINT id) {
    auto table = ModuleTables<StringTable>::Instance().Find(module != nullptr ? module : GetModuleHandle(nullptr));
    return table ? FindIn(*table, id) : nullptr;
}

ResourceTableRegistration::ResourceTableRegistration(const ResourceTable& table) : m_module(ModuleOfAddress(&table)) {
    ModuleTables<ResourceTable>::Instance().Add(m_module, table);
}

ResourceTableRegistration::~ResourceTableRegistration() {
    ModuleTables<ResourceTable>::Instance().Remove(m_module);
}

// Takes the handle as given: a null one is not turned into the program here, so FindResource
// resolves it first.
std::optional<ResourceTable> FindResourceTable(HMODULE module) {
    return ModuleTables<ResourceTable>::Instance().Find(module);
}

std::uint64_t ResourceTableSerial(HMODULE module) {
    return ModuleTables<ResourceTable>::Instance().Serial(module != nullptr ? module : GetModuleHandle(nullptr));
}

ModuleState* ProgramModuleState() {
    static ModuleState program{GetModuleHandle(nullptr), GetModuleHandle(nullptr)};
    return &program;
}

ModuleState* CurrentModuleState() {
    return t_current != nullptr ? t_current : ProgramModuleState();
}

// Switches nest by remembering the previous pointer, so they must end in reverse order on the
// thread that made them.
ModuleStateSwitch::ModuleStateSwitch(ModuleState* state) : m_previous(t_current) {
    t_current = state;
}

ModuleStateSwitch::~ModuleStateSwitch() {
    t_current = m_previous;
}

// The program's resource module is read by every thread (the server's workers look texts up),
// so its switch is published atomically.
HINSTANCE GetResourceModule() {
    ModuleState* state = CurrentModuleState();
    return std::atomic_ref<HINSTANCE>(state->resource).load();
}

void SetResourceModule(HINSTANCE module) {
    std::atomic_ref<HINSTANCE>(CurrentModuleState()->resource).store(module);
}

const void* ResourceData(HRSRC resource) {
    return resource != nullptr ? reinterpret_cast<const ResourceEntry*>(resource)->data : nullptr;
}

} // namespace win

namespace {

// Whether `entry` is of `type`: a number, or a text naming the type in any letter case.
bool OfType(const win::ResourceEntry& entry, LPCSTR type) {
    // The number is looked up as the text "RCDATA"; the second call gets a real pointer, so the
    // recursion stops after one step.
    if (type == RT_RCDATA)
        return OfType(entry, "RCDATA");
    if (IS_INTRESOURCE(type))
        return entry.type == static_cast<UINT>(reinterpret_cast<UINT_PTR>(type));
    // The type is tested first, since only entries of this kind have `data` pointing at a
    // NamedTypeResource.
    return entry.type == win::kNamedTypeResource &&
           ::strcasecmp(static_cast<const win::NamedTypeResource*>(entry.data)->type, type) == 0;
}

} // namespace

HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type) {
    // A null type would count as the number 0, which equals kNamedTypeResource, and would match
    // every named entry.
    if (!IS_INTRESOURCE(name) || type == nullptr) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND); // resources have numeric ids only
        return nullptr;
    }
    if (module == nullptr)
        module = GetModuleHandle(nullptr);
    const auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
    std::optional<win::ResourceTable> table = win::FindResourceTable(module);
    bool typeFound = false;
    if (table)
        for (std::size_t i = 0; i < table->count; ++i) {
            const win::ResourceEntry& entry = table->entries[i];
            if (!OfType(entry, type))
                continue;
            // The handle is the address of the table's entry itself, so nothing is allocated or to
            // be freed.
            if (entry.id == id)
                return reinterpret_cast<HRSRC>(const_cast<win::ResourceEntry*>(&entry));
            // Matters for text types only: numeric ones report a missing name either way.
            typeFound = true;
        }
    // A type named by a text that the module lacks is reported as such, as the system does.
    SetLastError(typeFound || IS_INTRESOURCE(type) ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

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
    // With a `bufferMax` of 5, "Bereit" gives min(6, 4) = 4 and is stored as "Bere" plus the
    // terminator. The check above keeps `bufferMax` - 1 from going negative before the cast.
    std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(bufferMax - 1));
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
