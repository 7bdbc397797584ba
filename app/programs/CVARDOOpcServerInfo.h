// The last status the OPC server reported, all as texts: its name, start, current and
// last-update times, vendor text, band width, group count, version and state. The OPC server
// tree fills it from the running server; each field reads and writes an element of its own
// name, without an enclosing element.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

class CVARDOOpcServerInfo : public CVARDOXmlRecord<CVARDOOpcServerInfo> {
public:
    bool Initialize() { return true; }

    // The twelve elements at `indent` + 1; the tag is not used.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString text) { CVARDOXml::Store(m_name, text); }
    CString GetStartTime() const { return CVARDOXml::Text(m_startTime); }
    void SetStartTime(CString text) { CVARDOXml::Store(m_startTime, text); }
    CString GetCurrentTime() const { return CVARDOXml::Text(m_currentTime); }
    void SetCurrentTime(CString text) { CVARDOXml::Store(m_currentTime, text); }
    CString GetVendorInfo() const { return CVARDOXml::Text(m_vendorInfo); }
    void SetVendorInfo(CString text) { CVARDOXml::Store(m_vendorInfo, text); }
    CString GetLastUpdateTime() const { return CVARDOXml::Text(m_lastUpdateTime); }
    void SetLastUpdateTime(CString text) { CVARDOXml::Store(m_lastUpdateTime, text); }
    CString GetBandWidth() const { return CVARDOXml::Text(m_bandWidth); }
    void SetBandWidth(CString text) { CVARDOXml::Store(m_bandWidth, text); }
    CString GetGroupCount() const { return CVARDOXml::Text(m_groupCount); }
    void SetGroupCount(CString text) { CVARDOXml::Store(m_groupCount, text); }
    CString GetMajorVersion() const { return CVARDOXml::Text(m_majorVersion); }
    void SetMajorVersion(CString text) { CVARDOXml::Store(m_majorVersion, text); }
    CString GetMinorVersion() const { return CVARDOXml::Text(m_minorVersion); }
    void SetMinorVersion(CString text) { CVARDOXml::Store(m_minorVersion, text); }
    CString GetBuildNumber() const { return CVARDOXml::Text(m_buildNumber); }
    void SetBuildNumber(CString text) { CVARDOXml::Store(m_buildNumber, text); }
    CString GetReserved() const { return CVARDOXml::Text(m_reserved); }
    void SetReserved(CString text) { CVARDOXml::Store(m_reserved, text); }
    CString GetServerState() const { return CVARDOXml::Text(m_serverState); }
    void SetServerState(CString text) { CVARDOXml::Store(m_serverState, text); }

private:
    friend class CVARDOXmlRecord<CVARDOOpcServerInfo>;
    static constexpr const char* kClassName = "CVARDOOpcServerInfo";
    // In write order, which puts LAST_UPDATE_TIME before VENDOR_INFO.
    static const CVARDOXmlField<CVARDOOpcServerInfo> kFields[12];

    zuk::CXmlString m_name;
    zuk::CXmlString m_startTime;
    zuk::CXmlString m_currentTime;
    zuk::CXmlString m_vendorInfo;
    zuk::CXmlString m_lastUpdateTime;
    zuk::CXmlString m_bandWidth;
    zuk::CXmlString m_groupCount;
    zuk::CXmlString m_majorVersion;
    zuk::CXmlString m_minorVersion;
    zuk::CXmlString m_buildNumber;
    zuk::CXmlString m_reserved;
    zuk::CXmlString m_serverState;
};
