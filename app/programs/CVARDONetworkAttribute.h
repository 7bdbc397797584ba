// How a device is reached, in two written forms. In the workspace file (element
// NETWORK_PROPERTY of a device below a router) only ID and TYPE are stored: the network ID "1"
// to "255" that the router gave the device and the sub-device kind. In the OPC server
// configuration the record writes the Property lines of its interface kind: address, port,
// password, phone, serial port, baud rate, modem initialisation, proxy user and device number,
// and the update interval of the network variables. The password is held enciphered with the
// program's password key; only its accessors see the clear text.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlLong.h"

class CVARDONetworkAttribute : public CVARDOXmlRecord<CVARDONetworkAttribute> {
public:
    // Interface kinds; the connection type texts "TCP_IP", "ISDN", "MODEM", "SERIAL", "PROXY".
    enum InterfaceKind { TCP_IP = 1, ISDN = 2, MODEM = 3, SERIAL = 4, NONE = 5, PROXY = 6 };

    CVARDONetworkAttribute();

    bool Initialize();

    // The configuration form when switched to it, else the workspace form.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    void SetOpcForm(bool opcForm) { m_opcForm = opcForm; }

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    void SetNetworkId(CString id) { SetId(id); }
    CString GetType() const { return CVARDOXml::Text(m_type); }
    void SetType(CString type) { CVARDOXml::Store(m_type, type); }
    int GetInterfaceType() const { return m_interfaceKind; }
    void SetInterfaceType(int kind) { m_interfaceKind = kind; }
    void SetInterfaceKind(int kind) { SetInterfaceType(kind); }
    void SetInterface(int kind) { SetInterfaceType(kind); }
    CString GetInterface() const { return CVARDOXml::Text(m_interface); }
    void SetInterface(CString text) { CVARDOXml::Store(m_interface, text); }
    void SetInterfaceText(CString text) { SetInterface(text); }
    CString GetAddress() const { return CVARDOXml::Text(m_address); }
    void SetAddress(CString address) { CVARDOXml::Store(m_address, address); }
    CString GetPassword() const { return m_cipher.Reveal(m_password); }
    void SetPassword(CString clearText) { m_cipher.Seal(m_password, clearText); }
    CString GetCom() const { return CVARDOXml::Text(m_com); }
    void SetCom(CString com) { CVARDOXml::Store(m_com, com); }
    CString GetComPort() const { return GetCom(); }
    void SetComPort(CString com) { SetCom(com); }
    CString GetPhone() const { return CVARDOXml::Text(m_phone); }
    void SetPhone(CString phone) { CVARDOXml::Store(m_phone, phone); }
    long GetBaud() const { return m_baud; }
    void SetBaud(long baud) { m_baud = static_cast<std::int32_t>(baud); }
    long GetModemInit() const { return m_modemInit; }
    void SetModemInit(long modemInit) { m_modemInit = static_cast<std::int32_t>(modemInit); }
    long GetPort() const { return m_port; }
    void SetPort(long port) { m_port = static_cast<std::int32_t>(port); }
    void SetUser(CString user) { CVARDOXml::Store(m_user, user); }
    void SetDevNum(int devNum) { m_devNum = devNum; }
    long GetUpdateNetworkVariables() const { return m_updateNetworkVariables; }
    void SetUpdateNetworkVariables(long seconds) { m_updateNetworkVariables = static_cast<std::int32_t>(seconds); }

private:
    friend class CVARDOXmlRecord<CVARDONetworkAttribute>;
    struct Property;
    static constexpr const char* kClassName = "CVARDONetworkAttribute";
    static const CVARDOXmlField<CVARDONetworkAttribute> kFields[2];
    static const Property kProperties[11];

    // The Property lines of the interface kind, then the update interval.
    bool WriteProperties(std::ostream& stream, int depth) const;

    // Keyed by Initialize.
    CVARDOCipher m_cipher{CVARDOCipher::KeyedByOwner{}};
    bool m_opcForm = false;
    zuk::CXmlString m_id;
    zuk::CXmlString m_com;
    zuk::CXmlString m_type;
    zuk::CXmlString m_interface;
    zuk::CXmlString m_address;
    zuk::CXmlString m_password;
    zuk::CXmlString m_phone;
    zuk::CXmlLong m_baud;
    zuk::CXmlLong m_modemInit;
    zuk::CXmlLong m_port;
    zuk::CXmlString m_user;
    zuk::CXmlInteger m_devNum;
    zuk::CXmlLong m_updateNetworkVariables;
    int m_interfaceKind = NONE;
};
