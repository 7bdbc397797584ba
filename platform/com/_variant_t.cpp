#include "com/_variant_t.h"

#include "com/_com_error.h"

_variant_t::_variant_t(const _bstr_t& text) {
    vt = VT_BSTR;
    bstrVal = text.copy();
}

void _variant_t::ChangeType(VARTYPE type, const _variant_t* source) {
    com::ThrowIfFailed(VariantValue::ChangeType(type, source));
}

_variant_t _variant_t::As(VARTYPE type) const {
    _variant_t converted;
    converted.ChangeType(type, this);
    return converted;
}

_variant_t::operator bool() const {
    return As(VT_BOOL).boolVal != VARIANT_FALSE;
}

_variant_t::operator BYTE() const {
    return As(VT_UI1).bVal;
}

_variant_t::operator SHORT() const {
    return As(VT_I2).iVal;
}

_variant_t::operator USHORT() const {
    return As(VT_UI2).uiVal;
}

_variant_t::operator INT() const {
    return As(VT_I4).lVal;
}

_variant_t::operator UINT() const {
    return As(VT_UI4).ulVal;
}

_variant_t::operator LONGLONG() const {
    return As(VT_I8).llVal;
}

_variant_t::operator float() const {
    return As(VT_R4).fltVal;
}

_variant_t::operator double() const {
    return As(VT_R8).dblVal;
}

_variant_t::operator _bstr_t() const {
    return _bstr_t(As(VT_BSTR).bstrVal, true);
}
