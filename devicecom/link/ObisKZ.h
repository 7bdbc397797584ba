// One value line of an electricity-meter read-out in the EN 62056-21 data-set form: an OBIS code,
// then the value and an optional unit in brackets, as in 1.8.0(0001234.5*kWh).
#pragma once

#include "afx/CString.h"
#include "com/Variant.h"

#include <memory>

namespace QXL_VARDO {

class ObisKZ {
public:
    // The object of an OBIS value line, or none (logged) when the line is not one.
    static std::unique_ptr<ObisKZ> Parse(const CString& line);

    // value is copied.
    ObisKZ(const CString& sourceLine, const CString& rawValue, const CString& registerCode, const VARIANT& value,
           const CString& unit, DATE timeStamp);
    ObisKZ(const ObisKZ& other);
    ObisKZ& operator=(const ObisKZ& other);
    ~ObisKZ();

    const CString& GetSourceLine() const { return m_sourceLine; }
    const CString& GetRawValue() const { return m_rawValue; }
    const CString& GetRegister() const { return m_register; }
    // Empty, VT_R8 or the raw value as VT_BSTR.
    const VARIANT& GetValue() const { return m_value; }
    const CString& GetUnit() const { return m_unit; }
    DATE GetTimeStamp() const { return m_timeStamp; }
    void SetTimeStamp(DATE timeStamp) { m_timeStamp = timeStamp; }

    // Whether the register holds the group "0.9.1", "0.9.2" or "0.0.0".
    bool IsGroup091() const;
    bool IsGroup092() const;
    bool IsGroup000() const;

    // True when group occurs in text at a place neither preceded nor followed directly by a
    // digit; only the first occurrence counts.
    static bool HoldsGroup(const CString& text, const char* group);

private:
    CString m_sourceLine;
    CString m_rawValue;
    CString m_register;
    VARIANT m_value;
    CString m_unit;
    DATE m_timeStamp;
};

} // namespace QXL_VARDO
