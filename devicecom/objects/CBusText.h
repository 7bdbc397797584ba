// Texts of the bus instructions and collections: names and commands taken from BSTR or VARIANT
// arguments, names cut to their field width, and bytes shown as hexadecimal text.
#pragma once

#include "afx/CString.h"
#include "com/Variant.h"
#include "win/WinTypes.h"

class CBusText {
public:
    // The argument converted to text (system code page); a failed conversion is returned and
    // `text` keeps what it held.
    static HRESULT Read(const VARIANT& argument, CString& text);
    static CString FromBstr(BSTR text);
    // Cuts `text` to `width` characters, logging `logText` at `level` when it was longer.
    static void Cut(CString& text, int width, int level, const char* logText);
    // Each byte as two hexadecimal digits and a blank; `upper` selects the digit case.
    static CString Hex(const BYTE* bytes, std::size_t count, bool upper);
};
