/*
 * Fills, reads and writes one counter record, leaving the work to the shared helpers of
 * CVARDOIO24Input, which go by kFields. startElement accepts the whole table, ReadSetting only its
 * leading settings.
 */
#include "app/model/instructions/CVARDOIO24Counter.h"

#include "zukcommon/CUniqueId.h"

// In write order; the settings first.
const CVARDOXmlField<CVARDOIO24Counter> CVARDOIO24Counter::kFields[5] = {
    {"NAME", kXmlMember<&CVARDOIO24Counter::m_name>},     {"FLASH", kXmlMember<&CVARDOIO24Counter::m_flash>},
    {"UNIT", kXmlMember<&CVARDOIO24Counter::m_unit>},     {"VALUE", kXmlMember<&CVARDOIO24Counter::m_value>},
    {"FACTOR", kXmlMember<&CVARDOIO24Counter::m_factor>},
};

namespace {

// Shared by the counter records of the program, so that each Initialize draws its id from the same
// source.
zuk::CUniqueId gCounterIds(0.4);

} // namespace

CVARDOIO24Counter::CVARDOIO24Counter() {
    Initialize();
}

bool CVARDOIO24Counter::Initialize() {
    return vardo::Guarded("CVARDOIO24Counter::Initialize", false, [&] {
        InitializeInput(gCounterIds.CreateId(), "kWh");
        m_value = 0.0;
        m_factor = 1.0;
        return true;
    });
}

zuk::CXmlHandler* CVARDOIO24Counter::startElement(const StartElementEvent& event) {
    return ReadChild(kFields, event, *this, false, "CVARDOIO24Counter::startElement");
}

zuk::CXmlHandler* CVARDOIO24Counter::ReadSetting(const StartElementEvent& event) {
    // The flag true cuts the table to its first three entries, so VALUE and FACTOR are not
    // matched; reordering kFields would change what is read.
    return ReadChild(kFields, event, *this, true, "CVARDOIO24Counter::startElement");
}

bool CVARDOIO24Counter::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return WriteRecord(kFields, stream, tag, depth, "CVARDOIO24Counter::streamElement");
}
