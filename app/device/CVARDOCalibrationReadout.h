// The connected device's input calibration read into its calibration records.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOCalibrationReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceAllCounterFactorsUnitsTarifs();
    BOOL GetFromConnectedDeviceAllCLBusObisKz();
    BOOL GetFromConnectedDeviceAllCounterValuesUnits();
    BOOL GetFromConnectedDeviceAllTempSensorOffsets();
    BOOL GetFromConnectedDeviceADSettings();
    BOOL GetFromConnectedDeviceADConversions();
};
