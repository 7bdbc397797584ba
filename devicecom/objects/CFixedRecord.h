// A device record of a fixed size that an object keeps as it travels, with its fields read and
// written at their offsets and exchanged as VARIANT properties. Bytes that no property covers
// stay exactly as they were received.
#pragma once

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "zukcommon/DString.h"

#include <algorithm>
#include <array>

template <ULONG Size> class CFixedRecord {
public:
    static constexpr ULONG kBytes = Size;

    template <class T> T Read(ULONG offset) const { return Cursor().template ReadAt<T>(offset); }
    template <class T> void Write(ULONG offset, T value) { Cursor().WriteAt(offset, value); }

    // The property at `offset`: put converts the argument to T's VARIANT type and stores it (the
    // field keeps its value when that fails); get hands out a VARIANT of exactly that type.
    template <class T> HRESULT Put(ULONG offset, const VARIANT& value) {
        T converted{};
        const HRESULT hr = CVariantArg::Read(value, converted);
        if (SUCCEEDED(hr))
            Write(offset, converted);
        return hr;
    }
    template <class T> HRESULT Get(ULONG offset, VARIANT* out) const {
        if (out == nullptr)
            return E_POINTER;
        CVariantArg::Write(out, Read<T>(offset));
        return S_OK;
    }

    // Takes the first `count` bytes of `data` (at most the record's size); the rest keeps its
    // content.
    void Assign(const BYTE* data, ULONG count) { std::copy_n(data, std::min(count, Size), m_bytes.begin()); }
    // Zeroes the bytes from `from` to the end.
    void ClearFrom(ULONG from) { std::fill(m_bytes.begin() + std::min(from, Size), m_bytes.end(), BYTE{0}); }
    const BYTE* Data() const { return m_bytes.data(); }
    void AppendTo(zuk::DString& out) const { out.addstr(reinterpret_cast<const char*>(m_bytes.data()), Size); }
    // `out` := the record's bytes.
    void StreamTo(zuk::DString& out) const {
        out.leere();
        AppendTo(out);
    }

private:
    CRecordCursor Cursor() { return CRecordCursor(m_bytes.data(), Size); }
    CRecordCursor Cursor() const { return CRecordCursor(static_cast<const BYTE*>(m_bytes.data()), Size); }

    std::array<BYTE, Size> m_bytes{};
};
