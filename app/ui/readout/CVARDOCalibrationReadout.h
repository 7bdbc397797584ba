// The connected device's input calibration read into its calibration records.
#pragma once

#include "app/ui/readout/CVARDOReadoutStep.h"

class CVARDOCalibrationReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceAllCounterFactorsUnitsTarifs();
    BOOL GetFromConnectedDeviceAllCLBusObisKz();
    BOOL GetFromConnectedDeviceAllCounterValuesUnits();
    BOOL GetFromConnectedDeviceAllTempSensorOffsets();
    BOOL GetFromConnectedDeviceADSettings();
    BOOL GetFromConnectedDeviceADConversions();

private:
    // The step's frame around `read` of the connected device's record that `part` gives; FALSE
    // after `missing` when there is none.
    template <class Record, class Read>
    BOOL ReadCalibration(const char* step, const char* noConnection,
                         Record* (CVARDOCalibrationCollection::*part)() const, const char* missing, Read&& read);
};
