/*
 * Turns a type-code string and a C argument list into the variants of a dispatch call, and the
 * call's result into a C++ variable. The constructor fills m_args in declaration order and stops
 * at the first code that fails, so Status tells whether the list is complete. Params then builds
 * the reversed array the call reads, and WriteBack belongs after the call. StoreResult uses none
 * of the object's state.
 */
#include "afxwin/ole/DispatchArguments.h"

#include "afx/CString.h"
#include "afxwin/ole/OleCodes.h"
#include "com/Bstr.h"

namespace afxwin {

DispatchArguments::DispatchArguments(const BYTE* paramInfo, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // Each code takes its own value off the list, so codes and values must agree in order and
    // type.
    for (const BYTE* code = paramInfo; code != nullptr && *code != 0 && SUCCEEDED(m_status); ++code)
        m_status = Add(*code, copy);
    va_end(copy);
}

DispatchArguments::~DispatchArguments() {
    for (VARIANT& arg : m_args)
        VariantClear(&arg);
}

HRESULT DispatchArguments::Add(BYTE code, va_list& args) {
    VARIANT arg;
    VariantInit(&arg);
    // The flag marks a reference and the remaining bits are the type: VT_BOOL with the flag
    // becomes VT_BYREF | VT_BOOL.
    const VARTYPE type = code & ~VT_MFCBYREF;
    if (code & VT_MFCBYREF) {
        arg.vt = VT_BYREF | type;
        switch (type) {
        case VT_BOOL: {
            BOOL* target = va_arg(args, BOOL*);
            // The called side writes to this VARIANT_BOOL, not to the caller's wider BOOL. A null
            // target is sent as VARIANT_FALSE and skipped by WriteBack.
            m_bools.push_back({target, target != nullptr && *target ? VARIANT_TRUE : VARIANT_FALSE});
            arg.pboolVal = &m_bools.back().value;
            break;
        }
        case VT_I2:
        case VT_I4:
        case VT_R8:
        case VT_VARIANT:
            arg.byref = va_arg(args, void*);
            break;
        default:
            return E_INVALIDARG;
        }
        m_args.push_back(arg);
        return S_OK;
    }
    arg.vt = type;
    switch (type) {
    case VT_I2:
        // Variadic passing promotes short to int and float to double, so both are read wide and
        // narrowed.
        arg.iVal = static_cast<SHORT>(va_arg(args, int));
        break;
    case VT_I4:
        arg.lVal = va_arg(args, LONG);
        break;
    case VT_ERROR:
        arg.scode = va_arg(args, SCODE);
        break;
    case VT_R4:
        arg.fltVal = static_cast<float>(va_arg(args, double));
        break;
    case VT_R8:
        arg.dblVal = va_arg(args, double);
        break;
    case VT_BOOL:
        arg.boolVal = va_arg(args, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_BSTR: {
        const char* text = va_arg(args, const char*);
        arg.bstrVal = com::BstrFromCp1252(text != nullptr ? text : "");
        break;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
        arg.punkVal = va_arg(args, IUnknown*);
        // Balances the release done by VariantClear in the destructor.
        if (arg.punkVal != nullptr)
            arg.punkVal->AddRef();
        break;
    case VT_VARIANT: {
        const VARIANT* value = va_arg(args, const VARIANT*);
        if (value == nullptr || FAILED(VariantCopy(&arg, value)))
            return E_INVALIDARG;
        break;
    }
    default:
        return E_INVALIDARG;
    }
    m_args.push_back(arg);
    return S_OK;
}

DISPPARAMS* DispatchArguments::Params(bool put) {
    // A bitwise copy: m_args stays the owner, and only its variants are cleared. Arguments a, b, c
    // become c, b, a, so for a put the value c is at index 0, where the one named argument
    // belongs.
    m_reversed.assign(m_args.rbegin(), m_args.rend());
    m_params.rgvarg = m_reversed.empty() ? nullptr : m_reversed.data();
    m_params.cArgs = static_cast<UINT>(m_reversed.size());
    m_params.rgdispidNamedArgs = put ? &m_putName : nullptr;
    m_params.cNamedArgs = put ? 1 : 0;
    return &m_params;
}

void DispatchArguments::WriteBack() {
    for (const BoolReference& reference : m_bools) {
        if (reference.target != nullptr)
            *reference.target = reference.value != VARIANT_FALSE ? TRUE : FALSE;
    }
}

HRESULT DispatchArguments::StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet) {
    if (vtRet == VT_EMPTY || pvRet == nullptr)
        return S_OK;
    if (vtRet == VT_VARIANT) {
        VARIANT* target = static_cast<VARIANT*>(pvRet);
        // Releases what the target held, so it must already be an initialised variant. The
        // assignment then moves ownership, and resetting `result` keeps the content from being
        // cleared twice.
        VariantClear(target);
        *target = result;
        VariantInit(&result);
        return S_OK;
    }
    if (const HRESULT hr = VariantChangeType(&result, &result, 0, vtRet); FAILED(hr))
        return hr;
    switch (vtRet) {
    case VT_I2:
        *static_cast<SHORT*>(pvRet) = result.iVal;
        break;
    case VT_I4:
        *static_cast<LONG*>(pvRet) = result.lVal;
        break;
    case VT_R4:
        *static_cast<float*>(pvRet) = result.fltVal;
        break;
    case VT_R8:
        *static_cast<double*>(pvRet) = result.dblVal;
        break;
    case VT_BOOL:
        *static_cast<BOOL*>(pvRet) = result.boolVal != VARIANT_FALSE ? TRUE : FALSE;
        break;
    // The text is copied into the caller's CString; `result` still owns its BSTR.
    case VT_BSTR:
        *static_cast<CString*>(pvRet) = com::Cp1252FromBstr(result.bstrVal).c_str();
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // The caller takes over the reference.
        *static_cast<IUnknown**>(pvRet) = result.punkVal;
        VariantInit(&result);
        break;
    default:
        return DISP_E_BADVARTYPE;
    }
    return S_OK;
}

} // namespace afxwin
