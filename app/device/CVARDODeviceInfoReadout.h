// The connected device's identity and memory figures read into its information record, with the
// board and VE24 firmware numbers the view keeps for the connected device.
#pragma once

#include "app/core/CVARDOConversions.h"
#include "app/device/CVARDOReadoutStep.h"

class CVARDODeviceInfoReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceInfoSettings();

private:
    CVARDOConversions m_conversions;
};
