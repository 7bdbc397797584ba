// An owned BSTR for callers and servers: freed when the holder goes, copied with it.
#pragma once

#include "com/Bstr.h"

#include <string_view>

class CComBSTR {
public:
    CComBSTR() = default;
    CComBSTR(LPCOLESTR text);
    // `length` characters of `text`, or that many zero characters when `text` is null.
    CComBSTR(int length, LPCOLESTR text);
    // Windows-1252 text.
    CComBSTR(const char* text);
    CComBSTR(std::string_view text);
    CComBSTR(const CComBSTR& other);
    CComBSTR(CComBSTR&& other) noexcept;
    ~CComBSTR();

    CComBSTR& operator=(const CComBSTR& other);
    CComBSTR& operator=(CComBSTR&& other) noexcept;
    CComBSTR& operator=(LPCOLESTR text);

    operator BSTR() const { return m_str; }
    // For out parameters: the holder must be empty, or its text is lost.
    BSTR* operator&() { return &m_str; }
    bool operator!() const { return m_str == nullptr; }
    bool operator==(const CComBSTR& other) const;

    unsigned int Length() const { return SysStringLen(m_str); }
    unsigned int ByteLength() const { return SysStringByteLen(m_str); }
    // A new BSTR with the same text, owned by the caller.
    BSTR Copy() const;
    HRESULT CopyTo(BSTR* target) const;
    void Attach(BSTR text);
    BSTR Detach();
    void Empty();
    HRESULT Append(const CComBSTR& text);
    HRESULT Append(LPCOLESTR text, int length);
    CComBSTR& operator+=(const CComBSTR& text);

    BSTR m_str = nullptr;
};
