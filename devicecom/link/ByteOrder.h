// Fields of the link's byte strings in either byte order, read and written through the one
// record reader and writer.
#pragma once

#include "devicecom/base/CRecordCursor.h"
#include "zukcommon/DString.h"

namespace QXL_VARDO {

template <class T> void AppendLittleEndian(zuk::DString& target, T value) {
    BYTE bytes[sizeof(T)];
    CRecordCursor cursor(bytes, sizeof(T));
    cursor.Write(value);
    target.addstr(reinterpret_cast<const char*>(bytes), sizeof(T));
}

template <class T> void AppendBigEndian(zuk::DString& target, T value) {
    BYTE bytes[sizeof(T)];
    CRecordCursor cursor(bytes, sizeof(T));
    cursor.WriteBigEndian(value);
    target.addstr(reinterpret_cast<const char*>(bytes), sizeof(T));
}

// Zero bytes up to `length`, for the fixed-length fields of the device's records.
inline void Pad(zuk::DString& target, long length) {
    while (target.laenge() < length)
        target << '\0';
}

// The value in the sizeof(T) bytes that the caller has checked to be there.
template <class T> T LittleEndianAt(const BYTE* bytes) {
    T value{};
    CRecordCursor cursor(bytes, sizeof(T));
    cursor.Read(value);
    return value;
}

} // namespace QXL_VARDO
