#include "app/records/CVARDOPasswordText.h"

#include <cctype>

namespace {

// Nonce and tag of the cipher's form, and the base64 digits of one byte more.
constexpr int kShortestEnciphered = ((12 + 16 + 1 + 2) / 3) * 4;

bool IsBase64Digit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/' || c == '=';
}

} // namespace

CVARDOPasswordText& CVARDOPasswordText::operator=(const CVARDOPasswordText& other) {
    zuk::CXmlString::operator=(other.string());
    return *this;
}

void CVARDOPasswordText::data(const DataEvent& event) {
    zuk::CXmlString::data(event);
    const CString read = string();
    if (!read.IsEmpty() && !IsEnciphered(read))
        SetClear(read);
}

bool CVARDOPasswordText::IsEnciphered(const CString& text) {
    if (text.GetLength() < kShortestEnciphered || text.GetLength() % 4 != 0)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsBase64Digit(text[i]))
            return false;
    }
    return true;
}
