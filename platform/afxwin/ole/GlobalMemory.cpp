/*
 * Keeps every global block as a byte vector in one process-wide table and gives out the table's
 * numbers as handles. Allocation adds an entry; lock, size and free find it again by its number.
 * The mutex covers the table lookup, not the use of the bytes afterwards.
 */
#include "afxwin/ole/GlobalMemory.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace {

// Blocks may be handed between threads (a drop runs where its target lives), so the table is
// guarded.
struct BlockTable {
    std::mutex mutex;
    std::map<std::uintptr_t, std::vector<BYTE>> blocks;
    // Only counts up, so a freed number is not handed to a later block.
    std::uintptr_t next = 0x20000;
};

BlockTable& Blocks() {
    static BlockTable table;
    return table;
}

std::uintptr_t Key(HGLOBAL memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

} // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    BlockTable& table = Blocks();
    std::lock_guard<std::mutex> guard(table.mutex);
    try {
        // Every block is zeroed: the flag only promises what is given anyway.
        const std::uintptr_t key = table.next++;
        table.blocks.emplace(key, std::vector<BYTE>(bytes, 0));
        return reinterpret_cast<HGLOBAL>(key);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

LPVOID GlobalLock(HGLOBAL memory) {
    BlockTable& table = Blocks();
    std::lock_guard<std::mutex> guard(table.mutex);
    const auto found = table.blocks.find(Key(memory));
    // A zero-byte block locks to null just as an unknown handle does. Otherwise the pointer holds
    // until GlobalFree: the vector is never resized, and map entries stay put when others come or
    // go.
    return found == table.blocks.end() || found->second.empty() ? nullptr : found->second.data();
}

BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;
}

std::size_t GlobalSize(HGLOBAL memory) {
    BlockTable& table = Blocks();
    std::lock_guard<std::mutex> guard(table.mutex);
    const auto found = table.blocks.find(Key(memory));
    return found == table.blocks.end() ? 0 : found->second.size();
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    BlockTable& table = Blocks();
    std::lock_guard<std::mutex> guard(table.mutex);
    return table.blocks.erase(Key(memory)) != 0 ? nullptr : memory;
}
