/*
 * Holds one M-Bus value and moves it to and from XML through one field table, with the id as an
 * attribute outside it. A new value has an id from the start, since CVARDOMbusInstruction refuses
 * one without; a value read from a file gets the file's id instead.
 */
#include "app/model/instructions/CVARDOMBusValueConfig.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "zukcommon/CUniqueId.h"

// A field added here is both read and written; the array size in the header must grow with it.
const CVARDOXmlField<CVARDOMBusValueConfig> CVARDOMBusValueConfig::kFields[3] = {
    {"INDEX", kXmlMember<&CVARDOMBusValueConfig::m_index>},
    {"NAME", kXmlMember<&CVARDOMBusValueConfig::m_name>},
    {"UNIT", kXmlMember<&CVARDOMBusValueConfig::m_unit>},
};

CVARDOMBusValueConfig::CVARDOMBusValueConfig() {
    Initialize();
}

bool CVARDOMBusValueConfig::Initialize() {
    return vardo::Guarded("CVARDOMBusValueConfig::Initialize", false, [&] {
        m_id = zuk::CUniqueId(0.4).CreateId().c_str();
        m_index = "";
        m_name = "";
        return true;
    });
}

zuk::CXmlHandler* CVARDOMBusValueConfig::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOMBusValueConfig::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOMBusValueConfig::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOMBusValueConfig::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
    });
}

// The accessors convert between CString and the XML members through CVARDOXml, here and below.
CString CVARDOMBusValueConfig::GetIndex() const {
    return CVARDOXml::Text(m_index);
}
void CVARDOMBusValueConfig::SetIndex(CString index) {
    CVARDOXml::Store(m_index, index);
}
CString CVARDOMBusValueConfig::GetName() const {
    return CVARDOXml::Text(m_name);
}
void CVARDOMBusValueConfig::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}
CString CVARDOMBusValueConfig::GetUnit() const {
    return CVARDOXml::Text(m_unit);
}
void CVARDOMBusValueConfig::SetUnit(CString unit) {
    CVARDOXml::Store(m_unit, unit);
}
