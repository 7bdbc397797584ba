// The three telephone receivers of a device's messages (number and display name each), the
// SMS service centre the device dials to send SMS and the protocol it speaks to it ("UCP" or
// "GSM"). A new record holds the service centre of the settings and "UCP".
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

// The accessors of receiver n.
// clang-format off
#define VARDO_TELEPHONE_RECEIVER_ACCESSORS(n) \
    VARDO_RECEIVER_TEXT(n, Number, m_number) VARDO_RECEIVER_TEXT(n, Name, m_name)
// clang-format on

class CVARDOTelephoneTargets : public CVARDOXmlRecord<CVARDOTelephoneTargets> {
public:
    CVARDOTelephoneTargets();

    bool Initialize();
    VARDO_EACH_RECEIVER(VARDO_TELEPHONE_RECEIVER_ACCESSORS)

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

#undef VARDO_TELEPHONE_RECEIVER_ACCESSORS
