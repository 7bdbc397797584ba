// The connected device's own network settings read into its TCP/IP record; a failed exchange
// ends the link.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOIPSettingsReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceIPSettings();
};
