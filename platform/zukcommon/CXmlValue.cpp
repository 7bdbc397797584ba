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
    // The line goes in one write from a buffer that keeps its room: a document holds one such
    // line for every value, and inserts into the stream, each with its sentry, or a buffer made
    // for each line cost more than the text itself.
    thread_local std::string line;
    line.assign(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    line.append(1, '<').append(tag).append(1, '>');
    XmlText::AppendEscaped(line, valueText());
    line.append("</").append(tag).append(">\n");
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    return static_cast<bool>(stream);
}

void CXmlValue::data(const DataEvent& event) {
    if (!setValueText(event.text))
        LogLine(CMonitor::Warning, ("CXmlValue::data - value kept, unreadable text: " + event.text).c_str());
}

} // namespace zuk
