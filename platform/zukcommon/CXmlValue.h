// A handler that holds the value of one element: it takes the element's text when read and
// writes itself as one line "<tag>text</tag>" at the given depth. The text forms are XmlText's.
#pragma once

#include "zukcommon/CXmlHandler.h"

#include <string>

namespace zuk {

class CXmlValue : public CXmlHandler {
public:
    // A value has no child elements: any that appear are skipped.
    CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    bool streamElementNamed(std::ostream& stream, std::string_view tag, int depth) const override;
    // A text that does not read as the value leaves it unchanged, with a warning in the log.
    void data(const DataEvent& event) override;

protected:
    virtual std::string valueText() const = 0;
    virtual bool setValueText(const std::string& text) = 0;
};

} // namespace zuk
