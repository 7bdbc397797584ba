#include "afxwin/gdi/GlobalMemory.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace {

struct Block {
    std::vector<BYTE> bytes;
    int locks = 0;
};

// Blocks may be made on any thread and handed to the GUI thread, so the table is guarded.
struct Blocks {
    std::mutex mutex;
    std::map<std::uintptr_t, Block> blocks;
    std::uintptr_t next = 0x60000;
};

Blocks& Table() {
    static auto& table = *new Blocks; // lives as long as the process
    return table;
}

} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T dwBytes) {
    Blocks& table = Table();
    std::lock_guard lock(table.mutex);
    Block block;
    try {
        block.bytes.assign(dwBytes, 0); // zeroed always: GMEM_ZEROINIT asks no more than that
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    table.next += 4;
    table.blocks.emplace(table.next, std::move(block));
    return reinterpret_cast<HGLOBAL>(table.next);
}

LPVOID GlobalLock(HGLOBAL hMem) {
    Blocks& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.blocks.find(reinterpret_cast<std::uintptr_t>(hMem));
    if (found == table.blocks.end())
        return nullptr;
    ++found->second.locks;
    // An empty block still answers a valid address, as a zero-byte allocation does.
    static BYTE empty = 0;
    return found->second.bytes.empty() ? &empty : found->second.bytes.data();
}

BOOL GlobalUnlock(HGLOBAL hMem) {
    Blocks& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.blocks.find(reinterpret_cast<std::uintptr_t>(hMem));
    if (found == table.blocks.end() || found->second.locks == 0)
        return FALSE;
    return --found->second.locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL hMem) {
    Blocks& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.blocks.find(reinterpret_cast<std::uintptr_t>(hMem));
    return found != table.blocks.end() ? found->second.bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
    Blocks& table = Table();
    std::lock_guard lock(table.mutex);
    return table.blocks.erase(reinterpret_cast<std::uintptr_t>(hMem)) > 0 ? nullptr : hMem;
}
