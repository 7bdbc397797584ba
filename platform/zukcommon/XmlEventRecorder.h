// Parses a whole document with libxml2's SAX2 reader and keeps its events on a tape as they
// come, for a sink to have once the whole document is known to be well-formed. Texts of the
// events are Windows-1252. The reader loads no DTD and no external entity, never uses the
// network, and refuses documents nested deeper than kMaxXmlDepth elements, a text of an element
// longer than kMaxXmlText bytes, as the parser itself refuses a longer attribute value, and a
// name longer than the parser's limit of 50000 bytes: what a file asks for is held to a few
// times its size.
#pragma once

#include "zukcommon/XmlEvents.h"

#include <ios>
#include <streambuf>
#include <string>
#include <string_view>

namespace zuk {

constexpr int kMaxXmlDepth = 128;
// The parser's own limit of an attribute value (XML_MAX_TEXT_LENGTH); a workspace's longest
// texts are a few kilobytes.
constexpr std::size_t kMaxXmlText = 10'000'000;

// What a replayed tape hands on, in document order. An event and its texts are valid during the
// call only.
class XmlEventSink {
public:
    virtual ~XmlEventSink() = default;
    virtual void start(const StartElementEvent& event) = 0;
    // The character data between two starts or ends of elements, comments and processing
    // instructions included in it; none that is only white space in an element with child
    // elements.
    virtual void text(std::string_view text) = 0;
    virtual void end() = 0;
};

struct XmlParseResult {
    bool ok = false;
    // The failure came from bytes that are not valid in the document's encoding.
    bool encodingFault = false;
    // The failure came from the source, which could not be read on.
    bool readFault = false;
    int line = 0;
    std::string message;
};

class XmlEventTape;

// `document` holds the file's bytes, read in its declared encoding; with `asUtf8` the
// declaration is ignored and the bytes are read as UTF-8. The events go on `tape`, which holds
// those read before a fault when the document is not well-formed; without a tape the parse only
// checks. An exception of the tape ends the parse and leaves ParseXml once the parser is freed.
XmlParseResult ParseXml(std::string_view document, bool asUtf8, XmlEventTape* tape);
// The same for a document that the parser reads from `source` as it goes, `size` bytes long as
// far as the source can tell (below 0 when it cannot).
XmlParseResult ParseXml(std::streambuf& source, std::streamsize size, bool asUtf8, XmlEventTape* tape);
// The name of the root element of the document that `source` reads (Windows-1252), read as
// ParseXml reads it (in its declared or detected encoding, UTF-16 among them, a document type
// and its comments passed over); the parse stops at the root's start. Empty when the document's
// start is not well-formed or ends before the root.
std::string ParseXmlRootName(std::streambuf& source);

} // namespace zuk
