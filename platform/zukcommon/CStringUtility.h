// Text conversions at the COM boundary (BSTR in UTF-16, CString in cp1252) and base64.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/Variant.h"
#include "zukcommon/DString.h"

namespace zuk {

class CStringUtility {
public:
    // Empty for a null or empty BSTR; characters cp1252 lacks become '?'.
    static CString bstrToCString(BSTR text);
    // A new BSTR owned by the caller.
    static BSTR cStringToBSTR(const CString& text);

    // A VARIANT holding a one-dimensional array of BSTR, in the texts' order. The variant is
    // cleared first.
    static bool VariantFromCStringArray(VARIANT& variant, const CStringArray& texts);
    // Replaces the texts with the elements of a one-dimensional array of BSTR (or of VARIANTs
    // that each hold a BSTR) held by the variant, also by reference; false, with the texts left
    // alone, when the variant holds no such array.
    static bool CStringArrayFromVariant(CStringArray& texts, const VARIANT& variant);

    // Standard base64 (RFC 4648) without line breaks.
    static CString base64_encode(const DString& bytes);
    // Decodes into bytes (replaced); blanks and line ends are skipped. False, with bytes
    // emptied, for any other character outside the alphabet or a wrong length or padding.
    static bool base64_decode(const char* text, DString& bytes);
};

} // namespace zuk
