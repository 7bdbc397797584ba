#include "app/model/instructions/CVARDOSBusInstructionValue.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"

namespace {

constexpr UINT kSBusDefaultName = 33119;

} // namespace

const CVARDOXmlField<CVARDOSBusInstructionValue> CVARDOSBusInstructionValue::kFields[5] = {
    {"INDEX", kXmlMember<&CVARDOSBusInstructionValue::m_index>},
    {"NAME", kXmlMember<&CVARDOSBusInstructionValue::m_name>},
    {"OFFSET", kXmlMember<&CVARDOSBusInstructionValue::m_offset>},
    {"FACTOR", kXmlMember<&CVARDOSBusInstructionValue::m_factor>},
    {"UNIT", kXmlMember<&CVARDOSBusInstructionValue::m_unit>},
};

CVARDOSBusInstructionValue::CVARDOSBusInstructionValue() {
    Initialize();
}

bool CVARDOSBusInstructionValue::Initialize() {
    return vardo::Guarded("CVARDOSBusInstructionValue::Initialize", false, [&] {
        m_index = "";
        SetName(vardo::LoadText(kSBusDefaultName));
        m_offset = "0.000";
        m_factor = "1.000";
        m_unit = "0";
        return true;
    });
}

zuk::CXmlHandler* CVARDOSBusInstructionValue::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOSBusInstructionValue::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOSBusInstructionValue::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOSBusInstructionValue::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_index.string()}});
    });
}
