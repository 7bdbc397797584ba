#include "com/DispatchTable.h"

#include "afx/CString.h"
#include "win/CodePage.h"

#include <algorithm>

namespace com {

namespace {

bool IsDispatchError(HRESULT hr) {
    // FACILITY_DISPATCH: the caller's mistakes, reported as they are; anything else the member
    // failed with is an exception of the member.
    return (static_cast<ULONG>(hr) & 0xFFFF0000UL) == 0x80020000UL;
}

// The kind of call the entry answers for `flags`, or 0. A put wins when asked; a caller that
// asks for a method or a get (as script callers do with both bits) gets what the entry has.
WORD KindFor(const DispatchEntry& entry, WORD flags) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return (entry.kinds & DISPATCH_PROPERTYPUT) ? DISPATCH_PROPERTYPUT : 0;
    if ((flags & DISPATCH_METHOD) && (entry.kinds & DISPATCH_METHOD))
        return DISPATCH_METHOD;
    if ((flags & DISPATCH_PROPERTYGET) && (entry.kinds & DISPATCH_PROPERTYGET))
        return DISPATCH_PROPERTYGET;
    return 0;
}

// A put names its value DISPID_PROPERTYPUT; no other call takes named arguments.
HRESULT CheckNamedArguments(const DISPPARAMS& params, WORD kind) {
    if (kind == DISPATCH_PROPERTYPUT) {
        if (params.cNamedArgs != 1 || params.rgdispidNamedArgs == nullptr ||
            params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return DISP_E_PARAMNOTOPTIONAL;
        return S_OK;
    }
    return params.cNamedArgs == 0 ? S_OK : DISP_E_NONAMEDARGS;
}

void ClearAll(std::vector<VARIANT>& args) {
    for (VARIANT& arg : args)
        VariantClear(&arg);
    args.clear();
}

HRESULT CoerceOne(const VARIANT& source, VARTYPE type, VARIANT& target) {
    VariantInit(&target);
    if (type == VT_VARIANT) {
        const VARIANT* value = source.vt == (VT_BYREF | VT_VARIANT) ? source.pvarVal : &source;
        return value == nullptr ? DISP_E_TYPEMISMATCH : VariantCopy(&target, value);
    }
    if (type & VT_BYREF) {
        if (source.vt != type || source.byref == nullptr)
            return DISP_E_TYPEMISMATCH;
        target = source;
        return S_OK;
    }
    return VariantChangeType(&target, &source, 0, type);
}

// Frees what a failed or finished call's result holds when the caller asked for none.
void Deliver(VARIANT& value, VARIANT* result) {
    if (result == nullptr) {
        VariantClear(&value);
        return;
    }
    VariantClear(result);
    *result = value;
}

} // namespace

HRESULT CoerceArguments(const DISPPARAMS& params, std::span<const VARTYPE> types, UINT optional,
                        std::vector<VARIANT>& args, UINT* argErr) {
    args.clear();
    const UINT count = params.cArgs;
    const UINT expected = static_cast<UINT>(types.size());
    if (count > expected || count + std::min(optional, expected) < expected)
        return DISP_E_BADPARAMCOUNT;
    if (count > 0 && params.rgvarg == nullptr)
        return E_INVALIDARG;
    args.resize(expected);
    for (UINT i = 0; i < expected; ++i) {
        if (i >= count) {
            VariantInit(&args[i]);
            args[i].vt = VT_ERROR;
            args[i].scode = DISP_E_PARAMNOTFOUND;
            continue;
        }
        const UINT place = count - 1 - i;
        if (const HRESULT hr = CoerceOne(params.rgvarg[place], types[i], args[i]); FAILED(hr)) {
            args.resize(i);
            ClearAll(args);
            if (argErr != nullptr)
                *argErr = place;
            return hr;
        }
    }
    return S_OK;
}

HRESULT IdsOfNamesFromTable(std::span<const DispatchEntry> table, LPOLESTR* names, UINT count, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0)
        return E_INVALIDARG;
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    if (names[0] == nullptr)
        return DISP_E_UNKNOWNNAME;
    const CString name = win::Utf16ToCp1252(std::u16string_view(names[0])).c_str();
    for (const DispatchEntry& entry : table) {
        if (entry.name != nullptr && name.CompareNoCase(entry.name) == 0) {
            ids[0] = entry.dispid;
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

namespace detail {

HRESULT FieldToVariant(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

LONG FieldFromVariant(const VARIANT& value) {
    switch (value.vt) {
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE ? TRUE : FALSE;
    case VT_I2:
        return value.iVal;
    default:
        return value.lVal;
    }
}

} // namespace detail

HRESULT InvokeFromTable(void* object, std::span<const DispatchEntry> table, DISPID dispid, WORD flags,
                        DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) {
    if (params == nullptr)
        return E_INVALIDARG;
    const DispatchEntry* entry = nullptr;
    WORD kind = 0;
    for (const DispatchEntry& candidate : table) {
        if (candidate.dispid == dispid && (kind = KindFor(candidate, flags)) != 0) {
            entry = &candidate;
            break;
        }
    }
    if (entry == nullptr)
        return DISP_E_MEMBERNOTFOUND;
    if (const HRESULT hr = CheckNamedArguments(*params, kind); FAILED(hr))
        return hr;

    std::array<VARTYPE, kMaxDispatchArguments + 1> types{};
    std::copy_n(entry->params.begin(), entry->paramCount, types.begin());
    UINT typeCount = entry->paramCount;
    if (kind == DISPATCH_PROPERTYPUT)
        types[typeCount++] = entry->type;
    std::vector<VARIANT> args;
    const UINT optional = kind == DISPATCH_PROPERTYPUT ? 0 : entry->optionalCount;
    if (const HRESULT hr = CoerceArguments(*params, std::span(types.data(), typeCount), optional, args, argErr);
        FAILED(hr))
        return hr;

    VARIANT value;
    VariantInit(&value);
    HRESULT hr = entry->call(object, kind, args.data(), &value);
    ClearAll(args);
    const VARTYPE declared = kind == DISPATCH_PROPERTYPUT ? static_cast<VARTYPE>(VT_EMPTY) : entry->type;
    if (SUCCEEDED(hr) && declared != VT_EMPTY && declared != VT_VARIANT && value.vt != declared)
        hr = VariantChangeType(&value, &value, 0, declared);
    if (FAILED(hr)) {
        VariantClear(&value);
        if (IsDispatchError(hr))
            return hr;
        if (excepInfo != nullptr) {
            *excepInfo = EXCEPINFO{};
            excepInfo->scode = hr;
        }
        return DISP_E_EXCEPTION;
    }
    Deliver(value, result);
    return S_OK;
}

} // namespace com
