#include "app/model/instructions/CVARDOCLBusValue.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

zuk::CXmlHandler* CVARDOCLBusValue::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

bool CVARDOCLBusValue::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOCLBusValue::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, depth, {{"ID", m_id.GetString()}});
        return CVARDOXml::EndLine(stream, tag, depth);
    });
}
