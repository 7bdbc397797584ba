#include "win/Registry.h"

#include "win/RegistryStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using win::Hive;
using win::RegistryHive;
using win::RegistryNode;
using win::RegistryStore;
using Path = std::vector<std::string>;

struct PredefinedKey {
    ULONG_PTR value;
    Hive hive;
};
constexpr PredefinedKey kPredefinedKeys[] = {
    {0x80000000u, Hive::ClassesRoot}, {0x80000001u, Hive::CurrentUser}, {0x80000002u, Hive::LocalMachine}};

// Where an open key was found last: its node in the version of the hive read then. Versions are
// never changed once read, so a read of the same version finds the key again without walking its
// path: a key's values are read one call at a time.
struct FoundNode {
    std::mutex lock;
    std::weak_ptr<const RegistryHive> hive;
    const RegistryNode* node = nullptr;
};

// What an opened HKEY stands for: a hive, the key's path in it with the names as stored, and
// the access it was opened with.
struct OpenKey {
    Hive hive;
    std::shared_ptr<const Path> path; // shared with each call's reference, never changed
    REGSAM access;
    std::shared_ptr<FoundNode> found = std::make_shared<FoundNode>();
};

// The handles given out and not yet closed. A handle is looked up here before it is used, so
// that a closed, foreign or made-up one is refused without reading what it points to.
struct LiveHandles {
    std::mutex lock;
    std::unordered_set<const void*> handles;
};

LiveHandles& Live() {
    static LiveHandles live;
    return live;
}

struct KeyRef {
    Hive hive;
    std::shared_ptr<const Path> path;
    REGSAM access;
    std::shared_ptr<FoundNode> found; // null for a predefined key
};

const PredefinedKey* Predefined(HKEY key) {
    for (const PredefinedKey& predefined : kPredefinedKeys)
        if (reinterpret_cast<ULONG_PTR>(key) == predefined.value)
            return &predefined;
    return nullptr;
}

const std::shared_ptr<const Path>& HiveRoot() {
    static const std::shared_ptr<const Path> root = std::make_shared<const Path>();
    return root;
}

std::optional<KeyRef> Resolve(HKEY key) {
    if (const PredefinedKey* predefined = Predefined(key))
        return KeyRef{predefined->hive, HiveRoot(), KEY_ALL_ACCESS, nullptr};
    std::lock_guard<std::mutex> guard(Live().lock);
    if (Live().handles.count(key) == 0)
        return std::nullopt;
    const auto* open = static_cast<const OpenKey*>(key);
    return KeyRef{open->hive, open->path, open->access, open->found};
}

