// One search token of an RSS feed: the text the device looks for in the fetched feed and the
// display text of the value's unit. Written as a TOKEN element that holds its own TOKEN.
#pragma once

#include "app/records/CVARDOXml.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

#include <array>

class CNYX_RSSFeedConfigToken : public zuk::CXmlHandler {
public:
    CString GetToken() const { return CVARDOXml::Text(m_token); }
    void SetToken(CString token) { CVARDOXml::Store(m_token, token); }
    CString GetUnit() const { return CVARDOXml::Text(m_unit); }
    void SetUnit(CString unit) { CVARDOXml::Store(m_unit, unit); }

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const std::array<CVARDOXmlField<CNYX_RSSFeedConfigToken>, 2> kFields;

    zuk::CXmlString m_token;
    zuk::CXmlString m_unit;
};
