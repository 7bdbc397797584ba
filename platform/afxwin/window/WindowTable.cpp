#include "afxwin/window/WindowTable.h"

#include <algorithm>

namespace afxwin {

WindowTable& WindowTable::Instance() {
    static auto& table = *new WindowTable; // lives as long as the process
    return table;
}

WindowRecord& WindowTable::Add() {
    m_next += 4; // never a valid address of anything, never reused
    auto record = std::make_unique<WindowRecord>();
    record->handle = reinterpret_cast<HWND>(m_next);
    WindowRecord& added = *record;
    m_records.emplace(m_next, std::move(record));
    m_order.push_back(added.handle);
    return added;
}

WindowRecord* WindowTable::Find(HWND handle) {
    auto found = m_records.find(reinterpret_cast<UINT_PTR>(handle));
    return found != m_records.end() ? found->second.get() : nullptr;
}

void WindowTable::Remove(HWND handle) {
    if (auto found = m_records.find(reinterpret_cast<UINT_PTR>(handle));
        found != m_records.end() && found->second->temporary)
        m_retired.push_back(std::move(found->second->temporary));
    m_records.erase(reinterpret_cast<UINT_PTR>(handle));
    m_order.erase(std::remove(m_order.begin(), m_order.end(), handle), m_order.end());
}

void WindowTable::DeleteTemporaries() {
    for (auto& [handle, record] : m_records)
        record->temporary.reset();
    m_retired.clear();
}

namespace {

template <class Select> std::vector<HWND> Collect(const std::vector<HWND>& order, WindowTable& table, Select select) {
    std::vector<HWND> result;
    for (HWND handle : order)
        if (WindowRecord* record = table.Find(handle); record != nullptr && select(*record))
            result.push_back(handle);
    return result;
}

} // namespace

std::vector<HWND> WindowTable::Children(HWND parent) const {
    auto& self = const_cast<WindowTable&>(*this);
    return Collect(m_order, self,
                   [parent](const WindowRecord& r) { return (r.style & WS_CHILD) && r.parent == parent; });
}

std::vector<HWND> WindowTable::Owned(HWND owner) const {
    auto& self = const_cast<WindowTable&>(*this);
    return Collect(m_order, self, [owner](const WindowRecord& r) { return !(r.style & WS_CHILD) && r.owner == owner; });
}

std::vector<HWND> WindowTable::TopLevel() const {
    auto& self = const_cast<WindowTable&>(*this);
    return Collect(m_order, self, [](const WindowRecord& r) { return !(r.style & WS_CHILD); });
}

WindowRecord* WindowTable::FromWidget(const QWidget* widget) {
    for (auto& [key, record] : m_records)
        if (record->widget == widget)
            return record.get();
    return nullptr;
}

WindowRecord* FindWindowRecord(HWND handle) {
    return WindowTable::Instance().Find(handle);
}

} // namespace afxwin
