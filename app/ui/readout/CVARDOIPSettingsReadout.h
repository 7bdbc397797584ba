// The connected device's own network settings read into its TCP/IP record through the device
// property dialog's reading of a device's report; a failed exchange ends the link.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOIPSettingsReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceIPSettings();
};
