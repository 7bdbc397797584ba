// The results and text arguments of the grid objects' dispatch members: a number, a flag or a
// text into the caller's VARIANT, a BSTR argument as Windows-1252 text.
#pragma once

#include "afx/CString.h"
#include "com/Bstr.h"
#include "com/Variant.h"

namespace trovi {

inline HRESULT LongResult(long value, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(value);
    return S_OK;
}

inline HRESULT BoolResult(bool value, VARIANT* result) {
    result->vt = VT_BOOL;
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

inline HRESULT TextResult(const CString& text, VARIANT* result) {
    result->vt = VT_BSTR;
    result->bstrVal = com::BstrFromCp1252(static_cast<LPCSTR>(text));
    return S_OK;
}

inline CString TextArgument(const VARIANT& arg) {
    return CString(com::Cp1252FromBstr(arg.bstrVal).c_str());
}

} // namespace trovi
