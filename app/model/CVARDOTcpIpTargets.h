// The three TCP/IP receivers of a device's messages: address, port (decimal text) and display
// name each. Receivers are numbered 1 to 3.
#pragma once

#include "app/model/CVARDOXmlRecord.h"

class CVARDOTcpIpTargets : public CVARDOXmlRecord<CVARDOTcpIpTargets> {
public:
    CString GetAddress1() const { return CVARDOXml::Text(m_address[0]); }
    CString GetAddress2() const { return CVARDOXml::Text(m_address[1]); }
    CString GetAddress3() const { return CVARDOXml::Text(m_address[2]); }
    void SetAddress1(CString text) { CVARDOXml::Store(m_address[0], text); }
    void SetAddress2(CString text) { CVARDOXml::Store(m_address[1], text); }
    void SetAddress3(CString text) { CVARDOXml::Store(m_address[2], text); }
    CString GetPort1() const { return CVARDOXml::Text(m_port[0]); }
    CString GetPort2() const { return CVARDOXml::Text(m_port[1]); }
    CString GetPort3() const { return CVARDOXml::Text(m_port[2]); }
    void SetPort1(CString text) { CVARDOXml::Store(m_port[0], text); }
    void SetPort2(CString text) { CVARDOXml::Store(m_port[1], text); }
    void SetPort3(CString text) { CVARDOXml::Store(m_port[2], text); }
    CString GetName1() const { return CVARDOXml::Text(m_name[0]); }
    CString GetName2() const { return CVARDOXml::Text(m_name[1]); }
    CString GetName3() const { return CVARDOXml::Text(m_name[2]); }
    void SetName1(CString text) { CVARDOXml::Store(m_name[0], text); }
    void SetName2(CString text) { CVARDOXml::Store(m_name[1], text); }
    void SetName3(CString text) { CVARDOXml::Store(m_name[2], text); }

    // Receiver 1 to 3; empty for any other number.
    CString GetAddress(int receiver) const { return CVARDOXml::At(m_address, receiver - 1, CString()); }
    CString GetName(int receiver) const { return CVARDOXml::At(m_name, receiver - 1, CString()); }

private:
    friend class CVARDOXmlRecord<CVARDOTcpIpTargets>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOTcpIpTargets> kFields[9];

    zuk::CXmlString m_address[3];
    zuk::CXmlString m_port[3];
    zuk::CXmlString m_name[3];
};
