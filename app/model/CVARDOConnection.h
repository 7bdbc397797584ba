// How the program reaches a router device: the kind of link (the TYPE attribute of
// CONNECTION: "TCP_IP", "ISDN", "MODEM", "SERIAL" or "PROXY", compared without regard to case)
// and its parameters. Only the fields of the current kind are written and read; the others
// keep their values in memory. The password is held and written enciphered.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/records/CVARDOXml.h"

#include "zukcommon/CXmlInteger.h"

#include <span>

class CVARDOConnection : public zuk::CXmlHandler {
public:
    // The kind of a new connection.
    static constexpr const char* kDefaultType = "TCP_IP";

    CVARDOConnection();

    // Keys the cipher and sets the default kind.
    bool Initialize();
    // The fields of the current kind; anything else is skipped with its subtree. The device
    // sets the kind from the TYPE attribute before it hands the element over.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The start line with TYPE, then the fields of the kind (none for an unknown kind).
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetType() const { return m_type; }
    void SetType(CString type) { m_type = type; }
    CString GetIp() const { return CVARDOXml::Text(m_ip); }
    void SetIp(CString ip) { CVARDOXml::Store(m_ip, ip); }
    CString GetIP() const { return GetIp(); }
    void SetIP(CString ip) { SetIp(ip); }
    CString GetPort() const { return CVARDOXml::Text(m_port); }
    void SetPort(CString port) { CVARDOXml::Store(m_port, port); }
    CString GetPassword() const { return m_cipher.Reveal(m_password); }
    void SetPassword(CString password) { m_cipher.Seal(m_password, password); }
    CString GetTelephone() const { return CVARDOXml::Text(m_telephone); }
    void SetTelephone(CString telephone) { CVARDOXml::Store(m_telephone, telephone); }
    CString GetCom() const { return CVARDOXml::Text(m_com); }
    void SetCom(CString com) { CVARDOXml::Store(m_com, com); }
    CString GetBaud() const { return CVARDOXml::Text(m_baud); }
    void SetBaud(CString baud) { CVARDOXml::Store(m_baud, baud); }
    CString GetModemInit() const { return CVARDOXml::Text(m_modemInit); }
    void SetModemInit(CString modemInit) { CVARDOXml::Store(m_modemInit, modemInit); }
    CString GetUser() const { return CVARDOXml::Text(m_user); }
    void SetUser(CString user) { CVARDOXml::Store(m_user, user); }
    int GetDeviceNum() const { return m_deviceNum; }
    void SetDeviceNum(int number) { m_deviceNum = number; }

private:
    using Field = CVARDOXmlField<CVARDOConnection>;
    struct Kind {
        const char* type;
        std::span<const Field> fields;
    };
    static const Field kTcpIpFields[3];
    static const Field kIsdnFields[2];
    static const Field kModemFields[5];
    static const Field kSerialFields[4];
    static const Field kProxyFields[5];
    static const Kind kKinds[5];

    // The fields of the current kind; none when the type text names no kind.
    std::span<const Field> KindFields() const;

    // Keyed by Initialize.
    CVARDOCipher m_cipher{CVARDOCipher::KeyedByOwner{}};
    CString m_type;
    zuk::CXmlString m_ip;
    zuk::CXmlString m_port;
    zuk::CXmlString m_password;
    zuk::CXmlString m_telephone;
    zuk::CXmlString m_com;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_modemInit;
    zuk::CXmlString m_user;
    zuk::CXmlInteger m_deviceNum;
};
