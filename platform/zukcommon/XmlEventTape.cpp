#include "zukcommon/XmlEventTape.h"

#include <algorithm>
#include <exception>

namespace zuk {

namespace {

// Reads the tape in the order it was written.
class TapeReader {
public:
    explicit TapeReader(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_at == m_bytes.size(); }
    char kind() { return m_bytes[m_at++]; }

    std::size_t length() {
        std::size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(m_bytes[m_at++]);
            value |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0)
                return value;
        }
    }

    std::string_view text() {
        const std::size_t size = length();
        const std::string_view text = m_bytes.substr(m_at, size);
        m_at += size;
        return text;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

XmlEventTape::XmlEventTape(std::size_t documentBytes) {
    try {
        m_bytes = std::make_unique_for_overwrite<char[]>(documentBytes);
        m_capacity = documentBytes;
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

void XmlEventTape::replay(XmlEventSink& sink) const {
    // One event for all starts, its attributes' room kept from element to element; its texts
    // view the names and the tape.
    StartElementEvent event;
    TapeReader reader(std::string_view(m_bytes.get(), m_size));
    while (!reader.atEnd()) {
        switch (reader.kind()) {
        case kStart:
            event.name = m_names[reader.length()];
            event.attributes.resize(reader.length());
            for (auto& [name, value] : event.attributes) {
                name = m_names[reader.length()];
                value = reader.text();
            }
            sink.start(event);
            break;
        case kText:
            sink.text(reader.text());
            break;
        default:
            sink.end();
            break;
        }
    }
}

} // namespace zuk
