// The typed VARIANT arguments the program hands to the device library, and the boolean answers
// that come back. No state: any instance serves as well as any other.
#pragma once

#include "afx/COleDateTime.h"
#include "com/Variant.h"
#include "win/WinTypes.h"
#include "zukcommon/CDateTime.h"

class CVARDOVariant {
public:
    CVARDOVariant() = default;
    virtual ~CVARDOVariant() = default;

    // VT_BOOL with the low 16 bits of `value` as they are: 1 stays 1, it does not become -1.
    VARIANT FromBool(int value) const;
    VARIANT FromLong(long value) const;
    VARIANT FromShort(short value) const;
    VARIANT FromByte(BYTE value) const;
    // VT_UI1, as FromByte.
    VARIANT FromChar(char value) const;
    VARIANT FromUShort(USHORT value) const;
    VARIANT FromULong(ULONG value) const;
    VARIANT FromDouble(double value) const;
    VARIANT FromFloat(float value) const;
    VARIANT FromOleDateTime(const COleDateTime& value) const;
    VARIANT FromDateTime(const zuk::CDateTime& value) const;
    // A unit code for the server's unit look-up, which takes the code as its signed byte
    // (VT_I1): a code above 127 given as a byte or a larger number fails its conversion there.
    // `code` is the code as a server property gives it (any integer type).
    VARIANT FromUnitCode(BYTE code) const;
    VARIANT FromUnitCode(const VARIANT& code) const;
    // Whether the 16-bit value word of the VARIANT is not 0, whatever its type.
    bool ToBool(const VARIANT& value) const;
};
