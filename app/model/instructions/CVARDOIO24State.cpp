#include "app/model/instructions/CVARDOIO24State.h"

#include "zukcommon/CUniqueId.h"

// In write order; the settings first.
const CVARDOXmlField<CVARDOIO24State> CVARDOIO24State::kFields[4] = {
    {"NAME", kXmlMember<&CVARDOIO24State::m_name>},
    {"FLASH", kXmlMember<&CVARDOIO24State::m_flash>},
    {"UNIT", kXmlMember<&CVARDOIO24State::m_unit>},
    {"VALUE", kXmlMember<&CVARDOIO24State::m_value>},
};

namespace {

zuk::CUniqueId gStateIds(0.4);

} // namespace

CVARDOIO24State::CVARDOIO24State() {
    Initialize();
}

bool CVARDOIO24State::Initialize() {
    return vardo::Guarded("CVARDOIO24State::Initialize", false, [&] {
        InitializeInput(gStateIds.CreateId(), "I/O");
        m_value = 0;
        return true;
    });
}

zuk::CXmlHandler* CVARDOIO24State::startElement(const StartElementEvent& event) {
    return ReadChild(kFields, event, *this, false, "CVARDOIO24State::startElement");
}

zuk::CXmlHandler* CVARDOIO24State::ReadSetting(const StartElementEvent& event) {
    return ReadChild(kFields, event, *this, true, "CVARDOIO24State::startElement");
}

bool CVARDOIO24State::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return WriteRecord(kFields, stream, tag, depth, "CVARDOIO24State::streamElement");
}
