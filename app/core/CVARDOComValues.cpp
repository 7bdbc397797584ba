/*
 * Each method lets VariantChangeType coerce the value into a local CComVariant, which clears
 * itself on return, so the caller's VARIANT stays unchanged and nothing has to be freed.
 */
#include "app/core/CVARDOComValues.h"

#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"

long CVARDOComValues::Number(const VARIANT& value, VARTYPE type) {
    CComVariant number;
    if (FAILED(VariantChangeType(&number, &value, 0, type)))
        return 0;
    // The result lies in the union member of the requested type; any type besides these two is
    // read through lVal.
    return type == VT_UI2 ? number.uiVal : type == VT_UI1 ? number.bVal : number.lVal;
}

bool CVARDOComValues::Flag(const VARIANT& value) {
    CComVariant flag;
    return SUCCEEDED(VariantChangeType(&flag, &value, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
}

double CVARDOComValues::Date(const VARIANT& value) {
    CComVariant date;
    return SUCCEEDED(VariantChangeType(&date, &value, 0, VT_DATE)) ? date.date : 0.0;
}

double CVARDOComValues::Real(const VARIANT& value) {
    CComVariant number;
    return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_R8)) ? number.dblVal : 0.0;
}

CString CVARDOComValues::Text(BSTR text) {
    return zuk::CStringUtility::bstrToCString(text);
}

CString CVARDOComValues::Text(const VARIANT& value) {
    CComVariant text;
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return CString();
    // The BSTR still belongs to the local variant, so its text is converted before that goes out
    // of scope.
    return Text(text.bstrVal);
}
