// The value column of a documentation record: fields written as the label, "=" and the value
// between double quotes, joined by ", ", and the forms the values take in the document. Values
// are written as they come, nothing inside them escaped; numbers always with a '.' as the decimal
// point, whatever the locale; passwords never, only a fixed mask.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOAutoDocFields {
public:
    // label="value"
    static CString Field(const CString& label, const CString& value);
    // The label is string `labelId` of the active language.
    static CString Field(UINT labelId, const CString& value);

    // Appends the field, with ", " before it unless it is the first.
    CVARDOAutoDocFields& Add(const CString& label, const CString& value);
    CVARDOAutoDocFields& Add(UINT labelId, const CString& value);
    const CString& Text() const { return m_text; }

    // The text between double quotes, as the tag column of programs and entries shows it.
    static CString Quoted(const CString& text);
    // "Ja"/"Nein" and "Ein"/"Aus".
    static CString YesNo(bool value);
    static CString OnOff(bool value);
    // Decimal, and fixed with `decimals` digits after the point.
    static CString Number(long long value);
    static CString Fixed(double value, int decimals);
    // What stands for a password, PIN or log-in password: the same whatever it hides.
    static CString Masked();

private:
    CString m_text;
};
