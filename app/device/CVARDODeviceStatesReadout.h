// Small parts of the connected device's configuration copied into its model, through the document
// stored by the firmware read-out: the relays' start states, the inputs' states, the constants,
// the global timer tables, and the check that the error behaviour has its record.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDODeviceStatesReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetRelaysStateFromConnectedDevice();
    BOOL GetInputsStateFromConnectedDevice();
    BOOL GetFromConnectedDeviceConstantsSettings();
    BOOL GetFromConnectedDeviceGlobalTimerSettings();
    BOOL GetFromConnectedDeviceHardwareErrorMessageBehaviour();
};
