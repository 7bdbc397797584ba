// The unit's analog inputs: their settings (the kind and range code of each input with its
// unit code) and their conversions (offset and slope) read and written each as one set, and
// one input's value read. Every page and step that talks to the unit about its A/D converter
// does it here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDOADConverter;

class CVARDOADConverterExchange : public CVARDORecordExchange {
public:
    // The unit's answers; an array the answer lacks or that does not convert is not read.
    struct Settings {
        bool codesRead = false;
        zuk::CIntArray settingCodes;
        bool unitsRead = false;
        zuk::DString unitCodes;
    };
    struct Conversions {
        bool offsetsRead = false;
        zuk::CDoubleArray offsets;
        bool slopesRead = false;
        zuk::CDoubleArray slopes;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    void ReadSettings(Settings& settings);
    bool WriteSettings(const std::vector<int>& settingCodes, const zuk::DString& unitCodes);
    void ReadConversions(Conversions& conversions);
    bool WriteConversions(const std::vector<double>& offsets, const std::vector<double>& slopes);

    // The one mapping of the A/D converter record, each array on its own so that a caller stores
    // it as soon as it has checked it. StoreSettings: the text the unit gives each unit code
    // (the caller checked that all eight came), then, when the codes came, each input's kind as
    // its type word and range (empty for a code of no kind). StoreOffsets, StoreSlopes: all
    // eight rounded to six places. The writes send the record: each input's settings code, its
    // unit text (without surrounding blanks) by its code, and its offset and slope rounded to
    // six places.
    void StoreSettings(const Settings& read, CVARDOADConverter& converter);
    static void StoreOffsets(const zuk::CDoubleArray& offsets, CVARDOADConverter& converter);
    static void StoreSlopes(const zuk::CDoubleArray& slopes, CVARDOADConverter& converter);
    bool WriteSettings(const CVARDOADConverter& converter, const UnitCode& unitCode);
    bool WriteConversions(const CVARDOADConverter& converter);

    // The value of `channel` (0 to 7). The server answers a channel it cannot read with a
    // success code other than S_OK, so only S_OK is a reading; false otherwise.
    bool ReadValue(int channel, double& value);
};
