#include "app/records/CVARDOXml.h"

#include <array>
#include <cstdint>

CVARDOXml::TableMemo* CVARDOXml::Memo(const void* table, std::size_t size, bool& fresh) {
    // A place a table: the first table to take a place keeps it, so that no two tables that
    // share one take it from each other in turn; the other is looked through from the start.
    constexpr std::size_t kPlaces = 512;
    thread_local std::array<TableMemo, kPlaces> memos;
    const auto address = reinterpret_cast<std::uintptr_t>(table);
    TableMemo& memo = memos[(address >> 3 ^ address >> 12) % kPlaces];
    if (memo.table == nullptr) {
        memo.table = table;
        memo.size = size;
        fresh = true;
    }
    return memo.table == table && memo.size == size ? &memo : nullptr;
}
