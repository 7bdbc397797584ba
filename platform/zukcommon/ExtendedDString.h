// A DString that also exchanges its content with BSTRs (UTF-16 <-> cp1252; characters cp1252
// lacks become '?') and splits and reformats text.
#pragma once

#include "afx/CStringArray.h"
#include "com/Bstr.h"
#include "zukcommon/DString.h"

namespace zuk {

class ExtendedDString : public DString {
public:
    ExtendedDString() = default;
    ExtendedDString(const char* text) : DString(text) {}
    ExtendedDString(const char* bytes, long count) : DString(bytes, count) {}
    ExtendedDString(const DString& other) : DString(other) {}
    ExtendedDString& operator=(const char* text);
    ExtendedDString& operator=(const DString& other);

    // Replaces the content with the text of the BSTR (a null BSTR is empty).
    void SetBSTR(BSTR text);
    // Appends the text of the BSTR.
    void AddBSTR(BSTR text);
    // As SetBSTR, and takes the BSTR over: it is freed here, the caller must not use it again.
    void AttachBSTR(BSTR text);
    // The content as a new BSTR owned by the caller; the content stays as it is.
    BSTR DetachBSTR() const;

    // Replaces the texts with the pieces between the separators, empty pieces included:
    // "a;;b;" gives "a", "", "b", "". An empty content gives no piece.
    void Split(CStringArray& texts, char separator) const;
    // Puts a carriage return before every line feed that has none, for multi-line edit fields.
    void InsertReturns();
};

} // namespace zuk
