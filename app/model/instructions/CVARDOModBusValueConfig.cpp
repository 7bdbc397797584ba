/*
 * Holds one value definition of a Modbus answer as text fields and moves it to and from XML. The
 * constructor runs Initialize, so an object has an id and a default name before a reader or the
 * setters fill in the rest. The id travels as an attribute, the other fields as child elements
 * through kFields.
 */
#include "app/model/instructions/CVARDOModBusValueConfig.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

namespace {

constexpr UINT kModBusDefaultName = 33119;

} // namespace

// Serves reading and writing alike: the names are the tags looked up, and their order is the order
// of output. A member without a row here would be neither read nor written.
const CVARDOXmlField<CVARDOModBusValueConfig> CVARDOModBusValueConfig::kFields[5] = {
    {"INDEX", kXmlMember<&CVARDOModBusValueConfig::m_index>},   {"NAME", kXmlMember<&CVARDOModBusValueConfig::m_name>},
    {"TYPE", kXmlMember<&CVARDOModBusValueConfig::m_type>},     {"UNIT", kXmlMember<&CVARDOModBusValueConfig::m_unit>},
    {"FACTOR", kXmlMember<&CVARDOModBusValueConfig::m_factor>},
};

CVARDOModBusValueConfig::CVARDOModBusValueConfig() {
    Initialize();
}

// Leaves type, unit and factor as they are, so calling it again on a filled object does not clear
// them.
bool CVARDOModBusValueConfig::Initialize() {
    return vardo::Guarded("CVARDOModBusValueConfig::Initialize", false, [&] {
        m_id = zuk::CUniqueId(0.4).CreateId().c_str();
        // Without a position the list cannot find the configuration by number, so SetIndex or an
        // INDEX element has to follow.
        m_index = "";
        SetName(vardo::LoadText(kModBusDefaultName));
        return true;
    });
}

zuk::CXmlHandler* CVARDOModBusValueConfig::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOModBusValueConfig::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOModBusValueConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOModBusValueConfig::streamElement", false, [&] {
        // ID is not in kFields, so startElement does not bring it back from the attribute.
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
    });
}

CString CVARDOModBusValueConfig::GetIndex() const {
    return CVARDOXml::Text(m_index);
}
void CVARDOModBusValueConfig::SetIndex(CString index) {
    CVARDOXml::Store(m_index, index);
}
CString CVARDOModBusValueConfig::GetName() const {
    return CVARDOXml::Text(m_name);
}
void CVARDOModBusValueConfig::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}
CString CVARDOModBusValueConfig::GetType() const {
    return CVARDOXml::Text(m_type);
}
void CVARDOModBusValueConfig::SetType(CString type) {
    CVARDOXml::Store(m_type, type);
}
CString CVARDOModBusValueConfig::GetUnit() const {
    return CVARDOXml::Text(m_unit);
}
void CVARDOModBusValueConfig::SetUnit(CString unit) {
    CVARDOXml::Store(m_unit, unit);
}
CString CVARDOModBusValueConfig::GetFactor() const {
    return CVARDOXml::Text(m_factor);
}
void CVARDOModBusValueConfig::SetFactor(CString factor) {
    CVARDOXml::Store(m_factor, factor);
}
