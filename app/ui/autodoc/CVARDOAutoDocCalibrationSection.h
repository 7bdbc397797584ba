// The calibration section of the documentation: a record for each of the eight temperature,
// analog, counter and state inputs (numbered from 0) and each of the two relays, for every
// calibration record the device holds.
#pragma once

class CVARDOADConverter;
class CVARDOAutoDocOutput;
class CVARDOCounter;
class CVARDOManagerAppCore;
class CVARDORelay;
class CVARDOTempSensor;
class CVARDOTroviBox;

class CVARDOAutoDocCalibrationSection {
public:
    explicit CVARDOAutoDocCalibrationSection(CVARDOManagerAppCore& app) : m_app(app) {}

    // False, after its log line, when the device has no calibration collection.
    bool Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device);

private:
    void WriteTemperatures(CVARDOAutoDocOutput& output, const CVARDOTempSensor& sensors);
    void WriteAnalogInputs(CVARDOAutoDocOutput& output, const CVARDOADConverter& converter);
    void WriteCounters(CVARDOAutoDocOutput& output, const CVARDOCounter& counters);
    void WriteStates(CVARDOAutoDocOutput& output);
    void WriteRelays(CVARDOAutoDocOutput& output, const CVARDORelay& relays);

    CVARDOManagerAppCore& m_app;
};
