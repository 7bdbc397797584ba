#include "devicecom/base/CVariantArg.h"

HRESULT CVariantArg::Convert(const VARIANT& argument, VARTYPE type, VARIANT& converted) {
    // Copy first, then change the copy: converting the argument in place would free the
    // caller's text when the argument holds a BSTR.
    HRESULT hr = VariantCopy(&converted, &argument);
    if (SUCCEEDED(hr) && converted.vt != type)
        hr = VariantChangeType(&converted, &converted, 0, type);
    return hr;
}

void CVariantArg::WriteBoolBits(VARIANT* out, SHORT bits) {
    out->vt = VT_BOOL;
    out->boolVal = bits;
}

void CVariantArg::WriteDate(VARIANT* out, DATE date) {
    out->vt = VT_DATE;
    out->date = date;
}

HRESULT CVariantArg::ReadDate(const VARIANT& argument, DATE& date) {
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = Convert(argument, VT_DATE, converted);
    if (SUCCEEDED(hr))
        date = converted.date;
    VariantClear(&converted);
    return hr;
}
