#include "app/model/CVARDOPassword.h"

const CVARDOXmlField<CVARDOPassword> CVARDOPassword::kFields[3] = {
    {"PASSWORD", kXmlMember<&CVARDOPassword::m_password>},
    {"VALID_FOR_TCPIP", kXmlMember<&CVARDOPassword::m_validForTcpIp>},
    {"VALID_FOR_MODEM", kXmlMember<&CVARDOPassword::m_validForModem>},
};
