// Base of every instruction object: the firmware version a record is built or streamed for,
// a cursor over a caller's buffer with the record encodings of the device, the two record
// operations, and the VARIANT members the property accessors use.
#pragma once

#include "com/Variant.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "zukcommon/DString.h"

class CInstruction {
public:
    CInstruction() = default;
    CInstruction(const CInstruction&) = default;
    CInstruction& operator=(const CInstruction&) = default;
    virtual ~CInstruction();

    // Parses a record of `length` bytes into the object; false when the kind refuses it.
    virtual bool build(const BYTE* data, LONG length) = 0;
    // Serialises the object into `out`.
    virtual bool stream(zuk::DString& out) = 0;

    // Cursor: results are 1 when every byte moved, 0 otherwise.
    void BufInit(BYTE* buffer, ULONG length);
    void BufInit(const BYTE* buffer, ULONG length);
    template <class T> int BufRead(T& value) { return m_cursor.Read(value) ? 1 : 0; }
    template <class T> int BufWrite(T value) { return m_cursor.Write(value) ? 1 : 0; }
    int BufRead(char* destination, unsigned int count);
    int BufWrite(const char* source, unsigned int count);

    // Property values: put converts the argument to the target's VARIANT type (the target keeps
    // its value when that fails), get hands out a VARIANT of exactly that type.
    template <class T> HRESULT put(T& target, VARIANT value) { return CVariantArg::Read(value, target); }
    template <class T> HRESULT get(T value, VARIANT* out) {
        if (out == nullptr)
            return E_POINTER;
        CVariantArg::Write(out, value);
        return S_OK;
    }
    // The text as a new BSTR.
    HRESULT get(const char* text, BSTR* out);

    // Firmware version of the target device; 0 = not set. Set before every build and stream.
    LONG m_lFirmware = 0;

protected:
    // Cursor state for the kinds' own record code.
    ULONG BufPosition() const { return m_cursor.Position(); }
    ULONG BufLength() const { return m_cursor.Length(); }
    // True when the cursor has consumed or filled its buffer exactly.
    bool BufAtEnd() const { return m_cursor.Position() == m_cursor.Length(); }

private:
    CRecordCursor m_cursor;
};
