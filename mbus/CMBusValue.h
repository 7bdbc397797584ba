// One decoded M-Bus data record: number, unit text, VIF and kind.
#pragma once

#include "afx/CString.h"

class CMBusValue {
public:
    // The function field of the record's DIF.
    enum enVALUETYPE : unsigned char {
        VALUE_UNKNOWN = 0,
        VALUE_INSTANTANEOUS = 1,
        VALUE_MINIMUM = 2,
        VALUE_MAXIMUM = 3,
        VALUE_ERROR = 4,
    };

    CMBusValue() = default;
    CMBusValue(const CMBusValue&) = default;
    CMBusValue& operator=(const CMBusValue&) = default;
    ~CMBusValue() = default;

    // 1 to 4 are stored, anything else becomes 0.
    void setType(enVALUETYPE type);
    // "unknown", "instantaneous", "minimum", "maximum", "error"; empty for any other stored value.
    CString getType() const;

    CString m_strUnit;
    // Scaled by the unit's decimal factor; an OLE DATE for date and time records.
    double m_dValue = 0.0;
    unsigned char m_ucVIF = 0; // as received, extension bit included
    enVALUETYPE m_eType = VALUE_UNKNOWN;
    // False when the record's data could not be converted (invalid BCD digit, a time marked
    // invalid, an unreadable number): m_dValue then holds no reading.
    bool m_bValid = true;
};
