#include "app/model/CVARDOElement.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

const CVARDOXmlField<CVARDOElement> CVARDOElement::kFields[2] = {
    {"PARENTID", kXmlMember<&CVARDOElement::m_parentId>},
    {"PARENTTYPE", kXmlMember<&CVARDOElement::m_parentType>},
};

zuk::CXmlHandler* CVARDOElement::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOElement::startElement", zuk::gSwallowTagSet, [&] {
        zuk::CXmlHandler* handler = CVARDOXml::Find(kFields, getString(event), *this);
        return handler != nullptr ? handler : CVARDORoot::startElement(event);
    });
}

bool CVARDOElement::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOElement::streamElement", false, [&] {
        return CVARDORoot::streamElement(stream, tag, indent) &&
               CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1);
    });
}

CString CVARDOElement::GetParentId() const {
    return CVARDOXml::Text(m_parentId);
}

void CVARDOElement::SetParentId(CString id) {
    CVARDOXml::Store(m_parentId, id);
}

void CVARDOElement::SetParentType(CString type) {
    CVARDOXml::Store(m_parentType, type);
}
