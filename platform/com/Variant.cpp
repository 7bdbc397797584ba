/*
 * Manages what a VARIANT owns, as told by its `vt` tag. VariantCopy has DuplicateInto build an
 * owning copy, empties the destination with VariantClear and then moves the copy in bit for bit.
 * With VT_BYREF set a variant owns nothing, so its target is neither duplicated nor freed.
 */
#include "com/Variant.h"

#include "com/SafeArray.h"

namespace {

// Fills `copy` with a copy of `source` that owns its own text, array or reference.
HRESULT DuplicateInto(const VARIANT& source, VARIANT& copy) {
    // Completes plain values; an owning kind still aliases the source until its own branch
    // replaces the pointer, so a failed `copy` must not be cleared.
    copy = source;
    if (source.vt & VT_BYREF)
        return S_OK;
    if (source.vt & VT_ARRAY)
        return SafeArrayCopy(source.parray, &copy.parray);
    switch (source.vt) {
    case VT_BSTR:
        // Copied by byte length, so embedded zeros survive; a null text stays null.
        if (source.bstrVal != nullptr) {
            copy.bstrVal =
                SysAllocStringByteLen(reinterpret_cast<LPCSTR>(source.bstrVal), SysStringByteLen(source.bstrVal));
            if (copy.bstrVal == nullptr)
                return E_OUTOFMEMORY;
        }
        return S_OK;
    case VT_UNKNOWN:
    case VT_DISPATCH:
        // A dispatch pointer is an unknown pointer at the same address (single inheritance).
        if (source.punkVal != nullptr)
            source.punkVal->AddRef();
        return S_OK;
    default:
        return S_OK;
    }
}

} // namespace

void VariantInit(VARIANTARG* variant) {
    variant->vt = VT_EMPTY;
    variant->wReserved1 = variant->wReserved2 = variant->wReserved3 = 0;
    variant->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* variant) {
    if (variant == nullptr)
        return E_INVALIDARG;
    if (!(variant->vt & VT_BYREF)) {
        if (variant->vt & VT_ARRAY) {
            // On failure the variant keeps its tag and array, since VariantInit is not reached.
            const HRESULT hr = SafeArrayDestroy(variant->parray);
            if (FAILED(hr))
                return hr;
        } else if (variant->vt == VT_BSTR) {
            SysFreeString(variant->bstrVal);
        } else if ((variant->vt == VT_UNKNOWN || variant->vt == VT_DISPATCH) && variant->punkVal != nullptr) {
            variant->punkVal->Release();
        }
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source) {
    if (destination == nullptr || source == nullptr)
        return E_INVALIDARG;
    if (destination == source)
        return S_OK;
    VARIANT copy;
    const HRESULT copied = DuplicateInto(*source, copy);
    if (FAILED(copied))
        return copied;
    const HRESULT cleared = VariantClear(destination);
    if (FAILED(cleared)) {
        // The finished copy has no owner now, so it is freed here.
        VariantClear(&copy);
        return cleared;
    }
    *destination = copy;
    return S_OK;
}
