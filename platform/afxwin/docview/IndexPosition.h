// POSITION over a vector: the index of the next element plus one, so that null ends a walk.
#pragma once

#include "afx/Position.h"

#include <cstdint>
#include <vector>

namespace afxwin {

template <class T> POSITION FirstPosition(const std::vector<T>& items) {
    return items.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

// The element at `position` (a default one past the end), moving `position` to the next.
template <class T> T NextAt(const std::vector<T>& items, POSITION& position) {
    const auto index = reinterpret_cast<std::uintptr_t>(position);
    if (index == 0 || index > items.size()) {
        position = nullptr;
        return T{};
    }
    position = index < items.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return items[index - 1];
}

} // namespace afxwin
