/*
 * Reads and writes one LON value through a single field table, while the id travels as an
 * attribute beside it.
 */
#include "app/model/instructions/CVARDOLONBusValueConfig.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

// The order here is the order in the file. Reading and writing share the tag names, so renaming
// one loses that field from files already saved.
const CVARDOXmlField<CVARDOLONBusValueConfig> CVARDOLONBusValueConfig::kFields[4] = {
    {"POSITION", kXmlMember<&CVARDOLONBusValueConfig::m_position>},
    {"INDEX", kXmlMember<&CVARDOLONBusValueConfig::m_index>},
    {"SNVTTYPE", kXmlMember<&CVARDOLONBusValueConfig::m_snvtType>},
    {"NAME", kXmlMember<&CVARDOLONBusValueConfig::m_name>},
};

CVARDOLONBusValueConfig::CVARDOLONBusValueConfig() {
    Initialize();
}

bool CVARDOLONBusValueConfig::Initialize() {
    return vardo::Guarded("CVARDOLONBusValueConfig::Initialize", false, [&] {
        // Only the id changes; the four texts keep what they hold.
        m_id = zuk::CUniqueId(0.4).CreateId().c_str();
        return true;
    });
}

zuk::CXmlHandler* CVARDOLONBusValueConfig::startElement(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOLONBusValueConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOLONBusValueConfig::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
    });
}
