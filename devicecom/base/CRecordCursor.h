// The one reader and writer of device records: integers in either byte order, three-byte
// counters, IEEE floats and raw bytes over a byte buffer that it does not own, never past the
// buffer's length.
#pragma once

#include "win/WinTypes.h"
#include "zukcommon/DString.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

class CRecordCursor {
public:
    CRecordCursor() = default;
    CRecordCursor(BYTE* bytes, ULONG length) : m_source(bytes), m_target(bytes), m_length(length) {}
    // Read only: writes fail.
    CRecordCursor(const BYTE* bytes, ULONG length) : m_source(bytes), m_length(length) {}
    explicit CRecordCursor(zuk::DString& bytes);
    explicit CRecordCursor(const zuk::DString& bytes);

    ULONG Length() const { return m_length; }
    ULONG Position() const { return m_position; }
    // Moves to `position`, at most the length; false (and no move) beyond it.
    bool Seek(ULONG position);

    // A multi-byte value tries every one of its bytes, least significant first, and is stored
    // only when all of them were inside the buffer; the bytes that fitted stay consumed.
    template <class T> bool Read(T& value) { return ReadOrdered(value, sizeof(T), false); }
    template <class T> bool Write(T value) { return WriteOrdered(value, sizeof(T), false); }
    // The same, most significant byte first: Modbus registers, S-Bus and LON values, the
    // device search's answers.
    template <class T> bool ReadBigEndian(T& value) { return ReadOrdered(value, sizeof(T), true); }
    template <class T> bool WriteBigEndian(T value) { return WriteOrdered(value, sizeof(T), true); }
    // Three bytes, least significant first, as the flash block headers and the VE24 masks hold
    // them; a written value keeps its low 24 bits.
    bool ReadUInt24(DWORD& value) { return ReadOrdered(value, 3, false); }
    bool WriteUInt24(DWORD value) { return WriteOrdered(value, 3, false); }
    // `count` bytes one by one; those moved before the first failure stay moved.
    bool ReadBytes(char* destination, ULONG count);
    bool WriteBytes(const char* source, ULONG count);

    // The value at `offset`, or `fallback` when it does not lie inside the buffer.
    template <class T> T ReadAt(ULONG offset, T fallback = T{});
    template <class T> T ReadBigEndianAt(ULONG offset, T fallback = T{});
    template <class T> bool WriteAt(ULONG offset, T value);

private:
    template <class T>
    using Bits =
        std::conditional_t<sizeof(T) == 8, std::uint64_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                              std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;

    // The `count` low bytes of T's bits, in the order asked for.
    template <class T> bool ReadOrdered(T& value, std::size_t count, bool bigEndian);
    template <class T> bool WriteOrdered(T value, std::size_t count, bool bigEndian);
    static std::size_t Shift(std::size_t index, std::size_t count, bool bigEndian) {
        return 8 * (bigEndian ? count - 1 - index : index);
    }

    bool ReadByte(BYTE& byte);
    bool WriteByte(BYTE byte);

    const BYTE* m_source = nullptr;
    BYTE* m_target = nullptr;
    ULONG m_length = 0;
    ULONG m_position = 0;
};

template <class T> bool CRecordCursor::ReadOrdered(T& value, std::size_t count, bool bigEndian) {
    static_assert(std::is_arithmetic_v<T>);
    Bits<T> bits = 0;
    bool complete = true;
    for (std::size_t i = 0; i < count; ++i) {
        BYTE byte = 0;
        if (ReadByte(byte))
            bits |= static_cast<Bits<T>>(static_cast<Bits<T>>(byte) << Shift(i, count, bigEndian));
        else
            complete = false;
    }
    if (complete)
        value = std::bit_cast<T>(bits);
    return complete;
}

template <class T> bool CRecordCursor::WriteOrdered(T value, std::size_t count, bool bigEndian) {
    static_assert(std::is_arithmetic_v<T>);
    const auto bits = std::bit_cast<Bits<T>>(value);
    bool complete = true;
    for (std::size_t i = 0; i < count; ++i)
        complete = WriteByte(static_cast<BYTE>(bits >> Shift(i, count, bigEndian))) && complete;
    return complete;
}

template <class T> T CRecordCursor::ReadAt(ULONG offset, T fallback) {
    T value = fallback;
    if (!Seek(offset) || !Read(value))
        return fallback;
    return value;
}

template <class T> T CRecordCursor::ReadBigEndianAt(ULONG offset, T fallback) {
    T value = fallback;
    if (!Seek(offset) || !ReadBigEndian(value))
        return fallback;
    return value;
}

template <class T> bool CRecordCursor::WriteAt(ULONG offset, T value) {
    return Seek(offset) && Write(value);
}
