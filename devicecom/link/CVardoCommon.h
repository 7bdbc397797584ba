// Conversions every part of the server shares: device unit codes and their texts, the unit lists
// offered per kind of value, the SNVT table, the device clock, CRC-16 and array conversions.
#pragma once

#include "afx/CByteArray.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/ComDefs.h"
#include "com/Variant.h"
#include "win/WinTypes.h"
#include "zukcommon/CVariantUtilities.h"

namespace QXL_VARDO {

class CVardoCommon {
public:
    // One LonWorks standard network variable type the device understands.
    struct SNVTRecord {
        const char* name;
        BYTE index; // number of the type in the LonWorks standard list
        BYTE type;  // bus encoding: 1 to 6 scalar, 40 to 45 structured
        BYTE size;  // bytes
        BYTE fields;
        BYTE unit; // index into the SNVT unit texts
        WORD divisor;
    };

    // The device clock counts seconds since 1980-01-01 00:00:00, in the time base of the DATE.
    static DATE RabbitToDATE(DWORD seconds);
    static DWORD DATEToRabbit(DATE date);

    static void SwitchWord(WORD* word);

    WORD CalcCRC16Bytes(DWORD count, const BYTE* bytes, WORD initial) const;
    WORD CalcCRC16Words(DWORD count, const SHORT* words) const;

    // Texts of the unit codes 0 to 57 and 128 to 175, null (logged) for any other code.
    static const char* getUnit(BYTE code);
    // Texts of the SNVT unit indices 0 to 72, null (logged) for any other index.
    static const char* getSNVTUnit(BYTE index);
    // The record of an SNVT index, null when the table has none.
    static const SNVTRecord* FindSNVT(BYTE index);

    // Unit lists: each appends its texts and codes to the two arrays, in parallel.
    static void GetAllMbusUnits(CStringArray& texts, CByteArray& codes);
    static void GetAllVardoUnits(CStringArray& texts, CByteArray& codes);
    static void GetCounterUnits(CStringArray& texts, CByteArray& codes);
    static void GetOnOffUnits(CStringArray& texts, CByteArray& codes);
    static void GetTemperatureUnits(CStringArray& texts, CByteArray& codes);
    static void GetPercentageUnits(CStringArray& texts, CByteArray& codes);
    static void GetNoneUnits(CStringArray& texts, CByteArray& codes);
    static void GetDaUnits(CStringArray& texts, CByteArray& codes);
    static void GetAnalogUnits(CStringArray& texts, CByteArray& codes);
    static void GetFlowUnits(CStringArray& texts, CByteArray& codes);

    // Replaces both arrays by the SNVT indices and names, in table order.
    static void GetAllSNVTs(CByteArray& codes, CStringArray& names);
    // Converts index and the outputs in place (VT_UI1, the divisor VT_UI2) and fills the outputs
    // from the record of that SNVT index; false when a conversion fails or there is no record.
    static bool GetSNVTValues(VARIANT* index, VARIANT* size, VARIANT* fields, VARIANT* type, VARIANT* unit,
                              VARIANT* divisor);

    static bool CIntegerArrayFromSafeArray(zuk::CIntArray& values, SAFEARRAY* array);
    static bool CDoubleArrayFromSafeArrray(zuk::CDoubleArray& values, SAFEARRAY* array);
    static bool SafeArrayFromCIntegerArray(SAFEARRAY** array, const zuk::CIntArray& values);
    static bool SafeArrayFromCDoubleArray(SAFEARRAY** array, const zuk::CDoubleArray& values);
    // A VT_ARRAY | VT_VARIANT of VT_I4 values, lower bound 0.
    static bool VariantArrayFromIntArray(VARIANT* variant, const zuk::CIntArray& values);
    // The integers of a VARIANT that holds an array, as VariantArrayFromIntArray makes it.
    static bool IntArrayFromVariant(zuk::CIntArray& values, const VARIANT* variant);

    // 10 to the exponent for exponents of 1 or more, 1 / 10 to the absolute exponent otherwise.
    static double myPower(int exponent);
};

} // namespace QXL_VARDO
