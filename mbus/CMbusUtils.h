// Number and date conversions between M-Bus byte fields and host values.
//
// The bool argument of most members gives the byte order of the field: true = least significant
// byte first (the M-Bus order), false = most significant byte first.
//
// Members that can fail take an optional `ok` pointer. A failed conversion still returns the value
// its callers have always seen (0 or -1), but sets *ok to false, so that a decoder never has to
// mistake that number for a reading.
#pragma once

#include "afx/CString.h"

class CMbusUtils {
public:
    CMbusUtils() = default;
    CMbusUtils(const CMbusUtils&) = default;
    CMbusUtils& operator=(const CMbusUtils&) = default;
    virtual ~CMbusUtils() = default;

    // 10^n; exact for n >= 1 (as a 64-bit integer power), the reciprocal of 10^-n for n <= 0.
    double myPower(int n) const;

    double FloattoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;
    double DoubletoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;
    double UIntegertoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;
    double IntegertoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;
    double BCDtoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;
    double ASCIIoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok = nullptr) const;

    // BCD digits from the last byte to the first, up to the first nibble above 9. The text lives in
    // one buffer shared by all callers: copy it before the next call.
    const char* BCDtoString(const unsigned char* p, int length) const;
    bool UCtoPlainText(CString& out, const unsigned char* p, unsigned char length, bool lsbFirst) const;

    bool LONGtoBCD(long value, unsigned char* out, int length, bool lsbFirst) const;
    bool LONGtoBINARY(unsigned char* out, long value, bool lsbFirst) const;

    // Manufacturer code: two bytes of three 5-bit letters. out holds 4 characters.
    char* IEC870toASCII(char* out, const unsigned char* p, int length, bool lsbFirst) const;
    bool ASCIItoIEC870(unsigned char* out, const char* text, int length) const;

    // Compound date and time types of EN 13757-3, to OLE DATE (local time, no zone conversion).
    double CompondCP16toDATE(const unsigned char* p, bool lsbFirst, bool* ok = nullptr) const;
    double CompondCP24toDATE(const unsigned char* p, bool lsbFirst, bool* ok = nullptr) const;
    double CompondCP32toDATE(const unsigned char* p, bool lsbFirst, bool* ok = nullptr) const;
    double CompondCP48toDATE(const unsigned char* p, bool lsbFirst, bool* ok = nullptr) const;
    bool DATEtoCompondCP32(double date, unsigned char* out, int& seconds, bool lsbFirst) const;
};
