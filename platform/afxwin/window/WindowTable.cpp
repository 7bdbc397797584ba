/*
 * Owns the record of each window and keeps three indexes beside the main map: all handles in
 * order, handles by parent, and handles by widget. Add and Remove keep the map and the ordered
 * list together, while SetParent and SetWidget move a record between index entries. A parent or
 * widget changed without them would leave its index stale. The handle lists stay sorted, which the
 * binary searches depend on.
 */
#include "afxwin/window/WindowTable.h"

#include <algorithm>

namespace afxwin {
namespace {

// Handles grow with creation, so sorted order is creation order. A window moved to a new parent
// takes its place by age: 0x10008 goes between 0x10004 and 0x1000C.
void InsertInOrder(std::vector<HWND>& handles, HWND handle) {
    handles.insert(std::lower_bound(handles.begin(), handles.end(), handle), handle);
}

void EraseInOrder(std::vector<HWND>& handles, HWND handle) {
    auto found = std::lower_bound(handles.begin(), handles.end(), handle);
    if (found != handles.end() && *found == handle)
        handles.erase(found);
}

} // namespace

WindowTable& WindowTable::Instance() {
    static auto& table = *new WindowTable; // lives as long as the process
    return table;
}

WindowRecord& WindowTable::Add() {
    m_next += 4; // never a valid address of anything, never reused
    auto record = std::make_unique<WindowRecord>();
    record->handle = reinterpret_cast<HWND>(m_next);
    // The record lives on the heap, so this reference stays good after the pointer moves into the
    // map and when the map rehashes.
    WindowRecord& added = *record;
    m_records.emplace(m_next, std::move(record));
    // The new handle is the greatest so far, so appending keeps the list sorted.
    m_order.push_back(added.handle);
    return added;
}

WindowRecord* WindowTable::Find(HWND handle) {
    auto found = m_records.find(reinterpret_cast<UINT_PTR>(handle));
    return found != m_records.end() ? found->second.get() : nullptr;
}

void WindowTable::Remove(HWND handle) {
    auto found = m_records.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == m_records.end())
        return;
    WindowRecord& record = *found->second;
    // The temporary outlives its record here, so a pointer to it stays usable until
    // DeleteTemporaries runs.
    if (record.temporary)
        m_retired.push_back(std::move(record.temporary));
    // Both indexes are cleared while the record still exists, because they are searched by the
    // parent and widget stored in it.
    SetParent(record, nullptr);
    SetWidget(record, nullptr);
    m_records.erase(found);
    EraseInOrder(m_order, handle);
}

void WindowTable::SetParent(WindowRecord& record, HWND parent) {
    // The old parent finds the old list, so this comes before the new parent is stored. Null is
    // never a key, so a window without a parent is in no list.
    if (auto siblings = m_byParent.find(record.parent); siblings != m_byParent.end()) {
        EraseInOrder(siblings->second, record.handle);
        if (siblings->second.empty())
            m_byParent.erase(siblings);
    }
    record.parent = parent;
    if (parent != nullptr)
        InsertInOrder(m_byParent[parent], record.handle);
}

void WindowTable::SetWidget(WindowRecord& record, QWidget* widget) {
    // The entry goes only if it still names this window: another window's widget may have received
    // the same address and taken the entry over.
    if (auto indexed = m_byWidget.find(record.indexedWidget);
        indexed != m_byWidget.end() && indexed->second == record.handle)
        m_byWidget.erase(indexed);
    record.widget = widget;
    record.indexedWidget = widget;
    if (widget != nullptr)
        m_byWidget[widget] = record.handle;
}

void WindowTable::DeleteTemporaries() {
    for (auto& [handle, record] : m_records)
        record->temporary.reset();
    m_retired.clear();
}

std::vector<HWND> WindowTable::Children(HWND parent) const {
    std::vector<HWND> result;
    auto under = m_byParent.find(parent);
    if (under == m_byParent.end())
        return result;
    // A window can have a parent without being WS_CHILD; such a window is filed here but left out
    // of the result.
    for (HWND handle : under->second)
        if (auto found = m_records.find(reinterpret_cast<UINT_PTR>(handle));
            found != m_records.end() && (found->second->style & WS_CHILD))
            result.push_back(handle);
    return result;
}

namespace {

template <class Select>
std::vector<HWND> Collect(const std::vector<HWND>& order, const WindowTable& table, Select select) {
    std::vector<HWND> result;
    // Find is not const, though it changes nothing, hence the cast.
    auto& lookup = const_cast<WindowTable&>(table);
    for (HWND handle : order)
        if (WindowRecord* record = lookup.Find(handle); record != nullptr && select(*record))
            result.push_back(handle);
    return result;
}

} // namespace

std::vector<HWND> WindowTable::Owned(HWND owner) const {
    return Collect(m_order, *this,
                   [owner](const WindowRecord& r) { return !(r.style & WS_CHILD) && r.owner == owner; });
}

std::vector<HWND> WindowTable::TopLevel() const {
    return Collect(m_order, *this, [](const WindowRecord& r) { return !(r.style & WS_CHILD); });
}

WindowRecord* WindowTable::FromWidget(const QWidget* widget) {
    auto found = m_byWidget.find(widget);
    if (found == m_byWidget.end())
        return nullptr;
    WindowRecord* record = Find(found->second);
    // A widget Qt deleted while its window lived may have left its address to a new one.
    return record != nullptr && record->widget == widget ? record : nullptr;
}

WindowRecord* FindWindowRecord(HWND handle) {
    return WindowTable::Instance().Find(handle);
}

} // namespace afxwin
