#include "app/model/CVARDOTcpIp.h"

#include "win/WinBase.h"

// The gateway comes before the netmask in both groups.
const CVARDOXmlField<CVARDOTcpIp> CVARDOTcpIp::kFields[11] = {
    {"HOSTNAME", kXmlMember<&CVARDOTcpIp::m_hostName>},
    {"DHCP", kXmlMember<&CVARDOTcpIp::m_dhcp>},
    {"DOMAIN", kXmlMember<&CVARDOTcpIp::m_domain>},
    {"NAMESERVER", kXmlMember<&CVARDOTcpIp::m_nameServer>},
    {"DEFAULTIP", kXmlMember<&CVARDOTcpIp::m_defaultIp>},
    {"DEFAULTROUTER", kXmlMember<&CVARDOTcpIp::m_defaultRouter>},
    {"DEFAULTNETMASK", kXmlMember<&CVARDOTcpIp::m_defaultNetmask>},
    {"ACTIVEIP", kXmlMember<&CVARDOTcpIp::m_activeIp>},
    {"ACTIVEROUTER", kXmlMember<&CVARDOTcpIp::m_activeRouter>},
    {"ACTIVENETMASK", kXmlMember<&CVARDOTcpIp::m_activeNetmask>},
    {"MACADDRESS", kXmlMember<&CVARDOTcpIp::m_macAddress>},
};

CVARDOTcpIp::CVARDOTcpIp() {
    Initialize();
}

LONG CVARDOTcpIp::AddRef() {
    return InterlockedIncrement(&m_references);
}

LONG CVARDOTcpIp::Release() {
    const LONG count = InterlockedDecrement(&m_references);
    if (count == 0)
        delete this;
    return count;
}
