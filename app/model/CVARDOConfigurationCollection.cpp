#include "app/model/CVARDOConfigurationCollection.h"

#include "app/core/Guard.h"

CVARDOConfigurationCollection::CVARDOConfigurationCollection() {
    Initialize();
}

bool CVARDOConfigurationCollection::Initialize() {
    return vardo::Guarded("CVARDOConfigurationCollection::Initialize", false, [&] {
        m_password = std::make_unique<CVARDOPassword>();
        m_guestPassword = std::make_unique<CVARDOGuestPassword>();
        m_tcpIp = new CVARDOTcpIp;
        m_router = std::make_unique<CVARDORouter>();
        m_time = std::make_unique<CVARDOTime>();
        m_modem = std::make_unique<CVARDOModem>();
        m_errorState = std::make_unique<CVARDOErrorState>();
        m_info = std::make_unique<CVARDOInfo>();
        m_emailTargets = std::make_unique<CVARDOEmailTargets>();
        m_tcpIpTargets = std::make_unique<CVARDOTcpIpTargets>();
        m_telephoneTargets = std::make_unique<CVARDOTelephoneTargets>();
        m_globalTimer = std::make_unique<CVARDOGlobalTimer>();
        m_constants = std::make_unique<NYXConstantsConfigCollection>();
        return true;
    });
}
