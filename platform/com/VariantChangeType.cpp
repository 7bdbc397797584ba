// VariantChangeType: every conversion passes through one intermediate value (integer, real, bool,
// text, date or empty), so that each source kind is read once and each target kind written once.
#include "com/Variant.h"

#include "com/VarTypeInfo.h"
#include "com/VariantText.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

static_assert(std::endian::native == std::endian::little, "integer kinds are read from the union's first bytes");

namespace {

struct IntegerKind {
    VARTYPE type;
    bool isSigned;
    int bytes;
};

// VT_BOOL and VT_ERROR have no row although they are stored as integers: a bool travels as its own
// Value kind, and an error code is refused by ReadValue.
constexpr IntegerKind kIntegerKinds[] = {
    {VT_I1, true, 1},   {VT_I2, true, 2},   {VT_I4, true, 4},   {VT_INT, true, 4},   {VT_I8, true, 8},
    {VT_UI1, false, 1}, {VT_UI2, false, 2}, {VT_UI4, false, 4}, {VT_UINT, false, 4}, {VT_UI8, false, 8},
};

const IntegerKind* FindIntegerKind(VARTYPE type) {
    for (const IntegerKind& kind : kIntegerKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

using com::detail::Number;

// The value on its way from the source kind to the target kind.
struct Value {
    // `kind` tells which of the members below holds the value; the others keep their defaults.
    enum class Kind { Empty, Number, Bool, Text, Date };
    Kind kind = Kind::Empty;
    Number number;
    bool flag = false;
    // Borrowed from the source's BSTR, so a Value must not outlive the source variant.
    std::u16string_view text;
    DATE date = 0;
};

LONGLONG ReadSigned(const VARIANT& v, int bytes) {
    ULONGLONG raw = 0;
    // Copies the kind's own bytes alone, because the rest of the union may hold anything. The
    // single byte 0xFE is then shifted up by 56 bits and back, which gives -2.
    std::memcpy(&raw, &v.llVal, bytes);
    const int unused = 64 - 8 * bytes;
    // Shift the sign bit to the top and back, extending it.
    return static_cast<LONGLONG>(raw << unused) >> unused;
}

ULONGLONG ReadUnsigned(const VARIANT& v, int bytes) {
    ULONGLONG raw = 0;
    // The upper bytes of `raw` stay zero, so the byte 0xFE reads as 254 here.
    std::memcpy(&raw, &v.llVal, bytes);
    return raw;
}

// Borrows from `source` and takes no ownership. Kinds without a case, such as VT_CY and VT_ERROR,
// end as DISP_E_TYPEMISMATCH.
HRESULT ReadValue(const VARIANT& source, Value& value) {
    if (const IntegerKind* kind = FindIntegerKind(source.vt)) {
        value.kind = Value::Kind::Number;
        value.number = kind->isSigned ? Number::Integer(ReadSigned(source, kind->bytes))
                                      : Number::Unsigned(ReadUnsigned(source, kind->bytes));
        return S_OK;
    }
    switch (source.vt) {
    case VT_EMPTY:
        value.kind = Value::Kind::Empty;
        return S_OK;
    case VT_R4:
        value.kind = Value::Kind::Number;
        // The `true` remembers single precision, so that 0.1f later prints as "0.1" and not with
        // the extra digits of its double value.
        value.number = Number::Real(source.fltVal, true);
        return S_OK;
    case VT_R8:
        value.kind = Value::Kind::Number;
        value.number = Number::Real(source.dblVal, false);
        return S_OK;
    case VT_BOOL:
        value.kind = Value::Kind::Bool;
        // Any non-zero bit pattern counts as true, not just VARIANT_TRUE.
        value.flag = source.boolVal != VARIANT_FALSE;
        return S_OK;
    case VT_BSTR:
        value.kind = Value::Kind::Text;
        value.text = com::BstrView(source.bstrVal);
        return S_OK;
    case VT_DATE:
        value.kind = Value::Kind::Date;
        value.date = source.date;
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// The number a value stands for, for the numeric, bool and date targets.
HRESULT NumberOf(const Value& value, Number& number) {
    switch (value.kind) {
    case Value::Kind::Empty:
        number = Number::Integer(0);
        return S_OK;
    case Value::Kind::Number:
        number = value.number;
        return S_OK;
    case Value::Kind::Bool:
        // True counts as -1, so it becomes -1.0 as a real and 1899-12-29 as a date.
        number = Number::Integer(value.flag ? -1 : 0);
        return S_OK;
    case Value::Kind::Date:
        number = Number::Real(value.date, false);
        return S_OK;
    case Value::Kind::Text:
        // Unlike the other kinds this one can fail: with a type mismatch for text that is no
        // number, or an overflow for one too large for a double.
        return com::detail::ParseNumber(value.text, number);
    }
    return DISP_E_TYPEMISMATCH;
}

// `result` must come in initialised and is changed on success alone; the bytes above the kind's
// width keep the zeros of VariantInit.
HRESULT WriteInteger(const IntegerKind& kind, const Value& value, VARIANT& result) {
    ULONGLONG bits = 0;
    if (value.kind == Value::Kind::Bool) {
        // True is all bits set, for the unsigned kinds as well, as the platform does.
        bits = value.flag ? ~ULONGLONG{0} : 0;
    } else {
        Number number;
        if (const HRESULT hr = NumberOf(value, number); FAILED(hr))
            return hr;
        // Rounds a real and checks the range in one step: 300 is refused for VT_UI1, while 2.5
        // becomes 2 under the default rounding mode.
        if (!number.FitsInteger(kind.isSigned, kind.bytes, bits))
            return DISP_E_OVERFLOW;
    }
    result.vt = kind.type;
    // Takes the low bytes of the two's complement pattern, which come first in memory on a
    // little-endian machine: -1 for VT_I2 stores 0xFFFF.
    std::memcpy(&result.llVal, &bits, kind.bytes);
    return S_OK;
}

HRESULT WriteReal(VARTYPE type, const Value& value, VARIANT& result) {
    Number number;
    if (const HRESULT hr = NumberOf(value, number); FAILED(hr))
        return hr;
    const double real = number.AsDouble();
    if (type == VT_R4) {
        // Tested before the cast, since narrowing a finite double beyond the float range is
        // undefined. Infinities and NaN pass through as they are.
        if (std::isfinite(real) && std::fabs(real) > FLT_MAX)
            return DISP_E_OVERFLOW;
        result.fltVal = static_cast<float>(real);
    } else {
        result.dblVal = real;
    }
    result.vt = type;
    return S_OK;
}

// Folds A to Z in `text` alone, so `word` must be given in lower case.
bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view word) {
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? static_cast<char16_t>(text[i] + 32) : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

HRESULT WriteBool(const Value& value, VARIANT& result) {
    bool flag = value.flag;
    if (value.kind == Value::Kind::Text) {
        // The words are tried before the number, so " TRUE " gives true, "0.0" gives false, "2"
        // gives true and "yes" fails as a type mismatch.
        const std::u16string_view word = com::detail::Trimmed(value.text);
        if (EqualsIgnoringCase(word, u"true")) {
            flag = true;
        } else if (EqualsIgnoringCase(word, u"false")) {
            flag = false;
        } else {
            Number number;
            if (const HRESULT hr = com::detail::ParseNumber(value.text, number); FAILED(hr))
                return hr;
            flag = !number.IsZero();
        }
    } else if (value.kind != Value::Kind::Bool) {
        Number number;
        if (const HRESULT hr = NumberOf(value, number); FAILED(hr))
            return hr;
        // Empty and the date 0 give false; any other number or date gives true.
        flag = !number.IsZero();
    }
    result.vt = VT_BOOL;
    result.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT WriteDate(const Value& value, VARIANT& result) {
    DATE date = 0;
    if (value.kind == Value::Kind::Text) {
        // Text has to be in a date form; a plain number such as "1.5" is not read as a day count
        // and is a type mismatch.
        if (!com::detail::ParseDate(value.text, date))
            return DISP_E_TYPEMISMATCH;
    } else {
        Number number;
        if (const HRESULT hr = NumberOf(value, number); FAILED(hr))
            return hr;
        // The number is the day count itself: 1.5 is noon on 1899-12-31. A count outside the
        // supported years is an overflow, not a mismatch.
        date = number.AsDouble();
        if (!com::detail::IsValidDate(date))
            return DISP_E_OVERFLOW;
    }
    result.vt = VT_DATE;
    result.date = date;
    return S_OK;
}

HRESULT WriteText(const Value& value, USHORT flags, VARIANT& result) {
    std::string text;
    switch (value.kind) {
    case Value::Kind::Empty:
        break;
    case Value::Kind::Number:
        text = value.number.ToText();
        break;
    case Value::Kind::Bool:
        // The flag matters for bool sources alone; the other kinds ignore it.
        if (flags & VARIANT_ALPHABOOL)
            text = value.flag ? "True" : "False";
        else
            text = value.flag ? "-1" : "0";
        break;
    case Value::Kind::Date:
        // Must come before DateToText, which casts the day to an integer and needs a finite value
        // in range.
        if (!com::detail::IsValidDate(value.date))
            return DISP_E_OVERFLOW;
        text = com::detail::DateToText(value.date);
        break;
    case Value::Kind::Text:
        // Same kind: handled as a copy before conversion starts.
        return E_UNEXPECTED;
    }
    result.vt = VT_BSTR;
    result.bstrVal = com::BstrFromCp1252(text);
    // `result` is tagged VT_BSTR even when the allocation fails; the caller's VariantClear then
    // meets a null text.
    return result.bstrVal == nullptr ? E_OUTOFMEMORY : S_OK;
}

// Converts between the two interface kinds by asking the object itself, so an object without
// IDispatch cannot become VT_DISPATCH. A null pointer has nothing to ask and is a mismatch.
HRESULT WriteInterface(VARTYPE type, const VARIANT& source, VARIANT& result) {
    if ((source.vt != VT_UNKNOWN && source.vt != VT_DISPATCH) || source.punkVal == nullptr)
        return DISP_E_TYPEMISMATCH;
    // IID_IDispatch, spelled out here so that this file needs no dispatch declarations.
    constexpr IID kDispatchIid = com::MakeGuid("00020400-0000-0000-C000-000000000046");
    void* object = nullptr;
    const HRESULT hr = source.punkVal->QueryInterface(type == VT_DISPATCH ? kDispatchIid : IID_IUnknown, &object);
    if (FAILED(hr))
        return hr == E_NOINTERFACE ? DISP_E_TYPEMISMATCH : hr;
    result.vt = type;
    // The reference gained by QueryInterface passes to `result`; the source keeps its own.
    result.punkVal = static_cast<IUnknown*>(object);
    return S_OK;
}

HRESULT Convert(const VARIANT& source, USHORT flags, VARTYPE type, VARIANT& result) {
    // Has to come first: it serves kinds that cannot be converted otherwise, such as VT_CY,
    // VT_ERROR, VT_NULL and arrays, and it keeps text-to-text away from WriteText.
    if (source.vt == type)
        return VariantCopy(&result, &source);
    // The result is already VT_EMPTY from VariantInit, so any value that gets this far converts to
    // empty.
    if (type == VT_EMPTY)
        return S_OK;
    if (type == VT_UNKNOWN || type == VT_DISPATCH)
        return WriteInterface(type, source, result);
    Value value;
    if (const HRESULT hr = ReadValue(source, value); FAILED(hr))
        return hr;
    if (const IntegerKind* kind = FindIntegerKind(type))
        return WriteInteger(*kind, value, result);
    switch (type) {
    case VT_R4:
    case VT_R8:
        return WriteReal(type, value, result);
    case VT_BOOL:
        return WriteBool(value, result);
    case VT_DATE:
        return WriteDate(value, result);
    case VT_BSTR:
        return WriteText(value, flags, result);
    // Known kinds that can be reached by a plain copy but not by conversion; an unlisted tag is a
    // bad type instead.
    case VT_NULL:
    case VT_CY:
    case VT_ERROR:
        return DISP_E_TYPEMISMATCH;
    default:
        return DISP_E_BADVARTYPE;
    }
}

// A by-reference source read as the value it points to; nothing is copied or owned.
bool Dereferenced(const VARIANT& source, VARIANT& view) {
    // The memcpy below may fill just part of the union, so the remaining bytes are zeroed first.
    VariantInit(&view);
    if (!(source.vt & VT_BYREF)) {
        // `view` shares the source's pointers, so it must never be passed to VariantClear.
        view = source;
        return true;
    }
    const VARTYPE pointee = source.vt & ~VT_BYREF;
    if (source.byref == nullptr)
        return false;
    if (pointee == VT_VARIANT) {
        view = *source.pvarVal;
        // One level of reference is followed; a variant that again holds a reference is refused.
        return !(view.vt & VT_BYREF);
    }
    const com::detail::VarTypeInfo* info = com::detail::FindVarType(pointee & VT_TYPEMASK);
    if (info == nullptr)
        return false;
    view.vt = pointee;
    // An array reference points to a SAFEARRAY pointer, whatever the element size. For
    // VT_BYREF|VT_UI1 one byte is copied, for VT_BYREF|VT_ARRAY|VT_UI1 a whole pointer.
    std::memcpy(&view.llVal, source.byref, (pointee & VT_ARRAY) ? sizeof(SAFEARRAY*) : info->size);
    return true;
}

} // namespace

// Works in three steps: look through a by-reference source, convert into `result`, then replace
// the destination. A by-reference destination is itself replaced; the variable it points to is not
// written.
HRESULT VariantChangeType(VARIANTARG* destination, const VARIANTARG* source, USHORT flags, VARTYPE type) {
    if (destination == nullptr || source == nullptr)
        return E_INVALIDARG;
    if (type & VT_BYREF)
        return DISP_E_BADVARTYPE;
    VARIANT view;
    if (!Dereferenced(*source, view))
        return DISP_E_BADVARTYPE;
    // Null converts to nothing but null, not even to VT_EMPTY, which Convert would otherwise
    // grant.
    if (view.vt == VT_NULL && type != VT_NULL)
        return DISP_E_TYPEMISMATCH;
    // Array elements are not converted: VT_ARRAY|VT_I4 can become the same array type by copy, but
    // neither VT_ARRAY|VT_R8 nor a single value.
    if ((view.vt & VT_ARRAY) != (type & VT_ARRAY) || ((type & VT_ARRAY) && view.vt != type))
        return DISP_E_TYPEMISMATCH;
    // Built aside first: the source may be the destination, and a failure leaves both as they were.
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = Convert(view, flags, type, result);
    if (FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    // The old content goes once the new value exists; if it cannot be freed, the new value is
    // released and the destination keeps what it had.
    if (const HRESULT cleared = VariantClear(destination); FAILED(cleared)) {
        VariantClear(&result);
        return cleared;
    }
    *destination = result;
    return S_OK;
}

HRESULT VariantChangeTypeEx(VARIANTARG* destination, const VARIANTARG* source, LCID, USHORT flags, VARTYPE type) {
    return VariantChangeType(destination, source, flags, type);
}
