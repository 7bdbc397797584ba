#include "zukcommon/XmlEventTape.h"

namespace zuk {

namespace {

enum Kind : char { kStart = 'S', kText = 'T', kEnd = 'E' };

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

std::size_t XmlEventTape::name(std::string_view name) {
    m_names.emplace_back(name);
    return m_names.size() - 1;
}

void XmlEventTape::start(std::size_t name, std::size_t attributeCount) {
    Piece piece;
    piece.put(kStart);
    piece.putLength(name);
    piece.putLength(attributeCount);
    append(piece);
}

void XmlEventTape::attribute(std::size_t name, std::string_view value) {
    Piece piece;
    piece.putLength(name);
    piece.putLength(value.size());
    append(piece);
    m_bytes.append(value);
}

void XmlEventTape::text(std::string_view text) {
    Piece piece;
    piece.put(kText);
    piece.putLength(text.size());
    append(piece);
    m_bytes.append(text);
}

void XmlEventTape::end() {
    m_bytes += kEnd;
}

void XmlEventTape::replay(XmlEventSink& sink) const {
    // One event for all starts: its strings keep their room from element to element.
    StartElementEvent event;
    TapeReader reader(m_bytes);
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
