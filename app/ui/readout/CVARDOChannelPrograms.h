// The channels of the connected device rebuilt from its programs: one channel program per device
// program with a command both active and stored in flash, one channel per such command in sheet
// order, and one sub-channel per value of a Modbus RTU, field-bus or LON command. Touches no
// connection.
#pragma once

#include "app/ui/readout/IVARDOReadoutHost.h"

class CVARDOChannelPrograms {
public:
    explicit CVARDOChannelPrograms(IVARDOReadoutHost& host) : m_host(host) {}

    BOOL CreateActiveAndFlashProgramChannelsFromConnectedDevice();

private:
    IVARDOReadoutHost& m_host;
};
