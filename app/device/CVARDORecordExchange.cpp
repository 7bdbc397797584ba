#include "app/device/CVARDORecordExchange.h"

#include <cstdlib>
#include "app/core/CVARDOVariant.h"

#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

namespace {

// The array a VARIANT holds, also by reference; null for anything else.
SAFEARRAY* RecordArray(const VARIANT& variant) {
    if ((variant.vt & VT_ARRAY) == 0)
        return nullptr;
    if ((variant.vt & VT_BYREF) != 0)
        return variant.pparray != nullptr ? *variant.pparray : nullptr;
    return variant.parray;
}

CComVariant RecordArrayVariant(SAFEARRAY* array, VARTYPE element) {
    CComVariant variant;
    if (array != nullptr) {
        variant.vt = static_cast<VARTYPE>(VT_ARRAY | element);
        variant.parray = array;
    }
    return variant;
}

template <class Array, class Value>
CComVariant RecordElementsVariant(const std::vector<Value>& values, bool (*toSafeArray)(SAFEARRAY**, const Array&),
                                  VARTYPE element) {
    Array elements;
    for (Value value : values)
        elements.Add(value);
    SAFEARRAY* array = nullptr;
    toSafeArray(&array, elements);
    return RecordArrayVariant(array, element);
}

} // namespace

CVARDORecordExchange::CVARDORecordExchange(IVardoConnection& connection) : m_connection(connection) {}

CString CVARDORecordExchange::UnitText(BYTE code) {
    CComBSTR unit;
    com::ThrowIfFailed(m_connection.GetUnit(m_variant.FromUnitCode(code), &unit));
    return zuk::CStringUtility::bstrToCString(unit);
}

bool CVARDORecordExchange::DoublesOf(const VARIANT& variant, zuk::CDoubleArray& values) {
    return zuk::CVariantUtilities::CDoubleArrayFromVariant(values, variant);
}

bool CVARDORecordExchange::BytesOf(const VARIANT& variant, zuk::DString& bytes) {
    SAFEARRAY* array = RecordArray(variant);
    return array != nullptr && zuk::CVariantUtilities::DStringFromSafeArray(bytes, array);
}

bool CVARDORecordExchange::IntsOf(const VARIANT& variant, zuk::CIntArray& values) {
    SAFEARRAY* array = RecordArray(variant);
    return array != nullptr && zuk::CVariantUtilities::CIntArrayFromSafeArray(values, array);
}

double CVARDORecordExchange::DoubleOf(CComVariant value) {
    if (value.vt != VT_R8)
        com::ThrowIfFailed(value.ChangeType(VT_R8));
    return value.dblVal;
}

CComVariant CVARDORecordExchange::DoublesVariant(const std::vector<double>& values) {
    return RecordElementsVariant<zuk::CDoubleArray>(values, &zuk::CVariantUtilities::SafeArrayFromCDoubleArray, VT_R8);
}

CComVariant CVARDORecordExchange::BytesVariant(const zuk::DString& bytes) {
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes);
    return RecordArrayVariant(array, VT_UI1);
}

CComVariant CVARDORecordExchange::IntsVariant(const std::vector<int>& values) {
    return RecordElementsVariant<zuk::CIntArray>(values, &zuk::CVariantUtilities::SafeArrayFromCIntArray, VT_I4);
}

bool CVARDORecordExchange::Accepted(const VARIANT& result) {
    return CVARDOVariant().ToBool(result);
}

double CVARDORecordExchange::SixPlaces(double value) {
    CString text;
    text.Format("%.6f", value);
    return std::atof(text);
}
