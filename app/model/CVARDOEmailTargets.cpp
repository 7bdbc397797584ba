#include "app/model/CVARDOEmailTargets.h"

const CVARDOXmlField<CVARDOEmailTargets> CVARDOEmailTargets::kFields[10] = {
    {"EMAIL_TO1", kXmlElement<&CVARDOEmailTargets::m_emailTo, 0>},
    {"EMAIL_TO2", kXmlElement<&CVARDOEmailTargets::m_emailTo, 1>},
    {"EMAIL_TO3", kXmlElement<&CVARDOEmailTargets::m_emailTo, 2>},
    {"SUBJECT", kXmlMember<&CVARDOEmailTargets::m_subject>},
    {"LOGINNAME", kXmlMember<&CVARDOEmailTargets::m_loginName>},
    {"LOGINPASSWORD", kXmlMember<&CVARDOEmailTargets::m_loginPassword>},
    {"LOGINSERVER", kXmlMember<&CVARDOEmailTargets::m_loginServer>},
    {"EMAIL_FROM", kXmlMember<&CVARDOEmailTargets::m_emailFrom>},
    {"LANGUAGE", kXmlMember<&CVARDOEmailTargets::m_language>},
    {"FORMATS", kXmlMember<&CVARDOEmailTargets::m_formats>},
};
