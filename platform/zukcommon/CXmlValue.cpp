#include "zukcommon/CXmlValue.h"

#include "zukcommon/Log.h"
#include "zukcommon/XmlText.h"

#include <algorithm>
#include <string>

namespace zuk {

CXmlHandler* CXmlValue::startElement(const StartElementEvent&) {
    return gSwallowTagSet;
}

bool CXmlValue::streamElement(std::ostream& stream, std::string tag, int depth) const {
    // The line goes in one write: a document holds one such line for every value, and seven
    // inserts into the stream, each with its sentry, cost more than the text itself.
    const std::string text = valueText();
    std::string line(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    line.reserve(line.size() + 2 * tag.size() + text.size() + 6);
    line.append(1, '<').append(tag).append(1, '>');
    XmlText::AppendEscaped(line, text);
    line.append("</").append(tag).append(">\n");
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    stream.flush();
    return static_cast<bool>(stream);
}

void CXmlValue::data(const DataEvent& event) {
    if (!setValueText(event.text))
        LogLine(CMonitor::Warning, ("CXmlValue::data - value kept, unreadable text: " + event.text).c_str());
}

} // namespace zuk
