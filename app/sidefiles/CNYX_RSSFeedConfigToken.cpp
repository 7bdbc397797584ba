#include "app/sidefiles/CNYX_RSSFeedConfigToken.h"

// In write order.
const std::array<CVARDOXmlField<CNYX_RSSFeedConfigToken>, 2> CNYX_RSSFeedConfigToken::kFields{{
    {"TOKEN", kXmlMember<&CNYX_RSSFeedConfigToken::m_token>},
    {"UNIT", kXmlMember<&CNYX_RSSFeedConfigToken::m_unit>},
}};

zuk::CXmlHandler* CNYX_RSSFeedConfigToken::startElement(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CNYX_RSSFeedConfigToken::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this);
}
