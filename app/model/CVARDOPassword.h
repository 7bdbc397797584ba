// The device's administrator password, held and written enciphered, and whether it applies
// to TCP/IP and to modem links. Written as the element the device names (PASSWORD) holding
// PASSWORD, VALID_FOR_TCPIP and VALID_FOR_MODEM.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"

class CVARDOPassword : public CVARDOXmlRecord<CVARDOPassword> {
public:
    // The clear password; serves the guest password too.
    CString GetPassword() const { return m_cipher.Reveal(m_password); }
    void SetPassword(CString password) { m_cipher.Seal(m_password, password); }
    void SetValidForTcpIp(bool valid) { m_validForTcpIp = valid; }
    void SetValidForModem(bool valid) { m_validForModem = valid; }

protected:
    CVARDOCipher m_cipher;
    zuk::CXmlString m_password;

private:
    friend class CVARDOXmlRecord<CVARDOPassword>;
    static constexpr const char* kClassName = "CVARDOPassword";
    static const CVARDOXmlField<CVARDOPassword> kFields[3];

    zuk::CXmlBool m_validForTcpIp;
    zuk::CXmlBool m_validForModem;
};
