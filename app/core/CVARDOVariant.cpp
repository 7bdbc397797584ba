#include "app/core/CVARDOVariant.h"

namespace {

VARIANT Typed(VARTYPE type) {
    VARIANT value;
    VariantInit(&value);
    value.vt = type;
    return value;
}

} // namespace

VARIANT CVARDOVariant::FromBool(int value) const {
    VARIANT result = Typed(VT_BOOL);
    result.boolVal = static_cast<VARIANT_BOOL>(value & 0xFFFF);
    return result;
}

VARIANT CVARDOVariant::FromLong(long value) const {
    VARIANT result = Typed(VT_I4);
    result.lVal = static_cast<LONG>(value);
    return result;
}

VARIANT CVARDOVariant::FromShort(short value) const {
    VARIANT result = Typed(VT_I2);
    result.iVal = value;
    return result;
}

VARIANT CVARDOVariant::FromByte(BYTE value) const {
    VARIANT result = Typed(VT_UI1);
    result.bVal = value;
    return result;
}

VARIANT CVARDOVariant::FromUnitCode(BYTE code) const {
    VARIANT result = Typed(VT_I1);
    result.cVal = static_cast<CHAR>(code);
    return result;
}

VARIANT CVARDOVariant::FromUnitCode(const VARIANT& code) const {
    VARIANT number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, &code, 0, VT_I4))) {
        VARIANT unreadable = Typed(VT_ERROR); // the server refuses it as no code
        unreadable.scode = DISP_E_TYPEMISMATCH;
        return unreadable;
    }
    return FromUnitCode(static_cast<BYTE>(number.lVal & 0xFF));
}

VARIANT CVARDOVariant::FromChar(char value) const {
    return FromByte(static_cast<BYTE>(value));
}

VARIANT CVARDOVariant::FromUShort(USHORT value) const {
    VARIANT result = Typed(VT_UI2);
    result.uiVal = value;
    return result;
}

VARIANT CVARDOVariant::FromULong(ULONG value) const {
    VARIANT result = Typed(VT_UI4);
    result.ulVal = value;
    return result;
}

VARIANT CVARDOVariant::FromDouble(double value) const {
    VARIANT result = Typed(VT_R8);
    result.dblVal = value;
    return result;
}

VARIANT CVARDOVariant::FromFloat(float value) const {
    VARIANT result = Typed(VT_R4);
    result.fltVal = value;
    return result;
}

VARIANT CVARDOVariant::FromOleDateTime(const COleDateTime& value) const {
    VARIANT result = Typed(VT_DATE);
    result.date = static_cast<DATE>(value);
    return result;
}

VARIANT CVARDOVariant::FromDateTime(const zuk::CDateTime& value) const {
    VARIANT result = Typed(VT_DATE);
    result.date = value.GetDATE();
    return result;
}

bool CVARDOVariant::ToBool(const VARIANT& value) const {
    return value.uiVal != 0;
}
