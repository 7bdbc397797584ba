#include "app/model/CVARDOTcpIpTargets.h"

const CVARDOXmlField<CVARDOTcpIpTargets> CVARDOTcpIpTargets::kFields[9] = {
    {"ADDRESS1", kXmlElement<&CVARDOTcpIpTargets::m_address, 0>},
    {"ADDRESS2", kXmlElement<&CVARDOTcpIpTargets::m_address, 1>},
    {"ADDRESS3", kXmlElement<&CVARDOTcpIpTargets::m_address, 2>},
    {"PORT1", kXmlElement<&CVARDOTcpIpTargets::m_port, 0>},
    {"PORT2", kXmlElement<&CVARDOTcpIpTargets::m_port, 1>},
    {"PORT3", kXmlElement<&CVARDOTcpIpTargets::m_port, 2>},
    {"NAME1", kXmlElement<&CVARDOTcpIpTargets::m_name, 0>},
    {"NAME2", kXmlElement<&CVARDOTcpIpTargets::m_name, 1>},
    {"NAME3", kXmlElement<&CVARDOTcpIpTargets::m_name, 2>},
};
