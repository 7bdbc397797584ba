// The settings records of a device; the device writes and reads each under its own element
// name (the collection has no element of its own). A record that failed to be created is null.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTime.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"

#include <memory>

class CVARDOConfigurationCollection {
public:
    CVARDOConfigurationCollection();
    virtual ~CVARDOConfigurationCollection() = default;

    // Creates every record; false when one could not be created (those before it stay).
    bool Initialize();

    NYXAutoRelease<CVARDOTcpIp> GetTcpIp() const { return m_tcpIp; }
    CVARDORouter* GetRouter() const { return m_router.get(); }
    CVARDOTime* GetTime() const { return m_time.get(); }
    CVARDOModem* GetModem() const { return m_modem.get(); }
    CVARDOErrorState* GetErrorState() const { return m_errorState.get(); }
    CVARDOInfo* GetInfo() const { return m_info.get(); }
    CVARDOPassword* GetPassword() const { return m_password.get(); }
    CVARDOGuestPassword* GetGuestPassword() const { return m_guestPassword.get(); }
    CVARDOEmailTargets* GetEmailTargets() const { return m_emailTargets.get(); }
    CVARDOTcpIpTargets* GetTcpIpTargets() const { return m_tcpIpTargets.get(); }
    CVARDOGlobalTimer* GetGlobalTimer() const { return m_globalTimer.get(); }
    CVARDOTelephoneTargets* GetTelephoneTargets() const { return m_telephoneTargets.get(); }
    NYXConstantsConfigCollection* GetConstants() const { return m_constants.get(); }

private:
    NYXAutoRelease<CVARDOTcpIp> m_tcpIp;
    std::unique_ptr<CVARDORouter> m_router;
    std::unique_ptr<CVARDOTime> m_time;
    std::unique_ptr<CVARDOModem> m_modem;
    std::unique_ptr<CVARDOErrorState> m_errorState;
    std::unique_ptr<CVARDOInfo> m_info;
    std::unique_ptr<CVARDOPassword> m_password;
    std::unique_ptr<CVARDOGuestPassword> m_guestPassword;
    std::unique_ptr<CVARDOEmailTargets> m_emailTargets;
    std::unique_ptr<CVARDOTcpIpTargets> m_tcpIpTargets;
    std::unique_ptr<CVARDOGlobalTimer> m_globalTimer;
    std::unique_ptr<CVARDOTelephoneTargets> m_telephoneTargets;
    std::unique_ptr<NYXConstantsConfigCollection> m_constants;
};
