// The connected device's clock, time synchronisation and modem settings read into its records.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOTimeModemReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceServerTime();
    BOOL GetFromConnectedTroviBoxTime();
    BOOL GetFromConnectedTroviBoxModemSettings();
};
