#include "app/model/instructions/CVARDOIO24Counter.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

#include <span>

// In write order; the first three are the settings.
const CVARDOXmlField<CVARDOIO24Counter> CVARDOIO24Counter::kFields[5] = {
    {"NAME", kXmlMember<&CVARDOIO24Counter::m_name>},   {"FLASH", kXmlMember<&CVARDOIO24Counter::m_flash>},
    {"UNIT", kXmlMember<&CVARDOIO24Counter::m_unit>},   {"VALUE", kXmlMember<&CVARDOIO24Counter::m_value>},
    {"FACTOR", kXmlMember<&CVARDOIO24Counter::m_factor>},
};

namespace {

zuk::CUniqueId gIds(0.4);

} // namespace

CVARDOIO24Counter::CVARDOIO24Counter() {
    Initialize();
}

bool CVARDOIO24Counter::Initialize() {
    return vardo::Guarded("CVARDOIO24Counter::Initialize", false, [&] {
        m_id = gIds.CreateId();
        m_index = "";
        m_name = "";
        m_unit = "kWh";
        m_value = 0.0;
        m_factor = 1.0;
        return true;
    });
}

zuk::CXmlHandler* CVARDOIO24Counter::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24Counter::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

zuk::CXmlHandler* CVARDOIO24Counter::ReadSetting(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24Counter::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(std::span(kFields, 3), event, *this); });
}

bool CVARDOIO24Counter::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOIO24Counter::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this,
                                       {{"INDEX", m_index.string()}, {"ID", m_id.string()}});
    });
}
