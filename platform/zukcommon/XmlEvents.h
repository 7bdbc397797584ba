// The events that the tree reader hands to the handlers. All texts are Windows-1252, the
// system's 8-bit text, whatever the encoding of the document was.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuk {

// The start of an element: its name and its attributes in document order, entities resolved.
// A default-constructed event names no element. The texts are the reader's, valid during the
// call that hands the event over: a handler that keeps one copies it.
struct StartElementEvent {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

// The character data of one element, delivered once when the element ends.
struct DataEvent {
    std::string text;
};

} // namespace zuk

// Model classes spell the event types without the namespace.
using zuk::DataEvent;
using zuk::StartElementEvent;
