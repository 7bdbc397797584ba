// The events of one parse kept compactly for later: attribute values and texts go into one
// byte string, each length as a variable-length number, and names once into a table that the
// string refers to by number, so the tape is shorter than the document's text. Replaying hands
// the same events to another sink in the same order.
#pragma once

#include "zukcommon/XmlEventRecorder.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

class XmlEventTape {
public:
    // Room for a tape as long as a document of `documentBytes`, about what it comes to, up to
    // 64 MiB: the tape then grows without moving. The size is a hint (a source that is no plain
    // file can tell one it never holds): room beyond that, or that cannot be had, is left to the
    // tape's growth.
    explicit XmlEventTape(std::size_t documentBytes = 0);
    XmlEventTape(const XmlEventTape&) = delete;
    XmlEventTape& operator=(const XmlEventTape&) = delete;

    // No events and no names, the room kept.
    void clear();

    // The number by which start() and attribute() refer to `name`: a new one at every call.
    std::size_t name(std::string_view name);
    // An element begins: its name, then as many attribute() calls as it has attributes.
    void start(std::size_t name, std::size_t attributeCount) {
        char* to = room(1 + 2 * kMaxLengthBytes);
        *to++ = kStart;
        to = PutLength(to, name);
        took(PutLength(to, attributeCount));
    }
    void attribute(std::size_t name, std::string_view value) {
        char* to = PutLength(PutLength(room(2 * kMaxLengthBytes + value.size()), name), value.size());
        std::memcpy(to, value.data(), value.size());
        took(to + value.size());
    }
    void end() {
        *room(1) = kEnd;
        ++m_size;
    }

    // A text put on in pieces as they come: openText() begins it and tells where, appendText()
    // adds a piece, closeText() ends it there. An empty text leaves nothing on the tape.
    // The kind and a length byte go on first: most texts are shorter than 128 bytes, and a
    // longer one moves along for the further bytes of its length.
    std::size_t openText() {
        char* to = room(2);
        to[0] = kText;
        to[1] = 0;
        const std::size_t mark = m_size;
        m_size += 2;
        return mark;
    }
    void appendText(std::string_view piece) {
        std::memcpy(room(piece.size()), piece.data(), piece.size());
        m_size += piece.size();
    }
    void closeText(std::size_t mark) {
        const std::size_t length = m_size - mark - 2;
        if (length == 0 || length >= 0x80)
            closeEmptyOrLongText(mark);
        else
            m_bytes[mark + 1] = static_cast<char>(length);
    }
    // Takes the text begun at `mark` off again, with what was put on after it.
    void dropText(std::size_t mark) { m_size = mark; }

    // Hands every event kept to `sink`, an XmlEventSink; what the sink throws passes on. The
    // sink's own type, so that a final one's steps join the loop that reads the tape.
    template <class Sink> void replay(Sink& sink) const {
        // One event for all starts, its attributes' room kept from element to element; its
        // texts view the names and the tape.
        StartElementEvent event;
        Reader reader(std::string_view(m_bytes.get(), m_size));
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

private:
    enum Kind : char { kStart = 'S', kText = 'T', kEnd = 'E' };
    // The most bytes a length takes: seven bits a byte.
    static constexpr std::size_t kMaxLengthBytes = 10;

    // Reads the tape in the order it was written.
    class Reader {
    public:
        explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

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

    // The free room at the end for `bytes` more, made when the tape has less: a piece is written
    // there, then counted into m_size.
    char* room(std::size_t bytes) {
        if (m_capacity - m_size < bytes)
            grow(bytes);
        return m_bytes.get() + m_size;
    }
    void grow(std::size_t bytes);
    void closeEmptyOrLongText(std::size_t mark);

    static char* PutLength(char* to, std::size_t length) {
        for (; length >= 0x80; length >>= 7)
            *to++ = static_cast<char>((length & 0x7f) | 0x80);
        *to++ = static_cast<char>(length);
        return to;
    }
    void took(const char* end) { m_size = static_cast<std::size_t>(end - m_bytes.get()); }

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::vector<std::string> m_names;
};

} // namespace zuk
