#include "app/records/CVARDORoot.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

#include "zukcommon/CUniqueId.h"

namespace {

// The identifiers of the whole model come from here; the generator's texts need no escaping.
zuk::CUniqueId gIdGenerator(0.4);

} // namespace

const CVARDOXmlField<CVARDORoot> CVARDORoot::kFields[2] = {
    {"NAME", kXmlMember<&CVARDORoot::m_name>},
    {"DESCRIPTION", kXmlMember<&CVARDORoot::m_description>},
};

CVARDORoot::CVARDORoot() : m_id(gIdGenerator.CreateId()) {}

zuk::CXmlHandler* CVARDORoot::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDORoot::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDORoot::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDORoot::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1); });
}

CString CVARDORoot::GetName() const {
    return CVARDOXml::Text(m_name);
}

void CVARDORoot::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}

CString CVARDORoot::GetDescription() const {
    return CVARDOXml::Text(m_description);
}

void CVARDORoot::SetDescription(CString description) {
    CVARDOXml::Store(m_description, description);
}
