/*
 * Holds one value definition of a field instruction as texts. The five fields are read and written
 * as child elements through kFields, while the id is written as an attribute. Construction runs
 * Initialize, so a new configuration has an id before it is offered to AddValueConfig.
 */
#include "app/model/instructions/CVARDOFieldValueConfig.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

namespace {

// Text resource of the name that a new value starts with.
constexpr UINT kDefaultName = 33119;

} // namespace

const CVARDOXmlField<CVARDOFieldValueConfig> CVARDOFieldValueConfig::kFields[5] = {
    {"INDEX", kXmlMember<&CVARDOFieldValueConfig::m_index>},
    {"OFFSET", kXmlMember<&CVARDOFieldValueConfig::m_offset>},
    {"NAME", kXmlMember<&CVARDOFieldValueConfig::m_name>},
    {"UNIT", kXmlMember<&CVARDOFieldValueConfig::m_unit>},
    {"FACTOR", kXmlMember<&CVARDOFieldValueConfig::m_factor>},
};

CVARDOFieldValueConfig::CVARDOFieldValueConfig() {
    Initialize();
}

bool CVARDOFieldValueConfig::Initialize() {
    // Index and unit are not set here, so a second call keeps both but replaces the id.
    return vardo::Guarded("CVARDOFieldValueConfig::Initialize", false, [&] {
        m_id = zuk::CUniqueId(0.4).CreateId().c_str();
        // In the server's thousandths these are 0 and 1000, so a value left at its defaults is
        // never out of range.
        m_offset = "0.0";
        m_factor = "1.0";
        SetName(vardo::LoadText(kDefaultName));
        return true;
    });
}

// Handles the child elements only. ID is not in kFields, so it has to be set through SetId by
// whoever reads the attribute.
zuk::CXmlHandler* CVARDOFieldValueConfig::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOFieldValueConfig::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOFieldValueConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOFieldValueConfig::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
    });
}

CString CVARDOFieldValueConfig::GetIndex() const {
    return CVARDOXml::Text(m_index);
}
// CVARDOFieldInstruction::CopyFrom numbers its copies here from "1" upward.
void CVARDOFieldValueConfig::SetIndex(CString index) {
    CVARDOXml::Store(m_index, index);
}
CString CVARDOFieldValueConfig::GetOffset() const {
    return CVARDOXml::Text(m_offset);
}
// No range is checked here: "100" is stored and saved, and is refused only when the instruction is
// sent to the server.
void CVARDOFieldValueConfig::SetOffset(CString offset) {
    CVARDOXml::Store(m_offset, offset);
}
CString CVARDOFieldValueConfig::GetName() const {
    return CVARDOXml::Text(m_name);
}
void CVARDOFieldValueConfig::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}
CString CVARDOFieldValueConfig::GetUnit() const {
    return CVARDOXml::Text(m_unit);
}
void CVARDOFieldValueConfig::SetUnit(CString unit) {
    CVARDOXml::Store(m_unit, unit);
}
CString CVARDOFieldValueConfig::GetFactor() const {
    return CVARDOXml::Text(m_factor);
}
void CVARDOFieldValueConfig::SetFactor(CString factor) {
    CVARDOXml::Store(m_factor, factor);
}
