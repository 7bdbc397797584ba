// The values in the device library's answers and the grids' cells as the program reads them,
// whichever VARIANT type the server gives them in: a whole or real number, a flag, a date or
// text, 0, false or the empty text where it does not convert, and a BSTR as text in the
// program's code page.
#pragma once

#include "afx/CString.h"
#include "com/Variant.h"

class CVARDOComValues {
public:
    // As a signed 32-bit number, or unsigned with VT_UI2 or VT_UI1.
    static long Number(const VARIANT& value, VARTYPE type = VT_I4);
    // True only for a value that converts to a boolean other than VARIANT_FALSE.
    static bool Flag(const VARIANT& value);
    // In days from 30 December 1899.
    static double Date(const VARIANT& value);
    static double Real(const VARIANT& value);
    // A null BSTR is the empty text.
    static CString Text(BSTR text);
    static CString Text(const VARIANT& value);
};
