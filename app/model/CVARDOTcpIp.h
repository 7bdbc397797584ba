// A device's network settings: what the user configures (host name, DHCP, domain, name
// server, default address, netmask and gateway) and what the device last reported (active
// address, netmask, gateway and its MAC address). Shared by reference counting: holders of
// type NYXAutoRelease<CVARDOTcpIp> keep it alive, the last Release deletes it.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlBool.h"

class CVARDOTcpIp : public CVARDOXmlRecord<CVARDOTcpIp> {
public:
    CVARDOTcpIp();
    CVARDOTcpIp(const CVARDOTcpIp&) = delete;
    CVARDOTcpIp& operator=(const CVARDOTcpIp&) = delete;

    bool Initialize() { return true; }
    // The new count.
    LONG AddRef();
    // Deletes the record when the count reaches 0.
    LONG Release();

    CString GetHostName() const { return CVARDOXml::Text(m_hostName); }
    void SetHostName(CString text) { CVARDOXml::Store(m_hostName, text); }
    bool IsDHCP() const { return m_dhcp; }
    void SetDHCP(BOOL dhcp) { m_dhcp = CVARDOXml::Flag(dhcp); }
    CString GetDomain() const { return CVARDOXml::Text(m_domain); }
    void SetDomain(CString text) { CVARDOXml::Store(m_domain, text); }
    CString GetNameServer() const { return CVARDOXml::Text(m_nameServer); }
    void SetNameServer(CString text) { CVARDOXml::Store(m_nameServer, text); }
    CString GetDefaultIP() const { return CVARDOXml::Text(m_defaultIp); }
    void SetDefaultIP(CString text) { CVARDOXml::Store(m_defaultIp, text); }
    CString GetDefaultNetmask() const { return CVARDOXml::Text(m_defaultNetmask); }
    void SetDefaultNetmask(CString text) { CVARDOXml::Store(m_defaultNetmask, text); }
    CString GetDefaultRouter() const { return CVARDOXml::Text(m_defaultRouter); }
    void SetDefaultRouter(CString text) { CVARDOXml::Store(m_defaultRouter, text); }
    CString GetActiveIP() const { return CVARDOXml::Text(m_activeIp); }
    void SetActiveIP(CString text) { CVARDOXml::Store(m_activeIp, text); }
    CString GetActiveNetmask() const { return CVARDOXml::Text(m_activeNetmask); }
    void SetActiveNetmask(CString text) { CVARDOXml::Store(m_activeNetmask, text); }
    CString GetActiveRouter() const { return CVARDOXml::Text(m_activeRouter); }
    void SetActiveRouter(CString text) { CVARDOXml::Store(m_activeRouter, text); }
    CString GetMacAddress() const { return CVARDOXml::Text(m_macAddress); }
    void SetMacAddress(CString text) { CVARDOXml::Store(m_macAddress, text); }

protected:
    // Only the last Release deletes a counted record.
    ~CVARDOTcpIp() override = default;

private:
    friend class CVARDOXmlRecord<CVARDOTcpIp>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOTcpIp> kFields[11];

    zuk::CXmlString m_hostName;
    zuk::CXmlBool m_dhcp;
    zuk::CXmlString m_domain;
    zuk::CXmlString m_nameServer;
    zuk::CXmlString m_defaultIp;
    zuk::CXmlString m_defaultNetmask;
    zuk::CXmlString m_defaultRouter;
    zuk::CXmlString m_activeIp;
    zuk::CXmlString m_activeNetmask;
    zuk::CXmlString m_activeRouter;
    zuk::CXmlString m_macAddress;
    volatile LONG m_references = 0;
};
