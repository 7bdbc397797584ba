/*
 * Walks /proc once to record the id and executable name of each running process, then hands the
 * records out one by one. CreateToolhelp32Snapshot returns the handle of a Snapshot object;
 * Process32First and Process32Next find the object by that handle and advance its cursor in Fill.
 * The list is fixed at creation, so processes started later do not appear.
 */
#include "win/ToolHelp.h"

#include "win/KernelObject.h"
#include "win/Process.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct Entry {
    DWORD id;
    std::string name;
};

class Snapshot : public win::KernelObject {
public:
    std::vector<Entry> entries;
    // The entry Fill hands out next; it belongs to the snapshot, so all users of one handle share
    // it.
    std::size_t next = 0;
};

bool IsProcessFolder(const std::filesystem::directory_entry& folder) {
    const std::string name = folder.path().filename().string();
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

BOOL Fill(Snapshot* snapshot, LPPROCESSENTRY32 entry) {
    if (snapshot == nullptr || entry == nullptr || entry->dwSize < sizeof(PROCESSENTRY32)) {
        SetLastError(snapshot == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (snapshot->next >= snapshot->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    const Entry& found = snapshot->entries[snapshot->next++];
    // The reset below clears dwSize too, so the caller's value is kept and put back.
    const DWORD size = entry->dwSize;
    *entry = PROCESSENTRY32{};
    entry->dwSize = size;
    entry->th32ProcessID = found.id;
    // The entry was just zeroed and its last byte is never written, so a name cut short still ends
    // with a zero.
    std::strncpy(entry->szExeFile, found.name.c_str(), MAX_PATH - 1);
    return TRUE;
}

} // namespace

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
    if ((flags & TH32CS_SNAPPROCESS) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // A process that ends during the walk is left out; a walk that cannot go on fails whole.
    std::error_code error;
    std::filesystem::directory_iterator folder("/proc", error);
    auto snapshot = std::make_unique<Snapshot>();
    for (; !error && folder != std::filesystem::directory_iterator(); folder.increment(error)) {
        if (!IsProcessFolder(*folder))
            continue;
        // IsProcessFolder admits only non-empty names of digits, so stoul finds a number here.
        const auto id = static_cast<DWORD>(std::stoul(folder->path().filename().string()));
        if (!win::ProcessRuns(id))
            continue;
        std::string name = win::ProcessExecutableName(id);
        if (win::ProcessRuns(id)) // not gone before its name was read
            snapshot->entries.push_back(Entry{id, std::move(name)});
    }
    if (error) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return snapshot.release()->ToHandle();
}

BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry) {
    auto* object = win::ObjectOf<Snapshot>(snapshot);
    // Only rewinds; a handle that is no snapshot is left for Fill to refuse.
    if (object != nullptr)
        object->next = 0;
    return Fill(object, entry);
}

BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry) {
    return Fill(win::ObjectOf<Snapshot>(snapshot), entry);
}
