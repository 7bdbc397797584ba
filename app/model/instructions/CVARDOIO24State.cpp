#include "app/model/instructions/CVARDOIO24State.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

#include <span>

// In write order; the first three are the settings.
const CVARDOXmlField<CVARDOIO24State> CVARDOIO24State::kFields[4] = {
    {"NAME", kXmlMember<&CVARDOIO24State::m_name>},
    {"FLASH", kXmlMember<&CVARDOIO24State::m_flash>},
    {"UNIT", kXmlMember<&CVARDOIO24State::m_unit>},
    {"VALUE", kXmlMember<&CVARDOIO24State::m_value>},
};

namespace {

zuk::CUniqueId gIds(0.4);

} // namespace

CVARDOIO24State::CVARDOIO24State() {
    Initialize();
}

bool CVARDOIO24State::Initialize() {
    return vardo::Guarded("CVARDOIO24State::Initialize", false, [&] {
        m_id = gIds.CreateId();
        m_index = "";
        m_name = "";
        m_unit = "I/O";
        m_value = 0;
        return true;
    });
}

zuk::CXmlHandler* CVARDOIO24State::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24State::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

zuk::CXmlHandler* CVARDOIO24State::ReadSetting(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24State::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(std::span(kFields, 3), event, *this); });
}

bool CVARDOIO24State::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOIO24State::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this,
                                       {{"INDEX", m_index.string()}, {"ID", m_id.string()}});
    });
}
