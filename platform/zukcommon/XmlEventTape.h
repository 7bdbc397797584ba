// The events of one parse kept compactly for later: attribute values and texts go into one
// byte string, each length as a variable-length number, and names once into a table that the
// string refers to by number, so the tape is shorter than the document's text. Replaying hands
// the same events to another sink in the same order.
#pragma once

#include "zukcommon/XmlEventRecorder.h"

#include <string>
#include <exception>
#include <string_view>
#include <vector>

namespace zuk {

class XmlEventTape {
public:
    // Room for a tape as long as a document of `documentBytes`, about what it comes to: the
    // tape then grows without moving. The size is a hint (a source that is no plain file can
    // tell one it never holds): room that cannot be had is left to the tape's growth.
    explicit XmlEventTape(std::size_t documentBytes = 0) {
        try {
            m_bytes.reserve(documentBytes);
        } catch (const std::exception&) {
        }
    }

    // The number by which start() and attribute() refer to `name`: a new one at every call.
    std::size_t name(std::string_view name);
    // An element begins: its name, then as many attribute() calls as it has attributes.
    void start(std::size_t name, std::size_t attributeCount);
    void attribute(std::size_t name, std::string_view value);
    void text(std::string_view text);
    void end();

    // Hands every event kept to `sink`; what the sink throws passes on.
    void replay(XmlEventSink& sink) const;

private:
    // The kind and lengths of an event, put together before they go on the tape in one append.
    struct Piece {
        void put(char byte) { bytes[size++] = byte; }
        void putLength(std::size_t length) {
            for (; length >= 0x80; length >>= 7)
                put(static_cast<char>((length & 0x7f) | 0x80));
            put(static_cast<char>(length));
        }

        // A kind and two lengths of up to ten bytes each.
        char bytes[21];
        std::size_t size = 0;
    };

    void append(const Piece& piece) { m_bytes.append(piece.bytes, piece.size); }

    std::string m_bytes;
    std::vector<std::string> m_names;
};

} // namespace zuk
