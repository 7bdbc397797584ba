#include "app/model/instructions/CVARDOTimer.h"

#include "app/records/CVARDOXml.h"

const CVARDOXmlField<CVARDOTimer> CVARDOTimer::kFields[2] = {
    {"DATETIMEFROM", kXmlMember<&CVARDOTimer::m_from>},
    {"DATETIMETO", kXmlMember<&CVARDOTimer::m_to>},
};

zuk::CXmlHandler* CVARDOTimer::startElement(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOTimer::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return CVARDOXml::WriteElement(stream, tag, depth, kFields, *this, {{"ID", m_id.GetString()}});
}

CString CVARDOTimer::GetDateTimeFrom() const {
    return CVARDOXml::Text(m_from);
}
void CVARDOTimer::SetDateTimeFrom(CString text) {
    CVARDOXml::Store(m_from, text);
}
CString CVARDOTimer::GetDateTimeTo() const {
    return CVARDOXml::Text(m_to);
}
void CVARDOTimer::SetDateTimeTo(CString text) {
    CVARDOXml::Store(m_to, text);
}
