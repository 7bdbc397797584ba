#include "app/model/CVARDOTelephoneTargets.h"

#include "app/records/CVARDOModelSettings.h"

const CVARDOXmlField<CVARDOTelephoneTargets> CVARDOTelephoneTargets::kFields[8] = {
    {"NUMBER1", kXmlElement<&CVARDOTelephoneTargets::m_number, 0>},
    {"NUMBER2", kXmlElement<&CVARDOTelephoneTargets::m_number, 1>},
    {"NUMBER3", kXmlElement<&CVARDOTelephoneTargets::m_number, 2>},
    {"NAME1", kXmlElement<&CVARDOTelephoneTargets::m_name, 0>},
    {"NAME2", kXmlElement<&CVARDOTelephoneTargets::m_name, 1>},
    {"NAME3", kXmlElement<&CVARDOTelephoneTargets::m_name, 2>},
    {"SMS_GATEWAY", kXmlMember<&CVARDOTelephoneTargets::m_smsGateway>},
    {"PROTOCOL", kXmlMember<&CVARDOTelephoneTargets::m_protocol>},
};

CVARDOTelephoneTargets::CVARDOTelephoneTargets() {
    Initialize();
}

bool CVARDOTelephoneTargets::Initialize() {
    SetSmsGateway(CVARDOModelSettings::SmsGateway());
    SetProtocol("UCP");
    return true;
}
