// The address of a device below a router inside the router's sub-network (element
// NETWORK_PROPERTY with ID, the network ID "1" to "255" when the router numbered it, and TYPE).
// It keys a password cipher of its own on construction, as every record with a password does.
#pragma once

#include "app/model/CVARDOCipher.h"
#include "app/model/CVARDOXmlRecord.h"

class CVARDONetworkAttribute : public CVARDOXmlRecord<CVARDONetworkAttribute> {
public:
    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    void SetNetworkId(CString id) { SetId(id); }
    CString GetType() const { return CVARDOXml::Text(m_type); }
    void SetType(CString type) { CVARDOXml::Store(m_type, type); }

private:
    friend class CVARDOXmlRecord<CVARDONetworkAttribute>;
    static constexpr const char* kClassName = "CVARDONetworkAttribute";
    static const CVARDOXmlField<CVARDONetworkAttribute> kFields[2];

    CVARDOCipher m_cipher;
    zuk::CXmlString m_id;
    zuk::CXmlString m_type;
};
