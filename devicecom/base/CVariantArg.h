// VARIANT arguments and results of the instruction and device program objects: one conversion
// for every setter, one way to build a result of an exact type.
#pragma once

#include "com/Variant.h"

#include <concepts>
#include <cstdint>

class CVariantArg {
public:
    // Converts a VARIANT argument to `type` into `converted`. The argument itself is never
    // changed: it shares its text or array with the caller, who still owns and frees it.
    static HRESULT Convert(const VARIANT& argument, VARTYPE type, VARIANT& converted);

    // The argument's value as T, converted to T's VARIANT type (see Kind); the conversion's
    // failure is returned and `value` keeps what it held.
    template <class T> static HRESULT Read(const VARIANT& argument, T& value);

    // `out` := a VARIANT of exactly T's type holding value. What `out` held is not freed: out
    // parameters arrive uninitialised.
    template <class T> static void Write(VARIANT* out, T value);

    // Results of the VT_BOOL kind whose value is a flag bit or 1 rather than -1.
    static void WriteBoolBits(VARIANT* out, SHORT bits);
    static void WriteDate(VARIANT* out, DATE date);
    static HRESULT ReadDate(const VARIANT& argument, DATE& date);

private:
    template <class T> struct Kind;
};

// Each value type with its VARIANT type; the byte types all travel as VT_UI1.
template <> struct CVariantArg::Kind<unsigned char> {
    static constexpr VARTYPE vt = VT_UI1;
    static unsigned char Get(const VARIANT& v) { return v.bVal; }
    static void Put(VARIANT& v, unsigned char x) { v.bVal = x; }
};
template <> struct CVariantArg::Kind<signed char> {
    static constexpr VARTYPE vt = VT_UI1;
    static signed char Get(const VARIANT& v) { return static_cast<signed char>(v.bVal); }
    static void Put(VARIANT& v, signed char x) { v.bVal = static_cast<BYTE>(x); }
};
template <> struct CVariantArg::Kind<char> {
    static constexpr VARTYPE vt = VT_UI1;
    static char Get(const VARIANT& v) { return static_cast<char>(v.bVal); }
    static void Put(VARIANT& v, char x) { v.bVal = static_cast<BYTE>(x); }
};
template <> struct CVariantArg::Kind<std::uint16_t> {
    static constexpr VARTYPE vt = VT_UI2;
    static std::uint16_t Get(const VARIANT& v) { return v.uiVal; }
    static void Put(VARIANT& v, std::uint16_t x) { v.uiVal = x; }
};
template <> struct CVariantArg::Kind<std::int16_t> {
    static constexpr VARTYPE vt = VT_I2;
    static std::int16_t Get(const VARIANT& v) { return v.iVal; }
    static void Put(VARIANT& v, std::int16_t x) { v.iVal = x; }
};
template <> struct CVariantArg::Kind<std::uint32_t> {
    static constexpr VARTYPE vt = VT_UI4;
    static std::uint32_t Get(const VARIANT& v) { return v.ulVal; }
    static void Put(VARIANT& v, std::uint32_t x) { v.ulVal = x; }
};
template <> struct CVariantArg::Kind<std::int32_t> {
    static constexpr VARTYPE vt = VT_I4;
    static std::int32_t Get(const VARIANT& v) { return v.lVal; }
    static void Put(VARIANT& v, std::int32_t x) { v.lVal = x; }
};
template <> struct CVariantArg::Kind<float> {
    static constexpr VARTYPE vt = VT_R4;
    static float Get(const VARIANT& v) { return v.fltVal; }
    static void Put(VARIANT& v, float x) { v.fltVal = x; }
};
template <> struct CVariantArg::Kind<double> {
    static constexpr VARTYPE vt = VT_R8;
    static double Get(const VARIANT& v) { return v.dblVal; }
    static void Put(VARIANT& v, double x) { v.dblVal = x; }
};
template <> struct CVariantArg::Kind<bool> {
    static constexpr VARTYPE vt = VT_BOOL;
    static bool Get(const VARIANT& v) { return v.boolVal != VARIANT_FALSE; }
    static void Put(VARIANT& v, bool x) { v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE; }
};

template <class T> HRESULT CVariantArg::Read(const VARIANT& argument, T& value) {
    VARIANT converted;
    VariantInit(&converted);
    const HRESULT hr = Convert(argument, Kind<T>::vt, converted);
    if (SUCCEEDED(hr))
        value = Kind<T>::Get(converted);
    VariantClear(&converted);
    return hr;
}

template <class T> void CVariantArg::Write(VARIANT* out, T value) {
    out->vt = Kind<T>::vt;
    Kind<T>::Put(*out, value);
}
