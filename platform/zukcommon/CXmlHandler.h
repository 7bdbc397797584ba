// Base of everything that reads itself from or writes itself to an XML document.
//
// Reading: the tree reader calls startElement on the handler of the enclosing element for every
// child element; the handler it returns receives that child's own children, its character data
// (data, once, when the element ends, and never for white space between child elements) and its
// endElement. Returning gSwallowTagSet skips the element with everything inside it.
//
// Writing: streamElement writes the object as one element named `tag`, indented `depth` levels.
#pragma once

#include "zukcommon/XmlEvents.h"

#include <ostream>
#include <string>
#include <string_view>

namespace zuk {

class CXmlHandler {
public:
    CXmlHandler() = default;
    CXmlHandler(const CXmlHandler&) = default;
    CXmlHandler& operator=(const CXmlHandler&) = default;

    // The handler for a child element that begins.
    virtual CXmlHandler* startElement(const StartElementEvent& event) = 0;
    // Writes the element; false when the stream failed.
    virtual bool streamElement(std::ostream& stream, std::string tag, int depth) const = 0;
    // streamElement for a tag the caller holds as text, such as a record's table of element
    // names: a value writes its line without a string of its own for the tag.
    virtual bool streamElementNamed(std::ostream& stream, std::string_view tag, int depth) const;
    // The element ended; false reports a failure to the reader.
    virtual bool endElement();
    // The element's character data. Records that hold only child elements keep this default,
    // which ignores it.
    virtual void data(const DataEvent& event);
    virtual ~CXmlHandler() = default;

    // The name of the element that starts.
    static std::string getString(const StartElementEvent& event);
    // The value of the element's attribute `name` (exact match), empty when it has none.
    static std::string getAttribute(std::string_view name, const StartElementEvent& event);
    // Writes the indentation of `depth` levels: one tab a level.
    static std::ostream& tabs(std::ostream& stream, int depth);
};

// Skips an element together with everything inside it.
extern CXmlHandler* const gSwallowTagSet;
// Ignores an element; for a startElement that could not create the object it should return.
extern CXmlHandler* const gNullHandler;

} // namespace zuk
