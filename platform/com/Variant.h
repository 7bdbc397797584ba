// VARIANT: the tagged value of OLE Automation, with the kinds the system passes, and the
// functions that initialise, clear, copy and convert it.
#pragma once

#include "com/Bstr.h"
#include "com/Unknown.h"

struct IDispatch;
struct SAFEARRAY;

using VARTYPE = USHORT;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// Currency: a 64-bit count of ten-thousandths.
struct CY {
    LONGLONG int64;
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        LONGLONG* pllVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        CY* pcyVal;
        DATE* pdate;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        PVOID byref;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        CHAR* pcVal;
        USHORT* puiVal;
        ULONG* pulVal;
        ULONGLONG* pullVal;
        INT* pintVal;
        UINT* puintVal;
    };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;
using LPVARIANTARG = VARIANT*;

// VariantChangeType flag: bool to text as "True"/"False" instead of "-1"/"0".
#define VARIANT_ALPHABOOL 0x02

void VariantInit(VARIANTARG* variant);
// Frees what the variant owns (text, array, interface reference) and leaves it VT_EMPTY.
HRESULT VariantClear(VARIANTARG* variant);
// Deep copy: texts and arrays are duplicated, interfaces gain a reference; by-reference values
// copy the reference.
HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source);
// Converts to `type`; destination and source may be the same variant. Numbers and texts use the
// fixed form of this system whatever the locale: '.' as decimal separator, doubles as the shortest
// text that reads back to the same value, dates as "YYYY-MM-DD HH:MM:SS". A value outside the
// target's range gives DISP_E_OVERFLOW, a value that cannot become the target DISP_E_TYPEMISMATCH;
// the destination is unchanged on failure.
HRESULT VariantChangeType(VARIANTARG* destination, const VARIANTARG* source, USHORT flags, VARTYPE type);
// The locale is not looked at: conversions here are locale-independent.
HRESULT VariantChangeTypeEx(VARIANTARG* destination, const VARIANTARG* source, LCID locale, USHORT flags, VARTYPE type);
