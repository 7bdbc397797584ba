// The unit's temperature inputs: the cable offsets of the eight inputs read and written as one
// set, and one input's temperature read. Every page and step that talks to the unit about its
// temperature sensors does it here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDOTempSensor;

class CVARDOTempSensorExchange : public CVARDORecordExchange {
public:
    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the answer holds no offsets.
    bool ReadOffsets(zuk::CDoubleArray& offsets);
    bool WriteOffsets(const std::vector<double>& offsets);
    // The one mapping of the temperature sensor record: the unit's offsets (the caller checked
    // that all eight came) into the record, and the record's offsets, rounded to six places, to
    // the unit.
    static void Store(const zuk::CDoubleArray& offsets, CVARDOTempSensor& sensor);
    bool Write(const CVARDOTempSensor& sensor);
    // The temperature of `channel` (0 to 7) as the unit measures it; the unit marks a failed
    // measurement with a value at or below -998.
    double ReadValue(int channel);
};
