/*
 * Owns one BSTR, which may be null, and frees it on destruction. Assignment makes or takes the new
 * string first and hands it to Attach, which frees the old one. Copies are deep; moves leave the
 * source null.
 */
#include "com/CComBSTR.h"

#include <string>
#include <memory>
#include <utility>

CComBSTR::CComBSTR(LPCOLESTR text) : m_str(SysAllocString(text)) {}

CComBSTR::CComBSTR(int length, LPCOLESTR text) : m_str(length < 0 ? nullptr : SysAllocStringLen(text, length)) {}

CComBSTR::CComBSTR(const char* text) : m_str(text == nullptr ? nullptr : com::BstrFromCp1252(text)) {}

CComBSTR::CComBSTR(std::string_view text) : m_str(com::BstrFromCp1252(text)) {}

CComBSTR::CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}

CComBSTR::CComBSTR(CComBSTR&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}

CComBSTR::~CComBSTR() {
    SysFreeString(m_str);
}

CComBSTR& CComBSTR::operator=(const CComBSTR& other) {
    if (this != std::addressof(other))
        Attach(other.Copy());
    return *this;
}

CComBSTR& CComBSTR::operator=(CComBSTR&& other) noexcept {
    if (this != std::addressof(other))
        Attach(std::exchange(other.m_str, nullptr));
    return *this;
}

CComBSTR& CComBSTR::operator=(LPCOLESTR text) {
    // Assigning the object's own pointer changes nothing; a copy made here would end at the first
    // zero character inside.
    if (text != m_str)
        Attach(SysAllocString(text));
    return *this;
}

bool CComBSTR::operator==(const CComBSTR& other) const {
    return com::BstrView(m_str) == com::BstrView(other.m_str);
}

BSTR CComBSTR::Copy() const {
    if (m_str == nullptr)
        return nullptr;
    // Copying by byte length keeps zeros inside the text and an odd last byte.
    return SysAllocStringByteLen(reinterpret_cast<LPCSTR>(m_str), SysStringByteLen(m_str));
}

HRESULT CComBSTR::CopyTo(BSTR* target) const {
    if (target == nullptr)
        return E_POINTER;
    *target = Copy();
    // A null copy means failure only when there was a string to copy.
    return *target == nullptr && m_str != nullptr ? E_OUTOFMEMORY : S_OK;
}

void CComBSTR::Attach(BSTR text) {
    // Attaching the string already held must not free it, or the object would keep a dangling
    // pointer.
    if (text != m_str) {
        SysFreeString(m_str);
        m_str = text;
    }
}

BSTR CComBSTR::Detach() {
    return std::exchange(m_str, nullptr);
}

void CComBSTR::Empty() {
    Attach(nullptr);
}

HRESULT CComBSTR::Append(const CComBSTR& text) {
    return Append(text.m_str, static_cast<int>(text.Length()));
}

HRESULT CComBSTR::Append(LPCOLESTR text, int length) {
    if (length < 0)
        return E_INVALIDARG;
    // The text is joined in a separate buffer, so `text` may point into this very string, and a
    // failed allocation leaves the old value in place. Appending nothing to a null string gives an
    // empty, non-null one.
    std::u16string joined(com::BstrView(m_str));
    if (text != nullptr)
        joined.append(text, static_cast<std::size_t>(length));
    BSTR result = SysAllocStringLen(joined.data(), static_cast<UINT>(joined.size()));
    if (result == nullptr)
        return E_OUTOFMEMORY;
    Attach(result);
    return S_OK;
}

CComBSTR& CComBSTR::operator+=(const CComBSTR& text) {
    Append(text);
    return *this;
}
