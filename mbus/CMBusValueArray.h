// The values of one decoded telegram, in telegram order. The values live in one block, so a
// telegram costs one allocation for its values rather than one per record; a subscript gives a
// pointer to the value, as the typed pointer array callers know did.
#pragma once

#include "mbus/CMBusValue.h"

#include <cstddef>
#include <vector>

class CMBusValueArray {
public:
    using iterator = std::vector<CMBusValue>::iterator;
    using const_iterator = std::vector<CMBusValue>::const_iterator;

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    // The capacity stays, so a decoder used again for the next telegram reuses it.
    void clear() { m_values.clear(); }
    void reserve(std::size_t count) { m_values.reserve(count); }

    CMBusValue* operator[](std::size_t index) { return &m_values[index]; }
    const CMBusValue* operator[](std::size_t index) const { return &m_values[index]; }

    // A new value at the end; references to earlier values may move.
    CMBusValue& emplace_back() { return m_values.emplace_back(); }
    void push_back(const CMBusValue& value) { m_values.push_back(value); }
    void pop_back() { m_values.pop_back(); }
    CMBusValue& back() { return m_values.back(); }

    iterator begin() { return m_values.begin(); }
    iterator end() { return m_values.end(); }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }

private:
    std::vector<CMBusValue> m_values;
};
