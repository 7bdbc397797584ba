// Parses a whole document with libxml2's SAX2 reader and hands its events to a sink as they
// come. Texts of the events are Windows-1252. The reader loads no DTD and no external entity,
// never uses the network, and refuses documents nested deeper than kMaxXmlDepth elements.
#pragma once

#include "zukcommon/XmlEvents.h"

#include <string>
#include <string_view>

namespace zuk {

constexpr int kMaxXmlDepth = 128;

// What a parse hands on, in document order. A sink sees the events of a document before the
// parser knows that all of it is well-formed: whoever must see nothing of a bad document keeps
// them on an XmlEventTape and replays it once the parse has succeeded. An event and its texts
// are valid during the call only.
class XmlEventSink {
public:
    virtual ~XmlEventSink() = default;
    virtual void start(const StartElementEvent& event) = 0;
    // One piece of character data.
    virtual void text(std::string_view text) = 0;
    virtual void end() = 0;
};

struct XmlParseResult {
    bool ok = false;
    // The failure came from bytes that are not valid in the document's encoding.
    bool encodingFault = false;
    int line = 0;
    std::string message;
};

// `document` holds the file's bytes, read in its declared encoding; with `asUtf8` the
// declaration is ignored and the bytes are read as UTF-8. Without a sink the parse only checks.
// An exception of the sink ends the parse and leaves ParseXml once the parser is freed.
XmlParseResult ParseXml(std::string_view document, bool asUtf8, XmlEventSink* sink);

} // namespace zuk
