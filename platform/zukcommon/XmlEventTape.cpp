#include "zukcommon/XmlEventTape.h"

#include <algorithm>
#include <exception>

namespace zuk {

XmlEventTape::XmlEventTape(std::size_t documentBytes) {
    // A file's size as the system tells it is no promise (a folder's is huge): the room taken in
    // advance is held to what the largest workspaces need, and a longer tape grows.
    constexpr std::size_t kMostRoomInAdvance = 64 * 1024 * 1024;
    const std::size_t room = std::min(documentBytes, kMostRoomInAdvance);
    try {
        m_bytes = std::make_unique_for_overwrite<char[]>(room);
        m_capacity = room;
    } catch (const std::exception&) {
    }
}

void XmlEventTape::clear() {
    m_size = 0;
    m_names.clear();
}

void XmlEventTape::grow(std::size_t bytes) {
    constexpr std::size_t kFirstRoom = 4096;
    const std::size_t capacity = std::max({2 * m_capacity, m_size + bytes, kFirstRoom});
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(m_bytes.get(), m_size, grown.get());
    m_bytes = std::move(grown);
    m_capacity = capacity;
}

std::size_t XmlEventTape::name(std::string_view name) {
    m_names.emplace_back(name);
    return m_names.size() - 1;
}

void XmlEventTape::closeEmptyOrLongText(std::size_t mark) {
    const std::size_t textAt = mark + 2;
    const std::size_t length = m_size - textAt;
    if (length == 0) {
        m_size = mark;
        return;
    }
    char lengthBytes[kMaxLengthBytes];
    const std::size_t lengthSize = static_cast<std::size_t>(PutLength(lengthBytes, length) - lengthBytes);
    if (lengthSize > 1) {
        room(lengthSize - 1);
        std::memmove(m_bytes.get() + textAt + lengthSize - 1, m_bytes.get() + textAt, length);
        m_size += lengthSize - 1;
    }
    std::copy_n(lengthBytes, lengthSize, m_bytes.get() + mark + 1);
}

} // namespace zuk
