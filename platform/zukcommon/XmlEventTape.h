// The events of one parse kept compactly for later: names, attributes and texts go into one
// byte string, each length as a variable-length number, so the tape is about as long as the
// document's text. Replaying hands the same events to another sink in the same order.
#pragma once

#include "zukcommon/XmlEventRecorder.h"

#include <string>
#include <string_view>

namespace zuk {

class XmlEventTape {
public:
    // Room for a tape as long as a document of `documentBytes`, about what it comes to: the
    // tape then grows without moving.
    explicit XmlEventTape(std::size_t documentBytes = 0) { m_bytes.reserve(documentBytes); }

    // An element begins: its name, then as many attribute() calls as it has attributes.
    void start(std::string_view name, std::size_t attributeCount);
    void attribute(std::string_view name, std::string_view value);
    void text(std::string_view text);
    void end();

    // Hands every event kept to `sink`; what the sink throws passes on.
    void replay(XmlEventSink& sink) const;

private:
    void appendLength(std::size_t length);
    void appendText(std::string_view text);

    std::string m_bytes;
};

} // namespace zuk
