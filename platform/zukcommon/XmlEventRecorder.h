// Parses a whole document with libxml2's SAX2 reader into a list of events, so that the tree
// builder hands nothing to its handlers unless the document is well-formed. Texts of the
// events are Windows-1252. The reader loads no DTD and no external entity, never uses the
// network, and refuses documents nested deeper than kMaxXmlDepth elements.
#pragma once

#include "zukcommon/XmlEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuk {

constexpr int kMaxXmlDepth = 128;

struct XmlEvent {
    enum class Kind { Start, Text, End };
    Kind kind;
    StartElementEvent start; // Kind::Start
    std::string text;        // Kind::Text: one piece of character data
};

struct XmlParseResult {
    bool ok = false;
    // The failure came from bytes that are not valid in the document's encoding.
    bool encodingFault = false;
    int line = 0;
    std::string message;
};

// `document` holds the file's bytes, read in its declared encoding; with `asUtf8` the
// declaration is ignored and the bytes are read as UTF-8.
XmlParseResult RecordXmlEvents(std::string_view document, bool asUtf8, std::vector<XmlEvent>& events);

} // namespace zuk
