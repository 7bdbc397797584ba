// The connected device's network variables and its error and alarm behaviour read into the
// model.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDONetworkErrorReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceNetworkVariables();
    BOOL GetFromConnectedDeviceErrorState();
};
