#include "zukcommon/CXmlValue.h"

#include "zukcommon/Log.h"
#include "zukcommon/XmlText.h"

#include <string>

namespace zuk {

CXmlHandler* CXmlValue::startElement(const StartElementEvent&) {
    return gSwallowTagSet;
}

bool CXmlValue::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return streamElementNamed(stream, tag, depth);
}

bool CXmlValue::streamElementNamed(std::ostream& stream, std::string_view tag, int depth) const {
    // The line goes straight to the stream's buffer: a document holds one such line for every
    // value, and inserts into the stream, each with its sentry, or a line built first cost more
    // than the text itself.
    return XmlText::PutValueLine(stream, depth, tag, valueText());
}

void CXmlValue::data(const DataEvent& event) {
    if (!setValueText(event.text))
        LogLine(CMonitor::Warning, ("CXmlValue::data - value kept, unreadable text: " + event.text).c_str());
}

} // namespace zuk
