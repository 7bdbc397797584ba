/*
 * Stores one description as texts and a flag, and reads and writes it through a single field
 * table. The accessors convert between CString and the XML string members. The ID stands apart
 * from the table: construction creates it, writing puts it out as an attribute, and only SetId or
 * another Initialize changes it afterwards.
 */
#include "app/programs/CVARDOReference.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

#include "zukcommon/CUniqueId.h"

namespace {

// Shared by all descriptions, so their IDs come from one source.
zuk::CUniqueId gReferenceIds(1.0);

} // namespace

// Used for reading as well as writing, so a new child element needs a row here and a larger array
// size in the class. The ID has no row because it is an attribute of the element.
const CVARDOXmlField<CVARDOReference> CVARDOReference::kFields[7] = {
    {"TOID", kXmlMember<&CVARDOReference::m_toId>},
    {"TABLEID", kXmlMember<&CVARDOReference::m_tableId>},
    {"NAME", kXmlMember<&CVARDOReference::m_name>},
    {"DESCRIPTION", kXmlMember<&CVARDOReference::m_description>},
    {"TYPE", kXmlMember<&CVARDOReference::m_type>},
    {"UNIT", kXmlMember<&CVARDOReference::m_unit>},
    {"EXTERNAL", kXmlMember<&CVARDOReference::m_external>},
};

CVARDOReference::CVARDOReference() {
    Initialize();
}

// Resets the ID and the external flag only; called again later, it leaves the texts as they are.
bool CVARDOReference::Initialize() {
    return vardo::Guarded("CVARDOReference::Initialize", false, [&] {
        m_id = gReferenceIds.CreateId();
        m_external = false;
        return true;
    });
}

// The ID attribute is not read: a loaded description keeps the ID of its construction.
zuk::CXmlHandler* CVARDOReference::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOReference::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOReference::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOReference::streamElement", false, [&] {
        return CVARDOXml::WriteElement(stream, tag, indent, kFields, *this, {{"ID", m_id.string()}});
    });
}

CString CVARDOReference::GetName() const {
    return CVARDOXml::Text(m_name);
}

void CVARDOReference::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}

CString CVARDOReference::GetUnit() const {
    return CVARDOXml::Text(m_unit);
}

void CVARDOReference::SetUnit(CString unit) {
    CVARDOXml::Store(m_unit, unit);
}

CString CVARDOReference::GetToId() const {
    return CVARDOXml::Text(m_toId);
}

void CVARDOReference::SetToId(CString id) {
    CVARDOXml::Store(m_toId, id);
}

CString CVARDOReference::GetTableId() const {
    return CVARDOXml::Text(m_tableId);
}

void CVARDOReference::SetTableId(CString id) {
    CVARDOXml::Store(m_tableId, id);
}

CString CVARDOReference::GetId() const {
    return CVARDOXml::Text(m_id);
}

// Replaces the ID given at construction, which lets a copy carry the ID of its source. Nothing
// here checks whether another description has the same one.
void CVARDOReference::SetId(CString id) {
    CVARDOXml::Store(m_id, id);
}

CString CVARDOReference::GetType() const {
    return CVARDOXml::Text(m_type);
}

void CVARDOReference::SetType(CString type) {
    CVARDOXml::Store(m_type, type);
}

CString CVARDOReference::GetDescription() const {
    return CVARDOXml::Text(m_description);
}

void CVARDOReference::SetDescription(CString description) {
    CVARDOXml::Store(m_description, description);
}
