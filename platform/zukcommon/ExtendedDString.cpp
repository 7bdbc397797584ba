/*
 * Moves text between BSTRs and the cp1252 bytes in m_bytes. Changes go through the inherited
 * putstr and addstr, while Split and DetachBSTR only read the bytes.
 */
#include "zukcommon/ExtendedDString.h"

#include <string>

namespace zuk {

ExtendedDString& ExtendedDString::operator=(const char* text) {
    putstr(text);
    return *this;
}

ExtendedDString& ExtendedDString::operator=(const DString& other) {
    DString::operator=(other);
    return *this;
}

void ExtendedDString::SetBSTR(BSTR text) {
    const std::string converted = com::Cp1252FromBstr(text);
    putstr(converted.data(), static_cast<long>(converted.size()));
}

void ExtendedDString::AddBSTR(BSTR text) {
    const std::string converted = com::Cp1252FromBstr(text);
    addstr(converted.data(), static_cast<long>(converted.size()));
}

void ExtendedDString::AttachBSTR(BSTR text) {
    // The text must be converted before the BSTR is freed.
    SetBSTR(text);
    SysFreeString(text);
}

BSTR ExtendedDString::DetachBSTR() const {
    return com::BstrFromCp1252(m_bytes);
}

void ExtendedDString::Split(CStringArray& texts, char separator) const {
    texts.RemoveAll();
    // Without this return the loop would add one empty piece.
    if (m_bytes.empty())
        return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = m_bytes.find(separator, start);
        texts.Add(CString(m_bytes.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            return;
        // After a trailing separator start equals the size, where substr still gives an empty
        // string: "a;" ends with the piece "".
        start = end + 1;
    }
}

void ExtendedDString::InsertReturns() {
    std::string withReturns;
    withReturns.reserve(m_bytes.size() + m_bytes.size() / 16);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        // Looks back in the original text, so "a\nb\r\n" becomes "a\r\nb\r\n".
        if (m_bytes[i] == '\n' && (i == 0 || m_bytes[i - 1] != '\r'))
            withReturns.push_back('\r');
        withReturns.push_back(m_bytes[i]);
    }
    putstr(withReturns.data(), static_cast<long>(withReturns.size()));
}

} // namespace zuk
