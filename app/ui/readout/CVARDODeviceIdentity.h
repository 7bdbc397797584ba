// The network identity a connected device reports copied into the workspace model: its TCP/IP
// record, its name, and its node in the project tree.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class IVARDOReadoutHost;

class CVARDODeviceIdentity {
public:
    explicit CVARDODeviceIdentity(IVARDOReadoutHost& host) : m_host(host) {}

    BOOL SetTroviboxDeviceInfo(NYXAutoRelease<CVARDOTroviBox> device, IDeviceInfo* info);

private:
    IVARDOReadoutHost& m_host;
};
