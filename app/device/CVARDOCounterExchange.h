// The unit's counter inputs: their factors, unit codes and type flags (tariff on inputs 2, 4
// and 6, synchron on input 8) read and written as one set, and one input's reading read or
// set. The configuration page, the assistant's page, the read-out and the document's transfer
// all talk to the unit about counters here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDOCounter;

class CVARDOCounterExchange : public CVARDORecordExchange {
public:
    static constexpr int kTypeFlags = 4;

    // The unit's answer to the settings request; an array the answer lacks or that does not
    // convert is not read.
    struct Settings {
        bool accepted = false;
        bool factorsRead = false;
        zuk::CDoubleArray factors;
        bool unitsRead = false;
        zuk::DString unitCodes;
        bool flagsRead = false;
        zuk::DString typeFlags;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    void ReadSettings(Settings& settings);
    bool WriteSettings(const std::vector<double>& factors, const zuk::DString& unitCodes,
                       const zuk::DString& typeFlags);

    // The one mapping of the counter record, an array at a time, so that a caller stores each as
    // soon as it has checked that all of it came: the factors rounded to six places, the text
    // the unit gives each unit code, the type flags (CVARDOCounterFields::StoreTypeFlags). Write:
    // the record as the unit takes it, the factors rounded, each unit text (without surrounding
    // blanks) by its code.
    static void StoreFactors(const zuk::CDoubleArray& factors, CVARDOCounter& counter);
    void StoreUnits(const zuk::DString& unitCodes, CVARDOCounter& counter);
    bool Write(const CVARDOCounter& counter, const UnitCode& unitCode);
    // The reading of `channel` (0 to 7), with the unit text the unit gives it when `unit` is
    // set; false when the unit gave none.
    bool ReadValue(int channel, double& value, CString* unit = nullptr);
    bool WriteValue(int channel, double value);
    // The readings of all inputs; false when the unit refused. `values` is empty when the answer
    // holds none.
    bool ReadAllValues(zuk::CDoubleArray& values);
};
