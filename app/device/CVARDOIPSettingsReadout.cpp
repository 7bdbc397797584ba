// The connected device's own network settings read into its TCP/IP record; a device that gives
// no host name keeps its name.
#include "app/device/CVARDOIPSettingsReadout.h"

#include "app/device/CVARDOTcpIpSettings.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "com/_com_error.h"

BOOL CVARDOIPSettingsReadout::GetFromConnectedDeviceIPSettings() {
    constexpr const char* kStep = "GetFromConnectedDeviceIPSettings";
    if (!m_host.IsDeviceConnected())
        return ReadoutFailure(kStep, "Invalid connection");
    Waiting wait(m_host);
    try {
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return ReadoutFailure(kStep, "Invalid vardo connection");
        CComPtr<IDeviceInfo> info;
        com::ThrowIfFailed(connection->GetIPSettings(&info));
        if (!info)
            return ReadoutFailure(kStep, "Failed to get device info");
        CVARDOConfigurationCollection* configuration = ConnectedConfiguration();
        NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration != nullptr ? configuration->GetTcpIp() : nullptr;
        if (!tcpIp)
            return ReadoutFailure(kStep, "Failed to get TCP/IP");
        const CVARDOTcpIpSettings reported = CVARDOTcpIpSettings::Reported(*info);
        reported.WriteTo(*tcpIp.get());
        // A device that gives no host name keeps the name the user gave it in the workspace.
        if (!reported.hostName.IsEmpty())
            m_unit.m_device->SetName(reported.hostName);
        return TRUE;
    } catch (...) {
        ReadoutFailure(kStep, "unknown exception caught");
        if (IVARDOUnitDocument* document = m_host.UnitDocument()) {
            document->DisconnectFromDevice();
            document->ConnectionTimeOut();
        }
        return FALSE;
    }
}