// Splits "A\B\C" into its names; empty names between separators are skipped.
Path SplitPath(LPCSTR subKey) {
    Path names;
    if (subKey == nullptr)
        return names;
    std::string_view text(subKey);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            names.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

Path Joined(Path base, const Path& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The path with each name as the store spells it, or nothing when a key is missing.
std::optional<Path> StoredPath(const RegistryHive& hive, const Path& path) {
    Path stored;
    const RegistryNode* node = &hive.Root();
    for (const std::string& name : path) {
        const win::RegistryChild* found = node->Entry(name);
        if (found == nullptr)
            return std::nullopt;
        stored.push_back(found->name);
        node = &found->node;
    }
    return stored;
}

HKEY NewHandle(Hive hive, Path path, REGSAM access) {
    auto* open = new OpenKey{hive, std::make_shared<const Path>(std::move(path)), access};
    std::lock_guard<std::mutex> guard(Live().lock);
    Live().handles.insert(open);
    return open;
}

// A batch's hive changes in place and has no owner that tells its versions apart: the key is
// looked for in it each time.
const RegistryNode* FindKey(const KeyRef& ref, const std::shared_ptr<const RegistryHive>& hive) {
    if (ref.found == nullptr || hive.use_count() == 0)
        return hive->Find(*ref.path);
    std::lock_guard<std::mutex> guard(ref.found->lock);
    if (ref.found->hive.lock() != hive) {
        ref.found->node = hive->Find(*ref.path);
        ref.found->hive = hive;
    }
    return ref.found->node;
}

// Reads the hive and finds the key; ERROR_KEY_DELETED for an open key that is gone.
LONG ReadKey(const KeyRef& ref, std::shared_ptr<const RegistryHive>& hive, const RegistryNode*& node) {
    DWORD result = RegistryStore::Read(ref.hive, hive, *ref.path);
    if (result != ERROR_SUCCESS)
        return static_cast<LONG>(result);
    node = FindKey(ref, hive);
    return node != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Settings and registrations that a program writes back unchanged at every start cost a read of
// the stored hive, not a change, which copies the whole hive under the lock.
std::optional<Path> StoredKey(const KeyRef& ref, const Path& below) {
    std::shared_ptr<const RegistryHive> stored;
    if (RegistryStore::ReadStored(ref.hive, stored) != ERROR_SUCCESS)
        return std::nullopt;
    return StoredPath(*stored, Joined(*ref.path, below));
}

bool HoldsValue(const KeyRef& ref, const std::string& name, DWORD type, const std::string& bytes) {
    std::shared_ptr<const RegistryHive> stored;
    if (RegistryStore::ReadStored(ref.hive, stored) != ERROR_SUCCESS)
        return false;
    const RegistryNode* node = stored->Find(*ref.path);
    const win::RegistryValue* value = node != nullptr ? node->Value(name) : nullptr;
    return value != nullptr && value->type == type && value->data == bytes;
}

// Runs a change on the key under the store's lock.
LONG ModifyKey(const KeyRef& ref, REGSAM needed, const std::function<DWORD(RegistryNode&, bool&)>& change) {
    if ((ref.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    return static_cast<LONG>(RegistryStore::Modify(ref.hive, [&](RegistryHive& hive, bool& changed) -> DWORD {
        RegistryNode* node = hive.Find(*ref.path);
        return node != nullptr ? change(*node, changed) : ERROR_KEY_DELETED;
    }));
}

// Copies bytes to a caller's buffer under the registry's size rules.
LONG CopyData(const std::string& bytes, LPBYTE data, LPDWORD size) {
    if (size == nullptr)
        return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    DWORD available = *size;
    *size = static_cast<DWORD>(bytes.size());
    if (data == nullptr)
        return ERROR_SUCCESS;
    if (bytes.size() > available)
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

// Copies a name with its terminator; `size` counts characters.
LONG CopyName(const std::string& text, LPSTR name, LPDWORD size) {
    if (name == nullptr || size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (text.size() >= *size)
        return ERROR_MORE_DATA;
    std::memcpy(name, text.c_str(), text.size() + 1);
    *size = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

std::string ValueName(LPCSTR name) {
    return name != nullptr ? std::string(name) : std::string();
}

} // namespace

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, SECURITY_ATTRIBUTES*, PHKEY result,
                    LPDWORD disposition) {
    auto ref = Resolve(key);
    if (!ref || result == nullptr)
        return ref ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    Path wanted = SplitPath(subKey);
    const REGSAM needed = wanted.empty() ? 0 : KEY_CREATE_SUB_KEY;
    if ((ref->access & needed) == needed) {
        if (std::optional<Path> existing = StoredKey(*ref, wanted)) {
            if (disposition != nullptr)
                *disposition = REG_OPENED_EXISTING_KEY;
            *result = NewHandle(ref->hive, std::move(*existing), access);
            return ERROR_SUCCESS;
        }
    }
    Path stored = *ref->path; // the names as the store spells them, which may differ in case from wanted ones
    bool created = false;
    LONG status = ModifyKey(*ref, needed, [&](RegistryNode& node, bool& changed) {
        RegistryNode* current = &node;
        for (const std::string& name : wanted) {
            bool made = false;
            RegistryNode& child = current->ChildOrNew(name, made);
            stored.push_back(current->Entry(name)->name);
            current = &child;
            created = created || made;
        }
        changed = created;
        return static_cast<DWORD>(ERROR_SUCCESS);
    });
    if (status != ERROR_SUCCESS)
        return status;
    if (disposition != nullptr)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(ref->hive, std::move(stored), access);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
    auto ref = Resolve(key);
    if (!ref || result == nullptr)
        return ref ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    std::shared_ptr<const RegistryHive> hive;
    const Path wanted = Joined(*ref->path, SplitPath(subKey));
    DWORD status = RegistryStore::Read(ref->hive, hive, wanted);
    if (status != ERROR_SUCCESS)
        return static_cast<LONG>(status);
    auto path = StoredPath(*hive, wanted);
    if (!path)
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(ref->hive, std::move(*path), access);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (Predefined(key) != nullptr)
        return ERROR_SUCCESS; // the predefined keys stay open
    {
        std::lock_guard<std::mutex> guard(Live().lock);
        if (Live().handles.erase(key) == 0)
            return ERROR_INVALID_HANDLE;
    }
    delete static_cast<OpenKey*>(key);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    std::shared_ptr<const RegistryHive> hive;
    const RegistryNode* node = nullptr;
    LONG status = ReadKey(*ref, hive, node);
    if (status != ERROR_SUCCESS)
        return status;
    const win::RegistryValue* value = node->Value(ValueName(valueName));
    if (value == nullptr)
        return ERROR_FILE_NOT_FOUND;
    if (type != nullptr)
        *type = value->type;
    return CopyData(value->data, data, size);
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    if (data == nullptr && size != 0)
        return ERROR_INVALID_PARAMETER;
    std::string bytes(reinterpret_cast<const char*>(data), data != nullptr ? size : 0);
    const std::string name = ValueName(valueName);
    if ((ref->access & KEY_SET_VALUE) == KEY_SET_VALUE && HoldsValue(*ref, name, type, bytes))
        return ERROR_SUCCESS;
    return ModifyKey(*ref, KEY_SET_VALUE, [&](RegistryNode& node, bool& changed) {
        // A value set meanwhile to what it is set to leaves the file as it is.
        const win::RegistryValue* stored = node.Value(name);
        changed = stored == nullptr || stored->type != type || stored->data != bytes;
        if (changed)
            node.SetValue(name, type, bytes);
        return static_cast<DWORD>(ERROR_SUCCESS);
    });
}

LONG RegSetKeyValue(HKEY key, LPCSTR subKey, LPCSTR valueName, DWORD type, const BYTE* data, DWORD size) {
    HKEY target = nullptr;
    const LONG created =
        RegCreateKeyEx(key, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &target, nullptr);
    if (created != ERROR_SUCCESS)
        return created;
    const LONG written = RegSetValueEx(target, valueName, 0, type, data, size);
    RegCloseKey(target);
    return written;
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    return ModifyKey(*ref, KEY_SET_VALUE, [&](RegistryNode& node, bool& changed) {
        changed = node.RemoveValue(ValueName(valueName));
        return static_cast<DWORD>(changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    });
}

namespace {

// Removes the key at `path` below `node`; `allowChildren` decides whether a key with sub-keys
// may go. An empty path empties `node` itself.
DWORD RemoveBelow(RegistryNode& node, const Path& path, bool allowChildren, bool& changed) {
    if (path.empty()) {
        if (!allowChildren)
            return ERROR_ACCESS_DENIED;
        changed = !node.ChildNodes().empty() || !node.Values().empty();
        node.Clear();
        return ERROR_SUCCESS;
    }
    RegistryNode* parent = &node;
    for (std::size_t i = 0; i + 1 < path.size() && parent != nullptr; ++i)
        parent = parent->Child(path[i]);
    RegistryNode* target = parent != nullptr ? parent->Child(path.back()) : nullptr;
    if (target == nullptr)
        return ERROR_FILE_NOT_FOUND;
    if (!allowChildren && !target->ChildNodes().empty())
        return ERROR_ACCESS_DENIED;
    changed = parent->RemoveChild(path.back());
    return ERROR_SUCCESS;
}

LONG DeleteKey(HKEY key, LPCSTR subKey, bool allowChildren) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    Path path = SplitPath(subKey);
    return ModifyKey(
        *ref, 0, [&](RegistryNode& node, bool& changed) { return RemoveBelow(node, path, allowChildren, changed); });
}

} // namespace

LONG RegDeleteKey(HKEY key, LPCSTR subKey) {
    if (subKey == nullptr || SplitPath(subKey).empty())
        return ERROR_INVALID_PARAMETER;
    return DeleteKey(key, subKey, false);
}

LONG RegDeleteTree(HKEY key, LPCSTR subKey) {
    return DeleteKey(key, subKey, true);
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass, LPDWORD classSize,
                  FILETIME* lastWriteTime) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    std::shared_ptr<const RegistryHive> hive;
    const RegistryNode* node = nullptr;
    LONG status = ReadKey(*ref, hive, node);
    if (status != ERROR_SUCCESS)
        return status;
    if (index >= node->ChildNodes().size())
        return ERROR_NO_MORE_ITEMS;
    auto child = std::next(node->ChildNodes().begin(), index);
    // Keys carry no class and no time of change here.
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0)
        *keyClass = '\0';
    if (classSize != nullptr)
        *classSize = 0;
    if (lastWriteTime != nullptr)
        *lastWriteTime = FILETIME{0, 0};
    return CopyName(child->second.name, name, nameSize);
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                  LPDWORD dataSize) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    std::shared_ptr<const RegistryHive> hive;
    const RegistryNode* node = nullptr;
    LONG status = ReadKey(*ref, hive, node);
    if (status != ERROR_SUCCESS)
        return status;
    if (index >= node->Values().size())
        return ERROR_NO_MORE_ITEMS;
    const win::RegistryValue& value = node->Values()[index];
    status = CopyName(value.name, name, nameSize);
    if (status != ERROR_SUCCESS)
        return status;
    if (type != nullptr)
        *type = value.type;
    return CopyData(value.data, data, dataSize);
}

LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD, LPDWORD subKeys, LPDWORD maxSubKeyLength,
                     LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                     LPDWORD securityDescriptorSize, FILETIME* lastWriteTime) {
    auto ref = Resolve(key);
    if (!ref)
        return ERROR_INVALID_HANDLE;
    std::shared_ptr<const RegistryHive> hive;
    const RegistryNode* node = nullptr;
    LONG status = ReadKey(*ref, hive, node);
    if (status != ERROR_SUCCESS)
        return status;
    DWORD longestKey = 0, longestName = 0, longestData = 0;
    for (const auto& [folded, child] : node->ChildNodes())
        longestKey = std::max(longestKey, static_cast<DWORD>(child.name.size()));
    for (const win::RegistryValue& value : node->Values()) {
        longestName = std::max(longestName, static_cast<DWORD>(value.name.size()));
        longestData = std::max(longestData, static_cast<DWORD>(value.data.size()));
    }
    const std::pair<LPDWORD, DWORD> outputs[] = {
        {subKeys, static_cast<DWORD>(node->ChildNodes().size())},
        {maxSubKeyLength, longestKey},
        {maxClassLength, 0},
        {values, static_cast<DWORD>(node->Values().size())},
        {maxValueNameLength, longestName},
        {maxValueLength, longestData},
        {securityDescriptorSize, 0},
    };
    for (const auto& [output, figure] : outputs)
        if (output != nullptr)
            *output = figure;
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0)
        keyClass[0] = '\0';
    if (classSize != nullptr)
        *classSize = 0;
    if (lastWriteTime != nullptr)
        *lastWriteTime = FILETIME{};
    return ERROR_SUCCESS;
}
