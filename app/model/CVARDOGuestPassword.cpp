#include "app/model/CVARDOGuestPassword.h"

#include "app/records/CVARDOXml.h"

const CVARDOXmlField<CVARDOGuestPassword> CVARDOGuestPassword::kFields[1] = {
    {"GUEST_PASSWORD", kXmlMember<&CVARDOGuestPassword::m_password>},
};

zuk::CXmlHandler* CVARDOGuestPassword::startElement(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOGuestPassword::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return CVARDOXml::WriteElement(stream, tag, indent, kFields, *this);
}
