// What the exchanges of the unit's input records share: the connection they talk through (the
// session's proxy, so that every request runs on the session thread), the conversions between
// the records' arrays and the connection's VARIANTs, and the texts of the unit codes. A call
// that fails with an HRESULT throws it; a unit that refuses gives a false result.
#pragma once

#include "afx/CString.h"
#include "app/core/CVARDOVariant.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"

#include <functional>
#include <vector>

class CVARDORecordExchange {
public:
    // The inputs of each record: counters, temperature sensors and A/D converters.
    static constexpr int kInputs = 8;

    // The code the unit knows a unit text by.
    using UnitCode = std::function<BYTE(const CString&)>;

    explicit CVARDORecordExchange(IVardoConnection& connection);

    // The unit text of a unit code, as the device server names it.
    CString UnitText(BYTE code);

    // The arrays of the connection's answers; false when the VARIANT holds none of that kind.
    static bool DoublesOf(const VARIANT& variant, zuk::CDoubleArray& values);
    static bool BytesOf(const VARIANT& variant, zuk::DString& bytes);
    static bool IntsOf(const VARIANT& variant, zuk::CIntArray& values);
    // A VARIANT's double; VT_R8 as it comes, anything else converted.
    static double DoubleOf(CComVariant value);
    // A factor or offset as the records keep it and the unit takes it: rounded to six places.
    static double SixPlaces(double value);
    // The arrays as the connection takes them.
    static CComVariant DoublesVariant(const std::vector<double>& values);
    static CComVariant BytesVariant(const zuk::DString& bytes);
    static CComVariant IntsVariant(const std::vector<int>& values);

protected:
    // The result VARIANT of a request taken as the unit's yes or no.
    static bool Accepted(const VARIANT& result);

    IVardoConnection& m_connection;
    CVARDOVariant m_variant;
};
