// The modem of a device (its type code, SIM PIN or ISDN MSN, baud rate) and its GPRS settings
// (access point, user, password, two proxy targets with ports). PIN/MSN and the GPRS password
// are held and written enciphered; a GPRS password that an older file holds in clear is taken
// as clear and enciphered on the next save. The black-and-white list and the GPRS pre-shared key are
// kept only while the program runs and never written. GPRS and the list exclude each other.
#pragma once

#include "app/records/CVARDOCipher.h"
#include "app/model/CVARDOModemType.h"
#include "app/records/CVARDOPasswordText.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlBool.h"

class CVARDOModem : public CVARDOXmlRecord<CVARDOModem> {
public:
    // The type code 255: no type read yet.
    CVARDOModem();

    void SetType(char code) { m_type = static_cast<unsigned char>(code); }
    void SetTypeChar(char code) { SetType(code); }
    char GetTypeChar() const { return static_cast<char>(static_cast<int>(m_type)); }
    CString GetPinMsn() const { return m_cipher.Reveal(m_pinMsn); }
    void SetPinMsn(CString pin) { m_cipher.Seal(m_pinMsn, pin); }
    CString GetBaud() const { return CVARDOXml::Text(m_baud); }
    void SetBaud(CString baud) { CVARDOXml::Store(m_baud, baud); }
    bool IsUseGPRS() const { return m_useGprs; }
    // Switching GPRS on empties the black-and-white list.
    void SetUseGPRS(bool use);
    CString GetProviderAPN() const { return CVARDOXml::Text(m_providerApn); }
    void SetProviderAPN(CString apn) { CVARDOXml::Store(m_providerApn, apn); }
    CString GetProviderUser() const { return CVARDOXml::Text(m_providerUser); }
    void SetProviderUser(CString user) { CVARDOXml::Store(m_providerUser, user); }
    CString GetProviderPass() const { return m_providerPass.GetClear(); }
    void SetProviderPass(CString password) { m_providerPass.SetClear(password); }
    CString GetProxy1() const { return CVARDOXml::Text(m_proxy1); }
    void SetProxy1(CString proxy) { CVARDOXml::Store(m_proxy1, proxy); }
    CString GetProxy2() const { return CVARDOXml::Text(m_proxy2); }
    void SetProxy2(CString proxy) { CVARDOXml::Store(m_proxy2, proxy); }
    int GetProxy1Port() const { return m_proxy1Port; }
    void SetProxy1Port(int port) { m_proxy1Port = port; }
    int GetProxy2Port() const { return m_proxy2Port; }
    void SetProxy2Port(int port) { m_proxy2Port = port; }
    CString GetBlackAndWhiteList() const { return m_blackAndWhiteList; }
    // A non-empty list switches GPRS off.
    void SetBlackAndWhiteList(CString list);
    CString GetWhiteAndBlackList() const { return GetBlackAndWhiteList(); }
    void SetWhiteAndBlackList(CString list) { SetBlackAndWhiteList(list); }

    // The GPRS pre-shared key as last read from the device or entered; never written.
    CString PreSharedKey;

private:
    friend class CVARDOXmlRecord<CVARDOModem>;
    static constexpr const char* kClassName = "CVARDOModem";
    static const CVARDOXmlField<CVARDOModem> kFields[11];

    CVARDOCipher m_cipher;
    CVARDOModemType m_type;
    zuk::CXmlString m_pinMsn;
    zuk::CXmlString m_baud;
    zuk::CXmlBool m_useGprs;
    zuk::CXmlString m_providerApn;
    zuk::CXmlString m_providerUser;
    CVARDOPasswordText m_providerPass;
    zuk::CXmlString m_proxy1;
    zuk::CXmlString m_proxy2;
    zuk::CXmlInteger m_proxy1Port;
    zuk::CXmlInteger m_proxy2Port;
    CString m_blackAndWhiteList;
};
