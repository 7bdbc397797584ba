// The connected device's clock, time synchronisation and modem settings read into its records.
#pragma once

#include "app/ui/readout/CVARDOReadoutStep.h"

class CVARDOTimeModemReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceServerTime();
    BOOL GetFromConnectedTroviBoxTime();
    BOOL GetFromConnectedTroviBoxModemSettings();
};
