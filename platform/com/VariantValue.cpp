#include "com/VariantValue.h"

#include <utility>

namespace com {

namespace {

void Reset(VARIANT& variant) {
    VariantInit(&variant);
}

} // namespace

VariantValue::VariantValue(const VARIANT& other) {
    VariantInit(this);
    if (const HRESULT hr = VariantCopy(this, &other); FAILED(hr))
        SetFailure(hr);
}

VariantValue::VariantValue(const VariantValue& other) : VariantValue(static_cast<const VARIANT&>(other)) {}

VariantValue::VariantValue(VariantValue&& other) noexcept : VARIANT(other) {
    Reset(other);
}

VariantValue::VariantValue(bool value) : VariantValue() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

VariantValue::VariantValue(CHAR value) : VariantValue() {
    vt = VT_I1;
    cVal = value;
}

VariantValue::VariantValue(BYTE value) : VariantValue() {
    vt = VT_UI1;
    bVal = value;
}

VariantValue::VariantValue(SHORT value) : VariantValue() {
    vt = VT_I2;
    iVal = value;
}

VariantValue::VariantValue(USHORT value) : VariantValue() {
    vt = VT_UI2;
    uiVal = value;
}

VariantValue::VariantValue(INT value, VARTYPE type) : VariantValue() {
    vt = type == VT_INT || type == VT_ERROR ? type : VARTYPE{VT_I4};
    lVal = value;
}

VariantValue::VariantValue(UINT value, VARTYPE type) : VariantValue() {
    vt = type == VT_UINT ? VARTYPE{VT_UINT} : VARTYPE{VT_UI4};
    ulVal = value;
}

VariantValue::VariantValue(LONGLONG value) : VariantValue() {
    vt = VT_I8;
    llVal = value;
}

VariantValue::VariantValue(ULONGLONG value) : VariantValue() {
    vt = VT_UI8;
    ullVal = value;
}

VariantValue::VariantValue(float value) : VariantValue() {
    vt = VT_R4;
    fltVal = value;
}

VariantValue::VariantValue(double value, VARTYPE type) : VariantValue() {
    vt = type == VT_DATE ? VARTYPE{VT_DATE} : VARTYPE{VT_R8};
    dblVal = value;
}

VariantValue::VariantValue(LPCOLESTR text) : VariantValue() {
    vt = VT_BSTR;
    bstrVal = SysAllocString(text);
    if (text != nullptr && bstrVal == nullptr)
        SetFailure(E_OUTOFMEMORY);
}

VariantValue::VariantValue(const char* text) : VariantValue(std::string_view(text == nullptr ? "" : text)) {}

VariantValue::VariantValue(std::string_view text) : VariantValue() {
    vt = VT_BSTR;
    bstrVal = BstrFromCp1252(text);
    if (bstrVal == nullptr)
        SetFailure(E_OUTOFMEMORY);
}

VariantValue::VariantValue(IDispatch* object) : VariantValue() {
    vt = VT_DISPATCH;
    pdispVal = object;
    // The dispatch pointer is an unknown pointer at the same address.
    if (punkVal != nullptr)
        punkVal->AddRef();
}

VariantValue::VariantValue(IUnknown* object) : VariantValue() {
    vt = VT_UNKNOWN;
    punkVal = object;
    if (punkVal != nullptr)
        punkVal->AddRef();
}

VariantValue::VariantValue(const SAFEARRAY* array) : VariantValue() {
    auto* source = const_cast<SAFEARRAY*>(array);
    VARTYPE element = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(source, &element))) {
        SetFailure(E_INVALIDARG);
        return;
    }
    SAFEARRAY* copy = nullptr;
    if (const HRESULT hr = SafeArrayCopy(source, &copy); FAILED(hr)) {
        SetFailure(hr);
        return;
    }
    vt = static_cast<VARTYPE>(VT_ARRAY | element);
    parray = copy;
}

VariantValue& VariantValue::operator=(const VariantValue& other) {
    if (const HRESULT hr = VariantCopy(this, &other); FAILED(hr))
        SetFailure(hr);
    return *this;
}

VariantValue& VariantValue::operator=(VariantValue&& other) noexcept {
    if (this != &other) {
        VariantClear(this);
        static_cast<VARIANT&>(*this) = other;
        Reset(other);
    }
    return *this;
}

HRESULT VariantValue::Attach(VARIANT* source) {
    if (source == nullptr)
        return E_INVALIDARG;
    if (const HRESULT hr = Clear(); FAILED(hr))
        return hr;
    static_cast<VARIANT&>(*this) = *source;
    Reset(*source);
    return S_OK;
}

HRESULT VariantValue::Detach(VARIANT* target) {
    if (target == nullptr)
        return E_POINTER;
    if (const HRESULT hr = VariantClear(target); FAILED(hr))
        return hr;
    *target = *this;
    Reset(*this);
    return S_OK;
}

HRESULT VariantValue::ChangeType(VARTYPE type, const VARIANT* source) {
    return VariantChangeType(this, source != nullptr ? source : this, 0, type);
}

// A value that could not be built holds the failure, as the platform's wrappers do.
void VariantValue::SetFailure(HRESULT hr) {
    VariantClear(this);
    vt = VT_ERROR;
    scode = hr;
}

} // namespace com
