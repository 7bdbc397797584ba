// An owned VARIANT for callers, with the wrappers' manner: a conversion that fails raises
// _com_error.
#pragma once

#include "com/VariantValue.h"
#include "com/_bstr_t.h"

class _variant_t : public com::VariantValue {
public:
    using VariantValue::VariantValue;
    _variant_t() = default;
    _variant_t(const _bstr_t& text);

    // Converts in place, or from `source` into this when given; raises _com_error on failure.
    void ChangeType(VARTYPE type, const _variant_t* source = nullptr);

    // The value as that kind, converted when it holds another one; raises _com_error on failure.
    operator bool() const;
    operator BYTE() const;
    operator SHORT() const;
    operator USHORT() const;
    operator INT() const;
    operator UINT() const;
    operator LONGLONG() const;
    operator float() const;
    operator double() const;
    operator _bstr_t() const;

private:
    _variant_t As(VARTYPE type) const;
};
