// Conversions between one-dimensional SAFEARRAYs (or VARIANTs holding them, also by reference)
// and the MFC arrays and byte strings of the system, elements in order.
//
// Readers replace their output and return true only when the input is a one-dimensional array
// of the expected kind; otherwise the output is left alone. Writers create a new array owned by
// the caller; on failure the output pointer is null (a VARIANT output is left empty).
#pragma once

#include "afx/CArray.h"
#include "afx/CStringArray.h"
#include "com/SafeArray.h"
#include "zukcommon/DString.h"

namespace zuk {

using CIntArray = CArray<int, int>;
using CDoubleArray = CArray<double, double>;

class CVariantUtilities {
public:
    // Arrays of 32-bit integers (VT_I4, also VT_INT when reading).
    static bool CIntArrayFromSafeArray(CIntArray& values, SAFEARRAY* array);
    static bool SafeArrayFromCIntArray(SAFEARRAY** array, const CIntArray& values);

    // Arrays of doubles (VT_R8).
    static bool CDoubleArrayFromSafeArray(CDoubleArray& values, SAFEARRAY* array);
    static bool CDoubleArrayFromVariant(CDoubleArray& values, const VARIANT& variant);
    static bool SafeArrayFromCDoubleArray(SAFEARRAY** array, const CDoubleArray& values);
    static bool VariantFromCDoubleArray(VARIANT& variant, const CDoubleArray& values);

    // Arrays of bytes (VT_UI1, also VT_I1 when reading).
    static bool DStringFromSafeArray(DString& bytes, SAFEARRAY* array);
    static bool SafeArrayFromDString(SAFEARRAY** array, const DString& bytes);

    // Arrays of BSTR; reading also takes arrays of VARIANTs that each hold a BSTR.
    static bool CStringArrayFromVariant(CStringArray& texts, const VARIANT& variant);
    static bool VariantFromCStringArray(VARIANT& variant, const CStringArray& texts);
};

} // namespace zuk
