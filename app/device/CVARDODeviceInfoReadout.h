// The connected device's identity and memory figures read into its information record, with the
// board and VE24 firmware numbers the connected unit keeps.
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
