// The network identity a connected device reports copied into the workspace model: its TCP/IP
// record, its name, and its node where the windows list the devices.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class IVARDOUnitReadoutHost;

class CVARDODeviceIdentity {
public:
    explicit CVARDODeviceIdentity(IVARDOUnitReadoutHost& host) : m_host(host) {}

    BOOL SetTroviboxDeviceInfo(NYXAutoRelease<CVARDOTroviBox> device, IDeviceInfo* info);

private:
    IVARDOUnitReadoutHost& m_host;
};
