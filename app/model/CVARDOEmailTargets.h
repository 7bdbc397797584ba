// The three e-mail receivers of a device's messages, the subject, the mail account the device
// sends through (user, password held and written enciphered, server, sender), the language
// of the messages as its display text and the bit set of standard message formats.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlInteger.h"

// The accessors of receiver n.
// clang-format off
#define VARDO_EMAIL_RECEIVER_ACCESSORS(n) \
    VARDO_RECEIVER_TEXT(n, EmailTo, m_emailTo)
// clang-format on

class CVARDOEmailTargets : public CVARDOXmlRecord<CVARDOEmailTargets> {
public:
    VARDO_EACH_RECEIVER(VARDO_EMAIL_RECEIVER_ACCESSORS)

    CString GetLoginName() const { return CVARDOXml::Text(m_loginName); }
    void SetLoginName(CString text) { CVARDOXml::Store(m_loginName, text); }
    CString GetLoginPassword() const { return m_cipher.Reveal(m_loginPassword); }
    void SetLoginPassword(CString password) { m_cipher.Seal(m_loginPassword, password); }
    CString GetLoginServer() const { return CVARDOXml::Text(m_loginServer); }
    void SetLoginServer(CString text) { CVARDOXml::Store(m_loginServer, text); }
    CString GetEmailFrom() const { return CVARDOXml::Text(m_emailFrom); }
    void SetEmailFrom(CString text) { CVARDOXml::Store(m_emailFrom, text); }
    CString GetLanguage() const { return CVARDOXml::Text(m_language); }
    void SetLanguage(CString text) { CVARDOXml::Store(m_language, text); }
    int GetFormats() const { return m_formats; }
    void SetFormats(int formats) { m_formats = formats; }

    // Receiver 1 to 3; empty for any other number.
    CString GetEmailTo(int receiver) const { return CVARDOXml::At(m_emailTo, receiver - 1, CString()); }

private:
    friend class CVARDOXmlRecord<CVARDOEmailTargets>;
    static constexpr const char* kClassName = nullptr;
    static const CVARDOXmlField<CVARDOEmailTargets> kFields[10];

    CVARDOCipher m_cipher;
    zuk::CXmlString m_emailTo[3];
    zuk::CXmlString m_subject;
    zuk::CXmlString m_loginName;
    zuk::CXmlString m_loginPassword;
    zuk::CXmlString m_loginServer;
    zuk::CXmlString m_emailFrom;
    zuk::CXmlString m_language;
    zuk::CXmlInteger m_formats;
};

#undef VARDO_EMAIL_RECEIVER_ACCESSORS
