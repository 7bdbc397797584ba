/*
 * Builds the value column of a documentation record by appending label and value pairs to one
 * text. The static helpers turn flags and numbers into text first, since Add takes finished texts.
 */
#include "app/ui/autodoc/CVARDOAutoDocFields.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

#include <charconv>

CString CVARDOAutoDocFields::Field(const CString& label, const CString& value) {
    return label + "=" + Quoted(value);
}

CString CVARDOAutoDocFields::Field(UINT labelId, const CString& value) {
    return Field(vardo::LoadText(labelId), value);
}

CVARDOAutoDocFields& CVARDOAutoDocFields::Add(const CString& label, const CString& value) {
    // A written field is never empty, so an empty text marks the first one.
    if (!m_text.IsEmpty())
        m_text += ", ";
    m_text += Field(label, value);
    return *this;
}

CVARDOAutoDocFields& CVARDOAutoDocFields::Add(UINT labelId, const CString& value) {
    return Add(vardo::LoadText(labelId), value);
}

CString CVARDOAutoDocFields::Quoted(const CString& text) {
    return "\"" + text + "\"";
}

CString CVARDOAutoDocFields::YesNo(bool value) {
    return vardo::LoadText(value ? IDS_VARDO_YES : IDS_VARDO_NO);
}

CString CVARDOAutoDocFields::OnOff(bool value) {
    return vardo::LoadText(value ? IDS_VARDO_ON : IDS_VARDO_OFF);
}

CString CVARDOAutoDocFields::Number(long long value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return CString(text, static_cast<int>(result.ptr - text));
}

// to_chars writes the C locale's form whatever locale the program runs in.
CString CVARDOAutoDocFields::Fixed(double value, int decimals) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // Fails when the digits outgrow the buffer; the largest double with 5 decimals takes 316
    // characters including a sign.
    if (result.ec != std::errc())
        return CString();
    return CString(text, static_cast<int>(result.ptr - text));
}

CString CVARDOAutoDocFields::Masked() {
    return "********";
}
