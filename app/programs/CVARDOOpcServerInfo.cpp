#include "app/programs/CVARDOOpcServerInfo.h"

#include "app/core/Guard.h"

const CVARDOXmlField<CVARDOOpcServerInfo> CVARDOOpcServerInfo::kFields[12] = {
    {"NAME", kXmlMember<&CVARDOOpcServerInfo::m_name>},
    {"START_TIME", kXmlMember<&CVARDOOpcServerInfo::m_startTime>},
    {"CURRENT_TIME", kXmlMember<&CVARDOOpcServerInfo::m_currentTime>},
    {"LAST_UPDATE_TIME", kXmlMember<&CVARDOOpcServerInfo::m_lastUpdateTime>},
    {"VENDOR_INFO", kXmlMember<&CVARDOOpcServerInfo::m_vendorInfo>},
    {"BAND_WIDTH", kXmlMember<&CVARDOOpcServerInfo::m_bandWidth>},
    {"GROUP_COUNT", kXmlMember<&CVARDOOpcServerInfo::m_groupCount>},
    {"MAJOR_VERSION", kXmlMember<&CVARDOOpcServerInfo::m_majorVersion>},
    {"MINOR_VERSION", kXmlMember<&CVARDOOpcServerInfo::m_minorVersion>},
    {"BUILD_NUMBER", kXmlMember<&CVARDOOpcServerInfo::m_buildNumber>},
    {"RESERVED", kXmlMember<&CVARDOOpcServerInfo::m_reserved>},
    {"SERVER_STATE", kXmlMember<&CVARDOOpcServerInfo::m_serverState>},
};

bool CVARDOOpcServerInfo::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDOOpcServerInfo::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1); });
}
