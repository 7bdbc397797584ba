#include "zukcommon/CXmlValue.h"

#include "zukcommon/CMonitor.h"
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
        CMonitor::getMonitor()->send(CMonitor::Warning,
                                     ("CXmlValue::data - value kept, unreadable text: " + event.text).c_str());
}

} // namespace zuk
