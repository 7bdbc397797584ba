#include "zukcommon/CXmlHandler.h"

#include <algorithm>

namespace zuk {

namespace {

// Answers every child with itself, so the whole subtree ends up here and is dropped.
class SwallowHandler : public CXmlHandler {
public:
    CXmlHandler* startElement(const StartElementEvent&) override { return this; }
    bool streamElement(std::ostream&, std::string, int) const override { return true; }
};

// Takes the element, stores nothing and skips what is inside it.
class NullHandler : public CXmlHandler {
public:
    CXmlHandler* startElement(const StartElementEvent&) override { return gSwallowTagSet; }
    bool streamElement(std::ostream&, std::string, int) const override { return true; }
};

SwallowHandler gSwallowHandler;
NullHandler gNullHandlerObject;

} // namespace

CXmlHandler* const gSwallowTagSet = &gSwallowHandler;
CXmlHandler* const gNullHandler = &gNullHandlerObject;

bool CXmlHandler::streamElementNamed(std::ostream& stream, std::string_view tag, int depth) const {
    return streamElement(stream, std::string(tag), depth);
}

bool CXmlHandler::endElement() {
    return true;
}

void CXmlHandler::data(const DataEvent&) {}

std::string CXmlHandler::getString(const StartElementEvent& event) {
    return std::string(event.name);
}

std::string CXmlHandler::getAttribute(std::string_view name, const StartElementEvent& event) {
    for (const auto& [attributeName, value] : event.attributes) {
        if (attributeName == name)
            return std::string(value);
    }
    return {};
}

std::ostream& CXmlHandler::tabs(std::ostream& stream, int depth) {
    // Every line of a document starts here: its tabs go in one write, not one a character.
    static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    constexpr int kCount = sizeof kTabs - 1;
    for (int left = depth; left > 0; left -= kCount)
        stream.write(kTabs, std::min(left, kCount));
    return stream;
}

} // namespace zuk
