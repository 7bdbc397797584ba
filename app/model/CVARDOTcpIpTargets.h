// The three TCP/IP receivers of a device's messages: address, port (decimal text) and display
// name each. Receivers are numbered 1 to 3.
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

// The accessors of receiver n.
// clang-format off
#define VARDO_TCPIP_RECEIVER_ACCESSORS(n) \
    VARDO_RECEIVER_TEXT(n, Address, m_address) VARDO_RECEIVER_TEXT(n, Port, m_port) VARDO_RECEIVER_TEXT(n, Name, m_name)
// clang-format on

class CVARDOTcpIpTargets : public CVARDOXmlRecord<CVARDOTcpIpTargets> {
public:
    VARDO_EACH_RECEIVER(VARDO_TCPIP_RECEIVER_ACCESSORS)

    // Receiver 1 to 3; empty for any other number.
    CString GetAddress(int receiver) const { return CVARDOXml::At(m_address, receiver - 1, CString()); }
    CString GetName(int receiver) const { return CVARDOXml::At(m_name, receiver - 1, CString()); }
    CString GetPort(int receiver) const { return CVARDOXml::At(m_port, receiver - 1, CString()); }
    // Receiver 1 to 3; any other number changes nothing.
    void SetReceiver(int receiver, const CString& address, const CString& port, const CString& name) {
        CVARDOXml::StoreAt(m_address, receiver - 1, address);
        CVARDOXml::StoreAt(m_port, receiver - 1, port);
        CVARDOXml::StoreAt(m_name, receiver - 1, name);
    }

private:
    friend class CVARDOXmlRecord<CVARDOTcpIpTargets>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOTcpIpTargets> kFields[9];

    zuk::CXmlString m_address[3];
    zuk::CXmlString m_port[3];
    zuk::CXmlString m_name[3];
};

#undef VARDO_TCPIP_RECEIVER_ACCESSORS
