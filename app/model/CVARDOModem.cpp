#include "app/model/CVARDOModem.h"

const CVARDOXmlField<CVARDOModem> CVARDOModem::kFields[11] = {
    {"TYPE", kXmlMember<&CVARDOModem::m_type>},
    {"PIN_MSN", kXmlMember<&CVARDOModem::m_pinMsn>},
    {"BAUD", kXmlMember<&CVARDOModem::m_baud>},
    {"UseGPRS", kXmlMember<&CVARDOModem::m_useGprs>},
    {"ProviderAPN", kXmlMember<&CVARDOModem::m_providerApn>},
    {"ProviderUser", kXmlMember<&CVARDOModem::m_providerUser>},
    {"ProviderPass", kXmlMember<&CVARDOModem::m_providerPass>},
    {"Proxy1", kXmlMember<&CVARDOModem::m_proxy1>},
    {"Proxy2", kXmlMember<&CVARDOModem::m_proxy2>},
    {"Proxy1Port", kXmlMember<&CVARDOModem::m_proxy1Port>},
    {"Proxy2Port", kXmlMember<&CVARDOModem::m_proxy2Port>},
};

CVARDOModem::CVARDOModem() {
    SetType(static_cast<char>(255));
}

void CVARDOModem::SetUseGPRS(bool use) {
    m_useGprs = use;
    if (use)
        m_blackAndWhiteList.Empty();
}

void CVARDOModem::SetBlackAndWhiteList(CString list) {
    m_blackAndWhiteList = list;
    if (!list.IsEmpty())
        m_useGprs = false;
}
