// The three telephone receivers of a device's messages (number and display name each), the
// SMS service centre the device dials to send SMS and the protocol it speaks to it ("UCP" or
// "GSM"). A new record holds the service centre of the settings and "UCP".
#pragma once

#include "app/model/CVARDOXmlRecord.h"

class CVARDOTelephoneTargets : public CVARDOXmlRecord<CVARDOTelephoneTargets> {
public:
    CVARDOTelephoneTargets();

    bool Initialize();
    CString GetNumber1() const { return CVARDOXml::Text(m_number[0]); }
    CString GetNumber2() const { return CVARDOXml::Text(m_number[1]); }
    CString GetNumber3() const { return CVARDOXml::Text(m_number[2]); }
    void SetNumber1(CString text) { CVARDOXml::Store(m_number[0], text); }
    void SetNumber2(CString text) { CVARDOXml::Store(m_number[1], text); }
    void SetNumber3(CString text) { CVARDOXml::Store(m_number[2], text); }
    CString GetName1() const { return CVARDOXml::Text(m_name[0]); }
    CString GetName2() const { return CVARDOXml::Text(m_name[1]); }
    CString GetName3() const { return CVARDOXml::Text(m_name[2]); }
    void SetName1(CString text) { CVARDOXml::Store(m_name[0], text); }
    void SetName2(CString text) { CVARDOXml::Store(m_name[1], text); }
    void SetName3(CString text) { CVARDOXml::Store(m_name[2], text); }
    CString GetSmsGateway() const { return CVARDOXml::Text(m_smsGateway); }
    void SetSmsGateway(CString text) { CVARDOXml::Store(m_smsGateway, text); }
    CString GetProtocol() const { return CVARDOXml::Text(m_protocol); }
    void SetProtocol(CString text) { CVARDOXml::Store(m_protocol, text); }

    // Receiver 1 to 3; empty for any other number.
    CString GetNumber(int receiver) const { return CVARDOXml::At(m_number, receiver - 1, CString()); }
    CString GetName(int receiver) const { return CVARDOXml::At(m_name, receiver - 1, CString()); }

private:
    friend class CVARDOXmlRecord<CVARDOTelephoneTargets>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOTelephoneTargets> kFields[8];

    zuk::CXmlString m_number[3];
    zuk::CXmlString m_name[3];
    zuk::CXmlString m_smsGateway;
    zuk::CXmlString m_protocol;
};
