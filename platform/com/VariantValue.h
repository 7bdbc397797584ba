// The owned VARIANT behind CComVariant and _variant_t: built from a value of each kind, copied
// deeply, cleared when it goes.
#pragma once

#include "com/SafeArray.h"

#include <string_view>

namespace com {

class VariantValue : public VARIANT {
public:
    VariantValue() { VariantInit(this); }
    VariantValue(const VARIANT& other);
    VariantValue(const VariantValue& other);
    VariantValue(VariantValue&& other) noexcept;
    ~VariantValue() { VariantClear(this); }

    VariantValue(bool value);
    VariantValue(CHAR value);
    VariantValue(BYTE value);
    VariantValue(SHORT value);
    VariantValue(USHORT value);
    // VT_I4, or VT_INT or VT_ERROR when `type` says so.
    VariantValue(INT value, VARTYPE type = VT_I4);
    VariantValue(UINT value, VARTYPE type = VT_UI4);
    VariantValue(LONGLONG value);
    VariantValue(ULONGLONG value);
    VariantValue(float value);
    // VT_R8, or VT_DATE when `type` says so.
    VariantValue(double value, VARTYPE type = VT_R8);
    VariantValue(LPCOLESTR text);
    // Windows-1252 text.
    VariantValue(const char* text);
    VariantValue(std::string_view text);
    VariantValue(IDispatch* object);
    VariantValue(IUnknown* object);
    // A copy of the array, typed VT_ARRAY | its element kind.
    VariantValue(const SAFEARRAY* array);

    VariantValue& operator=(const VariantValue& other);
    VariantValue& operator=(VariantValue&& other) noexcept;

    HRESULT Clear() { return VariantClear(this); }
    HRESULT Copy(const VARIANT* source) { return VariantCopy(this, source); }
    // Takes over the content of `source`, which is left VT_EMPTY.
    HRESULT Attach(VARIANT* source);
    // Moves the content to `target` (cleared first); this is left VT_EMPTY.
    HRESULT Detach(VARIANT* target);
    // Converts in place, or from `source` into this when given.
    HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr);

private:
    void SetFailure(HRESULT hr);
};

} // namespace com
