// Wiping the connected device: its program list (empty, or one empty first program), its logged
// measurements and its calibration. Each step stands alone; the main frame's full reset runs them
// in turn and tells the user which one failed. What a step changed stays changed when a later
// step fails.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDODeviceReset : public CVARDOReadoutStep {
public:
    // "Programm", the name of the first program before its number.
    static constexpr UINT kTextProgram = 33055;

    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL SaveEmptyProgramListInConnectedDevice();
    BOOL CreateAndSaveEmptyFirstProgramInConnectedDevice();
    BOOL RemoveAllMeasuredDataInDevice();
    BOOL ResetCalibrationSettingsInConnectedDevice();

private:
    // The program list reset and written with `firstName` at position 1 and 15 empty names, saved
    // in the device, and the sheets removed.
    BOOL WriteProgramListInConnectedDevice(const char* operation, const char* namesFailed, const char* prioritiesFailed,
                                           const CString& firstName);
};
