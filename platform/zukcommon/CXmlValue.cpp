#include "zukcommon/CXmlValue.h"

#include "zukcommon/Log.h"
#include "zukcommon/XmlText.h"

namespace zuk {

CXmlHandler* CXmlValue::startElement(const StartElementEvent&) {
    return gSwallowTagSet;
}

bool CXmlValue::streamElement(std::ostream& stream, std::string tag, int depth) const {
    tabs(stream, depth) << '<' << tag << '>' << XmlText::Escape(valueText()) << "</" << tag << '>' << std::endl;
    return static_cast<bool>(stream);
}

void CXmlValue::data(const DataEvent& event) {
    if (!setValueText(event.text))
        LogLine(CMonitor::Warning, ("CXmlValue::data - value kept, unreadable text: " + event.text).c_str());
}

} // namespace zuk
