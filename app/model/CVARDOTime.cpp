#include "app/model/CVARDOTime.h"

// ADAPTIVE_TIME_CORRECTION is written too, after SUMMER_TIME as it is read: unwritten, the
// assistant's setting would be lost on every save.
const CVARDOXmlField<CVARDOTime> CVARDOTime::kFields[17] = {
    {"TIME_ZONE", kXmlMember<&CVARDOTime::m_timeZone>},
    {"DISPLAY_TIME_ZONE", kXmlMember<&CVARDOTime::m_displayTimeZone>},
    {"SNTP1", kXmlElement<&CVARDOTime::m_sntp, 0>},
    {"SNTP2", kXmlElement<&CVARDOTime::m_sntp, 1>},
    {"SNTP3", kXmlElement<&CVARDOTime::m_sntp, 2>},
    {"SNTP4", kXmlElement<&CVARDOTime::m_sntp, 3>},
    {"SNTP1Protocol", kXmlElement<&CVARDOTime::m_sntpProtocol, 0>},
    {"SNTP2Protocol", kXmlElement<&CVARDOTime::m_sntpProtocol, 1>},
    {"SNTP3Protocol", kXmlElement<&CVARDOTime::m_sntpProtocol, 2>},
    {"SNTP4Protocol", kXmlElement<&CVARDOTime::m_sntpProtocol, 3>},
    {"AUTO_CORRECTION", kXmlMember<&CVARDOTime::m_autoCorrection>},
    {"USE_SNTP", kXmlMember<&CVARDOTime::m_useSntp>},
    {"SUMMER_TIME", kXmlMember<&CVARDOTime::m_summerTime>},
    {"ADAPTIVE_TIME_CORRECTION", kXmlMember<&CVARDOTime::m_adaptiveTimeCorrection>},
    {"LAST_TIME_SET", kXmlMember<&CVARDOTime::m_lastTimeSet>},
    {"LAST_TIME_CORRECTION", kXmlMember<&CVARDOTime::m_lastTimeCorrection>},
    {"SECONDS_PER_DAY", kXmlMember<&CVARDOTime::m_secondsPerDay>},
};

CVARDOTime::CVARDOTime() : m_deviceTime(0.0) {
    Initialize();
}

bool CVARDOTime::Initialize() {
    SetTimeZone(60);
    SetAutoCorrection(FALSE);
    SetUseSntp(TRUE);
    SetSummerTime(FALSE);
    SetSecondsPerDay(0.0);
    SetAdaptiveTimeCorrection(FALSE);
    return true;
}

bool CVARDOTime::List(const zuk::CXmlString (&values)[4], CStringArray& texts) {
    texts.RemoveAll();
    for (const zuk::CXmlString& value : values) {
        if (*value.string() != '\0')
            texts.Add(CVARDOXml::Text(value));
    }
    return true;
}

void CVARDOTime::Fill(zuk::CXmlString (&values)[4], const CStringArray& texts) {
    for (int i = 0; i < 4; ++i)
        values[i] = i < texts.GetSize() ? texts[i].GetString() : "";
}
